// Checks over every calculator that asks the profile picker for a profile: the profile goes only
// into the calculator that asked (and the dialogs it holds), whatever else is on the screen, and
// each value it hands reads only the fields it is worked from; and the same for the values every
// hand-over writes after a calculation and one of its dialog's buttons.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/program.h"
#include "model/controls.h"
#include "model/numbers.h"
#include "model/platform.h"
#include "model/user.h"
#include "samples.h"
#include "shared/profile_picker.h"

namespace {

using model::Control;
using model::Kind;

std::string dbDir() { return std::filesystem::path(DRENMAK_SECTION_DB).parent_path().string(); }

struct Caller {
  std::string dialog;
  std::string button;
};

// Every "Stahl" button that opens the picker when its dialog is shown on its own.
std::vector<Caller> callers() {
  std::vector<Caller> out;
  model::HeadlessPlatform platform;
  drenmak::Program program{platform, dbDir()};
  for (model::Dialog* d : program.dialogs())
    for (Control* c : d->controls())
      if (c->kind() == Kind::CommandButton &&
          static_cast<model::CommandButton*>(c)->caption() == "Stahl")
        out.push_back({d->name(), c->displayName()});
  return out;
}

// The values a user sees in the inputs of every loaded dialog, by "dialog field".
std::map<std::string, std::string> values(drenmak::Program& program) {
  std::map<std::string, std::string> out;
  for (model::Dialog* d : program.dialogs()) {
    if (!d->isLoaded()) continue;
    for (Control* c : d->controls())
      if (c->kind() == Kind::TextBox || c->kind() == Kind::CheckBox ||
          c->kind() == Kind::ComboBox || c->kind() == Kind::OptionButton)
        out[d->name() + " " + c->displayName()] = model::valueOf(*c);
  }
  return out;
}

struct PickRun {
  model::HeadlessPlatform platform;
  drenmak::Program program{platform, dbDir()};

