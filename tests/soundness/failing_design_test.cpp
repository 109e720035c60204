// Checks over the roads to every calculation that says by a message that its design fails, and
// to every layout a check judges: a failure message of the last calculation hands nothing back,
// as a red verdict does; and a layout its own check found short never goes over what the check
// hands back, whichever of the two closes first.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/program.h"
#include "model/controls.h"
#include "model/platform.h"
#include "model/user.h"
#include "roads.h"
#include "samples.h"

namespace {

using model::Control;

std::string dbDir() { return std::filesystem::path(DRENMAK_SECTION_DB).parent_path().string(); }

// Every hand-back, as "from > to: fields".
struct Backs : model::Observer {
  std::vector<std::string> heard;
  void handedBack(model::Dialog& from, model::Dialog& to, int /*step*/,
                  const std::vector<Control*>& fields) override {
    std::string text = from.name() + " > " + to.name() + ":";
    for (Control* c : fields) text += " " + c->displayName();
    heard.push_back(text);
  }
  std::vector<std::string> from(const std::string& dialog) const {
    std::vector<std::string> out;
    for (const std::string& b : heard)
      if (b.starts_with(dialog + " > ")) out.push_back(b);
    return out;
  }
};

struct Trip {
  model::HeadlessPlatform platform;
  drenmak::Program program{platform, dbDir()};
  Backs backs;
  Trip() { program.setObserver(&backs); }
  ~Trip() { program.setObserver(nullptr); }
};

using soundness::Act;
using soundness::then;

// A road to a calculation whose check is shown computed, opened by the caller it serves.
struct Road {
  std::string name;
  std::vector<Act> acts;
  std::string check;   // the dialog whose design goes back
  std::string layout;  // the web bolt dialog the check judges, if any
};

// The wizards' beams: Tu 60 from H 40 and Mu 24 (the WUF-W's through "Cal Tu"), Vu 15 or the
// shear typed.
const std::vector<Act> kBfp = {{"show", "Form32", "", ""},
                               {"type", "Form32", "Text1", "15"},
                               {"type", "Form32", "Text2", "40"},
                               {"type", "Form32", "Text6", "24"}};
const std::vector<Act> kWufw = {{"show", "Form27", "", ""},
                                {"type", "Form27", "Text2", "40"},
                                {"type", "Form27", "Text6", "24"},
                                {"click", "Form27", "Command3", ""}};

// The BFP's shear tab of n M20 bolts, 7.5 cm apart, computed.
std::vector<Act> shearTab(const char* n) {
  return then(kBfp, {{"click", "Form32", "Command4", ""},
                     {"select", "Form49", "Combo1", "4"},
                     {"type", "Form49", "Text4", n},
                     {"type", "Form49", "Text1", "7.5"},
                     {"type", "Form49", "Text13", "3.5"},
                     {"type", "Form49", "Text2", "6"},
                     {"click", "Form49", "Command1", ""}});
}

// The WUF-W's web bolt group of 2 x n2 bolts (diameter by its list index) for Vu, computed.
std::vector<Act> webGroup(const char* Vu, const char* diameter, const char* n2) {
  return {{"show", "Form27", "", ""},
          {"enable", "Form27", "Command4", ""},
          // No web moment, as the moment dialog writes it for a beam without one.
          {"set", "Form27", "Text28", "0"},
          {"type", "Form27", "Text1", Vu},
          {"click", "Form27", "Command4", ""},
          {"select", "Form44", "Combo1", diameter},
          {"type", "Form44", "Text5", "2"},
          {"type", "Form44", "Text6", n2},
          {"click", "Form44", "Command1", ""}};
}

// Through the chooser to a check ("Option3" bearing, "Option1" slip-critical), then its "Cal".
std::vector<Act> check(std::vector<Act> road, const std::string& asking, const char* button,
                       const std::string& option, const std::string& checkName) {
  return then(std::move(road), {{"click", asking, button, ""},
                                {"click", "Form18", option, ""},
                                {"click", "Form18", "Command1", ""},
                                {"click", checkName, "Command1", ""}});
}

std::vector<Road> roads() {
  std::vector<Road> out;
  for (const auto& [option, name] :
       {std::pair<std::string, std::string>{"Option3", "Form24"}, {"Option1", "Form17"}}) {
    out.push_back(
        {"BFP flange, " + name, check(kBfp, "Form32", "Command5", option, name), name, ""});
    out.push_back(
        {"WUF-W flange, " + name, check(kWufw, "Form27", "Command5", option, name), name, ""});
    for (const char* n : {"3", "5"})
      out.push_back({"BFP shear tab of " + std::string(n) + ", " + name,
                     check(shearTab(n), "Form49", "Command2", option, name), name, "Form49"});
    for (const auto& [Vu, d, n2] : {std::tuple{"20", "1", "3"}, {"60", "4", "3"}, {"20", "4", "4"}})
      out.push_back({"WUF-W web group 2 x " + std::string(n2) + " (diameter " + d + ") for " + Vu +
                         " t, " + name,
                     check(webGroup(Vu, d, n2), "Form44", "Command2", option, name), name,
                     "Form44"});
  }
  return out;
}

bool replay(Trip& t, const Road& r) {
  for (const Act& a : r.acts)
    if (!soundness::take(t.program, a)) {
      ADD_FAILURE() << r.name << ": " << a.verb << " " << a.dialog << " " << a.control
                    << " refused";
      return false;
    }
  return true;
}

// The failure messages a dialog's calculations declare.
std::vector<std::string> failures(model::Dialog& d) {
  std::vector<std::string> out;
  for (const model::Calculation& c : d.calculations())
    out.insert(out.end(), c.failures.begin(), c.failures.end());
  return out;
}

// Each failure message a calculation declares, shown by its last run, stops what its dialog hands
// back on closing (a flag or all); without it the same road hands back. Every dialog that
// declares one is reached by a road.
TEST(EveryHandBack, AFailureMessageOfTheLastCalculationHandsNothingBack) {
  std::set<std::string> declaring, reached;
  {
    Trip t;
    for (model::Dialog* d : t.program.dialogs())
      if (!failures(*d).empty()) declaring.insert(d->name());
  }
  ASSERT_FALSE(declaring.empty());
  for (const Road& r : roads()) {
    std::vector<std::string> messages;
    {
      Trip t;
      if (!replay(t, r)) continue;
      messages = failures(*t.program.find(r.check));
      if (!t.program.find(r.check)->failing({})) {
        t.backs.heard.clear();
        ASSERT_FALSE(model::user::close(*t.program.find(r.check)));
        if (!t.backs.from(r.check).empty()) reached.insert(r.check);
      }
    }
    for (const std::string& failure : messages) {
      SCOPED_TRACE(r.name + ": " + failure);
      Trip t;
      if (!replay(t, r)) continue;
      model::Dialog& d = *t.program.find(r.check);
      // As its calculation shows it.
      ASSERT_TRUE(t.program.act([&] { t.program.run(d, [&] { t.program.msgBox(failure); }); }));
      EXPECT_TRUE(d.failing({}));
      t.backs.heard.clear();
      ASSERT_FALSE(model::user::close(d));
      EXPECT_EQ(t.backs.from(r.check), std::vector<std::string>{});
    }
  }
  EXPECT_EQ(reached, declaring) << "a dialog that declares a failure message hands nothing back "
                                   "on any road: the check reaches nothing there";
}

// What the dialogs on the screen show, field by field.
std::map<std::string, std::string> screen(drenmak::Program& p) {
  std::map<std::string, std::string> out;
  for (model::Dialog* d : p.dialogs())
    if (d->isShown())
      for (Control* c : d->controls())
        if (c->kind() == model::Kind::TextBox || c->kind() == model::Kind::ComboBox)
          out[d->name() + "." + c->displayName()] = model::valueOf(*c);
  return out;
}

// A layout and the check it asked for close in either order: the same ends on the screen, and a
// layout the check found short hands nothing back, whether the check closed before it or not.
TEST(EveryHandBack, ALayoutItsCheckFoundShortNeverGoesOverTheChecksDesign) {
  int shortOnes = 0;
  for (const Road& r : roads()) {
    if (r.layout.empty()) continue;
    std::optional<std::map<std::string, std::string>> ends[2];
    for (const bool checkFirst : {true, false}) {
      SCOPED_TRACE(r.name + (checkFirst ? ", check closed first" : ", layout closed first"));
      Trip t;
      if (!replay(t, r)) continue;
      model::Dialog& layout = *t.program.find(r.layout);
      const bool found = t.program.foundShort(layout);
      if (found && checkFirst) ++shortOnes;
      t.backs.heard.clear();
      for (const std::string& d :
           checkFirst ? std::vector{r.check, r.layout} : std::vector{r.layout, r.check})
        ASSERT_FALSE(model::user::close(*t.program.find(d))) << d;
      if (found) {
        EXPECT_EQ(t.backs.from(r.layout), std::vector<std::string>{});
      }
      ends[checkFirst ? 0 : 1] = screen(t.program);
    }
    if (ends[0] && ends[1]) {
      EXPECT_EQ(*ends[0], *ends[1]) << r.name;
    }
  }
  EXPECT_GT(shortOnes, 0) << "no road finds a layout short: the check reaches nothing";
}

}  // namespace
