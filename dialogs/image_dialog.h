// The image dialog ("ImageDlgBox"): source, width, height and alternative text, and the images
// used before.
#pragma once

#include <string>
#include <vector>

#include "markup/image.h"
#include "platform/dialog.h"

namespace dialogs {

// List 103 shows the sources of the stored records; choosing one refills the fields from the
// record it was listed for. OK leaves the record in record() and adds it to history list Images.
class ImageDlgProc final : public platform::DialogProc {
public:
    void onInit(platform::DialogHost& host) override;
    void onCommand(platform::DialogHost& host, int id, int notification) override;
    const std::string& record() const { return record_; }

private:
    void fillFrom(platform::DialogHost& host, const markup::ImageRecord& image) const;
    void browse(platform::DialogHost& host) const;

    std::vector<markup::ImageRecord> listed_;   // one per list item, in the list's order
    std::string record_;
};

}   // namespace dialogs
