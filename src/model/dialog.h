#pragma once
// One dialog of the program: a single instance for the whole run, loaded on first touch and
// unloaded when closed. Its fields are C++ members (declared by the subclass) and its own
// variables are plain members, which therefore survive unloading.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/control.h"
#include "model/types.h"

namespace model {

class Application;

// A button that computes results from the dialog's inputs. Results always belong to the inputs
// on screen: a change of one of its inputs empties them (typing, choosing, a value handed in by
// another dialog), and so does pressing the button, before it computes, so that a refused or
// stopped calculation leaves none. What the calculation itself writes into the dialog's inputs
// empties nothing. A positive-only input that reads zero or less refuses the calculation.
// One button may run several calculations, each emptied by its own inputs; its press empties
// them all, and a refusal of any leaves none of them.
struct Calculation {
  Control* button = nullptr;
  // Texts and captions back to their design (normally empty) and colours to the design colours;
  // a picture box is cleared; a grid's cells below its header are emptied.
  std::vector<Control*> results;
  // Buttons and boxes the calculation enables or shows: back to their design state.
  std::vector<Control*> states;
  // Must read above zero (lenient read of the text or caption).
  std::vector<Control*> positive;
  // Empty: every text box, combo box, list box, check box and option button of the dialog that
  // is not a result of any of its calculations nor among `unread`.
  std::vector<Control*> inputs;
  // Fields of the dialog the calculation does not read (hand-over flags, codes for other dialogs).
  std::vector<Control*> unread;
  // Inputs whose colour shows the calculation's verdict: back to their design colours with the
  // results.
  std::vector<Control*> verdicts;
  // Inputs read only while a condition of the dialog holds (an edition, a mode): at other times
  // a change of one empties nothing.
  struct Conditional {
    Control* input;
    std::function<bool()> holds;
  };
  std::vector<Conditional> readOnlyWhile;
  // The refusal's message; empty: the dialog's input-error text, else the runtime's.
  std::string refusal;
  // Messages of the calculation that say its design fails (too few bolts): shown by its last
  // run, they fail the design as a red verdict does, until its results are emptied or it runs
  // again.
  std::vector<std::string> failures = {};
};

// Results other dialogs hand back into this one for some of its fields (a bolt design for the
// force it was made for): a change of one of those fields empties them and puts the buttons
// that need them back to their design state. A calculation of this dialog that writes a source
// again empties them only when the source ends up other than it was.
struct HandedBack {
  std::vector<Control*> sources;
  std::vector<Control*> results;
  std::vector<Control*> states;
  // Per result, for texts: what the hand-back wrote, and what the field held before it, which it
  // gets back instead of being emptied (none: the value was worked from that earlier value, so
  // the field empties). A text shown otherwise since is the user's own and stays.
  std::vector<std::string> written = {};
  std::vector<std::optional<std::string>> restore = {};
};

struct DialogDesign {
  std::string caption;
  int width = 4800, height = 3600;  // client area, twips
  Color back = kButtonFace;
  bool fixedBorder = true;
  bool borderless = false;  // no title bar and no taskbar entry
  bool centred = true;
  int left = 0, top = 0;  // when not centred
  std::string font = "MS Sans Serif";
  double fontSize = 8.25;
  bool rightToLeft = false;
};

class Dialog {
 public:
  enum class State { NotLoaded, Hidden, Visible };

  Dialog(Application& app, std::string_view name, DialogDesign design);
  virtual ~Dialog();
  Dialog(const Dialog&) = delete;
  Dialog& operator=(const Dialog&) = delete;

  const std::string& name() const { return name_; }
  Application& application() const { return app_; }
  const DialogDesign& design() const { return design_; }

  // No touch: for the runtime, the front-end and tests.
  State state() const { return state_; }
  bool isLoaded() const { return state_ != State::NotLoaded; }
  bool isShown() const { return state_ == State::Visible; }
  bool isModal() const { return modal_; }
  // How many times the dialog has been loaded: tells one opening from the next.
  long loads() const { return loads_; }
  // Its load handler is running: what it writes is the opening state.
  bool loading() const { return loading_; }

  // Touch: loads the dialog (design defaults, then the load handler) when not loaded.
  void touch();
  // Reading the visibility touches too (the caller test relies on it).
  bool visible();
  void show();
  // Shown until hidden or unloaded; then `after` runs. While it is shown no other dialog can
  // be shown modeless.
  void showModal(std::function<void()> after = {});
  void hide();
  void unload();

  std::string caption();
  void setCaption(const std::string& c);
  int width();
  int height();
  int left();
  int top();
  void setGeometry(int l, int t, int w, int h);
  Color backColor();
  void setBackColor(Color c);

  // Focus within the dialog.
  Control* focused() const { return focused_; }
  void focusFirst();
  // Every field that can take the focus, by tab index (declaration order among equals).
  std::vector<Control*> focusOrder() const;
  // Where Tab (Shift+Tab: `backward`) takes the focus from the focused field. The options of
  // one container are a single stop, entered on the chosen one, or on the first when none is.
  // Null when no field can take the focus.
  Control* nextStop(bool backward);
  // Where an arrow key takes the focus from an option: the next (previous) reachable option
  // of its container, round the end. Null when there is no other.
  Control* nextInGroup(Control& option, bool backward);

