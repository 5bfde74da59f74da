// The global state record.
#include "shell/app_state.h"

namespace shell {
namespace {
AppState state;
}

AppState& app() { return state; }

void resetAppState() { state = AppState{}; }

}  // namespace shell
