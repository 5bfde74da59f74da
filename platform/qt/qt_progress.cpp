// Long work's progress dialog. It shows itself, rather than leaving it to QProgressDialog's guess
// of the time still to come, so that it appears after half a second of any long work.
#include "platform/qt/qt_progress.h"

#include <QCoreApplication>
#include <QWindow>

#include <limits>

namespace platform::qt {
namespace {

constexpr int SHOW_AFTER_MS = 500;
constexpr int EVENTS_EVERY_MS = 25;   // the window repaints this often while the work runs
constexpr int STEPS = 1000;

}   // namespace

QtProgress::QtProgress(QWidget* owner, const QString& label, std::int64_t total, ProgressStyle style)
    : dialog_(label, style == ProgressStyle::Cancellable ? QStringLiteral("Cancel") : QString(), 0, STEPS),
      total_(total > 0 ? total : 1),
      style_(style) {
    dialog_.setObjectName(QStringLiteral("progressDialog"));
    dialog_.setWindowTitle(QStringLiteral("Marquill"));
    if (style != ProgressStyle::Cancellable) dialog_.setCancelButton(nullptr);
    dialog_.setMinimumDuration(std::numeric_limits<int>::max());
    dialog_.setAutoClose(false);
    dialog_.setAutoReset(false);
    dialog_.setWindowModality(style == ProgressStyle::BesideDialog ? Qt::NonModal : Qt::ApplicationModal);
    if (owner) {
        dialog_.winId();
        dialog_.windowHandle()->setTransientParent(owner->window()->windowHandle());
    }
    started_.start();
    lastEvents_.start();
}

// Until it shows, the window only repaints; then the dialog's own Cancel button can be pressed,
// while its modality keeps every other window from taking input. Printing lets events through
// on its own.
bool QtProgress::advance(std::int64_t done) {
    dialog_.setValue(static_cast<int>(std::clamp<std::int64_t>(done, 0, total_) * STEPS / total_));
    if (!dialog_.isVisible() && started_.elapsed() >= SHOW_AFTER_MS) dialog_.show();
    if (style_ != ProgressStyle::BesideDialog && lastEvents_.elapsed() >= EVENTS_EVERY_MS) {
        QCoreApplication::processEvents(dialog_.isVisible() ? QEventLoop::AllEvents
                                                            : QEventLoop::ExcludeUserInputEvents);
        lastEvents_.restart();
    }
    return !dialog_.wasCanceled();
}

}   // namespace platform::qt
