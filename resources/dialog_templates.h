// Every dialog template, in one list: the checks that walk all templates (each text fits its
// control on the real window) take them from here, so a new template is added here too.
#pragma once

#include "resources/about_template.h"
#include "resources/browser_template.h"
#include "resources/find_templates.h"
#include "resources/font_templates.h"
#include "resources/form_template.h"
#include "resources/heading_template.h"
#include "resources/image_template.h"
#include "resources/link_templates.h"
#include "resources/options_template.h"
#include "resources/owner_template.h"
#include "resources/print_template.h"
#include "resources/prompt_templates.h"
#include "resources/table_insert_template.h"
#include "resources/table_template.h"

namespace resources {

inline constexpr const platform::DialogTemplate* DIALOG_TEMPLATES[] = {
    &AboutDlgBox,       &BrowserDlgBox, &GetTextDlgBox, &GetNoDlgBox,       &NameValDlg,
    &GetFontSizeDlgBox, &HorulDlgBox,   &OptionDlgBox,  &AHrefDlgBox,       &ANameDlgBox,
    &ImageDlgBox,       &FormsDlgBox,   &TableDlgBox,   &OwnerDetailDlgBox, &FindDlgBox,
    &ReplaceDlgBox,     &PrintDlgBox,   &HeadingDlgBox, &TableInsertDlgBox,
};

}   // namespace resources
