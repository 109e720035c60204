/*
 * Runs the handlers of the program's dialogs and carries values from one dialog to another, in
 * both directions. A user action enters through act, each handler runs inside run, and the stack
 * of running dialogs tells the rest of the code who is showing, writing or asking. handOver fills
 * a receiver and records what was written and which controls it was worked from;
 * handOverSourceChanged uses that record to keep the receiver up to date, and handBack uses it to
 * decide whether a design may return to its opener. Records pair a dialog with its load count, so
 * one made for an earlier opening goes dead when the dialog is loaded again.
 */
#include "model/application.h"

#include <algorithm>
#include <optional>

#include "model/control.h"
#include "model/controls.h"
#include "model/numbers.h"

namespace model {

Application::Application(Platform& platform) : platform_(platform) {}
Application::~Application() = default;

void Application::add(Dialog* d) { dialogs_.push_back(d); }

Dialog* Application::find(std::string_view name) const {
  for (Dialog* d : dialogs_)
    if (d->name() == name) return d;
  return nullptr;
}

// Tells the observer once, however often it is called, but throws on each call, so no handler
// carries on past it. actOnce swallows the exception without a message.
void Application::end() {
  if (!ended_) {
    ended_ = true;
    if (observer_) observer_->runEnded();
  }
  throw RunEnded();
}

// The new dialog is made active before either handler runs, so a handler that activates it again
// returns at once instead of looping. A dialog that is already unloaded gets no onDeactivate.
void Application::activate(Dialog& d) {
  if (active_ == &d) return;
  Dialog* was = active_;
  active_ = &d;
  if (was && was->isLoaded() && was->onDeactivate) run(*was, was->onDeactivate);
  if (d.onActivate) run(d, d.onActivate);
}

Dialog* Application::modal() const { return modalStack_.empty() ? nullptr : modalStack_.back(); }

void Application::dialogGone(Dialog& d) {
  if (active_ == &d) active_ = nullptr;
  if (d.modal_) {
    d.modal_ = false;
    modalStack_.erase(std::remove(modalStack_.begin(), modalStack_.end(), &d), modalStack_.end());
    // Moved out and cleared before it is called, so it runs once, and it may show the same dialog
    // modally again with a new continuation without that one being lost.
    auto after = std::move(d.afterModal_);
    d.afterModal_ = nullptr;
    if (after) after();
  }
}

void Application::run(Dialog& owner, const std::function<void()>& handler) {
  if (ended_) throw RunEnded();
  // Tested before the push: with kMaxHandlerDepth handlers already nested, the next one is
  // refused. This ends two fields that keep setting each other before the real stack overflows.
  if (static_cast<int>(running_.size()) >= kMaxHandlerDepth)
    throw HandlerStop(
        "Calculation stopped: the fields of the dialog keep changing each other without end.");
  running_.push_back(&owner);
  // Pops on an exception as well. A leftover entry would make later writes and shows look as if
  // they came from a dialog whose handler has ended.
  struct Pop {
    std::vector<Dialog*>& v;
    ~Pop() { v.pop_back(); }
  } pop{running_};
  try {
    handler();
  } catch (const NonFinite&) {
    // The message is the dialog's own where it has one; raised again as a plain stop so that
    // the handlers around this one keep it.
    std::string text = owner.inputErrorText();
    throw HandlerStop(text.empty() ? kNonFiniteText : text);
  }
}

bool Application::anyShown() const {
  for (Dialog* d : dialogs_)
    if (d->isShown()) return true;
  return false;
}

bool Application::act(const std::function<void()>& action) {
  if (ended_) return false;
  ++actions_;
  const bool hadWindow = anyShown();
  bool done = actOnce(action);
  // The last-window step is taken only when this action made the last shown dialog disappear, not
  // when none was shown to begin with. It gets its own actOnce so that a stop in it is reported
  // too, and its outcome does not change the result returned.
  if (hadWindow && !ended_ && !anyShown()) actOnce([this] { noWindowLeft(); });
  return done;
}

bool Application::actOnce(const std::function<void()>& action) {
  try {
    action();
    return true;
  } catch (const RunEnded&) {
    return false;
  } catch (const NonFinite&) {
    msgBox(kNonFiniteText);
  } catch (const HandlerStop& e) {
    msgBox(e.what());
  } catch (const std::exception& e) {
    ++internalErrors_;
    msgBox(std::string("Unexpected error: ") + e.what());
  }
  return false;
}

void Application::msgBox(const std::string& text, const std::string& title, Icon icon) {
  if (ended_) throw RunEnded();
  for (Dialog* d : running_) {
    // A dialog that shows its own input error text in the middle of a calculation is marked as
    // having refused it. The whole stack is walked, because the message may come from a handler
    // nested inside that calculation.
    if (!d->computing_.empty() && text == d->inputErrorText()) d->refused_ = true;
    d->messageShown(text);
  }
  platform_.messageBox(text, title.empty() ? kTitle : title, icon);
}

std::string Application::inputBox(const std::string& prompt, const std::string& title,
                                  const std::string& defaultText) {
  if (ended_) throw RunEnded();
  return platform_.inputBox(prompt, title.empty() ? kTitle : title, defaultText);
}

// ---- hand-overs

bool Application::HandOver::alive() const {
  // The load counts matter as much as the pointers: a dialog closed and opened again is the same
  // object with a new count. If it was recorded at load 3 and now stands at load 4, the hand-over
  // is dead.
  return from->isLoaded() && from->loads() == fromLoads && to->isLoaded() && to->loads() == toLoads;
}

// The pointers lead into handOvers_ and hold only until a hand-over is added or removed.
std::vector<const Application::HandOver*> Application::handOvers() const {
  std::vector<const HandOver*> out;
  for (const HandOver& h : handOvers_)
    if (h.alive()) out.push_back(&h);
  return out;
}

// Only the receiver is tested, so the record outlives the dialog that handed its design back and
// then closed.
bool Application::HandBack::alive() const { return to->isLoaded() && to->loads() == toLoads; }

std::vector<const Application::HandBack*> Application::handBacks() const {
  std::vector<const HandBack*> out;
  for (const HandBack& b : handBacks_)
    if (b.alive()) out.push_back(&b);
  return out;
}

bool Application::handsOver(const Dialog& from, const Dialog& to) const {
  return std::ranges::any_of(
      handOvers_, [&](const HandOver& h) { return h.from == &from && h.to == &to && h.alive(); });
}

namespace {

// What a field shows as its value, for the fields that show a text.
std::optional<std::string> shownText(Control& c) {
  switch (c.kind()) {
    case Kind::TextBox:
      return static_cast<TextBox&>(c).text();
    case Kind::Label:
      return static_cast<Label&>(c).caption();
    case Kind::ComboBox:
      return static_cast<ComboBox&>(c).text();
    default:
      return std::nullopt;
  }
}

// A control of a kind that shows no text, such as a check box, does not count as blank.
bool blank(Control& c) {
  const std::optional<std::string> t = shownText(c);
  return t && t->find_first_not_of(" \t") == std::string::npos;
}

// A source that gives a value worked from it nothing to work from: blank, or holding no number
// where a number is what it holds (a text box) or what is read of it. A design text ("Text31")
// reads as 0 but is none.
bool holdsNoValue(Control& c, bool readAsNumber) {
  const std::optional<std::string> t = shownText(c);
  if (!t) return false;
  if (t->find_first_not_of(" \t") == std::string::npos) return true;
  return (readAsNumber || c.kind() == Kind::TextBox) && !holdsNumber(*t);
}

}  // namespace

// Works out value k and records in h which controls it read and whether one of them was empty. The
// result is an empty text when the value is not finite or a source not listed as optional holds
// nothing, so a blank field does not arrive at the receiver as a 0.
std::string Application::work(HandOver& h, std::size_t k, bool* readsTarget) {
  const Handed& v = h.values[k];
  std::vector<Control*> read, asNumber;
  std::string text;
  bool finite = true;
  {
    // Puts the previous recording lists back even when the value throws, so a value worked out
    // inside another does not leave the outer one recording into a dead vector.
    struct Back {
      std::vector<Control*>*& r;
      std::vector<Control*>* was;
      ~Back() { r = was; }
    } back{reading_, reading_}, backNumbers{readingNumbers_, readingNumbers_};
    reading_ = &read;
    readingNumbers_ = &asNumber;
    try {
      text = v.text();
    } catch (const NonFinite&) {
      finite = false;
    }
  }
  // Must be asked before the next line removes the target from the list. The target is no source
  // of its own value; otherwise a blank target would empty the value meant to fill it.
  if (readsTarget) *readsTarget = v.target && std::ranges::find(read, v.target) != read.end();
  std::erase_if(read, [&](Control* c) { return v.target && c == v.target; });
  std::ranges::sort(read);
  read.erase(std::unique(read.begin(), read.end()), read.end());
  bool empty = !finite;
  {
    Dialog::Deciding source(h.from->deciding_);
    for (Control* c : read)
      if (!empty && std::ranges::find(v.optional, c) == v.optional.end() &&
          holdsNoValue(*c, std::ranges::find(asNumber, c) != asNumber.end()))
        empty = true;
  }
  // Values may be worked out of order, since failedFor skips flags: if k = 2 comes first, the
  // lists grow to three entries and the first two stay empty.
  if (h.sources.size() <= k) h.sources.resize(k + 1);
  if (h.emptied.size() <= k) h.emptied.resize(k + 1);
  h.sources[k] = std::move(read);
  h.emptied[k] = empty;
  return empty ? std::string() : text;
}

// Runs the write as a handler of the receiver. noteWrite then does not count it as stray, and a
// non-finite result in a change handler is reported with the receiver's own text.
void Application::writeInto(Dialog& to, const std::function<void()>& write) { run(to, write); }

void Application::noteWrite(Control& c) {
  if (running_.empty() || running_.back() == &c.dialog()) return;
  ++strayWrites_;
  lastStray_ = running_.back()->name() + " > " + c.dialog().name() + " " + c.displayName();
  if (observer_) observer_->strayWrite(c, *running_.back());
}

// Gives an answer only while a handler of the receiver is on the stack. A hand-over started from
// the source alone finds nothing typed and overwrites all its targets.
std::vector<Control*> Application::typedOverBy(const Dialog& from, Dialog& to) {
  std::vector<Control*> typed;
  if (std::ranges::find(running_, &to) == running_.end()) return typed;
  Dialog::Deciding receiver(to.deciding_);
  for (const HandOver& h : handOvers_)
    if (h.from == &from && h.to == &to && h.alive())
      for (std::size_t k = 0; k < h.values.size(); ++k)
        if (Control* target = h.values[k].target; target && valueOf(*target) != h.written[k])
          typed.push_back(target);
  return typed;
}

void Application::handOver(Dialog& from, Dialog& to, std::vector<Handed> values, AtClose atClose) {
  // Run again by the receiver's own control: what the user typed over there stays.
  const std::vector<Control*> typed = typedOverBy(from, to);
  // Leaves at most one hand-over per pair of dialogs. The typed-over fields have to be collected
  // before this, because they are found by comparing with the record erased here.
  std::erase_if(handOvers_,
                [&](const HandOver& h) { return !h.alive() || (h.from == &from && h.to == &to); });
  from.touch();
  {
    // Loaded by this hand-over, it is filled out of sight for `from`: its load is for that one.
    const bool opens = !to.isLoaded();
    if (opens) requests_.push_back({&to, {&from, from.loads()}});
    struct End {
      std::vector<Request>& requests;
      bool opens;
      ~End() {
        if (opens) requests.pop_back();
      }
    } end{requests_, opens};
    to.touch();
  }
  // Load counts are taken after both touches, because a load during them would change the count
  // and the record would be dead from the start.
  HandOver h{&from, from.loads(), &to, to.loads(), std::move(values), {}, {}, {}, atClose};
  for (std::size_t k = 0; k < h.values.size(); ++k) {
    std::string text;
    {
      Dialog::Deciding source(from.deciding_), receiver(to.deciding_);
      text = work(h, k);
    }
    if (Control* target = h.values[k].target;
        target && std::ranges::find(typed, target) != typed.end()) {
      // Records what the source gives, not what the user typed. The difference between the two is
      // what later marks the field as typed over, so source changes keep leaving it alone.
      h.written.push_back(text);
    } else if (target) {
      writeInto(to, [&] { setValueOf(*target, text); });
      // Read back from the field, since the receiver's own handlers may have altered it. Comparing
      // with the text sent would then mistake their change for typing.
      h.written.push_back(valueOf(*target));
    } else {
      h.written.push_back(text);
    }
  }
  // Recorded only after all writes have succeeded; if a handler of the receiver stops one of them,
  // no hand-over stands between the two dialogs.
  handOvers_.push_back(std::move(h));
}

// Works the value out through a throwaway record with the dialog at both ends, so nothing is
// written or remembered.
std::string Application::worked(Dialog& from, const Handed& value) {
  HandOver probe{&from, from.loads(), &from, from.loads(), {value}, {}, {}, {}, AtClose::Keep};
  Dialog::Deciding source(from.deciding_);
  return work(probe, 0);
}

// A hand-over without values: it makes handsOver true for the pair and fixes what happens to the
// receiver when the source closes. An existing hand-over is kept with its own closing rule.
void Application::tie(Dialog& from, Dialog& to, AtClose atClose) {
  if (!handsOver(from, to)) handOver(from, to, {}, atClose);
}

bool Application::Opening::alive() const { return dialog->isLoaded() && dialog->loads() == loads; }

// Records the road by which a dialog was opened, nearest first: if A's handler shows B and B's
// handler shows C, C gets B, then A. Showing itself or going back to an opener leaves the old
// record, so a return does not turn the road round.
void Application::shown(Dialog& d) {
  if (!running_.empty() && running_.back() == &d) return;
  std::vector<Opening> by;
  if (!running_.empty()) {
    Dialog& shower = *running_.back();
    if (asked(d, shower)) return;  // back to the opener
    by.push_back({&shower, shower.loads()});
    for (const Opening& o : askers(shower))
      if (o.dialog != &d) by.push_back(o);
  }
  std::erase_if(asking_,
                [&](const Asking& a) { return a.opening.dialog == &d || !a.opening.alive(); });
  asking_.push_back({{&d, d.loads()}, std::move(by)});
}

std::vector<Application::Opening> Application::askers(const Dialog& d) const {
  std::vector<Opening> out;
  // Being shown for a caller: its askers are that caller's road.
  for (auto s = requests_.rbegin(); s != requests_.rend(); ++s)
    if (s->dialog == &d && s->by.alive()) {
      out.push_back(s->by);
      for (const Opening& o : askers(*s->by.dialog))
        if (o.dialog != &d) out.push_back(o);
      return out;
    }
  for (const Asking& a : asking_)
    if (a.opening.dialog == &d && a.opening.alive())
      for (const Opening& o : a.by)
        if (o.alive()) out.push_back(o);
  return out;
}

bool Application::asked(const Dialog& by, const Dialog& d) const {
  return std::ranges::any_of(askers(d), [&](const Opening& o) { return o.dialog == &by; });
}

bool Application::mayHandBack(const Dialog& from, const Dialog& to) const {
  return std::ranges::any_of(
      askers(from), [&](const Opening& o) { return o.dialog == &to || handsOver(*o.dialog, to); });
}

namespace {

// The caller on a road of askers, the nearest first: the first that is no chooser, while open.
Dialog* callerOn(const std::vector<Application::Opening>& road) {
  // Stops at the first dialog that is no chooser. If that one has been closed the answer is none,
  // not the next one further up the road.
  for (const Application::Opening& o : road)
    if (!o.dialog->chooser()) return o.alive() ? o.dialog : nullptr;
  return nullptr;
}

}  // namespace

std::vector<Application::Opening> Application::roadOf(Dialog& by) const {
  std::vector<Opening> road{{&by, by.loads()}};
  const std::vector<Opening> before = askers(by);
  road.insert(road.end(), before.begin(), before.end());
  return road;
}

// Looks first at a show or load in progress, then at the recorded road, and last at hand-overs,
// where the latest live one wins. A giver that was itself opened from this dialog is passed over,
// as it is no caller.
Dialog* Application::callerOf(const Dialog& d) const {
  for (auto s = requests_.rbegin(); s != requests_.rend(); ++s)
    if (s->dialog == &d) return callerOn(roadOf(*s->by.dialog));
  for (const Asking& a : asking_)
    if (a.opening.dialog == &d && a.opening.alive() && !a.by.empty()) return callerOn(a.by);
  Dialog* filler = nullptr;
  for (const HandOver& h : handOvers_)
    if (h.to == &d && h.alive() && !asked(d, *h.from)) filler = h.from;
  return filler;
}

// Returns true only when it has added a request, and only then must endShow follow; an unmatched
// endShow would remove another dialog's request.
bool Application::beginShow(Dialog& d) {
  if (running_.empty()) return false;
  Dialog& by = *running_.back();
  if (&by == &d || asked(d, by)) return false;
  // Filled out of sight by another caller, or loaded for none, it is taken over too: its load
  // read no set-up of this one.
  if (d.shared() && d.isLoaded() && callerOf(d) != callerOn(roadOf(by))) {
    Dialog* was = takingOver_;
    // Marks the dialog before it is unloaded, so that reopening is true in its closing handlers
    // and handBack refuses: the old caller gets no design just because another one takes the
    // dialog over.
    takingOver_ = &d;
    struct Back {
      Dialog*& taking;
      Dialog* was;
      ~Back() { taking = was; }
    } back{takingOver_, was};
    d.unload();
  }
  requests_.push_back({&d, {&by, by.loads()}});
  return true;
}

bool Application::reopening() const {
  return takingOver_ && !running_.empty() && running_.back() == takingOver_;
}

void Application::endShow() { requests_.pop_back(); }

// Keeps one step per pair of opener and opened; step 0 clears it, and stepFor answers 0 where none
// is kept.
void Application::openFor(Dialog& opener, Dialog& opened, int step) {
  std::erase_if(steps_, [&](const Step& s) {
    return (s.opener.dialog == &opener && s.opened.dialog == &opened) || !s.opener.alive() ||
           !s.opened.alive();
  });
  if (step != 0) steps_.push_back({{&opener, opener.loads()}, {&opened, opened.loads()}, step});
}

int Application::stepFor(const Dialog& opener, const Dialog& opened) const {
  for (const Step& s : steps_)
    if (s.opener.dialog == &opener && s.opened.dialog == &opened && s.opener.alive() &&
        s.opened.alive())
      return s.step;
  return 0;
}

// Returns true only when the design went back. A step other than 0 must match the one the opener
// set, and a failed or short verdict on the design refuses it.
bool Application::handBack(Dialog& from, Dialog& to, std::vector<Handed> values, int step) {
  if (reopening()) return false;
  if ((step != 0 && stepFor(to, from) != step) || failedFor(from, to, values) || foundShort(from))
    return false;
  // The design must be for the values this opening of `to` handed, as they stand in `from`.
  const HandOver* made = nullptr;
  // Points into handOvers_, so it is used up before the first write below, whose handlers may
  // change that list.
  for (const HandOver& h : handOvers_)
    if (h.from == &to && h.to == &from && h.alive()) made = &h;
  if (!made || typedOverFromThird(from, to)) return false;
  std::vector<Control*> madeFrom;
  {
    Dialog::Deciding receiver(from.deciding_);
    for (std::size_t k = 0; k < made->values.size(); ++k) {
      const bool worked = k < made->sources.size() && !made->sources[k].empty();
      Control* target = made->values[k].target;
      const bool typed = worked && target && valueOf(*target) != made->written[k];
      // The opener's value was changed here, so the design answers another question than the one
      // asked. A value worked from no control does not block, and a starting value may be typed
      // over but then drops out of the sources.
      if (typed && !made->values[k].starting) return false;
      // A starting value typed over is the user's: the design no longer follows its sources.
      if (worked && !typed)
        madeFrom.insert(madeFrom.end(), made->sources[k].begin(), made->sources[k].end());
    }
  }
  HandOver back{&from, from.loads(), &to, to.loads(),           std::move(values),
                {},    {},           {},  AtClose::EmptyResults};
  HandedBack follows;
  HandBack record{&from, from.loads(), &to, to.loads(), {}, {}};
  // What the fields held before the hand-back, not what a handler of `to` wrote into one on a
  // value handed earlier in it (a force worked out from a moment handed first).
  std::vector<std::string> held;
  {
    Dialog::Deciding receiver(to.deciding_);
    for (const Handed& v : back.values) held.push_back(v.target ? valueOf(*v.target) : "");
  }
  for (std::size_t k = 0; k < back.values.size(); ++k) {
    std::string text, written;
    const std::string& before = held[k];
    bool ownValue = false;
    {
      Dialog::Deciding source(from.deciding_);
      text = work(back, k, &ownValue);
    }
    if (Control* target = back.values[k].target) {
      writeInto(to, [&] { setValueOf(*target, text); });
      {
        Dialog::Deciding receiver(to.deciding_);
        written = valueOf(*target);
      }
      follows.results.push_back(target);
      follows.written.push_back(written);
      // A value worked from its own target has no earlier text to go back to. The other fields
      // keep what they held before the first write.
      follows.restore.push_back(ownValue ? std::nullopt : std::optional(before));
      record.targets.push_back(target);
      record.written.push_back(written);
    }
  }
  record.workedFrom = designedFrom(back);
  const std::vector<Control*> sectionToo = handedWithInputsOf(from, to, record.workedFrom);
  madeFrom.insert(madeFrom.end(), sectionToo.begin(), sectionToo.end());
  std::erase_if(handBacks_, [&](const HandBack& b) {
    return !b.alive() || (b.from == &from && b.fromLoads == record.fromLoads && b.to == &to &&
                          b.toLoads == record.toLoads && b.targets == record.targets);
  });
  handBacks_.push_back(std::move(record));
  // Keeps only fields of the receiver that this hand-back did not fill. With a result among its
  // own sources, writing the design would count as a change in what it was made from.
  std::erase_if(madeFrom, [&](Control* c) {
    return &c->dialog() != &to || std::ranges::find(follows.results, c) != follows.results.end();
  });
  follows.sources = std::move(madeFrom);
  if (observer_) observer_->handedBack(from, to, step, follows.results);
  if (!follows.results.empty() && !follows.sources.empty()) to.heldBack(std::move(follows));
  return true;
}

// Files a check's verdict against the design that handed it the judged field, the latest live one
// if there are several. Each verdict replaces the last from the same check; one that is not short
// only clears it.
void Application::judged(Dialog& check, Control& handed, bool isShort) {
  const HandOver* by = nullptr;
  for (const HandOver& h : handOvers_)
    if (h.to == &check && h.alive() &&
        std::ranges::any_of(h.values, [&](const Handed& v) { return v.target == &handed; }))
      by = &h;
  if (!by) return;
  Dialog& design = *by->from;
  std::erase_if(short_, [&](const Judgement& j) {
    return !j.design.alive() || (j.design.dialog == &design && j.check.dialog == &check);
  });
  if (!isShort) return;
  Judgement j{{&design, design.loads()}, {&check, check.loads()}, {}};
  Dialog::Deciding source(design.deciding_);
  for (const std::vector<Control*>& read : by->sources)
    for (Control* c : read) j.stood.emplace_back(c, valueOf(*c));
  short_.push_back(std::move(j));
}

bool Application::foundShort(const Dialog& d) const {
  // A short verdict holds while the sources still have the values they were judged with. If a
  // thickness of 2 was found short, typing 2.5 lifts the verdict and typing 2 again brings it
  // back.
  Dialog::Deciding source(d.deciding_);
  return std::ranges::any_of(short_, [&](const Judgement& j) {
    return j.design.dialog == &d && j.design.alive() &&
           std::ranges::all_of(j.stood,
                               [](const auto& s) { return valueOf(*s.first) == s.second; });
  });
}

bool Application::failedFor(Dialog& from, Dialog& to, const std::vector<Handed>& values) {
  // Only the verdict on what the design is worked from counts; flags go back regardless. A
  // design handed as texts worked out beforehand reads nothing here: every verdict counts.
  HandOver probe{&from, from.loads(), &to, to.loads(), values, {}, {}, {}, AtClose::Keep};
  std::vector<Control*> read;
  bool design = false;
  for (std::size_t k = 0; k < values.size(); ++k) {
    if (values[k].flag) continue;
    design = true;
    {
      Dialog::Deciding source(from.deciding_);
      work(probe, k);
    }
    read.insert(read.end(), probe.sources[k].begin(), probe.sources[k].end());
  }
  Dialog::Deciding deciding(from.deciding_);
  // With nothing but flags to hand back there is no design to fail, so the answer is false.
  return design && from.failing(read);
}

std::vector<Control*> Application::designedFrom(const HandOver& back) {
  std::vector<Control*> fields;
  for (std::size_t k = 0; k < back.values.size() && k < back.sources.size(); ++k)
    if (!back.values[k].flag)
      for (Control* c : back.sources[k])
        if (&c->dialog() == back.from && std::ranges::find(fields, c) == fields.end())
          fields.push_back(c);
  return fields;
}

bool Application::Write::holds() const { return valueOf(*field) == *written; }

// Lists what hand-overs and hand-backs wrote into fields. Each entry points at the stored text, so
// the list must not be used after either record changes.
std::vector<Application::Write> Application::liveWrites() const {
  std::vector<Write> writes;
  for (const HandOver& h : handOvers_)
    if (h.alive())
      for (std::size_t k = 0; k < h.values.size() && k < h.written.size(); ++k)
        if (h.values[k].target)
          writes.push_back(
              {h.from, h.fromLoads, h.values[k].target, &h.written[k], h.values[k].starting});
  for (const HandBack& b : handBacks_)
    if (b.alive())
      for (std::size_t k = 0; k < b.targets.size(); ++k)
        writes.push_back({b.from, b.fromLoads, b.targets[k], &b.written[k], false});
  return writes;
}

namespace {

bool isCalculationInput(const Dialog& d, const Control& c) {
  return std::ranges::any_of(d.calculations(),
                             [&](const Calculation& calc) { return d.isInputOf(c, calc); });
}

}  // namespace

// Finds fields of the receiver that a third dialog filled in the same opening in which it filled
// an input of this design. If one section dialog gave a depth to both, the design depends on the
// receiver's copy as well, though it never read it.
std::vector<Control*> Application::handedWithInputsOf(Dialog& from, Dialog& to,
                                                      const std::vector<Control*>& workedFrom) {
  const std::vector<Write> writes = liveWrites();
  Dialog::Deciding deciding(from.deciding_), receiver(to.deciding_);
  const auto input = [&](Control& c) {
    return std::ranges::find(workedFrom, &c) != workedFrom.end() || isCalculationInput(from, c);
  };
  std::vector<Control*> out;
  for (const Write& w : writes) {
    if (&w.field->dialog() != &from || w.by == &to || !w.holds() || !input(*w.field)) continue;
    for (const Write& v : writes)
      if (&v.field->dialog() == &to && v.by == w.by && v.loads == w.loads && v.holds())
        out.push_back(v.field);
  }
  return out;
}

// True when the user replaced an input that a third dialog had handed here and that third dialog
// also wrote into the receiver: the two would no longer speak of the same section, so handBack
// refuses.
bool Application::typedOverFromThird(Dialog& from, Dialog& to) {
  const std::vector<Write> writes = liveWrites();
  Dialog::Deciding deciding(from.deciding_), receiver(to.deciding_);
  for (const Write& w : writes) {
    if (&w.field->dialog() != &from || w.by == &to || w.by == &from || w.starting || w.holds() ||
        !isCalculationInput(from, *w.field))
      continue;
    // What another hand-over wrote there since is no typing.
    if (std::ranges::any_of(writes,
                            [&](const Write& v) { return v.field == w.field && v.holds(); }))
      continue;
    if (std::ranges::any_of(writes, [&](const Write& v) {
          return &v.field->dialog() == &to && v.by == w.by && v.loads == w.loads;
        }))
      return true;
  }
  return false;
}

bool Application::handedEmpty(Dialog& d, const Calculation& calc) {
  for (const HandOver& h : handOvers_) {
    if (h.to != &d || !h.alive()) continue;
    for (std::size_t k = 0; k < h.values.size(); ++k) {
      Control* target = h.values[k].target;
      if (!target || k >= h.emptied.size() || !h.emptied[k] || !d.isInputOf(*target, calc))
        continue;
      Dialog::Deciding receiver(d.deciding_);
      // Once the user fills the blank field, the empty hand-over no longer counts.
      if (blank(*target)) return true;
    }
  }
  return false;
}

void Application::handOverSourceChanged(Dialog& d) {
  // A receiver that hands on in turn is followed too; a dialog already handing over is not
  // entered again, so a ring of hand-overs ends.
  if (handOvers_.empty() || std::ranges::find(handingFrom_, &d) != handingFrom_.end()) return;
  handingFrom_.push_back(&d);
  struct Done {
    std::vector<Dialog*>& from;
    ~Done() { from.pop_back(); }
  } done{handingFrom_};
  // Goes by index and fetches the record anew for each value, because the writes run handlers that
  // may add or remove hand-overs and so move the vector.
  for (std::size_t i = 0; i < handOvers_.size(); ++i) {
    if (handOvers_[i].from != &d || !handOvers_[i].alive()) continue;
    for (std::size_t k = 0; k < handOvers_[i].values.size(); ++k) {
      HandOver& h = handOvers_[i];
      Control* target = h.values[k].target;
      std::string text, shown;
      {
        // The runtime reads these to decide what to write: no reads of a handler.
        Dialog::Deciding source(d.deciding_), receiver(h.to->deciding_);
        text = work(h, k);
        if (target) shown = valueOf(*target);
      }
      // Say 20 was written and the source now gives 25. A field still showing 20 is overwritten,
      // one showing 22 was typed over and stays, and one already at 25 goes on so that the record
      // is brought up to 25.
      if (text == h.written[k]) continue;
      // Already there (written by the receiver's own handlers), or typed over: left alone.
      if (target && shown != h.written[k] && shown != text) continue;
      // Set before the write, since h may dangle afterwards and a handler that comes back here
      // should find the value up to date.
      h.written[k] = text;
      Dialog& to = *h.to;
      // A value without a field has nowhere to be written; its change means the receiver's results
      // are out of date, so they are emptied.
      if (target)
        writeInto(to, [&] { setValueOf(*target, text); });
      else
        writeInto(to, [&] { to.emptyAllResults(); });
    }
  }
}

void Application::handOverSourceClosed(Dialog& d) {
  // Copies, with the records erased before anything is done: unloading a receiver may come back
  // into this method, which must not meet the same hand-overs again. The source's own state is not
  // tested, as it is the one closing.
  std::vector<HandOver> closed;
  for (HandOver& h : handOvers_)
    if (h.from == &d && h.to->isLoaded() && h.to->loads() == h.toLoads) closed.push_back(h);
  std::erase_if(handOvers_, [&](const HandOver& h) { return h.from == &d || h.to == &d; });
  for (const HandOver& h : closed) {
    if (h.atClose == AtClose::Close)
      h.to->unload();
    else if (h.atClose == AtClose::EmptyResults)
      writeInto(*h.to, [&] { h.to->emptyAllResults(); });
  }
}

}  // namespace model