  // Opens the caller (after `others`, so that they stand beside it), presses its "Stahl" and
  // clicks the first profile; false when the picker did not open.
  bool pick(const Caller& c, const std::vector<Caller>& others = {}) {
    for (const Caller& o : others) program.act([&] { program.find(o.dialog)->show(); });
    model::Dialog* d = program.find(c.dialog);
    program.act([&] { d->show(); });
    if (model::user::click(*d->find(c.button))) return false;
    drenmak::Form13& picker = program.form13();
    return picker.isShown() && !model::user::cell(picker.Grid, 1, 1);
  }
  void ok() { model::user::click(program.form13().Command2); }
};

TEST(EveryProfileRequest, TheProfileGoesOnlyIntoTheCallerThatAsked) {
  const std::vector<Caller> all = callers();
  ASSERT_GE(all.size(), 10u);
  for (const Caller& c : all) {
    SCOPED_TRACE(c.dialog + " " + c.button);
    PickRun r;
    std::vector<Caller> others;
    for (const Caller& o : all)
      if (o.dialog != c.dialog) others.push_back(o);
    if (!r.pick(c, others)) {
      ADD_FAILURE() << "the picker did not open";
      continue;
    }
    model::Dialog* asker = r.program.find(c.dialog);
    const std::map<std::string, std::string> before = values(r.program);
    r.ok();
    bool took = false;
    for (const auto& [field, after] : values(r.program)) {
      const auto was = before.find(field);
      if (was == before.end() || was->second == after) continue;
      model::Dialog* d = r.program.find(field.substr(0, field.find(' ')));
      if (d == asker)
        took = true;
      else if (d != &r.program.form13() && !r.program.handsOver(*asker, *d))
        ADD_FAILURE() << field << " became \"" << after << "\"";
    }
    EXPECT_TRUE(took) << "the caller took nothing";
  }
}

// A value handed to the caller that does not change with a field of the picker must not be
// emptied by blanking that field.
TEST(EveryProfileRequest, AValueIsNotEmptiedByAFieldItIsNotWorkedFrom) {
  struct After {
    bool done = false;  // "Ok" served the caller: no refusal, no message
    std::map<std::string, std::string> values;
  };
  for (const Caller& c : callers()) {
    for (const char* field : {"Text15", "Text16", "Text17"}) {
      SCOPED_TRACE(c.dialog + " " + c.button + ", " + field);
      // The caller's inputs after "Ok", with the picked field as it comes ("="), changed ("*")
      // or blank.
      auto after = [&](const std::string& text) {
        PickRun r;
        After out;
        if (!r.pick(c)) return out;
        auto& t = static_cast<model::TextBox&>(*r.program.form13().find(field));
        if (text != "=" &&
            model::user::type(t, text == "*" ? model::str(t.number() * 2 + 1) : text))
          return out;
        r.ok();
        out.done = r.platform.messages.empty();
        for (const auto& [k, v] : values(r.program))
          if (k.rfind(c.dialog + " ", 0) == 0) out.values[k] = v;
        return out;
      };
      const After plain = after("="), changed = after("*"), blank = after("");
      if (!plain.done || !changed.done) {
        ADD_FAILURE() << "the profile was not taken";
        continue;
      }
      if (!blank.done) continue;  // refused as no profile
      for (const auto& [k, v] : plain.values)
        if (!v.empty() && changed.values.at(k) == v && blank.values.at(k).empty())
          ADD_FAILURE() << k << " \"" << v << "\" is emptied by a blank " << field;
    }
  }
}

// ---- every hand-over after a calculation and one button of its dialog

struct Step {
  std::string dialog;
  std::size_t calc;
  std::string button;
};

// The sample typed in as a user (or, for a field a user cannot reach, as its hand-over writes
// it), the calculation's button pressed, then `button`; false when a step was refused.
bool replay(drenmak::Program& program, const Step& step) {
  model::Dialog* d = program.find(step.dialog);
  const model::Calculation& calc = d->calculations()[step.calc];
  const soundness::Sample* sample = nullptr;
  for (const auto& x : soundness::samples())
    if (x.dialog == step.dialog && x.button == calc.button->displayName()) sample = &x;
  if (!soundness::openSample(program, *d, sample).empty()) return false;
  if (!d->isShown() || model::user::click(*calc.button)) return false;
  Control* b = d->find(step.button);
  return b && b->reachable() && !model::user::click(*b) && !program.ended();
}

// What a hand-over wrote, and from which field a value was worked out; `others` are the other
// fields of the source that the value reads.
struct Probe {
  Step step;
  std::string from, to, source, target;
  std::vector<std::string> others;
};

// What a field is typed as, from what it holds.
using Typed = std::function<std::string(model::TextBox&)>;

// Types `text` into the field or, when a user cannot reach it, writes it as its hand-over would;
// false when refused.
bool write(drenmak::Program& program, model::TextBox& t, const std::string& text) {
  if (t.reachable() && !t.locked()) return !model::user::type(t, text);
  return program.act([&] { model::setValueOf(t, text); });
}

// A field of the source that a handed value reads, changed to other numbers, never gives the
// value another figure: the value is not worked from it, and blanking the field must not empty
// the value. The other fields the value reads are changed in turn too, so that a product with a
// zero, a least or greatest of two, or a branch that the sample does not take does not hide
// what the value is worked from; 0 is among the numbers, for a branch on a positive field.
TEST(EveryHandOver, AValueIsNotEmptiedByAFieldItIsNotWorkedFrom) {
  std::vector<Probe> probes;
  std::set<std::string> seen;
  {
    model::HeadlessPlatform platform;
    drenmak::Program program{platform, dbDir()};
    std::vector<Step> steps;
    for (model::Dialog* d : program.dialogs())
      for (std::size_t i = 0; i < d->calculations().size(); ++i)
        for (Control* c : d->controls())
          if (c->kind() == Kind::CommandButton) steps.push_back({d->name(), i, c->displayName()});
    for (const Step& step : steps) {
      PickRun r;
      if (!replay(r.program, step)) continue;
      for (const model::Application::HandOver* h : r.program.handOvers())
        for (std::size_t k = 0; k < h->values.size() && k < h->sources.size(); ++k) {
          const auto& v = h->values[k];
          if (!v.target) continue;
          std::vector<std::string> read;
          for (Control* c : h->sources[k])
            if (&c->dialog() == h->from && c->kind() == Kind::TextBox)
              read.push_back(c->displayName());
          for (Control* c : h->sources[k]) {
            if (&c->dialog() != h->from || c->kind() != Kind::TextBox || !c->reachable() ||
                static_cast<model::TextBox*>(c)->locked() ||
                std::find(v.optional.begin(), v.optional.end(), c) != v.optional.end())
              continue;
            const std::string key = h->from->name() + " " + c->displayName() + ">" + h->to->name() +
                                    " " + v.target->displayName();
            if (!seen.insert(key).second) continue;
            std::vector<std::string> others;
            for (const std::string& o : read)
              if (o != c->displayName()) others.push_back(o);
            probes.push_back({step, h->from->name(), h->to->name(), c->displayName(),
                              v.target->displayName(), std::move(others)});
          }
        }
    }
  }
  ASSERT_FALSE(probes.empty());
  const Typed asIs = [](model::TextBox& t) { return t.text(); };
  // Other numbers for a field, and 0, which may leave a value without a figure (a division).
  const std::vector<Typed> numbers{
      [](model::TextBox& t) { return model::str(t.number() * 10 + 1000); },
      [](model::TextBox& t) { return model::str(t.number() / 10 + 0.001); }};
  const Typed zero = [](model::TextBox&) { return std::string("0"); };
  for (const Probe& p : probes) {
    SCOPED_TRACE(p.step.dialog + " " + p.step.button + ": " + p.from + " " + p.source + " > " +
                 p.to + " " + p.target);
    // The target after `other` (none: no other field) is changed and the source typed as
    // `text` ("" blanks it); nullopt when the road could not be taken again.
    auto target = [&](const std::string& other, const Typed& text) -> std::optional<std::string> {
      PickRun r;
      if (!replay(r.program, p.step)) return std::nullopt;
      model::Dialog* from = r.program.find(p.from);
      model::Dialog* to = r.program.find(p.to);
      const long loads = to->loads();
      if (!other.empty()) {
        auto& o = static_cast<model::TextBox&>(*from->find(other));
        if (!write(r.program, o, numbers.front()(o))) return std::nullopt;
      }
      auto& source = static_cast<model::TextBox&>(*from->find(p.source));
      if (model::user::type(source, text(source))) return std::nullopt;
      if (!to->isLoaded() || to->loads() != loads) return std::nullopt;
      return model::valueOf(*to->find(p.target));
    };
    const auto blank = target("", [](model::TextBox&) { return std::string(); });
    if (!blank || !blank->empty()) continue;
    const auto plain = target("", asIs);
    if (!plain || plain->empty()) continue;
    // Two figures of the value as the source changes, with `other` changed too. A value that
    // another number in the source empties as well as a blank reads something the source
    // empties in its own dialog (a result of its inputs): blankness is not what empties it.
    auto worked = [&](const std::string& other) {
      std::set<std::string> figures;
      const auto add = [&](const std::optional<std::string>& v) {
        if (v && !v->empty()) figures.insert(*v);
      };
      add(other.empty() ? plain : target(other, asIs));
      for (const Typed& number : numbers) {
        const auto v = target(other, number);
        if (other.empty() && v && v->empty()) return true;
        add(v);
        if (figures.size() > 1) return true;
      }
      add(target(other, zero));
      return figures.size() > 1;
    };
    if (worked("") || std::ranges::any_of(p.others, worked)) continue;
    ADD_FAILURE() << p.to << " " << p.target << " \"" << *plain << "\" is emptied by a blank "
                  << p.source;
  }
}

}  // namespace
