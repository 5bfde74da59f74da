// The Qt platform's dialogs, offscreen: a template of every control kind driven by control id,
// message boxes, the file dialog's filters, the colour chooser's custom colours, program start.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <utility>
#include <vector>

#include "document/file_dialogs.h"
#include "platform/messages.h"
#include "platform/qt/qt_platform.h"
#include "tests/core/harness.h"
#include "tests/gui/gui_support.h"

using namespace platform;
using gui_support::nameField;
using gui_support::pressAccept;
using testing_support::TempDir;
using testing_support::writeFile;

namespace {

// Controls carry their id in the object name, so id 101 is "control101". The type must fit as
// well: asking for a QLineEdit where a QComboBox has the id gives null.
template <class T>
T* control(QWidget* dialog, int id) {
    return dialog->findChild<T*>(QStringLiteral("control%1").arg(id));
}

// Presses the button whose accessible name is the given one; false when there is none.
bool pressNamed(QWidget* box, const QString& name) {
    // The accessible name is compared rather than the caption, which may hold an ampersand for its
    // shortcut key.
    for (QAbstractButton* button : box->findChildren<QAbstractButton*>()) {
        if (button->accessibleName() == name) {
            button->click();
            return true;
        }
    }
    return false;
}

using Command = std::pair<int, int>;   // control id, notification

// ---- A dialog with every kind of control -------------------------------------------------

constexpr ControlTemplate EVERY_KIND[] = {
    {-1, ControlKind::Static, "&Name:", 6, 6, 30, 8},
    {101, ControlKind::Edit, "", 40, 4, 100, 12},
    {102, ControlKind::MultiLineEdit, "", 6, 20, 134, 24},
    {103, ControlKind::GroupBox, "Align", 6, 48, 134, 30},
    {104, ControlKind::RadioButton, "&Left", 10, 58, 40, 10, CONTROL_GROUP},
    {105, ControlKind::RadioButton, "&Right", 10, 68, 40, 10},
    {106, ControlKind::CheckBox, "&Bold", 60, 58, 40, 10, CONTROL_GROUP},
    {114, ControlKind::RadioButton, "&Top", 100, 58, 36, 10, CONTROL_GROUP},
    {115, ControlKind::RadioButton, "Botto&m", 100, 68, 36, 10},
    {107, ControlKind::ComboBox, "", 6, 82, 80, 60},
    {108, ControlKind::DropDownList, "", 90, 82, 50, 60},
    {109, ControlKind::ListBox, "", 6, 98, 80, 40},
    {110, ControlKind::PaintBox, "", 90, 98, 20, 20},
    {111, ControlKind::Static, "Fish && &Chips", 90, 120, 50, 8},
    {112, ControlKind::Button, "&Hidden", 6, 142, 40, 14, CONTROL_HIDDEN},
    {113, ControlKind::Button, "&Disabled", 50, 142, 40, 14, CONTROL_DISABLED},
    {IDOK, ControlKind::DefaultButton, "&OK", 94, 142, 40, 14},
    {IDCANCEL, ControlKind::Button, "&Cancel", 138, 142, 40, 14},
};
// The first string becomes the dialog's object name and the second its title; the test checks
// both.
constexpr DialogTemplate EveryKindDlg{"EveryKindDlg", "Every Kind", 190, 160, EVERY_KIND};

// Fills the lists on initialisation, records every command, reads every control on OK.
class EveryKindProc final : public DialogProc {
public:
    std::vector<Command> commands;
    int ticks = 0;
    // The assignment in onCommand fills this by position, so members must keep this order. The
    // indices start at -2, which matches neither expected selection if OK is never handled.
    struct Values {
        std::string edit, multiLine, combo, dropDown, list, label;
        bool left = false, right = false, bold = false, top = false;
        int dropDownIndex = -2, listIndex = -2;
    } values;

