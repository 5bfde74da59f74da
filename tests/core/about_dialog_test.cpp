// The About box: its template, the centred logo, the globe animation and its program-wide counter.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "build_settings.h"
#include "dialogs/about_dialog.h"
#include "resources/about_pictures.h"
#include "resources/about_template.h"
#include "tests/core/harness.h"

namespace {

using platform::headless::DrawnBitmap;
using platform::headless::HeadlessDialog;
using testing_support::Harness;

// Checks the About box in two ways. Most box tests queue a script in the harness and send the Help
// command, which runs the script against a headless dialog; one drives the dialog procedure
// directly through a recording host, to see which picture was painted. The frame counter outlives
// a box and is shared by all these tests, so a test that counts frames first ticks until a tick
// paints nothing. The picture tests read the bitmaps themselves and need no dialog.
constexpr int HELP_ABOUT = 91;
// The box must run this timer while it is open; a tick with another number must leave the picture
// and the counter alone.
constexpr int ANIMATION_TIMER = 100;

// Draws since the given count, as "x,y wxh" texts, so that a failure shows what was painted.
std::vector<std::string> drawsSince(const HeadlessDialog& box, std::size_t from) {
    std::vector<std::string> draws;
    for (std::size_t i = from; i < box.drawn().size(); ++i) {
        const DrawnBitmap& d = box.drawn()[i];
        draws.push_back(std::to_string(d.x) + "," + std::to_string(d.y) + " " + std::to_string(d.width) + "x" +
                        std::to_string(d.height));
    }
    return draws;
}

// In a client area of 300 by 200 this gives "55,75 191x50". The halves are whole-number divisions,
// so an odd size rounds down.
std::string logoDraw(const HeadlessDialog& box) {
    // The logo's centre pixel (95, 25) on the client centre.
    return std::to_string(box.clientWidth() / 2 - 95) + "," + std::to_string(box.clientHeight() / 2 - 25) + " 191x50";
}

// The globe's place is also counted from the client centre: 120 pixels right of the logo's left
// edge and 2 above its top. A client area of 300 by 200 gives "175,73 17x16".
std::string frameDraw(const HeadlessDialog& box) {
    return std::to_string(box.clientWidth() / 2 + 25) + "," + std::to_string(box.clientHeight() / 2 - 27) + " 17x16";
}

// Ticks until a tick paints nothing: the counter then starts again at frame 1.
void tickToRest(HeadlessDialog& box) {
    // A full round is thirteen frames and one resting tick, so fourteen ticks meet the rest from
    // any starting point. With frame 5 due next, nine ticks paint frames 5 to 13 and the tenth
    // rests.
    for (int i = 0; i < 14; ++i) {
        const std::size_t before = box.drawn().size();
        box.tick(ANIMATION_TIMER);
        if (box.drawn().size() == before) return;
    }
    // FAIL returns from this helper alone; the script that called it carries on with its own
    // checks.
    FAIL() << "fourteen ticks in a row all painted";
}

// Finds the first control with exactly this text, passing over controls that have none. The result
// points into the template and is null when nothing matches, so callers check it first.
const platform::ControlTemplate* templateControl(const platform::DialogTemplate& dialog, std::string_view text) {
    for (const auto& c : dialog.controls)
        if (c.text && text == c.text) return &c;
    return nullptr;
}

// Shared edges count as inside, since the comparisons allow equality.
bool inside(const platform::ControlTemplate& inner, const platform::ControlTemplate& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

TEST(AboutBox, OpensWithNameVersionAndAddresses) {
    Harness h;
    // The expectations inside the script would pass unnoticed if the script never ran; this flag
    // proves that it did.
    bool ran = false;
    // Queued before the command is sent, because the box opens and closes within that command.
    h.platform.dialogScripts.push_back([&](HeadlessDialog& box) {
        ran = true;
        EXPECT_EQ(box.caption(), "About Marquill");
        EXPECT_EQ(box.itemText(resources::IDC_ABOUT_HOME_PAGE), build::homePage);
        EXPECT_EQ(box.itemText(resources::IDC_ABOUT_CONTACT), build::contact);
        EXPECT_EQ(box.control(platform::IDOK).control->kind, platform::ControlKind::DefaultButton);
        EXPECT_EQ(box.itemText(platform::IDOK), "&OK");
        EXPECT_TRUE(box.timerRunning(ANIMATION_TIMER));
        box.press(platform::IDOK);
    });
    EXPECT_EQ(h.command(HELP_ABOUT), 0);
    EXPECT_TRUE(ran);
    // Exactly one dialog ran, and it was this one.
    EXPECT_EQ(h.platform.dialogsRun, std::vector<std::string>{"AboutDlgBox"});
}

TEST(AboutBox, TemplateFramesNameAndVersionAboveOkAndAddressesBelow) {
    const platform::DialogTemplate& about = resources::AboutDlgBox;
    EXPECT_EQ(std::string(about.name), "AboutDlgBox");
    EXPECT_EQ(about.width, 163);
    EXPECT_EQ(about.height, 119);
    // The frame is found by its kind, the other controls by their text.
    const auto frame = std::find_if(about.controls.begin(), about.controls.end(),
                                    [](const auto& c) { return c.kind == platform::ControlKind::GroupBox; });
    ASSERT_NE(frame, about.controls.end());
    const auto* name = templateControl(about, "Marquill");
    const auto* version = templateControl(about, "Version 2.2");
    const auto* ok = templateControl(about, "&OK");
    const auto* home = templateControl(about, build::homePage);
    const auto* contact = templateControl(about, build::contact);
    // Stops the test here if a control is missing, before the pointers are followed below.
    ASSERT_TRUE(name && version && ok && home && contact);
    EXPECT_TRUE(inside(*name, *frame));
    EXPECT_TRUE(inside(*version, *frame));
    // Strictly greater, so at least one unit separates the frame from the button; the rows below
    // may touch.
    EXPECT_GT(ok->y, frame->y + frame->height);
    EXPECT_GE(home->y, ok->y + ok->height);
    EXPECT_GE(contact->y, home->y + home->height);
    EXPECT_LE(contact->y + contact->height, about.height);
}

TEST(AboutBox, FirstPaintShowsTheLogoCentredInTheButtonFace) {
    Harness h;
    h.platform.dialogScripts.push_back([](HeadlessDialog& box) {
        // No tick has come yet, so the logo stands alone, without a globe frame.
        EXPECT_EQ(drawsSince(box, 0), std::vector<std::string>{logoDraw(box)});
        ASSERT_FALSE(box.drawn().empty());
        EXPECT_EQ(box.drawn()[0].whiteBecomes, box.buttonFaceColour());
        box.press(platform::IDOK);
    });
    h.command(HELP_ABOUT);
}

TEST(AboutBox, ThirteenTicksPaintAFrameTheFourteenthNothingThenItStartsAgain) {
    Harness h;
    h.platform.dialogScripts.push_back([](HeadlessDialog& box) {
        // Brings the shared counter to a known place, so that tick 1 below is frame 1 whatever
        // earlier tests left.
        tickToRest(box);
        for (int k = 1; k <= 13; ++k) {
            SCOPED_TRACE("tick " + std::to_string(k));
            const std::size_t before = box.drawn().size();
            box.tick(ANIMATION_TIMER);
            // The logo comes first and the frame after it, on top. Every frame has the same place
            // and size, so these texts cannot tell which one was drawn; the recording host further
            // down checks that.
            EXPECT_EQ(drawsSince(box, before), (std::vector<std::string>{logoDraw(box), frameDraw(box)}));
            EXPECT_EQ(box.drawn().back().whiteBecomes, box.buttonFaceColour());
        }
        // This count serves both checks below: the resting tick adds no draws, so it still marks
        // where the next tick's draws begin.
        const std::size_t before = box.drawn().size();
        box.tick(ANIMATION_TIMER);
        EXPECT_EQ(drawsSince(box, before), std::vector<std::string>{});
        box.tick(ANIMATION_TIMER);
        EXPECT_EQ(drawsSince(box, before), (std::vector<std::string>{logoDraw(box), frameDraw(box)}));
        box.press(platform::IDOK);
    });
    h.command(HELP_ABOUT);
}

TEST(AboutBox, TheAnimationGoesOnWhereTheLastBoxLeftIt) {
    Harness h;
    // The scripts are used in the order they were queued: the first box stops after frame 5, and
    // the second goes on from there.
    h.platform.dialogScripts.push_back([](HeadlessDialog& box) {
        tickToRest(box);
        for (int k = 1; k <= 5; ++k) box.tick(ANIMATION_TIMER);
        box.press(platform::IDOK);
    });
    std::vector<bool> painted;
    h.platform.dialogScripts.push_back([&](HeadlessDialog& box) {
        // Ten ticks reach past the rest: eight for frames 6 to 13, one that paints nothing and one
        // for frame 1 again.
        for (int k = 0; k < 10; ++k) {
            const std::size_t before = box.drawn().size();
            box.tick(ANIMATION_TIMER);
            painted.push_back(box.drawn().size() != before);
        }
        box.press(platform::IDOK);
    });
    h.command(HELP_ABOUT);
    h.command(HELP_ABOUT);
    // Frames 6 to 13, the resting tick, then frame 1.
    EXPECT_EQ(painted, (std::vector<bool>{true, true, true, true, true, true, true, true, false, true}));
}

TEST(AboutBox, OnlyOkClosesItAndStopsTheTimer) {
    Harness h;
    h.platform.dialogScripts.push_back([](HeadlessDialog& box) {
        // Neither Cancel nor another item's number may end the box, so both are pressed before OK
        // and the timer must still run.
        box.press(platform::IDCANCEL);
        box.press(103);
        EXPECT_FALSE(box.ended());
        EXPECT_TRUE(box.timerRunning(ANIMATION_TIMER));
        box.press(platform::IDOK);
        EXPECT_TRUE(box.ended());
        EXPECT_EQ(box.result(), 1);
        EXPECT_FALSE(box.timerRunning(ANIMATION_TIMER));
    });
    h.command(HELP_ABOUT);
}

// A host that keeps which picture each paint drew, and the timer's period.
class PaintRecorder final : public platform::DialogHost {
public:
    // The picture is kept by address, which lets a test tell frames of equal size apart by
    // comparing it with the resource's own address.
    struct Draw {
        int x, y;
        const platform::Bitmap* bitmap;
        std::uint32_t whiteBecomes;
    };
    std::vector<Draw> draws;
    int timerPeriod = 0;
    // Not owned. It must be set before anything asks for a repaint, since repaint follows it
    // without a check.
    platform::DialogProc* procedure = nullptr;

    // The item and list calls below do nothing or give neutral answers; this host is there to
    // record paints and the timer's period.
    std::string itemText(int) const override { return {}; }
    void setItemText(int, std::string_view) override {}
    bool isChecked(int) const override { return false; }
    void setChecked(int, bool) override {}
    void enableItem(int, bool) override {}
    void showItem(int, bool) override {}
    void setToolTip(int, std::string_view) override {}
    void setCaption(std::string_view) override {}
    base::ScreenRect screenArea() const override { return {}; }
    void setFocus(int) override {}
    void selectEditText(int, int, int) override {}
    void listClear(int) override {}
    int listAdd(int, std::string_view) override { return 0; }
    void listInsert(int, int, std::string_view) override {}
    void listDelete(int, int) override {}
    int listCount(int) const override { return 0; }
    std::string listItem(int, int) const override { return {}; }
    int listSelection(int) const override { return -1; }
    void listSetSelection(int, int) override {}
    void setTimer(int timerId, int milliseconds) override {
        // A timer with another number leaves the recorded period as it was.
        if (timerId == ANIMATION_TIMER) timerPeriod = milliseconds;
    }
    void killTimer(int) override {}
    // With a height of 200 this puts the centre at (150, 100), the point the expected positions
    // are counted from.
    int clientWidth() const override { return 300; }
    int clientHeight() const override { return 200; }
    void drawBitmap(int x, int y, const platform::Bitmap& bitmap, std::uint32_t whiteBecomes) override {
        draws.push_back({x, y, &bitmap, whiteBecomes});
    }
    std::uint32_t buttonFaceColour() const override { return 0xD4D0C8; }
    // Paints at once, within the call, so the draws can be counted as soon as it returns.
    void repaint() override { procedure->onPaint(*this); }
    void end(int) override {}
};

TEST(AboutBox, EachTickPaintsTheNextFrameOverTheLogo) {
    dialogs::AboutDlgProc about;
    PaintRecorder host;
    host.procedure = &about;
    about.onInit(host);
    // The period, in milliseconds, is set while the box initialises, before any tick.
    EXPECT_EQ(host.timerPeriod, 20);

    // Find the resting tick first: the counter is shared with every earlier About box.
    for (int i = 0; i < 14; ++i) {
        const std::size_t before = host.draws.size();
        about.onTimer(host, ANIMATION_TIMER);
        if (host.draws.size() == before) break;
    }
    // After the rest the counter starts again, so k is both the tick and the number of the frame
    // expected.
    for (int k = 1; k <= 13; ++k) {
        SCOPED_TRACE("frame " + std::to_string(k));
        host.draws.clear();
        about.onTimer(host, ANIMATION_TIMER);
        // Stops before the two entries are indexed if the tick painted anything else than a logo
        // and a frame.
        ASSERT_EQ(host.draws.size(), 2u);
        EXPECT_EQ(host.draws[0].bitmap, &resources::aboutLogo());
        // The expected corner is (55, 75) for the logo and, below, (175, 73) for the frame.
        EXPECT_EQ(host.draws[0].x, 150 - 95);
        EXPECT_EQ(host.draws[0].y, 100 - 25);
        EXPECT_EQ(host.draws[1].bitmap, &resources::aboutFrame(k));
        EXPECT_EQ(host.draws[1].x, 150 + 25);
        EXPECT_EQ(host.draws[1].y, 100 - 27);
        EXPECT_EQ(host.draws[0].whiteBecomes, 0xD4D0C8u);
        EXPECT_EQ(host.draws[1].whiteBecomes, 0xD4D0C8u);
    }
    host.draws.clear();
    about.onTimer(host, ANIMATION_TIMER);
    EXPECT_TRUE(host.draws.empty()) << "the fourteenth tick rests";
    about.onTimer(host, ANIMATION_TIMER + 1);
    EXPECT_TRUE(host.draws.empty()) << "another timer's tick paints nothing";
    // Frame 1 must come now: had the other timer's tick moved the counter, this would be frame 2.
    about.onTimer(host, ANIMATION_TIMER);
    ASSERT_EQ(host.draws.size(), 2u);
    EXPECT_EQ(host.draws[1].bitmap, &resources::aboutFrame(1));
}

TEST(AboutPictures, SixteenColourPicturesOnWhite) {
    // The order matters as well as the colours, because pixels are indexes into this table. White
    // is the last entry, index 15, which the count of drawn pixels below relies on.
    const std::vector<std::uint32_t> vga{0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                         0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                         0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    // The logo takes place 0, so a frame's place in the list is also its number in a failure
    // message.
    std::vector<const platform::Bitmap*> pictures{&resources::aboutLogo()};
    for (int k = 1; k <= resources::ABOUT_FRAME_COUNT; ++k) pictures.push_back(&resources::aboutFrame(k));

    for (std::size_t i = 0; i < pictures.size(); ++i) {
        SCOPED_TRACE("picture " + std::to_string(i));
        const platform::Bitmap& p = *pictures[i];
        EXPECT_EQ(std::vector<std::uint32_t>(p.palette, p.palette + 16), vga);
        const int w = p.width, h = p.height;
        if (i == 0) {
            EXPECT_EQ(w, 191);
            EXPECT_EQ(h, 50);
        } else {
            EXPECT_EQ(w, 17);
            EXPECT_EQ(h, 16);
        }
        // Pixels lie row after row without padding. In a frame of 17 by 16 the corners are at 0,
        // 16, 255 and 271, and all four must be background.
        for (int corner : {0, w - 1, (h - 1) * w, h * w - 1}) EXPECT_EQ(p.palette[p.pixels[corner]], 0xFFFFFFu);
        const std::ptrdiff_t area = std::ptrdiff_t{w} * h;
        // Counts every pixel that is not white, index 15 in the palette checked above.
        const auto drawn = std::count_if(p.pixels, p.pixels + area, [](std::uint8_t c) { return c != 15; });
        // A frame has 272 pixels and 272 / 6 is 45, so at least 46 must be drawn; the logo, with
        // 9550, needs at least 1592.
        EXPECT_GT(drawn, w * h / 6) << "the picture is mostly blank";
    }
}

TEST(AboutPictures, AllThirteenFramesDiffer) {
    // The set holds copies of the pixels and drops duplicates, so two equal frames would leave
    // fewer entries than frames.
    std::set<std::vector<std::uint8_t>> frames;
    for (int k = 1; k <= resources::ABOUT_FRAME_COUNT; ++k) {
        const platform::Bitmap& f = resources::aboutFrame(k);
        frames.emplace(f.pixels, f.pixels + std::ptrdiff_t{f.width} * f.height);
    }
    EXPECT_EQ(frames.size(), 13u);
}

}   // namespace
