// The text prompt, the number prompt and the name/value dialog.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "markup/prompts.h"
#include "platform/dialog.h"

namespace dialogs {

// "GetTextDlgBox": the caption asks the question, list 103 proposes the earlier answers of
// history list TEXT, Browse (102) shows when asked for and puts the link to a chosen file into field 101.
class GetTextDlgProc final : public platform::DialogProc {
public:
    GetTextDlgProc(std::string caption, markup::Browse browse) : caption_(std::move(caption)), browse_(browse) {}
    void onInit(platform::DialogHost& host) override;
    void onCommand(platform::DialogHost& host, int id, int notification) override;
    const std::string& answer() const { return answer_; }

private:
    std::string caption_;
    markup::Browse browse_;
    std::string answer_;
};

// "GetNoDlgBox": OK keeps the field's unsigned value, 0 when it is no number.
class GetNoDlgProc final : public platform::DialogProc {
public:
    explicit GetNoDlgProc(std::string caption) : caption_(std::move(caption)) {}
    void onInit(platform::DialogHost& host) override;
    void onCommand(platform::DialogHost& host, int id, int notification) override;
    std::uint16_t number() const { return number_; }

private:
    std::string caption_;
    std::uint16_t number_ = 0;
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

}   // namespace dialogs
