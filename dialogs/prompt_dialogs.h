// The text prompt, the number prompt and the name/value dialog with its Java menu command.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/dialog.h"
#include "platform/edit_control.h"

namespace dialogs {

// "GetTextDlgBox": the caption asks the question, list 103 proposes the earlier answers of
// history list TEXT, Browse (102) shows when promptBrowse is 1 and puts a file URL into field 101.
class GetTextDlgProc final : public platform::DialogProc {
public:
    explicit GetTextDlgProc(std::string caption) : caption_(std::move(caption)) {}
    void onInit(platform::DialogHost& host) override;
    void onCommand(platform::DialogHost& host, int id, int notification) override;
    const std::string& answer() const { return answer_; }

private:
    std::string caption_;
    std::string answer_;
};

// "GetNoDlgBox": OK leaves the field's unsigned value in promptNumber, 0 when it is no number.
class GetNoDlgProc final : public platform::DialogProc {
public:
    explicit GetNoDlgProc(std::string caption) : caption_(std::move(caption)) {}
    void onInit(platform::DialogHost& host) override;
    void onCommand(platform::DialogHost& host, int id, int notification) override;

private:
    std::string caption_;
};

// "NameValDlg": a parameter's name and value.
class NameValDlgProc final : public platform::DialogProc {
public:
    NameValDlgProc(std::string name, std::string value) : name_(std::move(name)), value_(std::move(value)) {}
    void onInit(platform::DialogHost& host) override;
    void onCommand(platform::DialogHost& host, int id, int notification) override;
    const std::string& name() const { return name_; }
    const std::string& value() const { return value_; }

private:
    std::string name_;
    std::string value_;
};

// The typed text on OK (already added to history list TEXT); nothing on Cancel.
std::optional<std::string> RunTextPrompt(std::string caption);
// 1 on OK, with the number in promptNumber; 0 on Cancel.
int RunNumberPrompt(std::string_view caption);
// Command 8901: a PARAM tag from the name and value asked for, replacing the selection.
int InsertNameValueParam(platform::EditControl& edit);

}  // namespace dialogs
