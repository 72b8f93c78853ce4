#pragma once
// A clock the test sets by hand.
#include <QTime>

#include "session/run/session_clock.h"

namespace epure::testing {

class FakeTime : public TimeSource {
 public:
  QTime now{10, 0, 0};
  QTime Now() const override { return now; }
};

}  // namespace epure::testing
