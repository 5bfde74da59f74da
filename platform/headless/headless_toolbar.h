// The toolbar in memory: the definition it was built from, whether it shows, which buttons are
// greyed, and clicks as the user makes them.
#pragma once

#include <string_view>

#include "platform/main_window.h"
#include "platform/toolbar.h"

namespace platform::headless {

class HeadlessToolbar final : public ToolbarWindow {
public:
    HeadlessToolbar(MainWindow& owner, const ToolbarDefinition& definition, std::string_view caption);

    void show(bool shown) override { shown_ = shown; }
    void enableButton(int command, bool enabled) override;

    // The user clicks the button of the command: an enabled one sends it, a greyed one nothing.
    void click(int command);

    bool shown() const { return shown_; }
    // False for a command without a button.
    bool enabled(int command) const;
    ToolbarOrientation orientation() const { return orientation_; }
    const std::array<ToolbarSlot, TOOLBAR_SLOTS>& barSlots() const { return barSlots_; }
    std::size_t pictureCount() const { return pictureCount_; }
    const std::string& caption() const { return caption_; }

private:
    MainWindow& owner_;
    ToolbarOrientation orientation_;
    std::array<ToolbarSlot, TOOLBAR_SLOTS> barSlots_;
    std::size_t pictureCount_;
    std::string caption_;
    bool shown_;
};

}   // namespace platform::headless
