// Checks that run over every calculation every dialog declares: its results belong to the
// inputs on screen, it reads the inputs it declares and no other field, no button hands its
// results on while they are empty, and an input that must be positive refuses zero and negative
// values.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>

#include "app/program.h"
#include "model/controls.h"
#include "model/numbers.h"
#include "model/platform.h"
#include "model/user.h"
#include "samples.h"

namespace {

using model::Control;
using model::Kind;

std::string dbDir() { return std::filesystem::path(DRENMAK_SECTION_DB).parent_path().string(); }

using soundness::field;

// What a result shows beyond its design, or empty when it is back at its design.
std::string shown(Control& c) {
  const model::Props& d = c.design();
  std::string what;
  switch (c.kind()) {
    case Kind::TextBox:
      if (auto t = static_cast<model::TextBox&>(c).text(); t != d.text) what = "\"" + t + "\"";
      break;
    case Kind::Label:
      if (auto t = static_cast<model::Label&>(c).caption(); t != d.caption) what = "\"" + t + "\"";
      break;
    case Kind::ComboBox:
      if (auto t = static_cast<model::ComboBox&>(c).text(); t != d.text) what = "\"" + t + "\"";
      break;
    case Kind::PictureBox:
      if (!static_cast<model::PictureBox&>(c).drawing().ops.empty()) what = "a drawing";
      break;
    case Kind::Grid: {
      auto& g = static_cast<model::Grid&>(c);
      for (int r = g.fixedRows(); r < g.rows() && what.empty(); ++r)
        for (int k = g.fixedCols(); k < g.cols() && what.empty(); ++k)
          if (!g.textMatrix(r, k).empty()) what = "cell \"" + g.textMatrix(r, k) + "\"";
      break;
    }
    default:
      break;
  }
  if (what.empty() && c.backColor() != d.back) what = "its verdict background";
  if (what.empty() && c.foreColor() != d.fore) what = "its verdict colour";
  return what;
}

std::string shownState(Control& c) {
  if (c.enabled() != c.design().enabled) return "enabled as after a calculation";
  if (c.visible() != c.design().visible) return "shown as after a calculation";
  return {};
}

// Hears what the handlers read and write while it listens.
struct Listener : model::Observer {
  bool on = false;
  std::set<Control*> reads;
  std::set<Control*> writes;
  // Writes of handlers into other dialogs outside the runtime's hand-overs.
  std::vector<std::string> strays;
  // A field read back after the handlers wrote it is no input.
  void controlRead(Control& c) override {
    if (on && !writes.count(&c)) reads.insert(&c);
  }
  // Values written, not captions; what a load handler writes is the opening state of its
  // dialog.
  void controlChanged(Control& c, model::Prop p) override {
    using model::Prop;
    if (on && !c.dialog().loading() &&
        (p == Prop::Text || p == Prop::Value || p == Prop::ListIndex))
      writes.insert(&c);
  }
  void strayWrite(Control& c, model::Dialog& writer) override {
    strays.push_back(writer.name() + " writes into " + c.dialog().name() + " " + c.displayName());
  }
  // What was handed back, as "from > to, step S: fields".
  std::vector<std::string> backs;
  void handedBack(model::Dialog& from, model::Dialog& to, int step,
                  const std::vector<Control*>& fields) override {
    std::string text = from.name() + " > " + to.name() + ", step " + std::to_string(step) + ":";
    for (Control* c : fields) text += " " + c->displayName();
    backs.push_back(text);
  }
};

struct Session {
  model::HeadlessPlatform platform;
  drenmak::Program program{platform, dbDir()};
  Listener listener;
  model::Dialog* dialog = nullptr;
  const model::Calculation* calc = nullptr;

  Session() { program.setObserver(&listener); }
  ~Session() { program.setObserver(nullptr); }

  // Runs `action` while listening, from nothing heard.
  template <class F>
  void listen(F action) {
    listener.reads.clear();
    listener.writes.clear();
    listener.on = true;
    action();
    listener.on = false;
  }

