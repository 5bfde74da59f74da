// The font-size dialog, which stores its values in section Font, and the HR Special command.
#pragma once

#include "platform/dialog.h"
#include "platform/edit_control.h"

namespace dialogs {

enum class FontSizeMode { SizeOnly, Curve };

// "GetFontSizeDlgBox": the size, and in curve mode the increment and the maximum height. OK writes
// them to section Font, or shows "Impossible Value" and stays open while a field is no number.
class GetFontSizeDlgProc final : public platform::DialogProc {
public:
    explicit GetFontSizeDlgProc(FontSizeMode mode) : mode_(mode) {}
    void onInit(platform::DialogHost& host) override;
    void onCommand(platform::DialogHost& host, int id, int notification) override;

private:
    FontSizeMode mode_;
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

// 1 after OK, with the values in section Font; 0 on Cancel.
int RunFontSizeDialog(FontSizeMode mode);
// Command 542: "<HR SIZE=.. WIDTH=..%>" in place of the selection, the values kept in
// section HorizontalRule.
int InsertSpecialRule(platform::EditControl& edit);

}  // namespace dialogs
