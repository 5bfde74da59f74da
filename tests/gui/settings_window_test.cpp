// The options dialog, the toolbar and the editor font on the real window.
#include <gtest/gtest.h>

#include <Qsci/qscilexer.h>

#include <cmath>
#include <memory>

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>

#include "base/app_state.h"
#include "base/commands.h"
#include "platform/qt/qt_font.h"
#include "platform/qt/qt_main_window.h"
#include "platform/qt/qt_picture.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/qt_toolbar.h"
#include "platform/qt/scintilla_edit.h"
#include "resources/toolbar_pictures.h"
#include "shell/window_class.h"
#include "tests/core/harness.h"
#include "tests/gui/gui_support.h"
#include "tests/gui/real_window.h"

using testing_support::readFile;
using testing_support::TempDir;

namespace {

// Drives the real main window as a user would, through its options dialog, toolbar buttons and
// font dialog, and compares the result with what the widgets show and what the settings file
// holds. A dialog is answered by a handler that has to be registered before the command is
// triggered, because the checks after the trigger expect the dialog to be closed already. Texts
// are set and read back in a notation where | is the caret and square brackets enclose the
// selection. The conversion between stored font descriptions and Qt fonts is tested at the end
// without a window.
class SettingsWindowTest : public gui_support::RealWindowTest {
protected:
    // Gives null when the bar has no action for the command or shows it as something other than a
    // tool button, so a test can assert on the result before clicking.
    QToolButton* button(int command) {
        QAction* action = window->toolbar()->actionFor(command);
        return action ? qobject_cast<QToolButton*>(window->toolbar()->widgetForAction(action)) : nullptr;
    }
    // Opens the options dialog from the Edit menu and clicks the controls, then OK.
    void chooseOptions(std::vector<int> ids) {
        // Stays false if no dialog appears or another one does, which the check after the trigger
        // reports.
        bool opened = false;
        gui_support::whenModal([&](QWidget* dialog) {
            opened = dialog->objectName() == "OptionDlgBox";
            // Controls are found by object name, 205 being "control205", and clicked in the order
            // given. The id must exist in the dialog, and a click on a check box flips it instead
            // of setting it.
            for (int id : ids) dialog->findChild<QAbstractButton*>(QStringLiteral("control%1").arg(id))->click();
            gui_support::clickButton(dialog, "Ok");
        });
        window->actionFor(base::CMD_OPTIONS)->trigger();
        EXPECT_TRUE(opened);
    }
};

}   // namespace

TEST_F(SettingsWindowTest, LowercaseFromTheOptionsDialogTakesEffectAtOnce) {
    start();
    chooseOptions({205});
    setState("[x]");
    window->actionFor(601)->trigger();
    EXPECT_EQ(state(), "[<b>x</b>]");
    // The line break is part of the searched text, so a longer value such as 10 would not pass for
    // 1.
    EXPECT_NE(readFile(base::app().settingsPath).find("TagStyle=1\r\n"), std::string::npos);
}

TEST_F(SettingsWindowTest, VerticalPutsTheBarDownTheLeftEdgeAndTheEditorBesideIt) {
    start();
    // Fetched once and used to the end, so the test also relies on the central widget staying the
    // same object through both changes of layout.
    const QWidget* client = window->centralWidget();
    EXPECT_EQ(window->toolbar()->geometry(), QRect(0, 0, client->width(), 28));
    EXPECT_EQ(window->edit()->widget()->geometry(), QRect(0, 28, client->width(), client->height() - 28));

    chooseOptions({208});
    platform::qt::QtToolbar* bar = window->toolbar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->orientation(), Qt::Vertical);
    EXPECT_EQ(bar->geometry(), QRect(0, 0, 28, client->height()));
    // The 28 pixels the bar took from the editor's height now come off its width, and the editor
    // has its full height back.
    EXPECT_EQ(window->edit()->widget()->geometry(), QRect(28, 0, client->width() - 28, client->height()));

    // A bar longer than the window keeps every button reachable through its extension button.
    window->resize(800, 300);
    // The new size has to be laid out before the bar can find that its buttons no longer fit and
    // show the extension button, which Qt names itself.
    QApplication::processEvents();
    auto* extension = bar->findChild<QToolButton*>("qt_toolbar_ext_button");
    ASSERT_NE(extension, nullptr);
    EXPECT_TRUE(extension->isVisible());
    // Its picture is the style's own, taken only when the button is drawn.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const QImage expected = fusion->standardIcon(QStyle::SP_ToolBarVerticalExtensionButton).pixmap(16).toImage();
    EXPECT_FALSE(expected.isNull());
    EXPECT_EQ(extension->icon().pixmap(16).toImage(), expected);

    chooseOptions({207});
    EXPECT_FALSE(window->toolbar()->isVisible());
    // With the bar hidden no strip may stay reserved for it: the editor covers the client area
    // from its top left corner.
    EXPECT_EQ(window->edit()->widget()->geometry(), client->rect());
}

