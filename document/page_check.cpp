// The page check through libtidy.
#include "document/page_check.h"

#include <tidy/tidy.h>
#include <tidy/tidybuffio.h>

#include <charconv>
#include <memory>

#include "base/utf8.h"

namespace document {

std::ostream& operator<<(std::ostream& out, const Finding& finding) {
    static constexpr const char* LEVELS[] = {"Error", "Warning", "Note"};
    return out << "line " << finding.line << " column " << finding.column << " - "
               << LEVELS[static_cast<int>(finding.level)] << ": " << finding.message;
}

namespace {

constexpr int TAB_STOP = 8;

// A tidy document that goes with its owner, and the report text tidy writes.
struct TidySession {
    TidySession() : doc(tidyCreate()) {
        tidyBufInit(&report);
        tidySetErrorBuffer(doc, &report);
    }
    ~TidySession() {
        // The document goes first, since it holds the address of the report buffer as its error
        // sink.
        tidyRelease(doc);
        tidyBufFree(&report);
    }
    // A copy would release the document twice, and the document keeps this session's address as
    // its app data.
    TidySession(const TidySession&) = delete;
    TidySession& operator=(const TidySession&) = delete;

    TidyDoc doc;
    TidyBuffer report{};
    // Every message tidy raised, as it would print it; the report holds those it printed.
    struct Raised {
        Finding finding;
        std::string output;
    };
    std::vector<Raised> raised;
};

// Levels without a case, such as TidyInfo, give nothing, and recordMessage then leaves the message
// out.
std::optional<FindingLevel> levelOf(TidyReportLevel level) {
    switch (level) {
    case TidyError:
    case TidyBadDocument:
    case TidyFatal: return FindingLevel::Error;
    case TidyWarning:
    case TidyConfig: return FindingLevel::Warning;
    case TidyAccess: return FindingLevel::Note;
    default: return std::nullopt;
    }
}

// tidy hands its callback only the message, so the session is found through the app data that
// configure set on the document.
Bool TIDY_CALL recordMessage(TidyMessage message) {
    auto* session = static_cast<TidySession*>(tidyGetAppData(tidyGetMessageDoc(message)));
    if (const auto level = levelOf(tidyGetMessageLevel(message))) {
        // The bare text goes into the finding; the full output is kept beside it because
        // printedFindings compares it with the report.
        const char* text = tidyGetMessage(message);
        const char* output = tidyGetMessageOutput(message);
        session->raised.push_back(
            {Finding{*level, tidyGetMessageLine(message), tidyGetMessageColumn(message), text ? text : ""},
             output ? output : ""});
    }
    return yes;   // tidy goes on to print it where its options say
}

// Must run before parse, as messages are raised from the parsing on. The document then holds the
// session's address, so the session has to stay where it is.
void configure(TidySession& session, const CheckSettings& settings) {
    tidySetAppData(session.doc, &session);
    tidySetMessageCallback(session.doc, recordMessage);
    tidyOptSetBool(session.doc, TidyQuiet, yes);
    tidyOptSetBool(session.doc, TidyShowWarnings, yes);
    tidyOptSetBool(session.doc, TidyShowMarkup, no);
    tidyOptSetInt(session.doc, TidyAccessibilityCheckLevel, settings.accessChecks ? 1 : 0);
    tidySetCharEncoding(session.doc, settings.utf8 ? "utf8" : "win1252");
}

// Parses the page's bytes, which tidy reads in place; tidy's status.
int parse(TidySession& session, std::string_view page) {
    TidyBuffer input{};
    tidyBufInit(&input);
    tidyBufAttach(&input, reinterpret_cast<byte*>(const_cast<char*>(page.data())), static_cast<uint>(page.size()));
    const int status = tidyParseBuffer(session.doc, &input);
    // Detaching lets go of the page's bytes; tidyBufFree would free memory that the caller owns.
    tidyBufDetach(&input);
    return status;
}

// Parses, cleans and checks as the tidy command does; tidy's status.
int runChecks(TidySession& session, std::string_view page) {
    int status = parse(session, page);
    // Warnings and errors give a positive status and the work goes on; a negative one means a
    // severe failure and ends it.
    if (status >= 0) status = tidyCleanAndRepair(session.doc);
    if (status >= 0) status = tidyRunDiagnostics(session.doc);
    return status;
}

// The messages tidy printed: those raised whose text stands in the report, in its order.
std::vector<Finding> printedFindings(const TidySession& session) {
    const std::string_view report =
        session.report.bp ? std::string_view(reinterpret_cast<const char*>(session.report.bp), session.report.size)
                          : std::string_view();
    std::vector<Finding> printed;
    std::size_t at = 0;
    for (const TidySession::Raised& message : session.raised) {
        const std::string_view output = message.output;
        // Raised messages that tidy held back are passed over without moving at: with A, B and C
        // raised and A and C in the report, B does not match where C stands and C is tried next.
        // at moves only past matched text, so it stays within the report.
        if (output.empty() || report.compare(at, output.size(), output) != 0) continue;
        at += output.size();
        while (at < report.size() && report[at] == '\n') ++at;
        printed.push_back(message.finding);
    }
    return printed;
}

// from_chars skips no blanks and the whole text must be used up: "120" gives 120, while "50%",
// "120px", " 120", "0", a negative number and one too large for int give nothing.
std::optional<int> plainNumber(const char* value) {
    if (!value) return std::nullopt;
    const std::string_view text(value);
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number <= 0) return std::nullopt;
    return number;
}

// Goes through the tree depth first, each element before its children, which puts the references
// in document order. It appends to a report that the caller owns.
struct Walk {
    TidyReport& report;
    void node(TidyNode n) {
        for (TidyNode child = tidyGetChild(n); child; child = tidyGetNext(child)) {
            element(child);
            node(child);
        }
    }
    void element(TidyNode n) {
        const TidyNodeType type = tidyNodeGetType(n);
        if (type != TidyNode_Start && type != TidyNode_StartEnd) return;
        const int line = static_cast<int>(tidyNodeLine(n));
        const int column = static_cast<int>(tidyNodeColumn(n));
        // An element with both gives two entries, even when they are equal; AnchorSet in the link
        // checks folds them.
        for (TidyAttrId id : {TidyAttr_NAME, TidyAttr_ID})
            if (TidyAttr a = tidyAttrGetById(n, id); a && tidyAttrValue(a))
                report.anchors.emplace_back(tidyAttrValue(a));
        if (TidyAttr href = tidyAttrGetById(n, TidyAttr_HREF); href && tidyAttrValue(href))
            report.references.push_back({PageReference::Kind::Link, tidyAttrValue(href), line, column, {}, {}});
        TidyAttr src = tidyAttrGetById(n, TidyAttr_SRC);
        if (!src || !tidyAttrValue(src)) return;
        if (tidyNodeGetId(n) == TidyTag_IMG) {
            auto number = [&](TidyAttrId id) {
                TidyAttr a = tidyAttrGetById(n, id);
                return a ? plainNumber(tidyAttrValue(a)) : std::nullopt;
            };
            report.references.push_back({PageReference::Kind::Picture, tidyAttrValue(src), line, column,
                                         number(TidyAttr_WIDTH), number(TidyAttr_HEIGHT)});
        } else {
            report.references.push_back({PageReference::Kind::Source, tidyAttrValue(src), line, column, {}, {}});
        }
    }
};

}   // namespace

