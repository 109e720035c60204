#pragma once
// One run of the program: the dialogs, the platform, the active window and whether the run has
// ended. User actions enter here; a handler stopped by the runtime ends in a message box.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/dialog.h"
#include "model/errors.h"
#include "model/platform.h"

namespace model {

class Control;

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
  // A handler of `writer` changed the value of a field of another dialog outside the runtime's
  // hand-overs: a fault of the program, reported to the checks.
  virtual void strayWrite(Control&, Dialog& /*writer*/) {}
  // `from` handed values back into these fields of `to`, for a step of `to` (0: none).
  virtual void handedBack(Dialog& /*from*/, Dialog& /*to*/, int /*step*/,
                          const std::vector<Control*>& /*fields*/) {}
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
  // result of the receiver. The fields `text` reads to work the value out are its sources: when
  // one of them is empty (or the value has no finite result) the value arrives empty, never as
  // "0", unless that source is `optional`. A field that holds no number is empty so: a blank one,
  // and a text box, or any field read as a number, holding a word or its design text ("Text31").
  //
  // A `starting` value only starts the receiver's own design (a plate width, a bolt size the
  // check chooses): typed over there, it is the user's choice, which neither stops the design
  // from going back nor is undone. Every other value is one the design is made for.
  struct Handed {
    Control* target;
    std::function<std::string()> text;
    std::vector<Control*> optional = {};
    // A flag or code (a fixed text, no design): handed back even from a failed check.
    bool flag = false;
    // Only a starting value of the receiver's own design (a plate width, a bolt size it
    // chooses): typed over there, it holds no design back.
    bool starting = false;
  };
  // When the dialog that handed the values closes: the receiver closes with it, or only its
  // results are emptied, or (for presets and flags worked out from nothing of the source) it
  // keeps all.
  enum class AtClose { Close, EmptyResults, Keep };
  // Values `from` hands to `to`, which stays open beside it: written now and, while both are
  // still the openings they were, written again whenever a field of `from` changes and a value
  // with it (a field typed over since is left alone), so that the results of `to`, which read
  // them, empty with their source; what `to` hands on in turn follows too. A later hand-over
  // from `from` to `to` replaces this one. A calculation of `to` refuses a handed value that
  // arrived empty. With no values it only ties `to` to `from` for what `to` hands back. Run again
  // by a control of `to` while both are the same openings, it keeps every value typed over there.
  void handOver(Dialog& from, Dialog& to, std::vector<Handed> values, AtClose atClose);
  // A value worked out as a hand-over from `from` would write it now: empty when a field it reads
  // is, or when it has no finite result.
  std::string worked(Dialog& from, const Handed& value);
  // Values `from` hands back into `to`, the opening that handed `from` what it worked from.
  // Nothing is written (false) when `from` was not handed its values by this opening of `to`,
  // or when one of them that is worked out from fields of `to` was typed over in `from` since:
  // the design is not for the values of `to` (so too for a value a third dialog handed both,
  // typedOverFromThird). What is written follows every field of `to` the
  // design was made for: those the handed values were worked from, and those a third dialog
  // handed `to` in the same opening in which it handed `from` inputs of its calculations (a
  // section picked for both), but not the sources of a starting value typed over. A change of
  // one withdraws it: the field gets back what it held before, unless the value handed read that
  // very field (worked from its earlier value). A starting value typed over stops nothing.
  // Nothing either while the verdict of `from` shows the failure colour (Dialog::failing): a
  // failed design does not go on as one (flags alone still go); a failure message shown by its last
  // calculation counts as that colour. Nothing from a dialog whose design one of its checks found
  // short (`judged`). The fields of `from` the values are worked from count as inputs of its
  // calculations here, so that a design that a dialog without declared calculations hands back
  // follows the section picked for both as well; what it follows stays in `to` while that opening
  // lives, whatever becomes of `from`. With a `step`, the values belong to that step of `to` (a
  // wizard's web or flange bolts): nothing unless this opening of `from` was opened for it.
  bool handBack(Dialog& from, Dialog& to, std::vector<Handed> values, int step = 0);
  // Records the step of `opener` this opening of `opened` serves, when it opens (0: none), so
  // that what it hands back goes to that step whatever step `opener` has moved on to since.
  void openFor(Dialog& opener, Dialog& opened, int step);
  // The step recorded for these openings of both; 0 when none.
  int stepFor(const Dialog& opener, const Dialog& opened) const;
  // A hand-over from `from` to `to` is alive.
  bool handsOver(const Dialog& from, const Dialog& to) const;
  // `check` judged the design handed into its field `handed` by the live hand-over that wrote it
  // (a bolt layout's count): when `isShort`, the dialog that handed it hands nothing back for as
  // long as that opening of it stands with the values it handed `check` as they were, also after
  // `check` closed; otherwise the earlier judgement of `check` on it goes.
  void judged(Dialog& check, Control& handed, bool isShort);
  // A check found the design of `d` short, and the values it was judged on still stand.
  bool foundShort(const Dialog& d) const;
  // Ties `to` to `from` with no values, for what `to` hands back, unless a hand-over from `from`
  // to `to` is alive already.
  void tie(Dialog& from, Dialog& to, AtClose atClose);