TEST_F(SettingsWindowTest, AToolbarClickInsertsItsMarkupAndAGreyedButtonDoesNothing) {
    start();
    QToolButton* bold = button(601);
    ASSERT_NE(bold, nullptr);
    EXPECT_EQ(bold->toolTip(), "Bold");
    EXPECT_EQ(bold->accessibleName(), "Bold");
    EXPECT_EQ(bold->size(), QSize(22, 22));
    EXPECT_FALSE(bold->icon().isNull());
    setState("a[bc]d");
    QTest::mouseClick(bold, Qt::LeftButton);
    // The selection grows to take in the inserted tags, so a second command would wrap the bold
    // element as a whole.
    EXPECT_EQ(state(), "a[<B>bc</B>]d");

    setState("ab|");
    QToolButton* cut = button(21);
    // With a bare caret there is nothing to cut, and a click on a disabled button must leave both
    // text and caret alone.
    EXPECT_FALSE(cut->isEnabled());
    QTest::mouseClick(cut, Qt::LeftButton);
    EXPECT_EQ(state(), "ab|");
    QTest::mouseClick(button(541), Qt::LeftButton);
    EXPECT_EQ(window->edit()->text(), "ab<BR>");
    // The buttons are brought up to date while events are processed, so Save is looked at after
    // this call.
    QApplication::processEvents();
    EXPECT_TRUE(button(12)->isEnabled());   // Save follows the modified flag
}

// Paste is greyed on the bar while the clipboard holds no text, as Edit > Paste is.
TEST_F(SettingsWindowTest, PasteIsGreyedWhileTheClipboardHoldsNoText) {
    start();
    QApplication::clipboard()->clear();
    // Lets the clipboard's change reach the bar before the button is read; the same is done after
    // the text is put there.
    QApplication::processEvents();
    EXPECT_FALSE(button(base::CMD_PASTE)->isEnabled());
    openedPopup(*window, "&Edit");
    EXPECT_FALSE(window->actionFor(base::CMD_PASTE)->isEnabled());
    QApplication::clipboard()->setText("<B>");
    QApplication::processEvents();
    EXPECT_TRUE(button(base::CMD_PASTE)->isEnabled());
    QTest::mouseClick(button(base::CMD_PASTE), Qt::LeftButton);
    EXPECT_EQ(window->edit()->text(), "<B>");
}

TEST_F(SettingsWindowTest, PicturesAreDrawnAtTheScreensDensity) {
    const QIcon icon = platform::qt::iconOf(resources::toolbarPictures()[0]);
    for (const qreal density : {1.0, 2.0}) {
        const QPixmap drawn = icon.pixmap(QSize(16, 16), density);
        // A pixmap's size counts device pixels, so the 16 x 16 picture must come out as 32 x 32 at
        // density 2 and not as a small one to be scaled up.
        EXPECT_EQ(drawn.size(), QSize(16, 16) * density);
        EXPECT_NE(drawn.toImage(), QImage(drawn.size(), QImage::Format_ARGB32_Premultiplied));
    }
}

TEST_F(SettingsWindowTest, TheChosenFontShowsInEveryStyleAndIsStored) {
    start();
    // Registered ahead of the command, since the font dialog is modal and has to be filled in and
    // accepted while the trigger is still running.
    gui_support::whenModal([](QWidget* dialog) {
        auto* fonts = qobject_cast<QFontDialog*>(dialog);
        ASSERT_NE(fonts, nullptr);
        QFont chosen(QStringLiteral("DejaVu Sans Mono"), 11);
        chosen.setBold(true);
        fonts->setCurrentFont(chosen);
        fonts->accept();
    });
    window->actionFor(40)->trigger();
    QsciLexer* lexer = window->edit()->lexer();
    for (int style : {0, 1, 9, 19}) {   // default, tag, comment, script
        SCOPED_TRACE(style);
        EXPECT_EQ(lexer->font(style).family(), "DejaVu Sans Mono");
        EXPECT_EQ(lexer->font(style).pointSize(), 11);
        EXPECT_TRUE(lexer->font(style).bold());
    }
    // The height is stored in pixels at 96 dpi with a minus sign: 11 points x 96 / 72 = 14.67,
    // rounded to 15, gives -15. The whole file is compared, so an extra or reordered key fails
    // too.
    EXPECT_EQ(readFile(base::app().settingsPath),
              "[Font]\r\nTextHeight=-15\r\nTextWidth=0\r\nTextBold=700\r\n"
              "TextItalics=0\r\nTextFaceName=DejaVu Sans Mono\r\n");
}

