// The global state record.
#include "base/app_state.h"

namespace base {
namespace {
AppState state;
}   // namespace

AppState& app() { return state; }

void resetAppState() { state = AppState{}; }

}   // namespace base