  // Who asked for a dialog: the dialog whose handler showed it last (none when no handler did),
  // then the one that asked for that one, and so on. A dialog shown again by one it asked for
  // (going back to its opener) keeps its own askers.
  struct Opening {
    Dialog* dialog;
    long loads;
    bool alive() const;
  };
  // The askers of `d` as it is open now, the nearest first; those closed since are left out.
  std::vector<Opening> askers(const Dialog& d) const;
  // `by`, as it is open now, asked for `d`: directly, or by asking for a dialog that did.
  bool asked(const Dialog& by, const Dialog& d) const;
  // What `from` hands back may go into `to`: `to` asked for it, or an asker of `from` holds
  // `to` (hands it values, as a brace its compressive-stress dialog).
  bool mayHandBack(const Dialog& from, const Dialog& to) const;

  // The caller `d` serves: the dialog whose handler asked for it (is showing it now, or showed
  // it last), passing over a chooser that only chose it for its own caller (Dialog::chooser);
  // or, for one only filled out of sight, the dialog that fills it (hands it values without
  // having been asked for by it). Null when there is none or it has closed. A shared dialog
  // (Dialog::shared) takes its whole set-up from its caller and its own defaults: shown by a
  // handler of another caller (or loaded for none), it is taken over first. It unloads, so that
  // it opens afresh for the new caller alone, and the first caller gets nothing more from it.
  Dialog* callerOf(const Dialog& d) const;

