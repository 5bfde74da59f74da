// The edit control in plain C++: the document in memory, for the behaviour tests.
#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/edit_control.h"

namespace platform::headless {

class MemoryEdit final : public EditControl {
public:
    MemoryEdit() = default;
    ~MemoryEdit() override {
        if (listener_) listener_->editDestroyed(this);
    }
    MemoryEdit(const MemoryEdit&) = delete;
    MemoryEdit& operator=(const MemoryEdit&) = delete;
    std::string text() const override { return text_; }
    void readText(const std::function<void(std::string_view)>& reader) const override { reader(text_); }
    std::string textRange(int start, int end) const override;
    int length() const override { return static_cast<int>(text_.size()); }
    bool isUtf8() const override;
    void setText(std::string_view text) override;

    Selection selection() const override { return selection_; }
    int caret() const override { return caret_; }
    void setSelection(int start, int end) override;
    bool replaceSelection(std::string_view text) override;
    bool replaceRange(int start, int end, std::string_view text, Selection after) override;

    int lineCount() const override;
    int lineIndex(int line) const override;
    int lineFromOffset(int offset) const override;
    int lineLength(int offset) const override;
    std::string line(int line) const override;

    bool canUndo() const override { return !undo_.empty(); }
    void undo() override;
    bool canRedo() const override { return !redo_.empty(); }
    void redo() override;
    void setSavePoint() override { savePoint_ = undo_.size(); }
    void forgetSavePoint() override { savePoint_.reset(); }
    bool atSavePoint() const override { return savePoint_ == undo_.size(); }
    void beginUndoGroup() override;
    void endUndoGroup() override;

    void cut() override;
    void copy() override;
    void paste() override;
    void clear() override;
    bool clipboardHasText() const override { return !clipboard().empty(); }

    int limit() const override { return limit_; }
    void setLimit(int bytes) override { limit_ = bytes; }
    void setWordWrap(bool on) override { wordWrap_ = on; }
    void showCompletion(const CompletionList& list) override { completion_ = list; }
    void markTags(std::span<const MarkedRange> ranges) override { tagMarks_.assign(ranges.begin(), ranges.end()); }
    // The tag marks as last set, where they were put: they do not follow later edits.
    const std::vector<MarkedRange>& tagMarks() const { return tagMarks_; }
    // A memory control has no view: it keeps the area it was last asked to keep clear of.
    void keepSelectionClearOf(const base::ScreenRect& area) override { clearOf_ = area; }
    const base::ScreenRect& keptClearOf() const { return clearOf_; }
    void setKnownNames(std::string_view names) override { knownNames_ = names; }
    const std::string& knownNames() const { return knownNames_; }
    bool wordWrap() const { return wordWrap_; }
    void setFont(const base::FontDescription& font) override { font_ = font; }
    const base::FontDescription& font() const { return font_; }
    void setListener(EditListener* listener) override { listener_ = listener; }
    void setTextMarks(std::vector<TextMark> marks) override { marks_ = std::move(marks); }
    // The marks as last set; they do not move with edits here.
    const std::vector<TextMark>& textMarks() const { return marks_; }

    // The clipboard shared by every memory edit control of the run.
    static std::string& clipboard();
    // An insertion of more bytes throws std::bad_alloc before anything changes, as running out
    // of memory does.
    std::size_t memoryFor = std::numeric_limits<std::size_t>::max();
    // Inserts as typing does: the limit applies, the change is undoable.
    void type(std::string_view text) { replaceSelection(text); }
    // Types key by key: each character is a change of its own, then told as typed. The completion
    // list closes, as QScintilla's does, once the word typed matches none of its items.
    void typeKeys(std::string_view text);
    // Return on the list's item: the list closes and the listener is told.
    void chooseCompletion(int item);
    // The completion list shown, until it closes.
    const std::optional<CompletionList>& completion() const { return completion_; }

private:
    struct Snapshot {
        std::string text;
        Selection selection;
        int caret;
    };
    void remember();
    void restoreFrom(std::vector<Snapshot>& from, std::vector<Snapshot>& to);
    void replaced(const TextChange& change);
    void changed();

    std::string text_;
    Selection selection_;
    int caret_ = 0;
    std::vector<Snapshot> undo_;
    std::vector<Snapshot> redo_;                 // the states undo left, the last one first to come back
    std::optional<std::size_t> savePoint_ = 0;   // how many undo steps the file's text lies back
    int groupDepth_ = 0;
    bool groupRemembered_ = false;
    int limit_ = 30000;
    bool wordWrap_ = false;
    base::ScreenRect clearOf_;
    std::string knownNames_;
    std::vector<MarkedRange> tagMarks_;
    std::optional<CompletionList> completion_;
    base::FontDescription font_;
    EditListener* listener_ = nullptr;
    std::vector<TextMark> marks_;
};

}   // namespace platform::headless
