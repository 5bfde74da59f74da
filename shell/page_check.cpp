// Check Page, its findings list and marks, and Tidy Page.
#include "shell/page_check.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/app_state.h"
#include "base/message_box.h"
#include "base/message_boxes.h"
#include "base/paths.h"
#include "document/link_checks.h"
#include "document/page_check.h"
#include "platform/background.h"
#include "platform/edit_control.h"
#include "platform/main_window.h"
#include "platform/messages.h"
#include "platform/platform.h"

namespace shell {
namespace {

using document::Finding;
using platform::EditControl;

constexpr int CHECK_PAUSE_MS = 500;
constexpr const char* NO_PROBLEMS = "No problems found";
constexpr const char* CANNOT_TIDY =
    "Tidy Page changed nothing: the page has errors that tidy cannot repair. Check Page (F7) shows them.";

struct PageCheck {
    bool open = false;
    bool running = false;               // a check is on a worker
    bool again = false;                 // the pause ended while it ran: check once more when it is done
    std::uint64_t listGeneration = 0;   // one more each time the list closes
    std::vector<Finding> findings;
    int current = -1;
};
PageCheck check;

document::CheckSettings settingsFor(const EditControl& edit) {
    return {edit.isUtf8(), base::app().options.AccessChecks != 0};
}

platform::Severity severityOf(document::FindingLevel level) {
    switch (level) {
    case document::FindingLevel::Error: return platform::Severity::Error;
    case document::FindingLevel::Warning: return platform::Severity::Warning;
    case document::FindingLevel::Note: return platform::Severity::Note;
    }
    return platform::Severity::Note;
}

// The offset of the character at the finding's line and column in the text as it is now.
int offsetOf(const EditControl& edit, const Finding& finding) {
    const int line = std::clamp(finding.line, 1, edit.lineCount()) - 1;
    const int start = edit.lineIndex(line);
    return start + static_cast<int>(document::ColumnOffset(edit.line(line), finding.column, edit.isUtf8()));
}

// The length underlined for a finding at the start of the rest of its line: a tag to its '>',
// else a word; at least one byte where the line has one.
std::size_t underlined(std::string_view rest) {
    const std::size_t end = rest.starts_with('<') ? rest.find('>') : rest.find_first_of(" \t<");
    if (end == std::string_view::npos) return rest.size();
    return std::max<std::size_t>(end + (rest.starts_with('<') ? 1 : 0), std::min<std::size_t>(rest.size(), 1));
}

// The marks of the findings that have a place, each line's bytes read and walked once.
std::vector<platform::TextMark> marksOf(const EditControl& edit, const std::vector<Finding>& findings) {
    std::vector<const Finding*> placed;
    for (const Finding& f : findings)
        if (f.line > 0) placed.push_back(&f);
    std::stable_sort(placed.begin(), placed.end(), [](const Finding* a, const Finding* b) {
        return a->line != b->line ? a->line < b->line : a->column < b->column;
    });
    std::vector<platform::TextMark> marks;
    marks.reserve(placed.size());
    const int lines = edit.lineCount();
    for (std::size_t i = 0; i < placed.size();) {
        const int line = std::min(placed[i]->line, lines) - 1;
        const int lineStart = edit.lineIndex(line);
        const std::string text = edit.line(line);
        document::ColumnCursor cursor(text, edit.isUtf8());
        for (; i < placed.size() && std::min(placed[i]->line, lines) - 1 == line; ++i) {
            const std::size_t at = cursor.advanceTo(placed[i]->column);
            const int start = lineStart + static_cast<int>(at);
            const int length = static_cast<int>(underlined(std::string_view(text).substr(at)));
            marks.push_back({severityOf(placed[i]->level), start, start + length, placed[i]->message});
        }
    }
    return marks;
}

void showFindings() {
    base::AppState& state = base::app();
    platform::FindingsList list;
    list.emptyText = NO_PROBLEMS;
    list.current = check.current;
    list.rows.reserve(check.findings.size());
    for (const Finding& f : check.findings) {
        const std::string place =
            f.line > 0 ? "line " + std::to_string(f.line) + ", column " + std::to_string(f.column) : std::string();
        list.rows.push_back({severityOf(f.level), place, f.message});
    }
    state.editWindow->setTextMarks(marksOf(*state.editWindow, check.findings));
    state.mainWindow->showFindings(list);
}

void startCheck();

void finishCheck(std::uint64_t generation, std::uint64_t revision, std::vector<Finding> findings) {
    if (generation != check.listGeneration) return;   // the list closed meanwhile
    check.running = false;
    if (std::exchange(check.again, false)) {
        startCheck();
        return;
    }
    if (revision != base::app().revision) return;   // the text changed: the pause's check is due
    check.findings = std::move(findings);
    check.current = check.findings.empty() ? -1 : std::min(check.current, static_cast<int>(check.findings.size()) - 1);
    showFindings();
}

void startCheck() {
    if (check.running) {
        check.again = true;
        return;
    }
    const base::AppState& state = base::app();
    check.running = true;
    // The worker gets a copy of the text and of what it needs; it never reads the control.
    std::string page = state.editWindow->text();
    const document::CheckSettings settings = settingsFor(*state.editWindow);
    std::string folder = state.currentPath.empty() ? std::string() : base::DirectoryOf(state.currentPath);
    platform::background().run([page = std::move(page), settings, folder = std::move(folder),
                                generation = check.listGeneration, revision = state.revision]() -> platform::Finish {
        document::TidyReport report = document::RunTidy(page, settings);
        std::vector<Finding> ours = document::LinkFindings(report, folder);
        std::vector<Finding> findings = std::move(report.findings);
        findings.insert(findings.end(), std::make_move_iterator(ours.begin()), std::make_move_iterator(ours.end()));
        return [generation, revision, findings = std::move(findings)]() mutable {
            finishCheck(generation, revision, std::move(findings));
        };
    });
}

void goTo(int row) {
    if (row < 0 || row >= static_cast<int>(check.findings.size())) return;
    check.current = row;
    base::AppState& state = base::app();
    const Finding& finding = check.findings[static_cast<std::size_t>(row)];
    if (finding.line > 0) {
        const int at = offsetOf(*state.editWindow, finding);
        state.editWindow->setSelection(at, at);
    }
    state.mainWindow->selectFinding(row);
    state.mainWindow->focusEditControl();
}

// The next or previous finding, round the list's ends.
void step(int by) {
    if (!check.open || check.findings.empty()) return;
    const int count = static_cast<int>(check.findings.size());
    const int from = check.current < 0 ? (by > 0 ? -1 : 0) : check.current;
    goTo(((from + by) % count + count) % count);
}

}   // namespace

std::intptr_t CheckPageCommand(std::intptr_t) {
    check.open = true;
    platform::background().stopTimer(platform::QuietTimer::PageCheck);
    startCheck();
    return 0;
}

std::intptr_t NextFindingCommand(std::intptr_t) {
    step(1);
    return 0;
}

std::intptr_t PreviousFindingCommand(std::intptr_t) {
    step(-1);
    return 0;
}

std::intptr_t GoToFindingCommand(std::intptr_t row) {
    goTo(static_cast<int>(row));
    return 0;
}

std::intptr_t CloseFindingsCommand(std::intptr_t) {
    if (!check.open) return 0;
    ResetPageCheck();
    base::AppState& state = base::app();
    state.editWindow->setTextMarks({});
    state.mainWindow->hideFindings();
    state.mainWindow->focusEditControl();
    return 0;
}

std::intptr_t TidyPageCommand(std::intptr_t) {
    base::AppState& state = base::app();
    EditControl& edit = *state.editWindow;
    const document::TagCase tagCase = state.options.TagStyle == 0 ? document::TagCase::Upper : document::TagCase::Lower;
    platform::WaitCursor waiting;   // a large page takes tidy a second or more
    const std::string page = edit.text();
    const std::optional<std::string> tidied = document::TidyText(page, settingsFor(edit), tagCase);
    if (!tidied) {
        base::WarnBox(CANNOT_TIDY, "");
        return 0;
    }
    if (*tidied == page) return 0;
    const int line = edit.lineFromOffset(edit.caret());
    platform::UndoGroup oneStep(edit);
    if (edit.replaceRange(0, edit.length(), *tidied, {})) {
        const int at = edit.lineIndex(std::min(line, edit.lineCount() - 1));
        edit.setSelection(at, at);
    }
    return 0;
}

void PageCheckTextChanged() {
    if (!check.open) return;
    platform::background().startTimer(platform::QuietTimer::PageCheck, CHECK_PAUSE_MS, startCheck);
}

void ResetPageCheck() {
    if (check.open) platform::background().stopTimer(platform::QuietTimer::PageCheck);
    // A result still on its way belongs to the old list and is dropped when it comes.
    const std::uint64_t generation = check.listGeneration + 1;
    check = PageCheck{};
    check.listGeneration = generation;
}

}   // namespace shell