    // Runs before the user can act. None of these changes may come back through onCommand, which
    // the test verifies by comparing the full list of commands. 104 and 114 can both be checked
    // because each starts or belongs to a different radio group.
    void onInit(DialogHost& host) override {
        host.setItemText(101, "start");
        host.setChecked(104, true);
        host.setChecked(114, true);
        host.listAdd(107, "alpha");
        host.listAdd(107, "beta");
        for (const char* item : {"x", "y", "z"}) host.listAdd(108, item);
        host.listSetSelection(108, 1);
        host.listAdd(109, "one");
        host.listAdd(109, "three");
        // Index 1 puts "two" between the items already there, giving one, two, three.
        host.listInsert(109, 1, "two");
        host.listSetSelection(109, 0);
        host.setItemText(102, "one\r\ntwo");
        // Timer 7 fires every 5 ms until killed; the test waits 50 ms, long enough for several
        // ticks if it were not stopped.
        host.setTimer(7, 5);
        host.setFocus(106);
    }
    // Killing the timer on its first tick is what holds the count at one.
    void onTimer(DialogHost& host, int timerId) override {
        ++ticks;
        host.killTimer(timerId);
    }
    // Every command is recorded before it is acted on, so the closing one is in the list too.
    // Cancel ends with 0. OK reads the controls first and ends with 1 afterwards, while the host
    // still has the dialog to read from.
    void onCommand(DialogHost& host, int id, int code) override {
        commands.emplace_back(id, code);
        if (id == IDCANCEL) host.end(0);
        if (id != IDOK) return;
        values = {host.itemText(101),  host.itemText(102),  host.itemText(107),      host.itemText(108),
                  host.itemText(109),  host.itemText(111),  host.isChecked(104),     host.isChecked(105),
                  host.isChecked(106), host.isChecked(114), host.listSelection(108), host.listSelection(109)};
        host.end(1);
    }
};

TEST(QtDialog, BuildsEveryKindFindableByIdAndReportsTheUsersActions) {
    qt::QtPlatform ui;
    EveryKindProc procedure;
    // Set up before runDialog, which does not return until the dialog ends; the steps inside run
    // while it is open.
    gui_support::whenModal([&](QWidget* dialog) {
        EXPECT_EQ(dialog->objectName(), "EveryKindDlg");
        EXPECT_EQ(dialog->windowTitle(), "Every Kind");
        for (const ControlTemplate& c : EVERY_KIND) {
            // Captions with a negative id are not meant to be looked up.
            if (c.id < 0) continue;
            EXPECT_NE(control<QWidget>(dialog, c.id), nullptr) << c.id;
        }

        auto* edit = control<QLineEdit>(dialog, 101);
        auto* multiLine = control<QPlainTextEdit>(dialog, 102);
        auto* combo = control<QComboBox>(dialog, 107);
        auto* dropDown = control<QComboBox>(dialog, 108);
        auto* list = control<QListWidget>(dialog, 109);
        auto* fish = control<QLabel>(dialog, 111);
        // The dialog is closed before leaving, because a bare return would keep runDialog waiting
        // for ever. Closing reaches the procedure as IDCANCEL, which ends it with 0.
        if (!edit || !multiLine || !combo || !dropDown || !list || !fish) {
            dialog->close();
            return;
        }

        // What the user sees before acting.
        EXPECT_EQ(edit->text(), "start");
        // An edit field has no caption, so its accessible name comes from the label before it,
        // "&Name:", without the shortcut mark.
        EXPECT_EQ(edit->accessibleName(), "Name:");
        // A doubled ampersand stands for a real one and a single one marks the shortcut, so "Fish
        // && &Chips" is heard as "Fish & Chips".
        EXPECT_EQ(fish->accessibleName(), "Fish & Chips");
        EXPECT_TRUE(combo->isEditable());
        EXPECT_FALSE(dropDown->isEditable());
        EXPECT_EQ(dropDown->currentText(), "y");
        EXPECT_EQ(combo->currentText(), "");   // the list's first item is not proposed by itself
        EXPECT_EQ(list->count(), 3);
        EXPECT_EQ(list->item(1)->text(), "two");
        EXPECT_TRUE(control<QRadioButton>(dialog, 104)->isChecked());
        EXPECT_FALSE(control<QWidget>(dialog, 112)->isVisible());
        EXPECT_FALSE(control<QWidget>(dialog, 113)->isEnabled());
        EXPECT_TRUE(control<QPushButton>(dialog, IDOK)->isDefault());
        EXPECT_EQ(dialog->focusWidget(), control<QWidget>(dialog, 106));

        // Clearing "start" is one text change by itself, counted apart from the typed letters.
        edit->clear();
        QTest::keyClicks(edit, "typed");
        // The caret goes to the end first, so that the "!" lands after "two" and not before "one".
        QTest::keyClick(multiLine, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(multiLine, "!");
        // Choosing Right must clear Left, its neighbour in the group, and leave Top alone.
        QTest::mouseClick(control<QRadioButton>(dialog, 105), Qt::LeftButton);
        QTest::mouseClick(control<QCheckBox>(dialog, 106), Qt::LeftButton);
        QTest::keyClicks(combo->lineEdit(), "gamma");
        // From "y", selected at initialisation, one step down reaches "z" at index 2.
        QTest::keyClick(dropDown, Qt::Key_Down);
        // Item rectangles are in viewport coordinates, so the clicks go to the viewport and not to
        // the list widget.
        const QPoint second = list->visualItemRect(list->item(1)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second);
        // The item is already selected by the single click, so only the double click is reported
        // here and no second selection change.
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, second);
        QTest::qWait(50);   // the timer ticks
        // Return in the edit field presses the default button, so OK arrives as an ordinary click.
        QTest::keyClick(edit, Qt::Key_Return);
    });
    EXPECT_EQ(ui.runDialog(EveryKindDlg, procedure), 1);

    // Nothing the procedure did itself came back as a command; the field's clearing and each
    // typed letter are changes of its text.
    const int changes = 1 + 5;
    // Six changes of field 101 come first: one for the clearing and five for the letters of
    // "typed".
    std::vector<Command> expected(changes, {101, EN_CHANGE});
    // The rest follows in the order of the user's actions. Control 107 is absent, since typing
    // "gamma" into the editable combo box reports no command; its text is read only on OK.
    expected.insert(expected.end(), {{102, EN_CHANGE},
                                     {105, BN_CLICKED},
                                     {106, BN_CLICKED},
                                     {108, CBN_SELCHANGE},
                                     {109, LBN_SELCHANGE},
                                     {109, LBN_DBLCLK},
                                     {IDOK, BN_CLICKED}});
    EXPECT_EQ(procedure.commands, expected);
    EXPECT_EQ(procedure.ticks, 1);
    const EveryKindProc::Values& v = procedure.values;
    EXPECT_EQ(v.edit, "typed");
    // Line ends go in and come out as CR LF, although the Qt control keeps its lines apart with a
    // single character.
    EXPECT_EQ(v.multiLine, "one\r\ntwo!");
    EXPECT_EQ(v.combo, "gamma");
    EXPECT_EQ(v.dropDown, "z");
    EXPECT_EQ(v.dropDownIndex, 2);
    EXPECT_EQ(v.list, "two");
    EXPECT_EQ(v.listIndex, 1);
    // Reading the label gives back the template's text with its ampersands, not the form shown to
    // the user.
    EXPECT_EQ(v.label, "Fish && &Chips");
    EXPECT_FALSE(v.left);
    EXPECT_TRUE(v.right);
    EXPECT_TRUE(v.bold);
    EXPECT_TRUE(v.top);   // another group's choice stays
}

// ---- Closing ----------------------------------------------------------------------------

constexpr ControlTemplate OK_ONLY[] = {{IDOK, ControlKind::DefaultButton, "&OK", 4, 4, 40, 14}};
// Unlike the template above, this one has a Cancel control, and that difference decides whether
// closing may be refused.
constexpr ControlTemplate OK_CANCEL[] = {{IDOK, ControlKind::DefaultButton, "&OK", 4, 4, 40, 14},
                                         {IDCANCEL, ControlKind::Button, "&Cancel", 48, 4, 40, 14}};
constexpr DialogTemplate OkOnlyDlg{"OkOnlyDlg", "OK only", 100, 24, OK_ONLY};
constexpr DialogTemplate OkCancelDlg{"OkCancelDlg", "OK and Cancel", 100, 24, OK_CANCEL};

// Ends on OK only; records the rest.
class OkOnlyProc final : public DialogProc {
public:
    std::vector<Command> commands;
    // Zero or more ends the dialog with that result during initialisation; the default -1 lets it
    // open.
    int endInInit = -1;
    void onInit(DialogHost& host) override {
        if (endInInit >= 0) host.end(endInInit);
    }
    // IDCANCEL is recorded but never ends the dialog, so what happens after it is the platform's
    // decision alone.
    void onCommand(DialogHost& host, int id, int code) override {
        commands.emplace_back(id, code);
        if (id == IDOK) host.end(1);
    }
};

TEST(QtDialog, EscapeAndTheCloseBoxAskTheProcedure) {
    qt::QtPlatform ui;
    {
        SCOPED_TRACE("no Cancel control: Escape closes with 0 once the procedure has heard it");
        OkOnlyProc procedure;
        // There is no control with IDCANCEL to press, yet the procedure still hears it as a button
        // click. As it does not end the dialog, the platform does so with 0.
        gui_support::whenModal([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
        EXPECT_EQ(ui.runDialog(OkOnlyDlg, procedure), 0);
        EXPECT_EQ(procedure.commands, (std::vector<Command>{{IDCANCEL, BN_CLICKED}}));
    }
    {
        SCOPED_TRACE("a Cancel control the procedure ignores: the close box leaves the dialog open");
        OkOnlyProc procedure;
        gui_support::whenModal([](QWidget* dialog) {
            // close() asks the procedure and, with a Cancel control present, respects its silence.
            // Return then presses OK, which gives the result 1 and the second command in the list.
            dialog->close();
            EXPECT_TRUE(dialog->isVisible());
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        EXPECT_EQ(ui.runDialog(OkCancelDlg, procedure), 1);
        EXPECT_EQ(procedure.commands, (std::vector<Command>{{IDCANCEL, BN_CLICKED}, {IDOK, BN_CLICKED}}));
    }
    {
        SCOPED_TRACE("ended during initialisation: never shown");
        OkOnlyProc procedure;
        procedure.endInInit = 5;
        // No whenModal step is prepared, because no dialog comes up to run it; the value 5 passes
        // straight through.
        EXPECT_EQ(ui.runDialog(OkOnlyDlg, procedure), 5);
        EXPECT_TRUE(procedure.commands.empty());
    }
}

// ---- Painting ---------------------------------------------------------------------------

constexpr std::uint32_t PALETTE[16] = {0xFFFFFF, 0xFF0000, 0x0000FF};
// Indices into PALETTE, row by row for a 2 by 2 picture: white and red above, blue and white
// below.
constexpr std::uint8_t PIXELS[] = {0, 1, 2, 0};
constexpr ControlTemplate PICTURE[] = {{110, ControlKind::PaintBox, "", 0, 0, 40, 40}};
constexpr DialogTemplate PictureDlg{"PictureDlg", "Picture", 60, 60, PICTURE};

class PictureProc final : public DialogProc {
public:
    std::uint32_t face = 0;
    void onPaint(DialogHost& host) override {
        face = host.buttonFaceColour();
        // The paint box sits at 0, 0 of the dialog, so the picture covers x 3 to 4 and y 2 to 3 in
        // dialog coordinates too. The last argument takes the place of white.
        host.drawBitmap(3, 2, Bitmap{2, 2, PALETTE, PIXELS}, 0x00FF00);
    }
};

TEST(QtDialog, PaintsTheBitmapWithWhiteReplaced) {
    qt::QtPlatform ui;
    PictureProc procedure;
    QImage shown;
    gui_support::whenModal([&](QWidget* dialog) {
        // Grabbing renders the dialog, so the picture is captured together with whatever onPaint
        // draws.
        shown = dialog->grab().toImage();
        // The template has no button, so the dialog is ended directly, past the procedure.
        static_cast<QDialog*>(dialog)->done(0);
    });
    ui.runDialog(PictureDlg, procedure);
    ASSERT_FALSE(shown.isNull());
    const qreal scale = shown.devicePixelRatio();
    // The grabbed image is in device pixels; at a ratio of 2 the logical point 3, 2 is read at 6,
    // 4. The mask removes alpha.
    const auto at = [&](int x, int y) { return shown.pixel(QPoint(x, y) * scale) & 0xFFFFFF; };
    EXPECT_EQ(at(3, 2), 0x00FF00u);   // white became the given colour
    EXPECT_EQ(at(4, 2), 0xFF0000u);
    EXPECT_EQ(at(3, 3), 0x0000FFu);
    EXPECT_EQ(at(4, 3), 0x00FF00u);
    EXPECT_EQ(procedure.face, QApplication::palette().color(QPalette::Button).rgb() & 0xFFFFFF);
}

// ---- Message boxes ----------------------------------------------------------------------

TEST(QtMessageBox, ShowsTextIconAndButtonsAndAnswersWithTheButtonPressed) {
    struct Case {
        const char* rule;
        int style;
        QMessageBox::Icon icon;
        std::vector<QString> buttons;
        QString press;   // empty: Escape
        int answer;
    };
    const Case cases[] = {
        {"question with three buttons",
         MB_YESNOCANCEL | MB_ICONQUESTION,
         QMessageBox::Question,
         {"Yes", "No", "Cancel"},
         "No",
         IDNO},
        {"Escape is Cancel",
         MB_YESNOCANCEL | MB_ICONQUESTION,
         QMessageBox::Question,
         {"Yes", "No", "Cancel"},
         "",
         IDCANCEL},
        {"stop box with Yes and No", MB_YESNO | MB_ICONSTOP, QMessageBox::Critical, {"Yes", "No"}, "Yes", IDYES},
        {"exclamation with OK", MB_OK | MB_ICONEXCLAMATION, QMessageBox::Warning, {"OK"}, "OK", IDOK},
        {"plain OK box", MB_OK, QMessageBox::NoIcon, {"OK"}, "OK", IDOK},
    };
    qt::QtPlatform ui;
    // Each box blocks inside messageBox, so the checks and the key or click are prepared first and
    // the answer is compared once it returns.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        gui_support::whenModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            // Some other modal window is closed, so that the test fails on the answer and does not
            // hang.
            if (!box) {
                modal->close();
                return;
            }
            EXPECT_EQ(box->objectName(), "messageBox");
            EXPECT_EQ(box->text(), "Save changes to\r\npage.htm?");
            EXPECT_EQ(box->windowTitle(), "Marquill");
            EXPECT_EQ(box->icon(), c.icon);
            std::vector<QString> names;
            for (QAbstractButton* button : box->buttons()) names.push_back(button->accessibleName());
            // The order of the buttons depends on the platform's style, so both lists are sorted
            // and only the set of names is compared.
            std::sort(names.begin(), names.end());
            std::vector<QString> wanted = c.buttons;
            std::sort(wanted.begin(), wanted.end());
            EXPECT_EQ(names, wanted);
            // Escape answers IDCANCEL here because the box has a Cancel button to stand for it.
            if (c.press.isEmpty()) {
                QTest::keyClick(box, Qt::Key_Escape);
            } else {
                EXPECT_TRUE(pressNamed(box, c.press));
            }
        });
        EXPECT_EQ(ui.messageBox("Save changes to\r\npage.htm?", "Marquill", c.style), c.answer);
    }
}

// ---- File dialogs -----------------------------------------------------------------------

QComboBox* filterBox(QWidget* dialog) { return dialog->findChild<QComboBox*>("fileTypeCombo"); }

// The names the dialog lists in its folder, once it has read it.
QStringList listedNames(QWidget* dialog) {
    // An empty result can mean a missing view or a folder where nothing passes the filter; the
    // latter takes the full two seconds, since no row ever ends the wait. Once a row shows up,
    // another 100 ms lets the rest arrive.
    auto* view = dialog->findChild<QListView*>("listView");
    if (!view) return {};
    QAbstractItemModel* model = view->model();
    QStringList names;
    // The folder is read in the background.
    if (QTest::qWaitFor([&] { return model->rowCount(view->rootIndex()) > 0; }, 2000)) QTest::qWait(100);
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row)
        names << model->index(row, 0, view->rootIndex()).data().toString();
    // Sorting compares letter case, so capitals come before small letters: "README" stands ahead
    // of "a.pl". Expected lists must be written in that order.
    names.sort();
    return names;
}

class QtFileDialog : public ::testing::Test {
protected:
    // One file for each kind of filter, with mixed letter case and one name without an extension.
    // The folder is new for each test, so a test may add files freely.
    void SetUp() override {
        for (const char* name : {"a.pl", "b.htm", "c.gif", "d.jpg", "README", "E.PNG", "f.Svg", "g.webp"})
            writeFile(dir.file(name), "x");
    }
    // The filter index counts from 1, unlike the combo box, which counts from 0. Saving asks
    // before overwriting, while the other kinds ask before creating; only browsing sets a title of
    // its own.
    FileDialogRequest request(FileDialogKind kind, const std::vector<FileFilter>& filters, int filterIndex) {
        FileDialogRequest r;
        r.kind = kind;
        r.filters = filters;
        r.filterIndex = filterIndex;
        r.initialDirectory = dir.path().string();
        r.defaultExtension = "htm";
        r.askToCreate = kind != FileDialogKind::Save;
        r.confirmOverwrite = kind == FileDialogKind::Save;
        if (kind == FileDialogKind::Browse) r.title = "Browse";
        return r;
    }
    TempDir dir;
    qt::QtPlatform ui;
};

TEST_F(QtFileDialog, SaveShowsTheFiltersAsGivenAndReturnsTheChosenNumber) {
    const auto& filters = document::SaveFilters();
    gui_support::whenModal([&](QWidget* dialog) {
        EXPECT_EQ(dialog->objectName(), "fileDialog");
        QComboBox* box = filterBox(dialog);
        QLineEdit* name = nameField(dialog);
        if (!box || !name) {
            dialog->close();
            return;
        }
        QStringList shown;
        for (int i = 0; i < box->count(); ++i) shown << box->itemText(i);
        QStringList given;
        for (const FileFilter& f : filters) given << QString::fromStdString(f.text);
        EXPECT_EQ(shown, given);   // "All Files  (*.*)" keeps its two blanks
        // Requested filter 2 is entry 1 of the box.
        EXPECT_EQ(box->currentIndex(), 1);
        // Three steps lead from entry 1 to entry 4, which comes back as filter number 5.
        for (int i = 0; i < 3; ++i) QTest::keyClick(box, Qt::Key_Down);   // "Perl CGI Scripts (*.pl)"
        EXPECT_EQ(listedNames(dialog), QStringList{"a.pl"});
        // Typed without an extension, to see which one is added: "htm" from the request, although
        // the "*.pl" filter is chosen.
        name->setText("page");
        pressAccept(dialog);
    });
    const FileDialogResult result = ui.chooseFile(request(FileDialogKind::Save, filters, 2));
    EXPECT_TRUE(result.accepted);
    EXPECT_EQ(result.path, dir.file("page.htm"));   // the default extension does not follow the filter
    EXPECT_EQ(result.filterIndex, 5);
}

// Qt's own dialog would turn "page.htm" into "page.txt" when the filter changes.
TEST_F(QtFileDialog, SaveKeepsTheTypedNameAcrossAFilterChange) {
    QString kept;
    QStringList listed;
    gui_support::whenModal([&](QWidget* dialog) {
        QComboBox* box = filterBox(dialog);
        QLineEdit* name = nameField(dialog);
        if (!box || !name) {
            dialog->close();
            return;
        }
        name->setText("page.htm");
        QTest::keyClick(box, Qt::Key_Down);   // "Without HTML (*.txt)"
        // Read right after the first change, before the later ones could alter the name again.
        kept = name->text();
        // One step and then two more reach entry 3, returned as filter number 4.
        for (int i = 0; i < 2; ++i) QTest::keyClick(box, Qt::Key_Down);   // "C CGI Scripts (*.c)"
        listed = listedNames(dialog);
        pressAccept(dialog);
    });
    const FileDialogResult result = ui.chooseFile(request(FileDialogKind::Save, document::SaveFilters(), 1));
    EXPECT_EQ(kept, "page.htm");
    // The folder holds no ".c" file, so an empty list is the right one here.
    EXPECT_TRUE(listed.isEmpty());   // the chosen filter still filters the list
    EXPECT_EQ(result.path, dir.file("page.htm"));
    EXPECT_EQ(result.filterIndex, 4);
}

TEST_F(QtFileDialog, BrowseFiltersByTheGivenPatterns) {
    // The filter number counts from 1, as in the request.
    struct Case {
        int filter;
        QStringList listed;
    };
    const Case cases[] = {
        {2, {"E.PNG", "c.gif", "d.jpg", "f.Svg", "g.webp"}},   // the picture types, in any letter case
        {6, {"E.PNG", "README", "a.pl", "b.htm", "c.gif", "d.jpg", "f.Svg", "g.webp"}},   // "*.*" is every file
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        QStringList listed;
        QString title;
        gui_support::whenModal([&](QWidget* dialog) {
            title = dialog->windowTitle();
            listed = listedNames(dialog);
            // Leaving by rejection ends the dialog without choosing a file, so the result must be
            // not accepted.
            static_cast<QDialog*>(dialog)->reject();
        });
        EXPECT_FALSE(ui.chooseFile(request(FileDialogKind::Browse, document::BrowseFilters(), c.filter)).accepted);
        EXPECT_EQ(title, "Browse");
        EXPECT_EQ(listed, c.listed);
    }
}

TEST_F(QtFileDialog, HtmlFilterOfEveryListTakesBothExtensionsInAnyCase) {
    // The first four must be listed along with "b.htm" from SetUp. The last two only resemble HTML
    // names: "i.htmx" and "j.shtml" would slip in if the patterns matched part of an extension.
    for (const char* name : {"e.html", "F.HTM", "G.HTML", "h.Html", "i.htmx", "j.shtml"})
        writeFile(dir.file(name), "x");
    struct Case {
        const char* list;
        FileDialogKind kind;
        const std::vector<FileFilter>& filters;
    };
    const Case cases[] = {
        {"open", FileDialogKind::Open, document::OpenFilters()},
        {"save", FileDialogKind::Save, document::SaveFilters()},
        {"browse", FileDialogKind::Browse, document::BrowseFilters()},
    };
    // The same filter is number 1 in all three lists, so one expected text and one expected set of
    // names serve every case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        QString text;
        QStringList listed;
        gui_support::whenModal([&](QWidget* dialog) {
            if (QComboBox* box = filterBox(dialog)) text = box->currentText();
            listed = listedNames(dialog);
            static_cast<QDialog*>(dialog)->reject();
        });
        EXPECT_FALSE(ui.chooseFile(request(c.kind, c.filters, 1)).accepted);
        EXPECT_EQ(text, "HTML Files (*.htm *.html)");
        EXPECT_EQ(listed, (QStringList{"F.HTM", "G.HTML", "b.htm", "e.html", "h.Html"}));
    }
}

