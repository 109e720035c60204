#pragma once
// One run of the program: the dialogs, the platform, the active window and whether the run has
// ended. User actions enter here; a handler stopped by the runtime ends in a message box.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/dialog.h"
#include "model/errors.h"
#include "model/platform.h"

namespace model {

class Control;
class TextBox;

// The front-end mirrors the model through this.
class Observer {
 public:
  virtual ~Observer() = default;
  virtual void dialogLoaded(Dialog&) {}
  virtual void dialogUnloaded(Dialog&) {}
  virtual void dialogShown(Dialog&) {}  // also when shown again: it comes to the front
  virtual void dialogHidden(Dialog&) {}
  virtual void dialogChanged(Dialog&) {}  // caption, geometry, colour
  virtual void controlChanged(Control&, Prop) {}
  // A handler (or anyone) read what the field holds: its text, caption, value, entry or cells.
  // For the checks that compare what a calculation reads with what it declares.
  virtual void controlRead(Control&) {}
  virtual void runEnded() {}
};

class Application {
 public:
  explicit Application(Platform& platform);
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  Platform& platform() { return platform_; }
  static constexpr const char* kTitle = "Drenmak";

  // Name registry.
  const std::vector<Dialog*>& dialogs() const { return dialogs_; }
  Dialog* find(std::string_view name) const;

  // The start-up routine; the program overrides it.
  virtual void start() {}
  // Runs when a user action has left no window on the screen while the run goes on; the
  // program shows its main menu there rather than run on without a window.
  virtual void noWindowLeft() {}
  std::string startupDirectory;

  bool ended() const { return ended_; }
  // Ends the run at once: the running handler is unwound and no handler runs again.
  [[noreturn]] void end();

  Dialog* active() const { return active_; }
  void activate(Dialog& d);
  Dialog* modal() const;

  // Runs a handler of a field or dialog inside the runtime's bounds (nesting depth, end of
  // run). Errors propagate to the enclosing act().
  void run(Dialog& owner, const std::function<void()>& handler);

  // The edge of one user action (or of one step of a scenario): whatever stops a handler is
  // shown in a message box here and the program goes on. False when something was stopped.
  bool act(const std::function<void()>& action);
  // Counts the user actions begun so far: a handler that runs many times within one action (a
  // field rewritten by a chain of handlers) tells them apart by it.
  long actions() const { return actions_; }

  // Message box and input box with the application's title unless one is named.
  void msgBox(const std::string& text, const std::string& title = "", Icon icon = Icon::None);
  std::string inputBox(const std::string& prompt, const std::string& title = "",
                       const std::string& defaultText = "");

  // Errors that are faults of the program itself (not of the input), counted for the monkey run.
  int internalErrors() const { return internalErrors_; }

  // A value handed into an input of another dialog, as the text to write. Without a target it
  // is a value the receiver reads from the source when it calculates: its change empties every
  // result of the receiver.
  struct Handed {
    TextBox* target;
    std::function<std::string()> text;
  };
  // When the dialog that handed the values closes: the receiver closes with it, or only its
  // results are emptied.
  enum class AtClose { Close, EmptyResults };
  // Values `from` hands to `to`, which stays open beside it: written now and, while both are
  // still the openings they were, written again whenever a field of `from` changes and a value
  // with it (a field typed over since is left alone), so that the results of `to`, which read
  // them, empty with their source; what `to` hands on in turn follows too. A later hand-over
  // from `from` to `to` replaces this one.
  void handOver(Dialog& from, Dialog& to, std::vector<Handed> values, AtClose atClose);

  void setObserver(Observer* o) { observer_ = o; }
  Observer* observer() const { return observer_; }

  static constexpr int kMaxHandlerDepth = 200;
  static constexpr const char* kNonFiniteText =
      "Calculation stopped: the input gives no finite result (a division by zero, the square "
      "root of a negative number or a number too large). Please check the input data.";

 private:
  friend class Dialog;
  friend class Control;
  void add(Dialog* d);
  void dialogGone(Dialog& d);
  // A field of `d` changed; `d` is closing.
  void handOverSourceChanged(Dialog& d);
  void handOverSourceClosed(Dialog& d);
  bool anyShown() const;
  bool actOnce(const std::function<void()>& action);

  Platform& platform_;
  std::vector<Dialog*> dialogs_;
  Dialog* active_ = nullptr;
  std::vector<Dialog*> modalStack_;
  std::vector<Dialog*> running_;  // dialogs whose handlers are running, innermost last
  bool ended_ = false;
  int internalErrors_ = 0;
  long actions_ = 0;
  Observer* observer_ = nullptr;
  struct HandOver {
    Dialog* from;
    long fromLoads;
    Dialog* to;
    long toLoads;
    std::vector<Handed> values;
    std::vector<std::string> written;
    AtClose atClose;
    bool alive() const;
  };
  std::vector<HandOver> handOvers_;
  std::vector<Dialog*> handingFrom_;  // sources whose hand-overs are being written
};

// A bound on a stepping search: step() throws SearchBound with the given message once the
// search has taken `limit` steps.
class StepBound {
 public:
  StepBound(std::string message, long limit = 100000)
      : message_(std::move(message)), limit_(limit) {}
  void step() {
    if (++steps_ > limit_) throw SearchBound(message_);
  }
  long steps() const { return steps_; }

 private:
  std::string message_;
  long limit_;
  long steps_ = 0;
};

}  // namespace model
