/*
 * Carries one dialog through loading, showing, hiding and unloading, moves the focus among its
 * fields, and keeps computed results tied to the inputs they came from. The caption, geometry and
 * colour accessors pass through touch(), so even a plain read can load the dialog and run its load
 * handler. Handlers run through app_.run, and changes of state are reported to the application's
 * observer when there is one. A changed field arrives at inputChanged(), which empties the results
 * that depend on it. A calculation goes through compute(), which lists it in computing_ while its
 * handler runs, so that its own writes do not empty its results.
 */
#include "model/dialog.h"

#include <algorithm>
#include <stdexcept>

#include "model/application.h"
#include "model/controls.h"

namespace model {

Dialog::Dialog(Application& app, std::string_view name, DialogDesign design)
    : app_(app), name_(name), design_(std::move(design)) {
  // The subclass part is not constructed yet: controls_ is still empty and no handler is set.
  app_.add(this);
}

Dialog::~Dialog() = default;

void Dialog::add(Control* c) {
  // The order is the field's position in controls_, so the first one added gets 0. The list does
  // not own the pointers.
  c->order_ = static_cast<int>(controls_.size());
  controls_.push_back(c);
}

Control* Dialog::find(std::string_view name, int index) const {
  // Name and index must both match; among duplicates the one declared first wins.
  for (Control* c : controls_)
    if (c->name() == name && c->index() == index) return c;
  return nullptr;
}

void Dialog::touch() {
  // Tested before the state, so an ended run stops even the use of a dialog that is already
  // loaded.
  if (app_.ended()) throw RunEnded();
  if (state_ == State::NotLoaded) load();
}

void Dialog::load() {
  // Set before anything else: a touch() made by the load handler then finds the dialog loaded and
  // does not start a second load.
  state_ = State::Hidden;
  ++loads_;
  caption_ = design_.caption;
  width_ = design_.width;
  height_ = design_.height;
  left_ = design_.left;
  top_ = design_.top;
  back_ = design_.back;
  focused_ = nullptr;
  modal_ = false;
  for (Control* c : controls_) c->resetToDesign();
  // Held hand-backs and failure marks belong to one opening. The declared handedBacks_ and
  // calculations_ stay from load to load.
  heldBacks_.clear();
  failedByMessage_.clear();
  if (Observer* o = app_.observer()) o->dialogLoaded(*this);
  // What the load handler writes is the dialog's opening state, not a change of input.
  loading_ = true;
  // Clears the flag even when the load handler throws; left set, it would make inputChanged()
  // ignore every later change.
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{loading_};
  if (onLoad) app_.run(*this, onLoad);
}

bool Dialog::visible() {
  touch();
  return state_ == State::Visible;
}

void Dialog::show() {
  // A handler of a dialog being taken over runs as it unloads: it opens afresh at once, so it
  // brings no other window back.
  if (app_.reopening()) return;
  // Asked for by another dialog's handler: that dialog is its caller from the load on.
  const bool asked = app_.beginShow(*this);
  // Pairs endShow() with a beginShow() that returned true, on every way out, including a throw
  // from the load or from the modal check.
  struct End {
    Application& app;
    bool asked;
    ~End() {
      if (asked) app.endShow();
    }
  } end{app_, asked};
  // Loading comes before the modal check, so a dialog that is refused here has still been loaded
  // and stays hidden.
  touch();
  if (Dialog* m = app_.modal(); m && m != this)
    throw HandlerStop("Can't show non-modal form when modal form is displayed");
  // Shown again while on the screen, it comes to the front: the front-end hears of it too.
  app_.shown(*this);
  state_ = State::Visible;
  if (Observer* o = app_.observer()) o->dialogShown(*this);
  // The test below reads focused_ and state_ after the activation, so a dialog that has been
  // hidden or given a focus by then is left alone.
  app_.activate(*this);
  // The first focus, which chooses an option it lands on, is the shown dialog's own act.
  if (!focused_ && state_ == State::Visible) app_.run(*this, [this] { focusFirst(); });
}

void Dialog::showModal(std::function<void()> after) {
  if (app_.reopening()) return;
  touch();
  // A second modal request while the first stands is ignored, and its `after` is dropped.
  if (modal_) return;
  if (state_ == State::Visible) throw HandlerStop("Form already displayed; can't show modally");
  // The flag, the continuation and the stack entry are in place before show(), whose modal check
  // has to recognise this dialog as the modal one. Nothing here waits for the dialog to close;
  // what must follow the closing belongs in `after`.
  modal_ = true;
  afterModal_ = std::move(after);
  app_.modalStack_.push_back(this);
  show();
}

void Dialog::hide() {
  // Hiding a dialog that is not loaded therefore loads it, load handler included, and leaves it
  // hidden.
  touch();
  if (state_ != State::Visible) return;
  state_ = State::Hidden;
  if (Observer* o = app_.observer()) o->dialogHidden(*this);
  app_.dialogGone(*this);
}

void Dialog::unload() {
  // No touch() here, as that would load a dialog only to unload it. The unloading_ flag stops an
  // unload handler that calls unload() from starting over.
  if (state_ == State::NotLoaded || unloading_) return;
  if (app_.ended()) throw RunEnded();
  unloading_ = true;
  try {
    // The state is still a loaded one while the handler runs, so it can read the fields without
    // setting off a new load.
    if (onUnload) app_.run(*this, onUnload);
  } catch (...) {
    // The window goes all the same; what stopped the handler is reported by the caller.
    finishUnload(false);
    throw;
  }
  finishUnload(true);
}

void Dialog::finishUnload(bool continueModal) {
  unloading_ = false;
  if (state_ == State::NotLoaded) return;
  state_ = State::NotLoaded;
  focused_ = nullptr;
  if (Observer* o = app_.observer()) o->dialogUnloaded(*this);
  // Dropped before dialogGone(), so that a stopped unload handler leaves no continuation to run.
  if (!continueModal) afterModal_ = nullptr;
  if (app_.ended()) return;
  app_.dialogGone(*this);
  app_.handOverSourceClosed(*this);
}

// Touching first means the caller gets the design caption or what the load handler wrote, not a
// value left from an earlier opening.
std::string Dialog::caption() {
  touch();
  return caption_;
}
void Dialog::setCaption(const std::string& c) {
  touch();
  if (caption_ == c) return;
  caption_ = c;
  if (Observer* o = app_.observer()) o->dialogChanged(*this);
}
int Dialog::width() {
  touch();
  return width_;
}
int Dialog::height() {
  touch();
  return height_;
}
int Dialog::left() {
  touch();
  return left_;
}
int Dialog::top() {
  touch();
  return top_;
}
void Dialog::setGeometry(int l, int t, int w, int h) {
  touch();
  // Checked before any assignment, so a refused call leaves the old geometry whole. Zero is
  // accepted.
  if (w < 0 || h < 0) throw HandlerStop("Invalid property value: a negative width or height");
  left_ = l, top_ = t, width_ = w, height_ = h;
  if (Observer* o = app_.observer()) o->dialogChanged(*this);
}
Color Dialog::backColor() {
  touch();
  return back_;
}
void Dialog::setBackColor(Color c) {
  touch();
  back_ = c;
  if (Observer* o = app_.observer()) o->dialogChanged(*this);
}

// Fields that cannot be reached at the moment stay in the list; the callers test reachable()
// themselves.
std::vector<Control*> Dialog::focusOrder() const {
  std::vector<Control*> order;
  for (Control* c : controls_)
    if (c->focusable()) order.push_back(c);
  std::stable_sort(order.begin(), order.end(),
                   [](Control* a, Control* b) { return a->tabIndex() < b->tabIndex(); });
  return order;
}

// The focus stays as it is when no field qualifies.
void Dialog::focusFirst() {
  for (Control* c : focusOrder())
    if (c->design().tabStop && c->reachable()) {
      moveFocus(c);
      return;
    }
}

namespace {

bool optionIn(Control* c, const Control* container) {
  return c->kind() == Kind::OptionButton && c->container() == container;
}

// The option Tab enters a group on: the chosen one, else the first.
Control* groupEntry(const std::vector<Control*>& order, const Control* container) {
  // The first candidate is only remembered, since a chosen option further on takes precedence:
  // with A, B, C and C chosen, the answer is C. A chosen option that cannot be reached is passed
  // over, so the group can still be entered.
  Control* first = nullptr;
  for (Control* c : order) {
    if (!optionIn(c, container) || !c->design().tabStop || !c->reachable()) continue;
    if (static_cast<OptionButton*>(c)->value()) return c;
    if (!first) first = c;
  }
  return first;
}

}  // namespace

Control* Dialog::nextStop(bool backward) {
  touch();
  const std::vector<Control*> order = focusOrder();
  const int n = static_cast<int>(order.size());
  const auto at = std::find(order.begin(), order.end(), focused_);
  // With no focused field the search starts just outside the list: forward from -1, so step 1
  // gives index 0; backward from n, so step 1 gives n - 1.
  const int from = at == order.end() ? (backward ? n : -1) : static_cast<int>(at - order.begin());
  for (int step = 1; step <= n; ++step) {
    // The remainder of a negative number is negative in C++, hence the second n. With n = 5, going
    // back from index 0 gives -1, then 4. The last step, n, comes round to the focused field
    // itself, which is the answer when it is the only stop.
    Control* c = order[static_cast<std::size_t>(((from + (backward ? -step : step)) % n + n) % n)];
    if (!c->design().tabStop || !c->reachable()) continue;
    if (c->kind() == Kind::OptionButton && c != groupEntry(order, c->container())) continue;
    return c;
  }
  return nullptr;
}

Control* Dialog::nextInGroup(Control& option, bool backward) {
  touch();
  std::vector<Control*> group;
  // The starting option is kept even when it cannot be reached, as the position is counted from
  // it. Unlike Tab, arrow keys also reach options whose tabStop is off.
  for (Control* c : focusOrder())
    if (c == &option || (optionIn(c, option.container()) && c->reachable())) group.push_back(c);
  const int n = static_cast<int>(group.size());
  const auto at = std::find(group.begin(), group.end(), &option);
  if (option.kind() != Kind::OptionButton || n < 2 || at == group.end()) return nullptr;
  // Adding n - 1 is one step back modulo n: of three options, index 0 going back gives 2.
  const int i = static_cast<int>(at - group.begin()) + (backward ? n - 1 : 1);
  return group[static_cast<std::size_t>(i % n)];
}

void Dialog::moveFocus(Control* c) {
  if (focused_ == c) return;
  Control* previous = focused_;
  // Set before any handler runs, so that each of them already sees the new focus. The order is
  // fixed: observer, the old field's lost-focus handler, the choice of an option, then the new
  // field's got-focus handler.
  focused_ = c;
  if (Observer* o = app_.observer()) o->controlChanged(*c, Prop::Focus);
  if (previous && previous->onLostFocus) app_.run(*this, previous->onLostFocus);
  if (c->kind() == Kind::OptionButton) {
    // Chosen by the dialog itself, whoever showed it.
    auto* opt = static_cast<OptionButton*>(c);
    if (!opt->value()) app_.run(*this, [opt] { opt->setValue(true); });
  }
  if (c->onGotFocus) app_.run(*this, c->onGotFocus);
}

// ---- calculations

void Dialog::calculation(Calculation c) {
  if (!c.button || c.button->kind() != Kind::CommandButton)
    throw std::logic_error(name_ + ": a calculation needs its command button");
  // computing_ and failedByMessage_ hold pointers to elements of this vector, and an addition may
  // move them. Declare every calculation before the first one runs.
  calculations_.push_back(std::move(c));
}

bool Dialog::isResult(const Control& c) const {
  for (const Calculation& calc : calculations_)
    if (std::find(calc.results.begin(), calc.results.end(), &c) != calc.results.end()) return true;
  return false;
}

namespace {

bool isInputKind(Kind k) {
  switch (k) {
    case Kind::TextBox:
    case Kind::ComboBox:
    case Kind::ListBox:
    case Kind::CheckBox:
    case Kind::OptionButton:
      return true;
    default:
      return false;
  }
}

template <class V, class X>
bool contains(const V& v, const X* x) {
  return std::find(v.begin(), v.end(), x) != v.end();
}

}  // namespace

bool Dialog::isInputOf(const Control& c, const Calculation& calc) const {
  // A conditional entry outranks both `inputs` and `unread`, and the first entry for the field
  // decides alone.
  for (const Calculation::Conditional& when : calc.readOnlyWhile) {
    if (when.input != &c) continue;
    Deciding deciding(deciding_);
    return when.holds();
  }
  // An explicit list is taken as complete: a result or an unread field named in it still counts as
  // an input.
  if (!calc.inputs.empty()) return contains(calc.inputs, &c);
  return isInputKind(c.kind()) && !isResult(c) && !contains(calc.unread, &c);
}

std::vector<const Calculation*> Dialog::calculationsOf(const Control& button) const {
  std::vector<const Calculation*> out;
  for (const Calculation& calc : calculations_)
    if (calc.button == &button) out.push_back(&calc);
  return out;
}

void Dialog::emptyResults(const Calculation& calc) {
  for (Control* c : calc.results) {
    const Props& d = c->design();
    switch (c->kind()) {
      case Kind::TextBox:
        static_cast<TextBox*>(c)->setText(d.text);
        break;
      case Kind::Label:
        static_cast<Label*>(c)->setCaption(d.caption);
        break;
      case Kind::ComboBox:
        static_cast<ComboBox*>(c)->setText(d.text);
        break;
      case Kind::CheckBox:
        static_cast<CheckBox*>(c)->setCaption(d.caption);
        break;
      case Kind::Frame:
        static_cast<Frame*>(c)->setCaption(d.caption);
        break;
      case Kind::PictureBox:
        static_cast<PictureBox*>(c)->clear();
        break;
      case Kind::Grid: {
        auto* g = static_cast<Grid*>(c);
        for (int r = g->fixedRows(); r < g->rows(); ++r)
          for (int k = g->fixedCols(); k < g->cols(); ++k) g->setTextMatrix(r, k, "");
        break;
      }
      // Other kinds keep their value and only get their colours back below.
      default:
        break;
    }
    c->setBackColor(d.back);
    c->setForeColor(d.fore);
  }
  // Verdict fields are inputs, so their values stay and only the colours are reset.
  for (Control* c : calc.verdicts) {
    c->setBackColor(c->design().back);
    c->setForeColor(c->design().fore);
  }
  for (Control* c : calc.states) {
    c->setEnabled(c->design().enabled);
    c->setVisible(c->design().visible);
  }
  // With the results gone, the failure message of the last run no longer stands. The temporary
  // calculation built by emptyHandedBack() matches no mark here.
  std::erase(failedByMessage_, &calc);
}

void Dialog::emptyAllResults() {
  for (const Calculation& c : calculations_) emptyResults(c);
}

bool Dialog::failing(const std::vector<Control*>& read) {
  // A field that is red by design says nothing about the outcome, so only red that differs from
  // the design counts.
  const auto red = [](Control* c) {
    return (c->foreColor() == kRed && c->design().fore != kRed) ||
           (c->backColor() == kRed && c->design().back != kRed);
  };
  return std::ranges::any_of(calculations_, [&](const Calculation& calc) {
    const bool about =
        read.empty() || std::ranges::any_of(read, [&](Control* c) {
          return &c->dialog() == this && (contains(calc.results, c) || isInputOf(*c, calc));
        });
    return about && (std::ranges::any_of(calc.results, red) ||
                     std::ranges::any_of(calc.verdicts, red) || contains(failedByMessage_, &calc));
  });
}

void Dialog::runningAgain(const Control& button) {
  for (const Calculation* calc : calculationsOf(button)) std::erase(failedByMessage_, calc);
}

void Dialog::messageShown(const std::string& text) {
  // The text must equal a listed failure exactly. Calculations that share a message are all
  // marked, each once.
  for (const Calculation& calc : calculations_)
    if (std::ranges::find(calc.failures, text) != calc.failures.end() &&
        !contains(failedByMessage_, &calc))
      failedByMessage_.push_back(&calc);
}

void Dialog::handedBack(HandedBack h) { handedBacks_.push_back(std::move(h)); }

void Dialog::heldBack(HandedBack h) {
  // Looks through earlier hand-backs to find what the field held before them. If it held 5, the
  // first wrote 8 and the second finds 8 and writes 9, the second's restore value turns from 8
  // into 5. Had the user typed 7 in between, 7 matches nothing written and stays the value to
  // restore. An earlier entry with nothing to restore passes that on, so the field will be
  // emptied.
  for (std::size_t i = 0; i < h.results.size() && i < h.restore.size(); ++i)
    for (const HandedBack& k : heldBacks_)
      for (std::size_t j = 0; j < k.results.size() && j < k.written.size(); ++j)
        if (k.results[j] == h.results[i] && h.restore[i] && *h.restore[i] == k.written[j])
          h.restore[i] = j < k.restore.size() ? k.restore[j] : std::nullopt;
  // Only an entry with the same results in the same order is replaced; one that merely overlaps
  // stays.
  std::erase_if(heldBacks_, [&](const HandedBack& k) { return k.results == h.results; });
  heldBacks_.push_back(std::move(h));
}

void Dialog::emptyHandedBack(const HandedBack& h) {
  // A temporary calculation without a button lets emptyResults() do the resetting.
  Calculation c;
  c.states = h.states;
  std::vector<std::pair<Control*, std::string>> giveBack;
  for (std::size_t i = 0; i < h.results.size(); ++i) {
    Control* r = h.results[i];
    // Only texts with a recorded value are compared. Say 8 was written over 5: a field still
    // showing 8 gets 5 back, one showing 7 is left alone, and one with no value to restore goes
    // back to its design text.
    if (i < h.written.size() && (r->kind() == Kind::TextBox || r->kind() == Kind::ComboBox)) {
      std::string now;
      {
        Deciding deciding(deciding_);
        now = valueOf(*r);
      }
      if (now != h.written[i]) continue;
      if (i < h.restore.size() && h.restore[i]) {
        giveBack.emplace_back(r, *h.restore[i]);
        continue;
      }
    }
    c.results.push_back(r);
  }
  // Writing starts only after every field has been compared, so no write here can disturb a
  // comparison.
  emptyResults(c);
  for (const auto& [r, text] : giveBack) {
    r->setBackColor(r->design().back);
    r->setForeColor(r->design().fore);
    setValueOf(*r, text);
  }
}

void Dialog::inputChanged(Control& c) {
  if (loading_ || state_ == State::NotLoaded) return;
  // While a calculation runs, its own writes are judged when it ends.
  if (computing_.empty())
    for (const HandedBack& h : handedBacks_)
      if (contains(h.sources, &c)) emptyHandedBack(h);
  if (computing_.empty()) {
    // The entries leave heldBacks_ before any of them is emptied: emptying writes fields, and such
    // a write may lead back here, where it must not find the same entry again or change the list
    // during the walk.
    std::vector<HandedBack> gone;
    std::erase_if(heldBacks_, [&](const HandedBack& h) {
      if (!contains(h.sources, &c)) return false;
      gone.push_back(h);
      return true;
    });
    for (const HandedBack& h : gone) emptyHandedBack(h);
  }
  for (const Calculation& calc : calculations_) {
    // Only the running calculations are spared; others that read this field are emptied even in
    // the middle of a run.
    if (contains(computing_, &calc)) continue;
    if (isInputOf(c, calc)) emptyResults(calc);
  }
}

namespace {

std::string valueText(Control* c) {
  switch (c->kind()) {
    case Kind::TextBox:
      return static_cast<TextBox*>(c)->text();
    case Kind::ComboBox:
      return static_cast<ComboBox*>(c)->text();
    case Kind::CheckBox:
      return std::to_string(static_cast<CheckBox*>(c)->value());
    case Kind::OptionButton:
      return std::to_string(static_cast<OptionButton*>(c)->value());
    default:
      return {};
  }
}

}  // namespace

// One row for each declared hand-back, in the order of handedBacks_, so that two snapshots can be
// compared by index.
std::vector<std::vector<std::string>> Dialog::handedBackSources() {
  Deciding deciding(deciding_);
  std::vector<std::vector<std::string>> values;
  for (const HandedBack& h : handedBacks_) {
    values.emplace_back();
    for (Control* c : h.sources) values.back().push_back(valueText(c));
  }
  return values;
}

void Dialog::emptyHandedBackChangedSince(const std::vector<std::vector<std::string>>& before) {
  // The handler may have unloaded the dialog; load() puts the fields back to their design anyway.
  if (state_ == State::NotLoaded) return;
  const std::vector<std::vector<std::string>> now = handedBackSources();
  for (std::size_t i = 0; i < handedBacks_.size(); ++i)
    if (now[i] != before[i]) emptyHandedBack(handedBacks_[i]);
}

// What was handed back for a source the calculation empties and writes again goes only when the
// source ends up other than it was.
void Dialog::compute(const std::vector<const Calculation*>& calcs,
                     const std::function<void()>& handler) {
  // Only the outermost run takes a snapshot. If a source reads 120, is emptied and is computed as
  // 120 again, what was handed back stays; if it ends at 130, it is withdrawn.
  if (!computing_.empty() || handedBacks_.empty()) return computeNow(calcs, handler);
  const std::vector<std::vector<std::string>> before = handedBackSources();
  try {
    computeNow(calcs, handler);
  } catch (const RunEnded&) {
    throw;
  } catch (...) {
    // A stopped run has emptied its results too, so the sources are compared here as well.
    emptyHandedBackChangedSince(before);
    throw;
  }
  emptyHandedBackChangedSince(before);
}

void Dialog::computeNow(const std::vector<const Calculation*>& calcs,
                        const std::function<void()>& handler) {
  const auto before = computing_.size();
  // Listed before the emptying below, so that inputChanged() skips these calculations for the
  // writes made on their behalf. Pop cuts the list back to its former length, which lets nested
  // runs unwind in order.
  computing_.insert(computing_.end(), calcs.begin(), calcs.end());
  struct Pop {
    std::vector<const Calculation*>& v;
    std::size_t size;
    ~Pop() { v.resize(size); }
  } pop{computing_, before};
  const auto emptyAll = [&] {
    for (const Calculation* calc : calcs) emptyResults(*calc);
  };
  emptyAll();
  // Cleared for this run; if it is set by the time the handler returns, everything the handler
  // wrote is emptied.
  refused_ = false;
  for (const Calculation* calc : calcs)
    for (Control* c : calc->positive) {
      // Stays 0 for a field of any other kind, which therefore refuses the calculation.
      double x = 0;
      {
        Deciding deciding(deciding_);
        if (c->kind() == Kind::Label)
          x = static_cast<Label*>(c)->number();
        else if (c->kind() == Kind::ComboBox)
          x = static_cast<ComboBox*>(c)->number();
        else if (c->kind() == Kind::TextBox)
          x = static_cast<TextBox*>(c)->number();
      }
      // Written so that a NaN is refused as well, since it compares false.
      if (x > 0) continue;
      // The calculation's own refusal comes first, then the dialog's text, then the general one.
      // The first field that fails ends the press: one message, results already emptied, handler
      // not run.
      std::string text = calc->refusal;
      if (text.empty()) text = inputErrorText();
      if (text.empty()) text = kPositiveText;
      app_.msgBox(text);
      return;
    }
  for (const Calculation* calc : calcs)
    if (app_.handedEmpty(*this, *calc)) {
      std::string text = inputErrorText();
      app_.msgBox(text.empty() ? kHandedEmptyText : text);
      return;
    }
  try {
    handler();
  } catch (const RunEnded&) {
    throw;
  } catch (...) {
    // A stopped calculation leaves nothing of what it had written before the stop.
    emptyAll();
    throw;
  }
  if (refused_) emptyAll();
}

}  // namespace model
