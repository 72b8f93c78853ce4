#pragma once
// A temporary home whose services the session operations are handed.
#include "session/session_services.h"
#include "support/test_home.h"

namespace epure::testing {

struct SessionHome : TestHome {
  SessionServices Services() { return {state, home, settings, errors, canvas, model}; }
};

}  // namespace epure::testing