TEST_F(SettingsWindowTest, OkWithoutChangesKeepsTheFont) {
    const std::string stored =
        "[Font]\r\nTextHeight=-15\r\nTextWidth=0\r\nTextBold=400\r\nTextItalics=0\r\nTextFaceName=DejaVu Sans Mono\r\n";
    start(stored);
    gui_support::whenModal([](QWidget* dialog) { gui_support::clickButton(dialog, "OK"); });
    window->actionFor(40)->trigger();
    // The height survives the round trip through points: 15 x 72 / 96 = 11.25 becomes 11 points,
    // and 11 points become 15 pixels again.
    EXPECT_EQ(readFile(base::app().settingsPath), stored);
    EXPECT_FALSE(window->edit()->lexer()->font(0).italic());
}

TEST_F(SettingsWindowTest, TheStoredFontIsShownAtStart) {
    struct Case {
        const char* rule;
        const char* settings;
        QString family;
        int points;
    };
    // The system's fixed font may be named by an alias, so QFontInfo is asked for the family
    // really used, as it is for the font shown below.
    const QString system = QFontInfo(QFontDatabase::systemFont(QFontDatabase::FixedFont)).family();
    const Case cases[] = {
        {"-13 is 10 points", "[Font]\r\nTextFaceName=DejaVu Sans Mono\r\nTextHeight=-13\r\n", "DejaVu Sans Mono", 10},
        {"-15 is 11 points", "[Font]\r\nTextFaceName=dejavu sans mono\r\nTextHeight=-15\r\n", "DejaVu Sans Mono", 11},
        {"a face that is not installed: the fixed-width font at 10 points",
         "[Font]\r\nTextFaceName=No Such Face\r\nTextHeight=-30\r\n", system, 10},
    };
    // The second case spells the face in lower case and must still find it. In the third, -30
    // would be 22.5 points, but the height is dropped along with the missing face.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        start(c.settings);
        const QFont shown = window->edit()->lexer()->font(0);
        EXPECT_EQ(QFontInfo(shown).family(), c.family);
        EXPECT_EQ(shown.pointSize(), c.points);
        // Each case needs a window that reads its own settings, so the old one is destroyed and
        // its pending quit taken before the next start.
        window.reset();
        gui_support::takePendingQuit();
    }
}

TEST(EditorFontConversion, HeightsWidthsAndWeightsAsQtFonts) {
    const QString face = QStringLiteral("DejaVu Sans Mono");
    struct Case {
        const char* rule;
        base::FontDescription description;
        int points, weight;
    };
    const Case cases[] = {
        {"-13 is 10 points", {"DejaVu Sans Mono", -13}, 10, 400},
        {"-15 is 11 points, bold stays bold", {"DejaVu Sans Mono", -15, 0, 700}, 11, 700},
        {"a weight of 0 is normal", {"DejaVu Sans Mono", -16, 0, 0}, 12, 400},
        {"a weight past 1000 is the heaviest", {"DejaVu Sans Mono", -16, 0, 5000}, 12, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        const QFont font = platform::qt::fontOf(c.description);
        EXPECT_EQ(font.family(), face);
        EXPECT_EQ(font.pointSize(), c.points);
        EXPECT_EQ(font.weight(), c.weight);
        // Whole points lose a fraction that rounding must restore: -13 is 9.75 points, shown as
        // 10, and 10 points are 13.33 pixels, which gives -13 again.
        EXPECT_EQ(platform::qt::descriptionOf(font).height, c.description.height);
    }

    // A positive height is the whole line: ascent and descent of the face at 96 dots per inch.
    QFont cell = platform::qt::fontOf({"DejaVu Sans Mono", 20});
    // The size is turned into pixels at 96 dpi so that the measured height does not depend on the
    // test screen; rounding to a whole pixel is why 1.5 is allowed.
    cell.setPixelSize(static_cast<int>(std::lround(cell.pointSizeF() * 96 / 72)));
    EXPECT_NEAR(QFontMetricsF(cell).height(), 20, 1.5);

    // A width is the average character width: the face stretched to it, and read back.
    const QFont narrow = platform::qt::fontOf({"DejaVu Sans Mono", -20, 6});
    // Qt's stretch of 100 is the natural width. This face is about 0.6 of its size wide, some 12
    // pixels at 20, so an average of 6 needs it condensed.
    EXPECT_LT(narrow.stretch(), 100);
    EXPECT_NEAR(platform::qt::descriptionOf(narrow).width, 6, 1);
    // A width of 0 stands for the natural width, so an unstretched font must not come back with a
    // measured number.
    EXPECT_EQ(platform::qt::descriptionOf(platform::qt::fontOf({"DejaVu Sans Mono", -20})).width, 0);
}
