// The fixed message boxes that every part of the editor shows.
#include "base/message_boxes.h"

#include "base/message_box.h"

namespace base {

std::string FormatWithArgument(std::string_view format, std::string_view argument) {
    std::string text(format);
    // Only the first "%s" is replaced, and the inserted argument is not searched again, so a file
    // name that contains "%s" appears unchanged.
    if (const auto at = text.find("%s"); at != std::string::npos) text.replace(at, 2, argument);
    return text;
}

void WarnBox(std::string_view format, std::string_view argument) {
    MessageBox(FormatWithArgument(format, argument.empty() ? UNTITLED : argument), PRODUCT_NAME,
               MB_ICONEXCLAMATION | MB_OK);
}

std::string WriteFailureText(std::string_view name, std::string_view reason) {
    // The reason is joined on after the formatting, so a percent sign in it has no effect. An
    // empty name stays empty here; WarnWriteFailure replaces it before calling.
    return FormatWithArgument("Could not write file %s", name) + "\n" + std::string(reason);
}

void WarnWriteFailure(std::string_view name, std::string_view reason) {
    MessageBox(WriteFailureText(name.empty() ? UNTITLED : name, reason), PRODUCT_NAME, MB_ICONEXCLAMATION | MB_OK);
}

// MB_OK is 0, so this style carries no icon bits, unlike the boxes that add MB_ICONSTOP.
void ShowSizeLimitMessage() { MessageBox(SIZE_LIMIT_TEXT, "Apologies but....", MB_OK); }

void ShowSelectTextWarning() {
    MessageBox("This HTML constructor requires that you select text", "Marquill Warning", MB_OK);
}

void ShowPageFullMessage() {
    MessageBox(
        "The page cannot take this change: it would pass the largest page the editor holds, or the memory "
        "there is. The page is as it was.",
        PRODUCT_NAME, MB_ICONSTOP | MB_OK);
}

void ShowOutOfMemoryMessage() {
    MessageBox("There is not enough memory to finish this. The page is as it was.", PRODUCT_NAME, MB_ICONSTOP | MB_OK);
}

void ShowOutOfSpaceMessage() {
    MessageBox("Edit control out of space. Please use pagesnip to split your file.", PRODUCT_NAME, MB_ICONSTOP | MB_OK);
}

}   // namespace base
