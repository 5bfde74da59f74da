// The font-size dialog, which stores its values in section Font, and the horizontal-rule dialog.
#pragma once

#include "markup/prompts.h"
#include "platform/dialog.h"

namespace dialogs {

// "GetFontSizeDlgBox": the size, and in curve mode the increment and the maximum height. OK writes
// them to section Font, or shows "Impossible Value" and stays open while a field is no number.
class GetFontSizeDlgProc final : public platform::DialogProc {
public:
    explicit GetFontSizeDlgProc(markup::FontSizeMode mode) : mode_(mode) {}
    void onInit(platform::DialogHost& host) override;
    void onCommand(platform::DialogHost& host, int id, int notification) override;
    const markup::FontSizeValues& values() const { return values_; }

private:
    markup::FontSizeMode mode_;
    markup::FontSizeValues values_;
};

// "HorulDlgBox": the rule's size and width, unsigned; a field that is no number reads 0.
class HorulDlgProc final : public platform::DialogProc {
public:
    HorulDlgProc(unsigned size, unsigned width) : size_(size), width_(width) {}
    void onInit(platform::DialogHost& host) override;
    void onCommand(platform::DialogHost& host, int id, int notification) override;
    unsigned size() const { return size_; }
    unsigned width() const { return width_; }

private:
    unsigned size_;
    unsigned width_;
};

}   // namespace dialogs