  // Opens the dialog, types the sample and presses the button; an empty text when it shows a
  // result, else why not.
  std::string compute(const std::string& dialogName, size_t index, const soundness::Sample* s) {
    dialog = program.find(dialogName);
    if (auto why = soundness::openSample(program, *dialog, s); !why.empty()) return why;
    if (!dialog->isLoaded()) return "the dialog closed before its calculation";
    calc = &dialog->calculations()[index];
    model::user::Refusal r;
    listen([&] { r = model::user::click(*calc->button); });
    if (r) return "its button: " + *r;
    for (Control* c : calc->results)
      if (!shown(*c).empty()) return {};
    return "no result shows after the button with " +
           std::string(s ? "its sample" : "the opening inputs (add a sample)");
  }
};

// A change a user can make to the input; false when the user cannot change it.
bool change(Control& c) {
  if (!c.reachable()) return false;
  switch (c.kind()) {
    case Kind::TextBox: {
      auto& t = static_cast<model::TextBox&>(c);
      if (t.locked()) return false;
      const double x = t.number();
      std::string next = x >= 1 ? model::str(x + 1) : "1";
      if (next == t.text()) next = "2";
      return !model::user::type(c, next);
    }
    case Kind::ComboBox:
    case Kind::ListBox: {
      auto& l = static_cast<model::ListControl&>(c);
      if (l.listCount() > 1) return !model::user::select(c, (l.listIndex() + 1) % l.listCount());
      if (c.kind() == Kind::ComboBox && static_cast<model::ComboBox&>(c).editable())
        return !model::user::type(c, model::str(static_cast<model::ComboBox&>(c).number() + 1));
      return false;
    }
    case Kind::CheckBox:
      return !model::user::click(c);
    case Kind::OptionButton:
      if (static_cast<model::OptionButton&>(c).value()) return false;
      return !model::user::click(c);
    default:
      return false;
  }
}

const soundness::Sample* sampleFor(const std::string& dialog, const std::string& button) {
  for (const auto& s : soundness::samples())
    if (s.dialog == dialog && s.button == button) return &s;
  return nullptr;
}

struct Target {
  std::string dialog;
  size_t index;
  std::string button;
};

std::vector<Target> targets() {
  model::HeadlessPlatform platform;
  drenmak::Program program{platform, dbDir()};
  std::vector<Target> out;
  for (model::Dialog* d : program.dialogs())
    for (size_t i = 0; i < d->calculations().size(); ++i)
      out.push_back({d->name(), i, d->calculations()[i].button->displayName()});
  return out;
}

std::vector<std::string> names(const std::vector<Control*>& v) {
  std::vector<std::string> out;
  for (Control* c : v) out.push_back(c->displayName());
  return out;
}

const soundness::Aside* asideFor(const Target& t, const std::string& field) {
  for (const auto& a : soundness::asides())
    if (a.dialog == t.dialog && a.button == t.button &&
        std::find(a.fields.begin(), a.fields.end(), field) != a.fields.end())
      return &a;
  return nullptr;
}

bool contains(const std::vector<Control*>& v, const Control* c) {
  return std::find(v.begin(), v.end(), c) != v.end();
}

// What a calculation read of its own dialog that it does not declare: a result of another of
// the dialog's calculations, a field it names as not read, or any other field that empties
// nothing.
std::string undeclared(const Session& s, Control& c) {
  const model::Dialog& d = *s.dialog;
  const model::Calculation& calc = *s.calc;
  if (&c.dialog() != &d || &c == calc.button) return {};
  // The calculations of one button are read as one press.
  for (const model::Calculation& same : d.calculations())
    if (same.button == calc.button && (contains(same.results, &c) || d.isInputOf(c, same)))
      return {};
  if (contains(calc.unread, &c)) return "which it declares as not read";
  for (const model::Calculation& other : d.calculations())
    if (contains(other.results, &c))
      return "a result of " + other.button->displayName() + " that it does not declare as an input";
  return "which it does not declare as an input";
}

TEST(EveryCalculation, ResultsAreEmptiedWhenAnInputChanges) {
  for (const Target& t : targets()) {
    SCOPED_TRACE(t.dialog + " " + t.button);
    const soundness::Sample* s = sampleFor(t.dialog, t.button);
    std::vector<std::string> inputs;
    // Every field of the dialog the calculation read in any of the runs below, and what it
    // read without declaring it.
    std::set<std::string> read;
    // Reading one option of a group reads which of them is chosen.
    std::set<std::string> groupRead;
    std::map<std::string, std::string> stray;
    const auto heard = [&](const Session& run) {
      for (Control* c : run.listener.reads) {
        if (&c->dialog() != run.dialog) continue;
        read.insert(c->displayName());
        if (c->kind() == Kind::OptionButton)
          for (Control* o : run.dialog->controls())
            if (o->kind() == Kind::OptionButton && o->container() == c->container())
              groupRead.insert(o->displayName());
        if (auto why = undeclared(run, *c); !why.empty()) stray.emplace(c->displayName(), why);
      }
    };
    {
      Session probe;
      if (auto why = probe.compute(t.dialog, t.index, s); !why.empty()) {
        ADD_FAILURE() << why;
        continue;
      }
      heard(probe);
      for (Control* c : probe.dialog->controls())
        if (probe.dialog->isInputOf(*c, *probe.calc)) inputs.push_back(c->displayName());
    }
    for (const std::string& input : inputs) {
      Session run;
      if (auto why = run.compute(t.dialog, t.index, s); !why.empty()) {
        ADD_FAILURE() << why;
        continue;
      }
      Control* c = field(*run.dialog, input);
      if (!change(*c) || !run.dialog->isLoaded()) continue;
      for (Control* r : run.calc->results)
        if (auto what = shown(*r); !what.empty())
          ADD_FAILURE() << "after " << input << " changed, " << r->displayName() << " still shows "
                        << what;
      for (Control* r : run.calc->states)
        if (auto what = shownState(*r); !what.empty())
          ADD_FAILURE() << "after " << input << " changed, " << r->displayName() << " is still "
                        << what;
      // Calculated again with the changed input: another road through the calculation.
      if (run.dialog->isShown() && !run.program.modal()) {
        run.listen([&] { model::user::click(*run.calc->button); });
        heard(run);
      }
    }
    for (const auto& [name, why] : stray)
      if (!asideFor(t, name)) ADD_FAILURE() << "it reads " << name << ", " << why;
    for (const std::string& input : inputs)
      if (!read.count(input) && !groupRead.count(input) && !asideFor(t, input))
        ADD_FAILURE() << "it declares " << input << " as an input but never reads it";
  }
}

// The road that empties the calculation's results: it is computed, then the first of its
// inputs that a user can change is changed.
struct Emptied {
  Session run;
  std::string why;  // empty: the results are emptied
  std::set<Control*> results;
  std::set<model::Dialog*> onScreen;
  Emptied(const Target& t, const soundness::Sample* s, const std::string& input) {
    why = run.compute(t.dialog, t.index, s);
    if (!why.empty()) return;
    Control* c = field(*run.dialog, input);
    if (!c || !change(*c) || !run.dialog->isShown()) {
      why = "no change of " + input;
      return;
    }
    for (Control* r : run.calc->results)
      if (shown(*r).empty()) results.insert(r);
    for (model::Dialog* d : run.program.dialogs())
      if (d->isShown()) onScreen.insert(d);
    run.platform.messages.clear();
  }
  // The emptied results that the last thing heard read.
  std::vector<std::string> readResults() const {
    std::vector<std::string> out;
    for (Control* c : run.listener.reads)
      if (results.count(c)) out.push_back(c->displayName());
    return out;
  }
  // Dialogs on the screen now that were not before.
  std::vector<model::Dialog*> opened() const {
    std::vector<model::Dialog*> out;
    for (model::Dialog* d : run.program.dialogs())
      if (d->isShown() && !onScreen.count(d)) out.push_back(d);
    return out;
  }
  // A press that read emptied results hands them on when it writes a value into another
  // dialog (a force of 0 is a value); a refusal writes nothing.
  std::string handsOn() {
    const auto read = readResults();
    if (read.empty()) return {};
    for (Control* w : run.listener.writes) {
      if (&w->dialog() == run.dialog || !w->dialog().isLoaded()) continue;
      if (auto what = shown(*w); !what.empty()) {
        std::string names;
        for (const auto& n : read) names += (names.empty() ? "" : ", ") + n;
        return "reads the emptied " + names + " and writes " + what + " into " +
               w->dialog().name() + " " + w->displayName();
      }
    }
    return {};
  }
};

std::vector<std::string> buttonsOf(model::Dialog& d, const Control* except) {
  std::vector<std::string> out;
  for (Control* c : d.controls())
    if (c->kind() == Kind::CommandButton && c != except && c->reachable())
      out.push_back(c->displayName());
  return out;
}

// After a change of input has emptied a calculation's results, no button of the dialog that
// a user can press hands them on: it is disabled with them or refuses. A button that opens
// another dialog (a chooser) is followed one step, through each button there, and closing the
// dialog hands nothing on either.
TEST(EveryCalculation, NoButtonHandsOnEmptiedResults) {
  for (const Target& t : targets()) {
    SCOPED_TRACE(t.dialog + " " + t.button);
    const soundness::Sample* s = sampleFor(t.dialog, t.button);
    std::string input;
    std::vector<std::string> buttons;
    {
      Session probe;
      if (!probe.compute(t.dialog, t.index, s).empty()) continue;  // reported above
      for (Control* c : probe.dialog->controls())
        if (probe.dialog->isInputOf(*c, *probe.calc)) {
          Emptied e(t, s, c->displayName());
          if (!e.why.empty()) continue;
          input = c->displayName();
          buttons = buttonsOf(*e.run.dialog, e.run.calc->button);
          break;
        }
    }
    if (input.empty()) continue;
    SCOPED_TRACE("after " + input + " changed");
    for (const std::string& button : buttons) {
      if (asideFor(t, button)) continue;
      std::vector<std::pair<std::string, std::string>> next;  // dialog, button
      {
        Emptied e(t, s, input);
        if (!e.why.empty()) continue;
        e.run.listen([&] { model::user::click(*field(*e.run.dialog, button)); });
        if (auto why = e.handsOn(); !why.empty()) {
          ADD_FAILURE() << button << " " << why;
          continue;
        }
        if (!e.readResults().empty() || e.run.program.ended()) continue;
        for (model::Dialog* d : e.opened())
          for (const std::string& b : buttonsOf(*d, nullptr)) next.emplace_back(d->name(), b);
      }
      for (const auto& [dialog, second] : next) {
        Emptied e(t, s, input);
        if (!e.why.empty()) continue;
        model::user::click(*field(*e.run.dialog, button));
        model::Dialog* d = e.run.program.find(dialog);
        Control* c = field(*d, second);
        if (e.run.program.ended() || !d->isShown() || !c->reachable()) continue;
        e.run.platform.messages.clear();
        e.run.listen([&] { model::user::click(*c); });
        if (auto why = e.handsOn(); !why.empty())
          ADD_FAILURE() << button << ", then " << dialog << " " << second << ", " << why;
      }
    }
    // Closing: what it reads of the emptied results it writes into no open dialog.
    Emptied e(t, s, input);
    if (!e.why.empty()) continue;
    e.run.listen([&] { model::user::close(*e.run.dialog); });
    if (e.run.program.ended()) continue;
    if (auto why = e.handsOn(); !why.empty()) ADD_FAILURE() << "closing " << why;
  }
}

TEST(EveryCalculation, ZeroAndNegativeDimensionsAreRefused) {
  for (const Target& t : targets()) {
    SCOPED_TRACE(t.dialog + " " + t.button);
    const soundness::Sample* s = sampleFor(t.dialog, t.button);
    std::vector<std::string> positive;
    {
      Session probe;
      if (!probe.compute(t.dialog, t.index, s).empty()) continue;  // reported by the check above
      positive = names(probe.calc->positive);
    }
    for (const std::string& input : positive) {
      for (const std::string typed : {"0", "-1"}) {
        SCOPED_TRACE(input + " = " + typed);
        Session run;
        if (auto why = run.compute(t.dialog, t.index, s); !why.empty()) {
          ADD_FAILURE() << why;
          continue;
        }
        Control* c = field(*run.dialog, input);
        if (auto refused = soundness::enter(run.program, *c, typed)) {
          ADD_FAILURE() << "cannot type into " << input << ": " << *refused;
          continue;
        }
        run.platform.messages.clear();
        if (!run.dialog->isLoaded() || !run.calc->button->reachable()) continue;
        if (auto refused = model::user::click(*run.calc->button)) {
          ADD_FAILURE() << "its button: " << *refused;
          continue;
        }
        EXPECT_FALSE(run.platform.messages.empty()) << "no message says what is wrong";
        for (Control* r : run.calc->results)
          if (auto what = shown(*r); !what.empty())
            ADD_FAILURE() << r->displayName() << " shows " << what;
      }
    }
  }
}

// ---- hand-overs between dialogs

// A road through the program: a calculation computed from its sample, then buttons pressed (or
// a dialog closed, "close"), each in its dialog.
struct Road {
  Target target;
  std::vector<std::pair<std::string, std::string>> steps;  // dialog, button or "close"
  std::string describe() const {
    std::string out = target.dialog + " " + target.button;
    for (const auto& [d, b] : steps) out += ", " + d + " " + b;
    return out;
  }
};

// Replays a road in a fresh run; false when a step could not be taken. `watch`, when given,
// runs before (true) and after (false) each step.
bool replay(Session& s, const Road& r, const std::function<void(bool)>& watch = {}) {
  if (!s.compute(r.target.dialog, r.target.index, sampleFor(r.target.dialog, r.target.button))
           .empty())
    return false;
  for (const auto& [dialog, button] : r.steps) {
    model::Dialog* d = s.program.find(dialog);
    if (!d || !d->isShown() || s.program.ended()) return false;
    if (button == "close") {
      if (watch) watch(true);
      if (model::user::close(*d)) return false;
      if (watch) watch(false);
      continue;
    }
    Control* c = field(*d, button);
    if (!c || !c->reachable()) return false;
    if (watch) watch(true);
    if (model::user::click(*c)) return false;
    if (watch) watch(false);
  }
  return !s.program.ended();
}

std::vector<std::string> reachableButtons(model::Dialog& d) {
  std::vector<std::string> out;
  for (Control* c : d.controls())
    if (c->kind() == Kind::CommandButton && c->reachable()) out.push_back(c->displayName());
  return out;
}

// Every road of up to two steps from each calculation's computed state, and up to two more in
// a dialog the first step opened: what the hand-over checks below explore.
std::vector<Road> roads() {
  std::vector<Road> out;
  for (const Target& t : targets()) {
    Road base{t, {}};
    std::vector<std::string> first;
    {
      Session s;
      if (!replay(s, base)) continue;
      first = reachableButtons(*s.dialog);
      first.push_back("close");
    }
    for (const std::string& b : first) {
      Road one{t, {{t.dialog, b}}};
      std::vector<std::pair<std::string, std::string>> second;
      {
        Session s;
        std::set<model::Dialog*> before;
        if (!s.compute(t.dialog, t.index, sampleFor(t.dialog, t.button)).empty()) continue;
        for (model::Dialog* d : s.program.dialogs())
          if (d->isShown()) before.insert(d);
        if (!replay(s, one)) continue;
        out.push_back(one);
        if (b == "close") continue;
        for (model::Dialog* d : s.program.dialogs())
          if (d->isShown() && !before.count(d) && !s.program.modal()) {
            for (const std::string& c : reachableButtons(*d)) second.emplace_back(d->name(), c);
            second.emplace_back(d->name(), "close");
          }
      }
      for (const auto& step : second) {
        Road two = one;
        two.steps.push_back(step);
        out.push_back(two);
        // A calculation there, then what hands it on.
        if (step.second == "close") continue;
        Session s;
        if (!replay(s, two)) continue;
        model::Dialog* d = s.program.find(step.first);
        if (!d->isShown()) continue;
        for (const std::string& c : reachableButtons(*d)) {
          Road three = two;
          three.steps.emplace_back(step.first, c);
          out.push_back(three);
        }
        Road closed = two;
        closed.steps.emplace_back(step.first, "close");
        out.push_back(closed);
      }
    }
  }
  return out;
}

const std::vector<Road>& allRoads() {
  static const std::vector<Road> all = roads();
  return all;
}

// No handler writes a value into another dialog but through a hand-over of the runtime.
TEST(EveryHandOver, NoDialogWritesIntoAnotherOutsideAHandOver) {
  std::set<std::string> reported;
  for (const Road& r : allRoads()) {
    Session s;
    s.listener.on = false;
    replay(s, r);
    for (const std::string& w : s.listener.strays)
      if (reported.insert(w).second) ADD_FAILURE() << w << " (" << r.describe() << ")";
  }
}

// What a hand-over writes follows its source: an emptied source arrives empty and the receiver
// hands nothing back for it; each value is worked out from the dialog that hands it over.
TEST(EveryHandOver, AnEmptiedSourceArrivesEmptyAndNothingIsHandedBackForIt) {
  std::set<std::string> seen;
  for (const Road& r : allRoads()) {
    std::vector<std::tuple<std::string, std::string, std::string>> checks;  // from, source, target
    {
      Session s;
      if (!replay(s, r)) continue;
      for (const model::Application::HandOver* h : s.program.handOvers())
        for (std::size_t k = 0; k < h->values.size(); ++k) {
          const auto& v = h->values[k];
          const std::string key = h->from->name() + ">" + h->to->name() + " " +
                                  (v.target ? v.target->displayName() : "#" + std::to_string(k));
          if (!seen.insert(key).second || k >= h->sources.size()) continue;
          for (Control* c : h->sources[k]) {
            if (&c->dialog() != h->from && &c->dialog() != h->to)
              ADD_FAILURE() << key << " is worked out from " << c->dialog().name() << " "
                            << c->displayName() << ", which does not hand it over (" << r.describe()
                            << ")";
            if (&c->dialog() != h->from || c->kind() != Kind::TextBox || !v.target ||
                std::find(v.optional.begin(), v.optional.end(), c) != v.optional.end())
              continue;
            checks.emplace_back(h->from->name(), c->displayName(), v.target->displayName());
          }
        }
    }
    for (const auto& [from, source, target] : checks) {
      SCOPED_TRACE(r.describe() + ": " + from + " " + source + " emptied");
      Session s;
      if (!replay(s, r)) continue;
      model::Dialog* d = s.program.find(from);
      Control* c = field(*d, source);
      if (!c->reachable() || static_cast<model::TextBox*>(c)->locked()) continue;
      const model::Application::HandOver* h = nullptr;
      for (const auto* x : s.program.handOvers())
        if (x->from == d) h = x;
      if (!h) continue;
      model::Dialog* to = h->to;
      if (model::user::type(*c, "")) continue;
      if (!to->isLoaded() || to->loads() != h->toLoads) continue;
      Control* t = field(*to, target);
      if (const std::string text = model::valueOf(*t);
          !text.empty() && (t->kind() == Kind::TextBox || t->kind() == Kind::ComboBox))
        ADD_FAILURE() << to->name() << " " << target << " shows \"" << text << "\"";
      // Nothing of the receiver, pressed now, hands a value back into the emptied source.
      for (const std::string& b : reachableButtons(*to)) {
        Session again;
        if (!replay(again, r)) continue;
        model::Dialog* d2 = again.program.find(from);
        model::Dialog* to2 = again.program.find(to->name());
        if (model::user::type(*field(*d2, source), "") || !to2->isShown()) continue;
        Control* button = field(*to2, b);
        if (!button->reachable()) continue;
        again.listen([&] { model::user::click(*button); });
        // A design handed back, as the receiver declares or the runtime ties it; a flag or a
        // preset is none.
        const auto handedBack = [&](Control* w) {
          for (const auto* list : {&d2->heldBacks(), &d2->handedBacks()})
            for (const model::HandedBack& back : *list)
              if (contains(back.results, w)) return true;
          return false;
        };
        for (Control* w : again.listener.writes)
          if (&w->dialog() == d2 && d2->isLoaded() && handedBack(w))
            if (auto what = shown(*w); !what.empty())
              ADD_FAILURE() << to->name() << " " << b << " hands " << what << " back into " << from
                            << " " << w->displayName();
      }
    }
  }
}

bool isText(const Control& c) { return c.kind() == Kind::TextBox || c.kind() == Kind::ComboBox; }

// Follows a road step by step: what each held-back text held before its hand-back, and which
// openings handed a dialog inputs of its calculations (writer, its load, dialog, its load).
struct Watch {
  model::Application& program;
  std::map<Control*, std::string> held;
  std::map<Control*, std::string> before;
  std::set<Control*> heldBack;  // texts held back when the step began
  std::set<std::tuple<const model::Dialog*, long, const model::Dialog*, long>> fed;

