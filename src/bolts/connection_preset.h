#pragma once
// A bolt check presets its bolts for the connection calculator that asked for it when it loads.
// Loaded hidden for no caller (a test elsewhere touched it), its first showing after that load
// decides again, so that the road that shows it gets its bolts.

#include <functional>
#include <utility>

namespace drenmak {

class ConnectionPreset {
 public:
  // asked: whether a connection calculator asked for the check; apply: sets the bolts for it.
  ConnectionPreset(std::function<bool()> asked, std::function<void(bool)> apply)
      : asked_(std::move(asked)), apply_(std::move(apply)) {}

  // From the load handler.
  void loaded() {
    connection_ = asked_();
    apply_(connection_);
    shown_ = false;
  }

  // From the activate handler: only the first activation after a load decides again.
  void activated() {
    if (shown_) return;
    shown_ = true;
    const bool now = asked_();
    if (now == connection_) return;
    connection_ = now;
    apply_(now);
  }

 private:
  std::function<bool()> asked_;
  std::function<void(bool)> apply_;
  bool connection_ = false;
  bool shown_ = false;
};

}  // namespace drenmak