TEST_F(QtFileDialog, WithoutAFolderStartsInTheCurrentOne) {
    const std::filesystem::path before = std::filesystem::current_path();
    TempDir current;
    // The current folder belongs to the whole process. It is changed before the request and
    // restored straight after the dialog, ahead of the comparison, so that later tests and the
    // removal of the temporary folder are not affected.
    std::filesystem::current_path(current.path());
    FileDialogRequest browse = request(FileDialogKind::Browse, document::BrowseFilters(), 1);
    // The request helper always fills in a folder; emptying it makes the dialog choose one itself.
    browse.initialDirectory.clear();
    QString started;
    gui_support::whenModal([&](QWidget* dialog) {
        if (auto* files = qobject_cast<QFileDialog*>(dialog)) started = files->directory().absolutePath();
        static_cast<QDialog*>(dialog)->reject();
    });
    ui.chooseFile(browse);   // after the other tests' dialogs visited other folders
    std::filesystem::current_path(before);
    EXPECT_EQ(started.toStdString(), current.path().string());
}

TEST_F(QtFileDialog, OpenAsksBeforeCreatingANameThatDoesNotExist) {
    const QString question =
        QString::fromStdString(dir.file("new.htm")) + "\nThis file does not exist.\nCreate the file?";
    gui_support::whenModal([&](QWidget* dialog) {
        QLineEdit* name = nameField(dialog);
        if (!name) {
            dialog->close();
            return;
        }
        // The default extension is added before the file is looked for, which is why the question
        // names "new.htm".
        name->setText("new");
        QStringList asked;
        // The handler for the question has to be ready before accept is pressed, because the box
        // may block inside that press. The short wait afterwards lets the box and the dialog
        // finish closing. Each question's text is collected for the comparison below.
        const auto answer = [&](const char* button) {
            gui_support::whenModal(
                [&asked, button](QWidget* box) {
                    if (auto* message = qobject_cast<QMessageBox*>(box)) asked << message->text();
                    EXPECT_TRUE(pressNamed(box, button));
                },
                dialog);
            pressAccept(dialog);
            QTest::qWait(50);
        };
        // No returns to the open dialog with the name still typed, so accepting again brings the
        // same question; Yes then lets it close with the new path.
        answer("No");
        EXPECT_TRUE(dialog->isVisible());
        // Pressed again only while the dialog is still open; otherwise the first question alone is
        // compared, and the test fails there.
        if (dialog->isVisible()) answer("Yes");
        EXPECT_EQ(asked, QStringList({question, question}));
    });
    const FileDialogResult result = ui.chooseFile(request(FileDialogKind::Open, document::OpenFilters(), 1));
    EXPECT_TRUE(result.accepted);
    EXPECT_EQ(result.path, dir.file("new.htm"));
    EXPECT_EQ(result.filterIndex, 1);
}

