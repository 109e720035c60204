#pragma once
// A bolt check presets its bolts for the connection calculator on the screen when it loads. A
// caller test elsewhere may have loaded it hidden while another road was on the screen; its first
// showing after that load then decides again, so that the road that shows it gets its bolts.

#include <functional>
#include <utility>

namespace drenmak {

class ConnectionPreset {
 public:
  // onScreen: whether a connection calculator is on the screen; apply: sets the bolts for it.
  ConnectionPreset(std::function<bool()> onScreen, std::function<void(bool)> apply)
      : onScreen_(std::move(onScreen)), apply_(std::move(apply)) {}

  // From the load handler.
  void loaded() {
    connection_ = onScreen_();
    apply_(connection_);
    shown_ = false;
  }

  // From the activate handler: only the first activation after a load decides again.
  void activated() {
    if (shown_) return;
    shown_ = true;
    const bool now = onScreen_();
    if (now == connection_) return;
    connection_ = now;
    apply_(now);
  }

 private:
  std::function<bool()> onScreen_;
  std::function<void(bool)> apply_;
  bool connection_ = false;
  bool shown_ = false;
};

}  // namespace drenmak
