// The image dialog's procedure.
#include "dialogs/image_dialog.h"

#include "base/app_state.h"
#include "base/dialog_value.h"
#include "dialogs/dialog_history.h"
#include "dialogs/field_value.h"
#include "document/file_dialogs.h"
#include "document/picture_size.h"
#include "platform/messages.h"
#include "resources/image_template.h"

namespace dialogs {

using namespace resources;
using platform::DialogHost;

namespace {

// Collects a picture's source, size and alternative text into one formatted record. Opening parses
// the stored records into a vector that runs parallel to the list, so a selection index finds its
// record without parsing again. Browsing fills the same fields that OK later reads, and nothing is
// formatted or stored before OK.
constexpr const char* IMAGES = "Images";

int fieldNumber(const DialogHost& host, int id) {
    return base::ReadDialogNumber(host.itemText(id), base::NumberField::Unsigned).value_or(0);
}

}   // namespace

void ImageDlgProc::onInit(DialogHost& host) {
    host.listClear(IDC_IMAGE_HISTORY);
    listed_.clear();
    for (const std::string& value : ReadDialogHistory(IMAGES)) {
        auto image = markup::ParseImageRecord(value);
        // Skipped before either add, so list and vector stay in step: if the second of three
        // records does not parse, index 1 is the third record in both.
        if (!image) continue;
        // The source is read here, before the next line moves the record away.
        host.listAdd(IDC_IMAGE_HISTORY, image->source);
        listed_.push_back(std::move(*image));
    }
    host.listSetSelection(IDC_IMAGE_HISTORY, 0);
    PutIntoField(host, IDC_IMAGE_SOURCE, "");
}

// A 0 or empty field of the record leaves the dialog's field as it was.
void ImageDlgProc::fillFrom(DialogHost& host, const markup::ImageRecord& image) const {
    host.setItemText(IDC_IMAGE_SOURCE, image.source);
    if (image.height != 0) host.setItemText(IDC_IMAGE_HEIGHT, std::to_string(image.height));
    if (image.width != 0) host.setItemText(IDC_IMAGE_WIDTH, std::to_string(image.width));
    if (!image.alternative.empty()) host.setItemText(IDC_IMAGE_ALTERNATIVE, image.alternative);
}

// The link to the chosen picture, and its size when its header gives one.
void ImageDlgProc::browse(DialogHost& host) const {
    const auto path = document::ChooseBrowseFile(document::BROWSE_FILTER_GRAPHICS);
    if (!path) return;
    // When no size can be read, the width and height fields keep what they held and the link is
    // still filled in.
    if (const auto size = document::ReadPictureSize(*path)) {
        host.setItemText(IDC_IMAGE_WIDTH, std::to_string(size->width));
        host.setItemText(IDC_IMAGE_HEIGHT, std::to_string(size->height));
    }
    PutIntoField(host, IDC_IMAGE_SOURCE, document::LinkToFile(base::app().currentPath, *path));
}

void ImageDlgProc::onCommand(DialogHost& host, int id, int) {
    switch (id) {
    case IDC_IMAGE_HISTORY: {
        const int item = host.listSelection(IDC_IMAGE_HISTORY);
        // An index outside the vector, as with an empty history, leaves the fields alone.
        if (item >= 0 && item < static_cast<int>(listed_.size())) fillFrom(host, listed_[item]);
        break;
    }
    case IDC_IMAGE_BROWSE: browse(host); break;
    case platform::IDOK:
        // The initializer goes by position, height before width. A field without a number gives 0,
        // which fillFrom later takes as not given.
        record_ = markup::FormatImageRecord({base::CutDialogValue(host.itemText(IDC_IMAGE_SOURCE)),
                                             fieldNumber(host, IDC_IMAGE_HEIGHT), fieldNumber(host, IDC_IMAGE_WIDTH),
                                             base::CutDialogValue(host.itemText(IDC_IMAGE_ALTERNATIVE))});
        PushDialogHistory(record_, IMAGES);
        host.end(1);
        break;
    case platform::IDCANCEL: host.end(0); break;
    default: break;
    }
}

}   // namespace dialogs
