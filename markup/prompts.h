// The values the markup commands ask the user for. The commands put the answers into the document;
// the prompts only collect them.
// Implemented by dialogs/dialog_prompts.cpp, installed by the shell when the main window is created.
//
// Dialog texts are UTF-8, as typed, as the history lists and the settings file keep them; a page
// that is not valid UTF-8 is Windows-1252. A prompt's answer enters the markup layer here, and
// every text answer goes through InDocumentEncoding before anything is built from it: so it
// reaches the document in the document's encoding, as typing does, and the tag case and the
// character-wise rules work on the document's own bytes. What is stored back to the settings
// stays as typed. A new prompt's texts follow the same rule.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "document/delimited_table.h"
#include "platform/edit_control.h"

namespace markup {

// Whether the text prompt offers its Browse button.
enum class Browse { Hidden, Shown };
enum class FontSizeMode { SizeOnly, Curve };

struct NameValue {
    std::string name, value;
};
struct FontSizeValues {
    std::int16_t size = 1, increment = 1, maxHeight = 5;   // the increment and height in curve mode only
};
struct RuleSize {
    std::uint16_t size = 0, width = 0;
};
// The heading levels to name, as typed: the command checks that they lie in 1 to 6.
struct HeadingRange {
    std::uint16_t from = 1, to = 6;
};
// How a table is made from a file: which cells are heading cells, and whether the cells hold
// plain text or markup.
struct TableOptions {
    bool firstRow = false, firstColumn = false;
    document::CellText cells = document::CellText::Plain;
};

// The link dialog asks for a target (history list HREF), the name dialog for a name (NAME).
enum class LinkKind { Reference, Name };
enum class FormMethod { Post, Get };

struct FormAnswer {
    std::string action;
    FormMethod method = FormMethod::Post;
};

// The table dialog's record. With askSize 0 the dialog leaves rows and columns alone.
struct TableParameters {
    std::uint16_t columns = 0, rows = 0, headingRow = 0, headingColumn = 0, askSize = 0;
};

// The owner details as the dialog shows them when Insert is pressed, each field at most 63 bytes.
struct OwnerDetails {
    std::string text1, name, email, homePage, creditText, dateLead;
    bool credit = false, date = false;
    std::string dateText;   // the day the dialog was opened
};

class Prompts {
public:
    virtual ~Prompts() = default;
    // The typed text, at most 79 bytes, added to history list TEXT; nothing on Cancel.
    virtual std::optional<std::string> text(std::string caption, Browse browse) = 0;
    // The field's unsigned value, 0 when it is no number; nothing on Cancel.
    virtual std::optional<std::uint16_t> number(std::string_view caption) = 0;
    // A parameter's name and value, proposed from the initial ones; nothing on Cancel.
    virtual std::optional<NameValue> nameValue(const NameValue& initial) = 0;
    // The font size (and in curve mode the increment and maximum height), kept in section Font.
    virtual std::optional<FontSizeValues> fontSize(FontSizeMode mode) = 0;
    // The horizontal rule's size and width, proposed from the initial ones; nothing on Cancel.
    virtual std::optional<RuleSize> rule(const RuleSize& initial) = 0;
    // A link target or anchor name, at most 79 bytes, added to history list HREF or NAME; the name
    // dialog starts with the proposed name. Nothing on Cancel.
    virtual std::optional<std::string> link(LinkKind kind, std::string proposed) = 0;
    // An image record "source,height,width,alternative text", added to history list Images.
    virtual std::optional<std::string> image() = 0;
    // A form's action, added to history list FORM, and its method.
    virtual std::optional<FormAnswer> form() = 0;
    // The table's record filled in on OK; nothing on Cancel.
    virtual std::optional<TableParameters> table(const TableParameters& initial) = 0;
    // The owner details dialog, open until OK; each Insert hands the details to insert.
    virtual void ownerDetails(const std::function<void(const OwnerDetails&)>& insert) = 0;
    // All levels, or the first and last level typed (unsigned, 0 when no number); nothing on Cancel.
    virtual std::optional<HeadingRange> headingRange() = 0;
    // The options of a table made from a delimited file: headings off and plain cells at first;
    // nothing on Cancel.
    virtual std::optional<TableOptions> tableOptions() = 0;
};

Prompts& prompts();
// A dialog's UTF-8 text as the document holds it: unchanged in a UTF-8 page; in a Windows-1252
// page each character as its byte, one the page cannot hold as a numeric character reference.
[[nodiscard]] std::string InDocumentEncoding(const platform::EditControl& edit, std::string_view dialogText);
// The other way: the document's text, such as a proposal taken from the selection, as a dialog shows it.
[[nodiscard]] std::string InDialogEncoding(const platform::EditControl& edit, std::string_view documentText);
void installPrompts(Prompts* prompts);

}   // namespace markup
