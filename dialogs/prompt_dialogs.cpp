// The prompt dialogs' procedures and the name/value command.
#include "dialogs/prompt_dialogs.h"

#include <cstdint>

#include "dialogs/dialog_fields.h"
#include "docs/file_dialogs.h"
#include "docs/history.h"
#include "markup/selection.h"
#include "markup/tag_case.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "platform/profile.h"
#include "resources/prompt_templates.h"
#include "shell/app_state.h"

namespace dialogs {

using namespace resources;
using platform::DialogHost;

namespace {

constexpr int ALL_FILES_FILTER = 6;
constexpr const char* TEXT_HISTORY = "TEXT";
constexpr const char* HISTORY_BASE = "last";
constexpr const char* JAVA = "Java";

unsigned historyLength() { return static_cast<std::uint16_t>(shell::app().options.LastImages); }

}  // namespace

void GetTextDlgProc::onInit(DialogHost& host) {
    host.setCaption(caption_);
    shell::AppState& s = shell::app();
    if (s.promptBrowse == 1) host.showItem(IDC_PROMPT_BROWSE, true);
    s.promptBrowse = 1;
    host.listClear(IDC_PROMPT_HISTORY);
    for (const std::string& earlier : docs::ReadHistory(TEXT_HISTORY, HISTORY_BASE, historyLength(), s.settingsPath))
        host.listAdd(IDC_PROMPT_HISTORY, earlier);
    host.listSetSelection(IDC_PROMPT_HISTORY, 0);
    const std::string proposed = host.listItem(IDC_PROMPT_HISTORY, host.listSelection(IDC_PROMPT_HISTORY));
    host.setItemText(IDC_PROMPT_TEXT, proposed);
    host.selectEditText(IDC_PROMPT_TEXT, 0, static_cast<int>(proposed.size()));
}

void GetTextDlgProc::onCommand(DialogHost& host, int id, int) {
    switch (id) {
    case IDC_PROMPT_HISTORY:
        host.setItemText(IDC_PROMPT_TEXT, host.listItem(IDC_PROMPT_HISTORY, host.listSelection(IDC_PROMPT_HISTORY)));
        break;
    case IDC_PROMPT_BROWSE:
        if (const auto path = docs::ChooseBrowseFile(ALL_FILES_FILTER))
            host.setItemText(IDC_PROMPT_TEXT, docs::PathToFileUrl(*path));
        break;
    case platform::IDOK:
        answer_ = CutDialogValue(host.itemText(IDC_PROMPT_TEXT));
        docs::PushHistory(answer_, TEXT_HISTORY, HISTORY_BASE, historyLength(), shell::app().settingsPath);
        host.end(1);
        break;
    case platform::IDCANCEL: host.end(0); break;
    default: break;
    }
}

void GetNoDlgProc::onInit(DialogHost& host) {
    host.setCaption(caption_);
    host.setItemText(IDC_PROMPT_NUMBER, "");
}

void GetNoDlgProc::onCommand(DialogHost& host, int id, int) {
    if (id == platform::IDOK) {
        const auto number = ReadDialogNumber(host.itemText(IDC_PROMPT_NUMBER), NumberField::Unsigned);
        shell::app().promptNumber = static_cast<std::uint16_t>(number.value_or(0));
        host.end(1);
    } else if (id == platform::IDCANCEL) {
        host.end(0);
    }
}

void NameValDlgProc::onInit(DialogHost& host) {
    host.setItemText(IDC_PARAM_NAME, name_);
    host.setItemText(IDC_PARAM_VALUE, value_);
}

void NameValDlgProc::onCommand(DialogHost& host, int id, int) {
    if (id == platform::IDOK) {
        name_ = CutDialogValue(host.itemText(IDC_PARAM_NAME));
        value_ = CutDialogValue(host.itemText(IDC_PARAM_VALUE));
        host.end(1);
    } else if (id == platform::IDCANCEL) {
        host.end(0);
    }
}

std::optional<std::string> RunTextPrompt(std::string caption) {
    GetTextDlgProc procedure(std::move(caption));
    if (platform::ui().runDialog(GetTextDlgBox, procedure) == 0) return std::nullopt;
    return procedure.answer();
}

int RunNumberPrompt(std::string_view caption) {
    GetNoDlgProc procedure{std::string(caption)};
    return platform::ui().runDialog(GetNoDlgBox, procedure);
}

int InsertNameValueParam(platform::EditControl& edit) {
    const std::string& settings = shell::app().settingsPath;
    const auto stored = [&](const char* key) { return platform::GetPrivateProfileString(JAVA, key, "0", settings, 80); };
    NameValDlgProc procedure(stored("Name"), stored("Value"));
    if (platform::ui().runDialog(NameValDlg, procedure) != 1) return 0;
    const std::string param = "<PARAM NAME=\"" + procedure.name() + "\" VALUE=\"" + procedure.value() + "\">";
    markup::ReplaceSelection(edit, markup::ApplyTagCase(param, markup::EncodingOf(edit)));
    platform::WritePrivateProfileString(JAVA, "Name", procedure.name(), settings);
    platform::WritePrivateProfileString(JAVA, "Value", procedure.value(), settings);
    return 0;
}

}  // namespace dialogs