  // The hand-overs alive now, for the checks.
  struct HandOver {
    Dialog* from;
    long fromLoads;
    Dialog* to;
    long toLoads;
    std::vector<Handed> values;
    std::vector<std::string> written;
    // The fields each value was last worked out from.
    std::vector<std::vector<Control*>> sources;
    // Each value arrived empty because a source was empty or it had no finite result.
    std::vector<bool> emptied;
    AtClose atClose;
    bool alive() const;
  };
  std::vector<const HandOver*> handOvers() const;
  // What each hand-back wrote into fields of its receiver, while the receiver's opening lives.
  struct HandBack {
    Dialog* from;
    long fromLoads;
    Dialog* to;
    long toLoads;
    std::vector<Control*> targets;
    std::vector<std::string> written;
    // The fields of `from` the design values were worked from.
    std::vector<Control*> workedFrom = {};
    bool alive() const;
  };
  std::vector<const HandBack*> handBacks() const;
  // A value handed into `d` arrived empty by the rule above and still stands empty in an input
  // of `calc`: the calculation refuses it.
  bool handedEmpty(Dialog& d, const Calculation& calc);
  // Writes by handlers into other dialogs outside the hand-overs, since the run began.
  int strayWrites() const { return strayWrites_; }
  // The last of them: "writer > dialog field".
  const std::string& lastStrayWrite() const { return lastStray_; }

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
  // `d` is being shown: the running handler's dialog asked for it.
  void shown(Dialog& d);
  // `d` is about to be shown by the running handler's dialog, which asks for it (not its own act,
  // nor a way back to a dialog `d` asked for): a shared dialog that serves another caller is
  // taken over, and until endShow() that dialog is its asker, its load included. False when no
  // dialog asks.
  bool beginShow(Dialog& d);
  void endShow();
  // A handler of a shared dialog being taken over runs as it unloads: it is not closing for its
  // caller but opening afresh for the next one, so it shows no other dialog and hands nothing
  // back.
  bool reopening() const;
  // `by` as it is open now and its askers, the nearest first.
  std::vector<Opening> roadOf(Dialog& by) const;
  bool anyShown() const;
  // The targets of the live hand-over from `from` to `to` typed over in `to`, while a handler of
  // `to` runs; none otherwise.
  std::vector<Control*> typedOverBy(const Dialog& from, Dialog& to);
  // The value of a hand-over worked out afresh, with the fields it was worked from; whether it
  // read its own target goes to `readsTarget`.
  std::string work(HandOver& h, std::size_t k, bool* readsTarget = nullptr);
  // The fields of `from` the design values (not the flags) of a hand-back were worked from.
  static std::vector<Control*> designedFrom(const HandOver& back);
  // A value some opening wrote into a field and still stands for, by a live hand-over or hand-back.
  struct Write {
    const Dialog* by;
    long loads;
    Control* field;
    const std::string* written;
    bool starting;
    // The field still shows what was written (read inside a Dialog::Deciding).
    bool holds() const;
  };
  std::vector<Write> liveWrites() const;
  // Fields of `to` that a third dialog's opening handed in while it handed `from` inputs of its
  // calculations or fields among `workedFrom`, still as it wrote them in both.
  std::vector<Control*> handedWithInputsOf(Dialog& from, Dialog& to,
                                           const std::vector<Control*>& workedFrom);
  // A value a third dialog handed `from` in the opening in which it handed `to` values too (a
  // profile picked for both), typed over in `from` since: the design is not for what `to` holds,
  // as for a value `to` handed itself. A starting value typed over stops nothing.
  bool typedOverFromThird(Dialog& from, Dialog& to);
  // The verdict of `from` on the fields its design values are worked from shows red.
  bool failedFor(Dialog& from, Dialog& to, const std::vector<Handed>& values);
  // Writes a value into `to` as `to`'s own act, so that it is no stray write.
  void writeInto(Dialog& to, const std::function<void()>& write);
  void noteWrite(Control& c);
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
  std::vector<HandOver> handOvers_;
  std::vector<HandBack> handBacks_;
  struct Step {
    Opening opener, opened;
    int step;
  };
  std::vector<Step> steps_;
  struct Judgement {
    Opening design, check;
    std::vector<std::pair<Control*, std::string>> stood;
  };
  std::vector<Judgement> short_;
  std::vector<Dialog*> handingFrom_;          // sources whose hand-overs are being written
  std::vector<Control*>* reading_ = nullptr;  // what a hand-over's value reads, while worked out
  std::vector<Control*>* readingNumbers_ = nullptr;  // ... of which as a number
  int strayWrites_ = 0;
  std::string lastStray_;
  struct Asking {
    Opening opening;
    std::vector<Opening> by;
  };
  std::vector<Asking> asking_;
  // Dialogs being opened for a caller (shown by its handler, or loaded by its hand-over), with
  // that caller, while it happens.
  struct Request {
    Dialog* dialog;
    Opening by;
  };
  std::vector<Request> requests_;
  Dialog* takingOver_ = nullptr;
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
