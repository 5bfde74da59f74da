// The About box: its dialog procedure and the Help > About command that runs it.
#pragma once

#include <cstdint>

#include "platform/dialog.h"

namespace dialogs {

// Paints the logo, animates the frames on timer 100 and closes on OK.
class AboutDlgProc final : public platform::DialogProc {
public:
    void onInit(platform::DialogHost& host) override;
    void onCommand(platform::DialogHost& host, int id, int notification) override;
    void onTimer(platform::DialogHost& host, int timerId) override;
    void onPaint(platform::DialogHost& host) override;

private:
    int shownFrame_ = 0;   // the frame painted beside the logo; 0 before the first tick
};

// Runs "AboutDlgBox" modally; returns 0.
std::intptr_t AboutCommand(std::intptr_t);

}   // namespace dialogs
