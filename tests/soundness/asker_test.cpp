// Checks over the roads through the program that what a dialog hands back goes only into a dialog
// that asked for it (whose button opened it, directly or through a dialog it opened) or that such
// a dialog holds; and that the dialogs on the screen beside, which asked for nothing, neither take
// anything nor change where it goes.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/program.h"
#include "model/controls.h"
#include "model/platform.h"
#include "model/user.h"
#include "roads.h"
#include "samples.h"

namespace {

using model::Control;
using model::Kind;

std::string dbDir() { return std::filesystem::path(DRENMAK_SECTION_DB).parent_path().string(); }

// Every hand-back, as "from > to: fields", and those into a dialog that may not take it.
struct Heard : model::Observer {
  model::Application* program = nullptr;
  std::vector<std::string> backs;
  std::vector<std::string> unasked;
  void handedBack(model::Dialog& from, model::Dialog& to, int /*step*/,
                  const std::vector<Control*>& fields) override {
    std::string text = from.name() + " > " + to.name() + ":";
    for (Control* c : fields) text += " " + c->displayName();
    backs.push_back(text);
    if (!program->mayHandBack(from, to)) unasked.push_back(text);
  }
};

struct Trip {
  model::HeadlessPlatform platform;
  drenmak::Program program{platform, dbDir()};
  Heard heard;
  Trip() {
    heard.program = &program;
    program.setObserver(&heard);
  }
  ~Trip() { program.setObserver(nullptr); }
};

// A calculation computed from its sample (or a dialog shown on its own), then buttons pressed
// or dialogs closed ("close"), each in its dialog.
struct Road {
  std::string dialog;
  const soundness::Sample* sample;
  std::vector<std::pair<std::string, std::string>> steps;
  std::string describe() const {
    std::string out = dialog + (sample ? " " + sample->button : "");
    for (const auto& [d, b] : steps) out += ", " + d + " " + b;
    return out;
  }
};

using soundness::Act;
using soundness::estimate;
using soundness::field;
using soundness::kGravity;
using soundness::kShear;
using soundness::moment;
using soundness::pChooser;
using soundness::then;

// The road in a fresh run, after `beside` were shown by no dialog; false when a step was refused.
bool replay(Trip& r, const Road& road, const std::vector<std::string>& beside = {}) {
  drenmak::Program& p = r.program;
  for (const std::string& b : beside)
    if (b != road.dialog) p.act([&] { p.find(b)->show(); });
  model::Dialog* d = p.find(road.dialog);
  if (!soundness::openSample(p, *d, road.sample).empty()) return false;
  if (road.sample) {
    Control* calc = field(*d, road.sample->button);
    if (!calc || !d->isShown() || model::user::click(*calc)) return false;
  }
  for (const auto& [dialog, button] : road.steps) {
    model::Dialog* at = p.find(dialog);
    if (!at || !at->isShown() || p.ended()) return false;
    if (button == "close") {
      if (model::user::close(*at)) return false;
      continue;
    }
    Control* c = field(*at, button);
    if (!c || !c->reachable() || model::user::click(*c)) return false;
  }
  return !p.ended();
}

std::vector<std::string> buttons(model::Dialog& d) {
  std::vector<std::string> out;
  for (Control* c : d.controls())
    if (c->kind() == Kind::CommandButton && c->reachable()) out.push_back(c->displayName());
  out.push_back("close");
  return out;
}

// Each calculation from its sample and each dialog without one; then a button of its dialog (or
// its closing), one in a dialog that step opened, and one more in that dialog.
std::vector<Road> roads() {
  std::vector<Road> out;
  std::vector<Road> starts;
  {
    Trip r;
    for (model::Dialog* d : r.program.dialogs()) {
      bool sampled = false;
      for (const soundness::Sample& s : soundness::samples())
        if (s.dialog == d->name()) {
          starts.push_back({d->name(), &s, {}});
          sampled = true;
        }
      if (!sampled) starts.push_back({d->name(), nullptr, {}});
    }
  }
  for (const Road& base : starts) {
    std::vector<std::string> first;
    std::set<std::string> before;
    {
      Trip r;
      if (!replay(r, base)) continue;
      first = buttons(*r.program.find(base.dialog));
      for (model::Dialog* d : r.program.dialogs())
        if (d->isShown()) before.insert(d->name());
    }
    out.push_back(base);
    for (const std::string& b : first) {
      Road one = base;
      one.steps.emplace_back(base.dialog, b);
      std::vector<std::pair<std::string, std::string>> second;
      {
        Trip r;
        if (!replay(r, one)) continue;
        out.push_back(one);
        if (b == "close" || r.program.modal()) continue;
        for (model::Dialog* d : r.program.dialogs())
          if (d->isShown() && !before.count(d->name()))
            for (const std::string& c : buttons(*d)) second.emplace_back(d->name(), c);
      }
      for (const auto& step : second) {
        Road two = one;
        two.steps.push_back(step);
        Trip r;
        if (!replay(r, two)) continue;
        out.push_back(two);
        model::Dialog* d = r.program.find(step.first);
        if (step.second == "close" || !d->isShown() || r.program.modal()) continue;
        for (const std::string& c : buttons(*d)) {
          Road three = two;
          three.steps.emplace_back(step.first, c);
          out.push_back(three);
        }
      }
    }
  }
  return out;
}

TEST(EveryHandBack, GoesOnlyIntoADialogThatAskedWhateverElseIsOnTheScreen) {
  const std::vector<Road> all = roads();
  // Every dialog some road hands back into: each stands beside every road.
  std::set<std::string> receivers;
  std::map<std::string, std::vector<std::string>> alone;
  for (const Road& road : all) {
    Trip r;
    if (!replay(r, road)) continue;
    for (const std::string& u : r.heard.unasked)
      ADD_FAILURE() << u << " (" << road.describe() << ")";
    for (const std::string& b : r.heard.backs) receivers.insert(b.substr(b.find("> ") + 2));
    alone[road.describe()] = r.heard.backs;
  }
  std::vector<std::string> beside;
  for (const std::string& b : receivers) beside.push_back(b.substr(0, b.find(':')));
  std::ranges::sort(beside);
  beside.erase(std::ranges::unique(beside).begin(), beside.end());
  ASSERT_FALSE(beside.empty()) << "no road hands anything back: the check reaches nothing";

  for (const Road& road : all) {
    const auto a = alone.find(road.describe());
    if (a == alone.end() || a->second.empty()) continue;
    Trip r;
    if (!replay(r, road, beside)) continue;
    SCOPED_TRACE(road.describe() + ", beside every receiver");
    for (const std::string& u : r.heard.unasked)
      ADD_FAILURE() << "into one that did not ask: " << u;
    EXPECT_EQ(r.heard.backs, a->second);
  }
}

// ---- the dialogs that serve another, asked by each of their callers

struct Asking {
  std::string name;
  std::vector<Act> acts;
  std::string served;  // "from > to", a hand-back the road must make
};

std::vector<Asking> askingRoads() {
  const std::vector<Act> beamMoment = {{"show", "Form1", "", ""},
                                       {"click", "Form1", "Command4", ""}};
  return {
      {"beam connection, M Cal", moment(beamMoment), "Form3 > Form1"},
      {"WUF-W, Cal Vu", moment({{"show", "Form27", "", ""}, {"click", "Form27", "Command1", ""}}),
       "Form3 > Form27"},
      {"BFP, Cal Vu && Mu",
       moment({{"show", "Form32", "", ""}, {"click", "Form32", "Command1", ""}}), "Form3 > Form32"},
      {"end plate, Vu Cal",
       moment({{"show", "Form19", "", ""}, {"click", "Form19", "Command3", ""}}), "Form3 > Form19"},
      {"slip-critical bolts, moment", moment(estimate("Form17", "Option2")), "Form3 > Form17"},
      {"bearing bolts, moment", moment(estimate("Form24", "Option2")), "Form3 > Form24"},
      {"slip-critical bolts, shear", then(estimate("Form17", "Option1"), kShear), "Form2 > Form17"},
      {"bearing bolts, shear", then(estimate("Form24", "Option1"), kShear), "Form2 > Form24"},
      {"slip-critical bolts, flange force",
       then(estimate("Form17", "Option3"), {{"type", "Form21", "Text1", "628"},
                                            {"type", "Form21", "Text2", "2400"},
                                            {"type", "Form21", "Text3", "30"},
                                            {"click", "Form21", "Command2", ""}}),
       "Form21 > Form17"},
      {"beam connection, P cal, shear", then(pChooser("Form1", "Option1"), kShear),
       "Form2 > Form1"},
      {"beam connection, P cal, gravity", then(pChooser("Form1", "Option2"), kGravity),
       "Form29 > Form1"},
      {"angles, P cal, gravity", then(pChooser("Form12", "Option2"), kGravity), "Form29 > Form12"},
      {"beam connection, M Cal, Gravity Cal",
       then(then(beamMoment, {{"click", "Form3", "Command3", ""}}), kGravity), "Form29 > Form3"},
      {"beam check, gravity",
       then({{"show", "Form34", "", ""}, {"click", "Form34", "Command2", ""}}, kGravity),
       "Form29 > Form34"},
      {"beam connection, M Cal, Stahl",
       then(beamMoment, {{"click", "Form3", "Command2", ""},
                         {"cell", "Form13", "Grid", "1"},
                         {"click", "Form13", "Command2", ""}}),
       "Form13 > Form1"},
      {"beam connection, web plate chooser closed",
       {{"show", "Form1", "", ""}, {"click", "Form1", "Check8", ""}, {"close", "Form70", "", ""}},
       "Form70 > Form1"},
  };
}

// Each caller's road through the dialog it asks: the dialog serves it, and with every other
// caller on the screen beside (opened by none of them) it serves the same fields of the same
// dialogs and nothing else.
TEST(EveryAskedDialog, ServesTheCallerThatAskedAndNoneBeside) {
  std::vector<std::string> callers;
  for (const Asking& a : askingRoads())
    if (std::ranges::find(callers, a.acts.front().dialog) == callers.end())
      callers.push_back(a.acts.front().dialog);
  for (const Asking& a : askingRoads()) {
    SCOPED_TRACE(a.name);
    const auto road = [&](bool besides) -> std::optional<std::vector<std::string>> {
      Trip r;
      if (besides)
        for (const std::string& c : callers)
          if (c != a.acts.front().dialog) r.program.act([&] { r.program.find(c)->show(); });
      for (const Act& act : a.acts)
        if (!soundness::take(r.program, act)) {
          ADD_FAILURE() << act.verb << " " << act.dialog << " " << act.control << " refused"
                        << (besides ? " beside the others" : "");
          return std::nullopt;
        }
      for (const std::string& u : r.heard.unasked)
        ADD_FAILURE() << "into one that did not ask: " << u
                      << (besides ? " beside the others" : "");
      return r.heard.backs;
    };
    const auto alone = road(false);
    const auto beside = road(true);
    if (!alone || !beside) continue;
    EXPECT_TRUE(std::ranges::any_of(
        *alone, [&](const std::string& b) { return b.starts_with(a.served + ":"); }))
        << a.served << " not handed back";
    EXPECT_EQ(*beside, *alone);
  }
}

}  // namespace
