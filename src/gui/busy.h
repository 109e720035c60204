#pragma once
// While the model runs (a user action, a mirrored change, a message box of a handler), what the
// windows report is an echo or a nested event, never a new user action.

namespace gui {

int& busyDepth();

struct Busy {
  Busy() { ++busyDepth(); }
  ~Busy() { --busyDepth(); }
  Busy(const Busy&) = delete;
  Busy& operator=(const Busy&) = delete;
};

}  // namespace gui
