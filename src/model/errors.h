#pragma once
// Ways a handler can be stopped. The runtime catches these at the edge of a user action
// (or of a scenario step), shows the message in a message box and lets the program go on.

#include <stdexcept>
#include <string>

namespace model {

// Stops the running handler chain; `what()` is the text shown to the user.
class HandlerStop : public std::runtime_error {
 public:
  explicit HandlerStop(const std::string& message) : std::runtime_error(message) {}
};

// A value that is not a finite number reached a field, or arithmetic that has no finite result
// (division by zero, square root of a negative, overflow) was asked for. The runtime replaces the
// text with the dialog's own input-error message where it has one.
class NonFinite : public HandlerStop {
 public:
  explicit NonFinite(const std::string& message) : HandlerStop(message) {}
};

// A stepping search went past its bound.
class SearchBound : public HandlerStop {
 public:
  explicit SearchBound(const std::string& message) : HandlerStop(message) {}
};

// The program has ended (the main menu was closed): unwinds whatever handler is running,
// silently; no further handler runs.
class RunEnded : public std::exception {
 public:
  const char* what() const noexcept override { return "the program has ended"; }
};

}  // namespace model
