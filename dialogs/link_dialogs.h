// The link dialog ("AHrefDlgBox") and the anchor-name dialog ("ANameDlgBox").
#pragma once

#include <string>

#include "markup/prompts.h"
#include "platform/dialog.h"

namespace dialogs {

// Field 101 holds the value, list 103 the earlier ones (and for links the URL schemes), Browse
// (102) the link to a chosen HTML file. OK adds the value to the dialog's history list.
class LinkDlgProc : public platform::DialogProc {
public:
    void onCommand(platform::DialogHost& host, int id, int notification) override;
    const std::string& value() const { return value_; }

protected:
    explicit LinkDlgProc(const char* history) : history_(history) {}
    void listHistory(platform::DialogHost& host) const;
    const char* history_;

private:
    std::string value_;
};

// Proposes the most recent target, or "http://" when there is none.
class AHrefDlgProc final : public LinkDlgProc {
public:
    AHrefDlgProc() : LinkDlgProc("HREF") {}
    void onInit(platform::DialogHost& host) override;
};

// Proposes the name it is given, whatever the list shows.
class ANameDlgProc final : public LinkDlgProc {
public:
    explicit ANameDlgProc(std::string proposed) : LinkDlgProc("NAME"), proposed_(std::move(proposed)) {}
    void onInit(platform::DialogHost& host) override;

private:
    std::string proposed_;
};

}   // namespace dialogs