// ---- Colour chooser ---------------------------------------------------------------------

TEST(QtColourDialog, OffersTheCustomColoursAndKeepsTheOnesAdded) {
    qt::QtPlatform ui;
    CustomColours custom;
    // Slot 5 alone differs from white, so a shifted or reversed order of slots would show up.
    custom.fill(0xFFFFFF);
    custom[5] = 0x00FF00;
    QColor offered, started;
    gui_support::whenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QColorDialog*>(modal);
        if (!dialog) {
            modal->close();
            return;
        }
        EXPECT_EQ(dialog->objectName(), "colourDialog");
        // Qt keeps custom colours for the whole application, so they are read while the dialog is
        // open, when the caller's set must be in place.
        offered = QColorDialog::customColor(5);
        started = dialog->currentColor();
        // The colour is set before the add button is pressed, since that button stores the current
        // one.
        dialog->setCurrentColor(QColor(0x33, 0x66, 0x99));
        EXPECT_TRUE(gui_support::clickButton(dialog, "Add to Custom Colors"));
        EXPECT_TRUE(gui_support::clickButton(dialog, "OK"));
    });
    // Colours are 0xRRGGBB on both sides: 0x102030 opens the dialog at red 0x10, green 0x20, blue
    // 0x30, and 0x336699 comes back.
    EXPECT_EQ(ui.chooseColour(0x102030, custom), std::optional<std::uint32_t>(0x336699));
    EXPECT_EQ(offered, QColor(0, 0xFF, 0));
    EXPECT_EQ(started, QColor(0x10, 0x20, 0x30));
    CustomColours expected;
    expected.fill(0xFFFFFF);
    // The added colour goes into the first slot; the green one offered in slot 5 stays where it
    // was.
    expected[0] = 0x336699;
    expected[5] = 0x00FF00;
    EXPECT_EQ(custom, expected);

    // Cancelling gives no colour and must leave the caller's custom colours as the first round
    // left them.
    gui_support::whenModal([](QWidget* modal) { EXPECT_TRUE(gui_support::clickButton(modal, "Cancel")); });
    EXPECT_EQ(ui.chooseColour(0, custom), std::nullopt);
    EXPECT_EQ(custom, expected);
}

}   // namespace

// ---- Program start ----------------------------------------------------------------------

TEST(QtPlatform, StartsAProgramWithItsArgumentsAsGivenWithoutAShell) {
    qt::QtPlatform ui;
    TempDir dir;
    // A shell would split this name at the blank and the semicolon and expand "$HOME" and the
    // star. The exact file can appear only if the argument arrives whole.
    const std::string name = dir.file("a b;$HOME*.htm");
    EXPECT_TRUE(ui.startProgram("/usr/bin/touch", {name}, ""));
    // The program runs beside the test, so a successful start does not mean that the file is there
    // yet.
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::filesystem::exists(name); }, 5000));
    // A program that does not exist is reported at once by the return value.
    EXPECT_FALSE(ui.startProgram(dir.file("no such program"), {}, ""));
}