  static bool inputOf(model::Dialog& d, Control& c) {
    for (const model::Calculation& calc : d.calculations())
      if (d.isInputOf(c, calc)) return true;
    return false;
  }
  // Every write of a hand-over or hand-back alive now, as (writer, load, field, text written).
  std::vector<std::tuple<const model::Dialog*, long, Control*, std::string>> writes() const {
    std::vector<std::tuple<const model::Dialog*, long, Control*, std::string>> out;
    for (const auto* h : program.handOvers())
      for (std::size_t k = 0; k < h->values.size() && k < h->written.size(); ++k)
        if (h->values[k].target)
          out.emplace_back(h->from, h->fromLoads, h->values[k].target, h->written[k]);
    for (const auto* b : program.handBacks())
      for (std::size_t k = 0; k < b->targets.size(); ++k)
        out.emplace_back(b->from, b->fromLoads, b->targets[k], b->written[k]);
    return out;
  }
  void noteFed() {
    for (const auto& [by, loads, c, text] : writes())
      if (model::valueOf(*c) == text && inputOf(c->dialog(), *c))
        fed.emplace(by, loads, &c->dialog(), c->dialog().loads());
  }
  std::set<Control*> heldBackNow() const {
    std::set<Control*> now;
    for (model::Dialog* d : program.dialogs())
      if (d->isLoaded())
        for (const model::HandedBack& h : d->heldBacks())
          for (Control* x : h.results)
            if (isText(*x)) now.insert(x);
    return now;
  }
  // A text handed back again keeps what it held before the first hand-back.
  void step(bool starting) {
    noteFed();
    if (starting) {
      held.clear();
      for (model::Dialog* d : program.dialogs())
        if (d->isLoaded())
          for (Control* c : d->controls())
            if (isText(*c)) held[c] = model::valueOf(*c);
      heldBack = heldBackNow();
      return;
    }
    const std::set<Control*> now = heldBackNow();
    for (Control* x : now)
      if (!heldBack.count(x) && held.count(x)) before[x] = held[x];
    std::erase_if(before, [&](const auto& b) { return !now.count(b.first); });
  }
  // The fields of `d` a design handed back into `result` must follow besides its own sources:
  // those an opening handed in that also handed the designing dialog inputs of its calculations.
  std::vector<Control*> sectionOf(model::Dialog& d, Control* result) const {
    const model::Application::HandBack* made = nullptr;
    for (const auto* b : program.handBacks())
      if (b->to == &d && contains(b->targets, result)) made = b;
    std::vector<Control*> out;
    if (!made) return out;
    for (const auto& [by, loads, c, text] : writes())
      if (&c->dialog() == &d && by != made->from && model::valueOf(*c) == text &&
          fed.count({by, loads, made->from, made->fromLoads}))
        out.push_back(c);
    return out;
  }
};

// What is handed back goes when an input of the receiver it was made for changes, the section a
// third dialog handed both included; each text gets back what it held before the hand-back, or
// empties when the value was worked from it.
TEST(EveryHandOver, WhatIsHandedBackGoesWithTheInputsItWasMadeFor) {
  std::set<std::string> seen;
  for (const Road& r : allRoads()) {
    std::vector<std::pair<std::string, std::string>> checks;  // dialog, source
    std::map<std::string, std::string> before;                // "dialog field": what it held
    {
      Session s;
      Watch watch{s.program};
      if (!replay(s, r, [&](bool starting) { watch.step(starting); })) continue;
      for (const auto& [c, text] : watch.before)
        before[c->dialog().name() + " " + c->displayName()] = text;
      for (model::Dialog* d : s.program.dialogs()) {
        if (!d->isLoaded()) continue;
        for (const model::HandedBack& h : d->heldBacks()) {
          for (Control* x : h.results)
            for (Control* c : watch.sectionOf(*d, x))
              if (!contains(h.sources, c))
                ADD_FAILURE() << d->name() << " " << x->displayName() << " does not follow "
                              << c->displayName() << ", handed with the inputs it was made for ("
                              << r.describe() << ")";
          for (std::size_t i = 0; i < h.results.size() && i < h.restore.size(); ++i)
            if (auto b = watch.before.find(h.results[i]);
                b != watch.before.end() && h.restore[i] && *h.restore[i] != b->second)
              ADD_FAILURE() << d->name() << " " << h.results[i]->displayName()
                            << " would get back \"" << *h.restore[i] << "\", not \"" << b->second
                            << "\" (" << r.describe() << ")";
          for (Control* c : h.sources)
            if (seen.insert(d->name() + " " + c->displayName()).second)
              checks.emplace_back(d->name(), c->displayName());
        }
      }
    }
    for (const auto& [dialog, source] : checks) {
      SCOPED_TRACE(r.describe() + ": " + dialog + " " + source + " changed");
      Session s;
      if (!replay(s, r)) continue;
      model::Dialog* d = s.program.find(dialog);
      std::vector<std::pair<Control*, std::optional<std::string>>> results;
      for (const model::HandedBack& h : d->heldBacks())
        for (Control* c : h.sources)
          if (c->displayName() == source)
            for (std::size_t i = 0; i < h.results.size(); ++i)
              if (Control* x = h.results[i]; !shown(*x).empty())
                results.emplace_back(
                    x, i < h.restore.size() && isText(*x) ? h.restore[i] : std::nullopt);
      Control* c = field(*d, source);
      if (results.empty() || !change(*c) || !d->isLoaded()) continue;
      for (const auto& [x, restore] : results) {
        if (!restore) {
          if (auto what = shown(*x); !what.empty())
            ADD_FAILURE() << x->displayName() << " still shows " << what;
          continue;
        }
        const auto b = before.find(dialog + " " + x->displayName());
        const std::string held = b != before.end() ? b->second : *restore;
        if (model::valueOf(*x) != held)
          ADD_FAILURE() << x->displayName() << " shows \"" << model::valueOf(*x)
                        << "\", not what it held before, \"" << held << "\"";
      }
    }
  }
}

// Buttons of a dialog that run none of its calculations: a calculation paints its own verdict.
std::vector<std::string> handingButtons(model::Dialog& d) {
  std::vector<std::string> out;
  for (const std::string& b : reachableButtons(d))
    if (std::ranges::none_of(d.calculations(), [&](const model::Calculation& c) {
          return c.button->displayName() == b;
        }))
      out.push_back(b);
  out.push_back("close");
  return out;
}

bool press(model::Dialog& d, const std::string& button) {
  if (button == "close") return !model::user::close(d);
  Control* c = field(d, button);
  return c && c->reachable() && !model::user::click(*c);
}

// A dialog whose own verdict shows the failure colour hands nothing back, whichever way it would
// hand back: a result painted red as a failed check paints it, then each of its buttons that
// calculates nothing, or its close. Unpainted, some of them do hand back.
TEST(EveryHandBack, ARedVerdictHandsNothingBack) {
  std::set<std::string> seen;
  int handedUnpainted = 0;
  for (const Road& r : allRoads()) {
    std::vector<std::pair<std::string, std::string>> checks;  // dialog, button
    {
      Session s;
      if (!replay(s, r)) continue;
      for (const model::Application::HandOver* h : s.program.handOvers()) {
        model::Dialog* d = h->to;
        if (d == h->from || !d->isShown() || d->calculations().empty() ||
            !seen.insert(d->name() + " from " + h->from->name()).second)
          continue;
        for (const std::string& b : handingButtons(*d)) checks.emplace_back(d->name(), b);
      }
    }
    for (const auto& [dialog, button] : checks) {
      for (const bool red : {false, true}) {
        SCOPED_TRACE(r.describe() + ": " + dialog + (red ? " red, then " : " ") + button);
        Session s;
        if (!replay(s, r)) continue;
        model::Dialog* d = s.program.find(dialog);
        if (!d->isShown()) continue;
        if (red)
          for (const model::Calculation& c : d->calculations())
            if (!c.results.empty()) {
              Control& result = *c.results.front();
              s.program.act([&] {
                if (result.design().fore != model::kRed)
                  result.setForeColor(model::kRed);
                else
                  result.setBackColor(model::kRed);
              });
              break;
            }
        s.listener.backs.clear();
        if (!press(*d, button)) continue;
        std::vector<std::string> from;
        for (const std::string& b : s.listener.backs)
          if (b.starts_with(dialog + " > ")) from.push_back(b);
        if (!red) handedUnpainted += static_cast<int>(from.size());
        if (red) {
          for (const std::string& b : from) ADD_FAILURE() << "handed back: " << b;
        }
      }
    }
  }
  EXPECT_GT(handedUnpainted, 0) << "no road hands anything back: the check reaches nothing";
}

// A dialog opened for a step of another hands back into that step whatever the other did since:
// pressing the opener's buttons (which may open its other steps) before closing it changes
// nothing of what closing it hands back.
TEST(EveryHandBack, ADialogOpenedForAStepReturnsToThatStep) {
  std::set<std::string> seen;
  for (const Road& r : allRoads()) {
    std::vector<std::tuple<std::string, std::string, std::string>>
        checks;  // opener, dialog, button
    {
      Session s;
      if (!replay(s, r)) continue;
      for (model::Dialog* opener : s.program.dialogs())
        for (model::Dialog* d : s.program.dialogs()) {
          if (!opener->isShown() || !d->isShown() || s.program.stepFor(*opener, *d) == 0 ||
              !seen.insert(opener->name() + " " + d->name()).second)
            continue;
          for (const std::string& b : handingButtons(*opener))
            if (b != "close") checks.emplace_back(opener->name(), d->name(), b);
        }
    }
    for (const auto& [opener, dialog, button] : checks) {
      SCOPED_TRACE(r.describe() + ": " + opener + " " + button + ", then " + dialog + " closed");
      const auto closed = [&](bool pressed) -> std::optional<std::vector<std::string>> {
        Session s;
        if (!replay(s, r)) return std::nullopt;
        if (pressed && !press(*s.program.find(opener), button)) return std::nullopt;
        model::Dialog* d = s.program.find(dialog);
        if (!d->isShown()) return std::nullopt;
        s.listener.backs.clear();
        if (!press(*d, "close")) return std::nullopt;
        return s.listener.backs;
      };
      const auto alone = closed(false);
      const auto after = closed(true);
      if (alone && after) {
        EXPECT_EQ(*after, *alone);
      }
    }
  }
}

// ---- values typed over in a receiver

bool typeable(Control& c) {
  return (c.kind() == Kind::TextBox || c.kind() == Kind::ComboBox) && c.reachable() &&
         !(c.kind() == Kind::TextBox && static_cast<model::TextBox&>(c).locked());
}

// The live hand-over from `from` to `to` and the place of `target` among its values.
std::pair<const model::Application::HandOver*, std::size_t> handing(drenmak::Program& p,
                                                                    const std::string& from,
                                                                    const std::string& to,
                                                                    const std::string& target) {
  for (const model::Application::HandOver* h : p.handOvers())
    if (h->from->name() == from && h->to->name() == to)
      for (std::size_t k = 0; k < h->values.size(); ++k)
        if (h->values[k].target && h->values[k].target->displayName() == target) return {h, k};
  return {nullptr, 0};
}

// The handed values on a road that a user can type over in the receiver: from, to, target.
std::vector<std::tuple<std::string, std::string, std::string>> typeableHanded(Session& s) {
  std::vector<std::tuple<std::string, std::string, std::string>> out;
  for (const model::Application::HandOver* h : s.program.handOvers())
    for (const auto& v : h->values)
      if (v.target && h->to->isShown() && typeable(*v.target))
        out.emplace_back(h->from->name(), h->to->name(), v.target->displayName());
  return out;
}

// A click on a control of the receiver (a button, a box, an option) writes none of the values
// handed to it back over one the user typed over there.
TEST(EveryHandOver, TheReceiversOwnControlsPutBackNothingTyped) {
  std::set<std::string> seen;
  for (const Road& r : allRoads()) {
    std::vector<std::tuple<std::string, std::string, std::string>> values;
    {
      Session s;
      if (!replay(s, r)) continue;
      for (const auto& v : typeableHanded(s)) {
        const auto& [from, to, target] = v;
        if (seen.insert(from + ">" + to + " " + target).second) values.push_back(v);
      }
    }
    for (const auto& [from, to, target] : values) {
      std::vector<std::string> controls;
      {
        Session s;
        if (!replay(s, r)) continue;
        for (Control* c : s.program.find(to)->controls())
          if ((c->kind() == Kind::CommandButton || c->kind() == Kind::CheckBox ||
               c->kind() == Kind::OptionButton) &&
              c->reachable())
            controls.push_back(c->displayName());
      }
      for (const std::string& control : controls) {
        SCOPED_TRACE(r.describe() + ": " + to + " " + target + " typed over, then " + control);
        Session s;
        if (!replay(s, r)) continue;
        model::Dialog* d = s.program.find(to);
        const long loads = d->loads();
        Control* t = field(*d, target);
        if (!change(*t)) continue;
        const std::string typed = model::valueOf(*t);
        if (model::user::click(*field(*d, control)) || s.program.ended() || !d->isLoaded() ||
            d->loads() != loads)
          continue;
        const auto [h, k] = handing(s.program, from, to, target);
        const std::string now = model::valueOf(*t);
        if (h && now != typed && now == h->written[k] && !asideFor(Target{to, 0, control}, target))
          ADD_FAILURE() << "it writes " << from << "'s \"" << now << "\" back over \"" << typed
                        << "\"";
      }
    }
  }
}

// What the hand-backs into the source wrote: the fields the source declares or the runtime holds
// as handed back, with what they show.
std::map<std::string, std::string> handedBackInto(const Session& s, model::Dialog& d) {
  std::map<std::string, std::string> out;
  if (!d.isLoaded()) return out;
  for (Control* w : s.listener.writes) {
    if (&w->dialog() != &d) continue;
    for (const auto* list : {&d.heldBacks(), &d.handedBacks()})
      for (const model::HandedBack& back : *list)
        if (contains(back.results, w))
          if (auto what = shown(*w); !what.empty()) out[w->displayName()] = what;
  }
  return out;
}

// A design made again for a value typed over in the receiver goes back to the source when that
// value only starts the receiver's design (a plate width, a bolt size the check chooses), and
// does not when the design is made for it (a force, the source's geometry).
TEST(EveryHandOver, ATypedStartingValueLetsTheDesignGoBackAndNoOtherDoes) {
  std::set<std::string> seen;
  for (const Road& r : allRoads()) {
    if (r.steps.empty()) continue;
    Road before = r;
    const auto [dialog, last] = before.steps.back();
    before.steps.pop_back();
    std::vector<std::tuple<std::string, std::string, std::string>> values;
    {
      Session s;
      if (!replay(s, before)) continue;
      for (const auto& v : typeableHanded(s)) {
        const auto& [from, to, target] = v;
        if (to == dialog && seen.insert(from + ">" + to + " " + target + " " + last).second)
          values.push_back(v);
      }
    }
    for (const auto& [from, to, target] : values) {
      SCOPED_TRACE(r.describe() + ": " + to + " " + target + " typed over");
      // The road as it is, then with the value typed over and the receiver's calculations that
      // showed results pressed again for it.
      const auto handedBack = [&](bool typeOver, bool& starting, bool& made) {
        Session s;
        made = false;
        if (!replay(s, before)) return std::map<std::string, std::string>{};
        model::Dialog* d = s.program.find(to);
        model::Dialog* source = s.program.find(from);
        const auto [h, k] = handing(s.program, from, to, target);
        if (!h) return std::map<std::string, std::string>{};
        starting = h->values[k].starting;
        const bool worked = k < h->sources.size() && !h->sources[k].empty();
        std::vector<Control*> again;
        for (const model::Calculation& calc : d->calculations())
          for (Control* c : calc.results)
            if (!shown(*c).empty() && !contains(again, calc.button)) again.push_back(calc.button);
        if (typeOver) {
          Control* t = field(*d, target);
          if (!worked || !change(*t)) return std::map<std::string, std::string>{};
          for (Control* b : again)
            if (model::user::click(*b) || !d->isShown())
              return std::map<std::string, std::string>{};
          // A calculation that refuses the typed value makes no design to hand back.
          for (const model::Calculation& calc : d->calculations())
            if (contains(again, calc.button) &&
                std::ranges::none_of(calc.results, [](Control* c) { return !shown(*c).empty(); }))
              return std::map<std::string, std::string>{};
        }
        made = true;
        s.listen([&] {
          if (last == "close")
            model::user::close(*d);
          else
            model::user::click(*field(*d, last));
        });
        return handedBackInto(s, *source);
      };
      bool starting = false, made = false, ignored = false;
      const auto plain = handedBack(false, ignored, made);
      if (!made || plain.empty()) continue;
      const auto typed = handedBack(true, starting, made);
      if (!made) continue;
      if (starting && typed.empty())
        ADD_FAILURE() << "a starting value typed over stops the hand-back of "
                      << plain.begin()->first;
      if (!starting && !typed.empty())
        ADD_FAILURE() << "it hands " << typed.begin()->second << " back into " << from << " "
                      << typed.begin()->first << " for a value the design is not made for";
    }
  }
}

}  // namespace
