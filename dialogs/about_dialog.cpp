// The About box: the logo, the turning globe that dots its "i", and OK.
#include "dialogs/about_dialog.h"

#include "platform/messages.h"
#include "platform/platform.h"
#include "resources/about_pictures.h"
#include "resources/about_template.h"

namespace dialogs {
namespace {

constexpr int ANIMATION_TIMER = 100;
constexpr int ANIMATION_PERIOD_MS = 20;
constexpr int FRAME_RIGHT_OF_CENTRE = 25;
constexpr int FRAME_ABOVE_CENTRE = 27;
constexpr int RESTING_TICK = resources::ABOUT_FRAME_COUNT + 1;   // the tick that draws nothing

// Program-wide, so that the animation goes on where the last About box left it.
int animationCounter = 1;

// The counter's value for this tick, advanced for the next one.
int takeAnimationTick() {
    const int tick = animationCounter;
    animationCounter = tick == RESTING_TICK ? 1 : tick + 1;
    return tick;
}

}   // namespace

void AboutDlgProc::onInit(platform::DialogHost& host) { host.setTimer(ANIMATION_TIMER, ANIMATION_PERIOD_MS); }

void AboutDlgProc::onCommand(platform::DialogHost& host, int id, int) {
    if (id != platform::IDOK) return;
    host.killTimer(ANIMATION_TIMER);
    host.end(1);
}

void AboutDlgProc::onTimer(platform::DialogHost& host, int timerId) {
    if (timerId != ANIMATION_TIMER) return;
    const int tick = takeAnimationTick();
    if (tick == RESTING_TICK) return;
    shownFrame_ = tick;
    host.repaint();
}

void AboutDlgProc::onPaint(platform::DialogHost& host) {
    const int centreX = host.clientWidth() / 2;
    const int centreY = host.clientHeight() / 2;
    const std::uint32_t face = host.buttonFaceColour();
    const platform::Bitmap& logo = resources::aboutLogo();
    host.drawBitmap(centreX - logo.width / 2, centreY - logo.height / 2, logo, face);
    if (shownFrame_ == 0) return;
    host.drawBitmap(centreX + FRAME_RIGHT_OF_CENTRE, centreY - FRAME_ABOVE_CENTRE, resources::aboutFrame(shownFrame_),
                    face);
}

std::intptr_t AboutCommand(std::intptr_t) {
    AboutDlgProc procedure;
    platform::ui().runDialog(resources::AboutDlgBox, procedure);
    return 0;
}

}   // namespace dialogs