TidyReport RunTidy(std::string_view page, const CheckSettings& settings) {
    TidySession session;
    configure(session, settings);
    // The status is left aside: whatever tidy printed and parsed is reported even when the page
    // has errors. The walk comes after the cleaning, so it sees the repaired tree.
    runChecks(session, page);
    TidyReport report;
    report.findings = printedFindings(session);
    Walk{report}.node(tidyGetRoot(session.doc));
    return report;
}

std::vector<std::string> AnchorsOf(std::string_view page, bool utf8) {
    TidySession session;
    configure(session, CheckSettings{utf8, false});
    // Parsing alone builds the tree the walk needs; cleaning and diagnostics are left out.
    parse(session, page);
    TidyReport report;
    Walk{report}.node(tidyGetRoot(session.doc));
    return std::move(report.anchors);
}

std::optional<std::string> TidyText(std::string_view page, const CheckSettings& settings, TagCase tagCase) {
    TidySession session;
    configure(session, settings);
    // Set after configure, which had turned the markup off for the reports.
    tidyOptSetBool(session.doc, TidyShowMarkup, yes);
    tidyOptSetInt(session.doc, TidyIndentContent, TidyAutoState);
    tidyOptSetBool(session.doc, TidyMark, no);
    tidyOptSetBool(session.doc, TidyUpperCaseTags, tagCase == TagCase::Upper ? yes : no);
    tidyOptSetInt(session.doc, TidyNewline, TidyCRLF);
    const int status = runChecks(session, page);
    if (status < 0 || tidyErrorCount(session.doc) > 0) return std::nullopt;
    TidyBuffer output{};
    tidyBufInit(&output);
    std::optional<std::string> tidied;
    // A null bp after a good save is an empty page, not a failure, so it gives an empty string.
    if (tidySaveBuffer(session.doc, &output) >= 0)
        tidied = output.bp ? std::string(reinterpret_cast<const char*>(output.bp), output.size) : std::string();
    tidyBufFree(&output);
    return tidied;
}

// The place is kept between calls, so a column smaller than the last returns the present place
// instead of going back.
std::size_t ColumnCursor::advanceTo(int column) {
    while (column_ < column && at_ < line_.size()) {
        // A tab leads to the column after the next multiple of 8: from column 3 to 9, from 9 to
        // 17. A column asked for inside the tab gives the byte after it.
        column_ = line_[at_] == '\t' ? ((column_ - 1) / TAB_STOP + 1) * TAB_STOP + 1 : column_ + 1;
        at_ += static_cast<std::size_t>(base::characterLength(line_, static_cast<int>(at_), utf8_));
    }
    return std::min(at_, line_.size());
}

std::size_t ColumnOffset(std::string_view line, int column, bool utf8) {
    return ColumnCursor(line, utf8).advanceTo(column);
}

}   // namespace document