  // Name registry of the fields, in declaration order.
  const std::vector<Control*>& controls() const { return controls_; }
  Control* find(std::string_view name, int index = -1) const;

  // Several dialogs ask for this one, each with its own set-up (a shared dialog): it serves one
  // caller at a time, and another caller's handler that shows it takes it over
  // (Application::callerOf).
  void sharedByCallers() { shared_ = true; }
  bool shared() const { return shared_; }
  // It only chooses which dialog to open for the dialog that asked for it (a chooser): the dialog
  // it opens serves that one.
  void onlyChooses() { chooser_ = true; }
  bool chooser() const { return chooser_; }

  // The dialog's own input-error message, shown when a handler of this dialog meets a
  // value without a finite result. Empty: the runtime's general message.
  virtual std::string inputErrorText() const { return {}; }

  // Handlers the subclass sets.
  std::function<void()> onLoad, onUnload, onActivate;
  // Runs when another dialog becomes the active one.
  std::function<void()> onDeactivate;

  // The dialog's calculations, declared once by its constructor.
  void calculation(Calculation c);
  const std::vector<Calculation>& calculations() const { return calculations_; }
  bool isResult(const Control& c) const;
  // Results handed back by other dialogs, declared once by the constructor.
  void handedBack(HandedBack h);
  const std::vector<HandedBack>& handedBacks() const { return handedBacks_; }
  // What another dialog handed back into this opening, with the fields it was made for (the
  // runtime's hand-backs): a change of one withdraws it, giving each text back what it held
  // before. A later one for the same fields replaces it; one over an earlier still shown keeps
  // what the field held before both.
  void heldBack(HandedBack h);
  const std::vector<HandedBack>& heldBacks() const { return heldBacks_; }
  // Whether a change of `c` empties the results of `calc`.
  bool isInputOf(const Control& c, const Calculation& calc) const;
  // Back to design: what a change of an input does to the calculation's results.
  void emptyResults(const Calculation& calc);
  // Every calculation's results back to design.
  void emptyAllResults();
  // Its own verdict on what `read` holds shows the failure colour: a calculation that reads one
  // of those fields or shows it as a result has a result or verdict field red (text or
  // background) where its design is not. A red check of another part of the dialog is no
  // verdict on them. With nothing read, any red verdict of the dialog counts. A calculation whose
  // last run showed one of its failure messages counts as red.
  bool failing(const std::vector<Control*>& read);
  // The calculations of `button` run again by the dialog itself, not by the button (a count typed
  // is checked at once): what their last run said no longer stands.
  void runningAgain(const Control& button);
  static constexpr const char* kHandedEmptyText =
      "error in input data: a value handed from another dialog is empty; calculate it there "
      "first.";
  static constexpr const char* kPositiveText =
      "error in input data: dimensions, lengths, areas, strengths and moduli must be greater "
      "than zero.";

 private:
  friend class Control;
  friend class CommandButton;
  friend class Application;
  void add(Control* c);
  void load();
  void moveFocus(Control* c);
  void finishUnload(bool continueModal);
  // A field's value changed: empties the results of every calculation it is an input of,
  // except of the calculation running now.
  void inputChanged(Control& c);
  // The press of a calculation's button: empties, checks the positive inputs, computes.
  void compute(const std::vector<const Calculation*>& calcs, const std::function<void()>& handler);
  std::vector<const Calculation*> calculationsOf(const Control& button) const;
  void emptyHandedBack(const HandedBack& h);
  std::vector<std::vector<std::string>> handedBackSources();
  void emptyHandedBackChangedSince(const std::vector<std::vector<std::string>>& before);
  void computeNow(const std::vector<const Calculation*>& calcs,
                  const std::function<void()>& handler);
  // The dialog's input-error message was shown while one of its calculations ran.
  bool refused_ = false;
  // A message shown while a handler of the dialog runs: a failure message of one of its
  // calculations marks that calculation failed.
  void messageShown(const std::string& text);
  std::vector<const Calculation*> failedByMessage_;
  // The runtime reads fields to decide which results a change empties: no handler's read.
  mutable bool deciding_ = false;
  // While it lives, what the runtime reads is not reported as a handler's read.
  struct Deciding {
    bool& flag;
    bool was;
    explicit Deciding(bool& f) : flag(f), was(f) { flag = true; }
    ~Deciding() { flag = was; }
    Deciding(const Deciding&) = delete;
    Deciding& operator=(const Deciding&) = delete;
  };

  Application& app_;
  std::string name_;
  DialogDesign design_;
  std::string caption_;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  Color back_ = kButtonFace;
  State state_ = State::NotLoaded;
  long loads_ = 0;
  bool loading_ = false;
  bool unloading_ = false;
  bool modal_ = false;
  bool shared_ = false;
  bool chooser_ = false;
  std::function<void()> afterModal_;
  Control* focused_ = nullptr;
  std::vector<Control*> controls_;
  std::vector<Calculation> calculations_;
  std::vector<const Calculation*> computing_;
  std::vector<HandedBack> handedBacks_;
  std::vector<HandedBack> heldBacks_;
};

}  // namespace model
