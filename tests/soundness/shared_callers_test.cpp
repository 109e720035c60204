// A dialog that several calculators share serves the caller that asked with that caller's own
// set-up: opened from each of its callers with another caller's road already open beside it, it
// shows and hands back exactly what the same road shows and hands back alone.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/program.h"
#include "model/controls.h"
#include "model/platform.h"
#include "roads.h"
#include "samples.h"
#include "support/brace_roads.h"

namespace {

using model::Control;
using model::Kind;
using soundness::Act;
using soundness::then;

// A Program is given the folder, so the last part of DRENMAK_SECTION_DB is cut off: "/a/b.db"
// would give "/a".
std::string dbDir() { return std::filesystem::path(DRENMAK_SECTION_DB).parent_path().string(); }

// A caller's road to the shared dialog (`open`, which leaves it open for that caller), then what
// the user does there until it hands back (`finish`).
struct CallerRoad {
  // Printed in failures and matched against Known::road. For a road that does not begin with
  // "show" it also tells callers apart, so two such roads to one dialog need different names to be
  // set beside each other.
  std::string name;
  // `open` needs at least one act, because callerIn reads the first one. `finish` may be empty, as
  // it is for Form31.
  std::vector<Act> open, finish;
};

// One shared dialog with the roads that lead to it. The test sets each road beside those of the
// other callers, so a single entry in `callers` would leave nothing to compare.
struct Shared {
  std::string dialog;
  std::vector<CallerRoad> callers;
};

// A failure the check knows of, mended elsewhere: the shared dialog, the road taken (empty: any)
// and why it is not mended here.
struct Known {
  // `dialog` and `road` are compared as exact text; `reason` is for the reader only.
  std::string dialog, road, reason;
};

// While this is empty, every difference fails the test. An entry would excuse only differences
// found beside another caller: a road refused on its own still fails.
const std::vector<Known> kKnown = {};

// Every "Stahl" (the profile picker) or "PG" (the section check) of a dialog shown on its own.
std::vector<CallerRoad> buttonsCaptioned(const std::string& caption, std::vector<Act> finish) {
  // Two buttons with this caption in one dialog give two roads of the same name and the same
  // start, so they are not set beside each other. No match gives an empty list, which the test
  // reports if the shared dialog declares itself shared.
  std::vector<CallerRoad> out;
  // This program serves only to find the buttons. The acts keep names, not pointers, so they can
  // be replayed in the fresh program of each trip.
  model::HeadlessPlatform platform;
  drenmak::Program program{platform, dbDir()};
  for (model::Dialog* d : program.dialogs())
    for (Control* c : d->controls())
      if (c->kind() == Kind::CommandButton &&
          static_cast<model::CommandButton*>(c)->caption() == caption)
        out.push_back({d->name() + " " + caption,
                       {{"show", d->name(), "", ""}, {"click", d->name(), c->displayName(), ""}},
                       finish});
  return out;
}

// Wraps a ready-made road function as a single act. Its verb is "code", not "show", so callerIn
// falls back on the road's name when such an act comes first.
std::vector<Act> code(void (*road)(drenmak::Program&, model::CheckBox*)) {
  return {{"code", "", "", "", [road](drenmak::Program& p) { road(p, nullptr); }}};
}

// The same for a road function that takes only the program; the type of the function passed picks
// the overload.
std::vector<Act> code(void (*road)(drenmak::Program&)) {
  return {{"code", "", "", "", [road](drenmak::Program& p) { road(p); }}};
}

// The corner brace's UNP 120 and the V brace's UNP 120, each with its brace angle.
const std::vector<Act> kCornerBrace = {
    {"show", "Form6", "", ""},          {"type", "Form6", "Text25", "40"},
    {"type", "Form6", "Text24", "30"},  {"click", "Form6", "Command2", ""},
    {"cell", "Form13", "Grid", "6"},    {"click", "Form13", "Command2", ""},
    {"click", "Form6", "Command4", ""}, {"type", "Form14", "Text1", "3.2"},
    {"type", "Form14", "Text2", "6"},   {"click", "Form14", "Command1", ""},
    {"click", "Form14", "Command2", ""}};
// Form14 gets 3.5 in Text1 here but 3.2 on the corner brace's road, so a value carried over from
// one to the other would show up as a difference.
const std::vector<Act> kVBrace = {
    {"show", "Form9", "", ""},           {"click", "Form9", "Command3", ""},
    {"cell", "Form13", "Grid", "6"},     {"click", "Form13", "Command2", ""},
    {"click", "Form9", "Command2", ""},  {"type", "Form14", "Text1", "3.5"},
    {"type", "Form14", "Text2", "6"},    {"click", "Form14", "Command1", ""},
    {"click", "Form14", "Command2", ""}, {"type", "Form9", "Text21", "40"}};

// Has to be called when the test runs, not while statics are initialised: it reads samples(),
// which the static objects of other files fill, and it builds programs to look for buttons.
std::vector<Shared> sharedDialogs() {
  // Only presses, no typing: the three callers with this finish are judged on the values that they
  // handed over themselves.
  const std::vector<Act> compress = {{"click", "Form11", "Command1", ""},
                                     {"click", "Form11", "Command2", ""}};
  const std::vector<Act> member = {{"type", "Form11", "Text2", "2400"},
                                   {"type", "Form11", "Text3", "2400"},
                                   {"click", "Form11", "Command1", ""},
                                   {"click", "Form11", "Command2", ""}};
  // The effective length factor of its own sample (every member IPE 300, no joint check).
  std::vector<Act> column = {{"show", "Form5", "", ""}};
  // The fields are taken from the registered sample, so the two cannot drift apart. They go
  // through soundness::enter because they differ in kind: Check1 with "0" is a check box to clear,
  // Text1 with "500" is a text to type.
  for (const soundness::Sample& sample : soundness::samples())
    if (sample.dialog == "Form5" && sample.button == "Command1")
      for (const auto& [name, text] : sample.fields)
        column.push_back({"code", "", "", "", [name, text](drenmak::Program& p) {
                            // The control is looked up when the act runs, since each trip has its
                            // own program. The result is used without a test, so the sample must
                            // name fields that Form5 has.
                            soundness::enter(p, *soundness::field(*p.find("Form5"), name), text);
                          }});
  // 53.8 is the area of the IPE 300 in cm2, the same figure that the Form11 sample types into its
  // Text1.
  column.push_back({"set", "Form5", "Text52", "53.8"});
  column.push_back({"click", "Form5", "Command1", ""});
  column.push_back({"click", "Form5", "Command4", ""});
  const std::vector<Act> pointBrace = {{"show", "Form71", "", ""},
                                       {"type", "Form71", "Text1", "10"},
                                       {"type", "Form71", "Text2", "20"},
                                       {"type", "Form71", "Text3", "29"},
                                       {"type", "Form71", "Text4", "150"},
                                       {"type", "Form71", "Text6", "42"},
                                       {"set", "Form71", "Text9", "2040000"},
                                       {"click", "Form71", "Command1", ""},
                                       {"click", "Form71", "Command2", ""}};
  // All the callers of Form3 share this finish, so differences between their results come from how
  // they opened it.
  const std::vector<Act> momentDone = {{"type", "Form3", "Text1", "1000"},
                                       {"type", "Form3", "Text12", "30"},
                                       {"click", "Form3", "Command1", ""}};
  const std::vector<Act> beamMoment = {{"show", "Form1", "", ""},
                                       {"click", "Form1", "Command4", ""}};
  const std::vector<Act> wufwMoment = {{"show", "Form27", "", ""},
                                       {"click", "Form27", "Command1", ""}};
  const std::vector<Act> bfpMoment = {{"show", "Form32", "", ""},
                                      {"click", "Form32", "Command1", ""}};
  // A link between roads: beamMoment, wufwMoment and bfpMoment end at Form3, and this press takes
  // them on to Form29.
  const std::vector<Act> gravity = {{"click", "Form3", "Command3", ""}};
  const std::vector<Act> sheetCheck = {{"click", "Form31", "Command1", ""}};
  // Also a link: it follows the roads that end at Form34, whether they came through the brace
  // sheets with sheetCheck or from the section check with sectionWeb.
  const std::vector<Act> beamGravity = {{"click", "Form34", "Command2", ""}};
  // Used whole as the section check's road to Form34, and with beamGravity after it as its road to
  // Form29.
  const std::vector<Act> sectionWeb = {{"show", "Form15", "", ""},
                                       {"type", "Form15", "Text3", "20"},
                                       {"type", "Form15", "Text4", "30"},
                                       {"click", "Form15", "Command1", ""},
                                       {"click", "Form15", "Command3", ""}};
  const std::vector<Act> flange = {{"type", "Form21", "Text1", "628"},
                                   {"type", "Form21", "Text2", "2400"},
                                   {"type", "Form21", "Text3", "30"},
                                   {"click", "Form21", "Command2", ""}};
  const std::vector<Act> alpha = {{"type", "Form14", "Text1", "3.2"},
                                  {"type", "Form14", "Text2", "6"},
                                  {"click", "Form14", "Command1", ""},
                                  {"click", "Form14", "Command2", ""}};
  const std::vector<Act> sectionI = {{"type", "Form15", "Text3", "20"},
                                     {"type", "Form15", "Text4", "30"},
                                     {"click", "Form15", "Command1", ""},
                                     {"close", "Form15", "", ""}};
  // A bolt check ("Option3" bearing, "Option1" slip-critical) through the chooser from each
  // calculator that asks for one, then sized for M20 and closed.
  const auto boltRoads = [](const std::string& check, const std::string& option) {
    // The chooser, Form18, stands between the calculator and the bolt check. `option` has to be
    // the one that leads to `check`, as the two calls below pair them: Form24 with Option3, Form17
    // with Option1.
    const std::vector<Act> choose = {{"click", "Form18", option, ""},
                                     {"click", "Form18", "Command1", ""}};
    const std::vector<Act> bolts = {
        {"set", check, "Combo1", "20"}, {"click", check, "Command1", ""}, {"close", check, "", ""}};
    // The three roads start from Form32, Form27 and Form37, so callerIn tells them apart and each
    // is tried beside both others.
    return std::vector<CallerRoad>{{"BFP, flange Bolt Design",
                                    then({{"show", "Form32", "", ""},
                                          {"type", "Form32", "Text2", "40"},
                                          {"type", "Form32", "Text6", "24"},
                                          {"click", "Form32", "Command5", ""}},
                                         choose),
                                    bolts},
                                   {"WUF-W, flange Bolt Design",
                                    then({{"show", "Form27", "", ""},
                                          {"type", "Form27", "Text8", "60"},
                                          {"click", "Form27", "Command5", ""}},
                                         choose),
                                    bolts},
                                   {"brace connection, Bolt Design",
                                    then({{"show", "Form37", "", ""},
                                          {"type", "Form37", "Text1", "17"},
                                          {"click", "Form37", "Command3", ""}},
                                         choose),
                                    bolts}};
  };
  // Each entry gives a shared dialog, then for each caller a name, the opening acts and the
  // finishing acts. The last opening act must leave the shared dialog open, since travel takes its
  // first snapshot right after it.
  return {
      {"Form11",
       {{"corner brace, P - Cal", then(kCornerBrace, {{"click", "Form6", "Command3", ""}}),
         compress},
        {"V brace, Cal Fcre", then(kVBrace, {{"click", "Form9", "Command4", ""}}), compress},
        {"effective length, Cal Fa", column, compress},
        {"lateral support, Check", pointBrace, member}}},
      {"Form3",
       {{"beam connection, M Cal", beamMoment, momentDone},
        {"WUF-W, Cal Vu", wufwMoment, momentDone},
        {"BFP, Cal Vu && Mu", bfpMoment, momentDone},
        {"end plate, Vu Cal",
         {{"show", "Form19", "", ""}, {"click", "Form19", "Command3", ""}},
         momentDone},
        {"slip-critical bolts, moment", soundness::estimate("Form17", "Option2"), momentDone},
        {"bearing bolts, moment", soundness::estimate("Form24", "Option2"), momentDone}}},
      {"Form29",
       {{"beam connection, M Cal, Gravity Cal", then(beamMoment, gravity), soundness::kGravity},
        {"WUF-W, Cal Vu, Gravity Cal", then(wufwMoment, gravity), soundness::kGravity},
        {"BFP, Cal Vu && Mu, Gravity Cal", then(bfpMoment, gravity), soundness::kGravity},
        {"beam connection, P cal", soundness::pChooser("Form1", "Option2"), soundness::kGravity},
        {"angles, P cal", soundness::pChooser("Form12", "Option2"), soundness::kGravity},
        {"corner brace, beam check",
         then(then(code(test_support::cornerBeamFc), sheetCheck), beamGravity),
         soundness::kGravity},
        {"V brace, beam check",
         then(then(code(test_support::chevronBeamForces), sheetCheck), beamGravity),
         soundness::kGravity},
        {"section check, Web Control", then(sectionWeb, beamGravity), soundness::kGravity}}},
      {"Form2",
       {{"beam connection, P cal", soundness::pChooser("Form1", "Option1"), soundness::kShear},
        {"angles, P cal", soundness::pChooser("Form12", "Option1"), soundness::kShear},
        {"slip-critical bolts, shear", soundness::estimate("Form17", "Option1"), soundness::kShear},
        {"bearing bolts, shear", soundness::estimate("Form24", "Option1"), soundness::kShear}}},
      {"Form21",
       {{"slip-critical bolts, flange force", soundness::estimate("Form17", "Option3"), flange},
        {"bearing bolts, flange force", soundness::estimate("Form24", "Option3"), flange}}},
      {"Form14",
       {{"corner brace, Alpha Cal",
         {{"show", "Form6", "", ""}, {"click", "Form6", "Command4", ""}},
         alpha},
        {"V brace, Alpha Cal",
         {{"show", "Form9", "", ""}, {"click", "Form9", "Command2", ""}},
         alpha}}},
      {"Form31",
       {{"corner brace, Beam Fc", code(test_support::cornerBeamFc), {}},
        {"V brace, Beam Forces", code(test_support::chevronBeamForces), {}}}},
      {"Form34",
       {{"corner brace, Check",
         then(code(test_support::cornerBeamFc), sheetCheck),
         {{"click", "Form34", "Command1", ""}}},
        {"V brace, Check",
         then(code(test_support::chevronBeamForces), sheetCheck),
         {{"click", "Form34", "Command1", ""}}},
        {"section check, Web Control", sectionWeb, {{"click", "Form34", "Command1", ""}}}}},
      {"Form13", buttonsCaptioned("Stahl", {{"cell", "Form13", "Grid", "1"},
                                            {"click", "Form13", "Command2", ""}})},
      {"Form15", buttonsCaptioned("PG", sectionI)},
      {"Form24", boltRoads("Form24", "Option3")},
      {"Form17", boltRoads("Form17", "Option1")},
  };
}

// What the user sees of a dialog: each field's value, and whether it is shown and enabled.
std::vector<std::string> seen(model::Dialog& d) {
  // A dialog that is not loaded is reduced to this one line and its controls are not read.
  if (!d.isLoaded()) return {"not loaded"};
  // The state of the dialog comes first, then one line for each control in the order of
  // controls(). differences() pairs lines by position and relies on that order.
  std::vector<std::string> out{d.isShown() ? "shown" : "hidden"};
  for (Control* c : d.controls()) {
    std::string text = c->displayName() + " \"" + model::valueOf(*c) + "\"";
    // The caption is part of the comparison, so a button still labelled for another caller counts
    // as a difference.
    if (c->kind() == Kind::CommandButton)
      text += " \"" + static_cast<model::CommandButton*>(c)->caption() + "\"";
    // Only departures are written: a line such as Text1 "30" with nothing after it means visible
    // and enabled.
    if (!c->visible()) text += " hidden";
    if (!c->enabled()) text += " disabled";
    out.push_back(text);
  }
  return out;
}

// Every hand-back of the shared dialog with what it wrote: "from > to: field "value" ...".
struct Backs : model::Observer {
  // Must be set before the observer is attached, because handedBack compares against it.
  std::string dialog;
  std::vector<std::string> heard;
  void handedBack(model::Dialog& from, model::Dialog& to, int /*step*/,
                  const std::vector<Control*>& fields) override {
    // Roads pass through other dialogs as well: the corner brace's road to Form11 uses Form13 and
    // Form14, and hand-backs from those are left out.
    if (from.name() != dialog) return;
    std::string text = from.name() + " > " + to.name() + ":";
    // The values are turned into text at the moment of the hand-back, so later changes to the
    // fields do not alter the record.
    for (Control* c : fields) text += " " + c->displayName() + " \"" + model::valueOf(*c) + "\"";
    heard.push_back(text);
  }
};

// All that is compared between two runs of one road: the dialog as opened and as finished, what it
// handed back, the messages shown and where the road was refused, if it was.
struct Trip {
  std::vector<std::string> opened, finished, backs, messages;
  // Empty when every step was taken; otherwise the part and the act, such as "finish: click Form11
  // Command2".
  std::string refused;
  bool operator==(const Trip& o) const {
    return opened == o.opened && finished == o.finished && backs == o.backs &&
           messages == o.messages && refused == o.refused;
  }
};

// The caller's road in a fresh run, after the road of `beside` (another caller's) has opened the
// dialog for that one.
Trip travel(const std::string& dialog, const CallerRoad& road, const CallerRoad* beside) {
  Trip trip;
  // A new platform and program for each trip keep one run from affecting the next. The platform is
  // declared first, as the program is built on it, and so is destroyed last.
  model::HeadlessPlatform platform;
  drenmak::Program program{platform, dbDir()};
  Backs backs;
  backs.dialog = dialog;
  const auto steps = [&](const std::vector<Act>& acts, const std::string& part) {
    // The first refusal is kept and stops everything after it, in later parts too: after a refusal
    // in "open", no act of "finish" is taken.
    for (const Act& a : acts)
      if (trip.refused.empty() && !soundness::take(program, a))
        trip.refused = part + ": " + a.verb + " " + a.dialog + " " + a.control;
  };
  // Only the other caller's opening is run, not its finish, so the shared dialog is still set up
  // for that caller when the road under test begins.
  if (beside) steps(beside->open, "beside");
  // The snapshots stay empty here. The trip then differs from the one made alone by its `refused`
  // text, so the test reports it.
  if (!trip.refused.empty()) return trip;
  // Drops the messages of the other caller's road; the observer is attached only now for the same
  // reason. What is left to compare belongs to the road under test.
  platform.messages.clear();
  program.setObserver(&backs);
  steps(road.open, "open");
  // The result is used without a test, so `dialog` must be a name that the program has.
  model::Dialog& d = *program.find(dialog);
  trip.opened = seen(d);
  steps(road.finish, "finish");
  trip.finished = seen(d);
  // `backs` is declared after the program and is destroyed before it, so it is detached first.
  program.setObserver(nullptr);
  trip.backs = backs.heard;
  for (const auto& m : platform.messages) trip.messages.push_back(m.text);
  return trip;
}

std::string differences(const std::vector<std::string>& alone,
                        const std::vector<std::string>& beside) {
  std::string out;
  // Runs to the longer list, with "-" for a missing line. Pairing is by position, so one line too
  // few shifts the rest: a, b, c against a, c reports b with c, then c with "-".
  for (std::size_t i = 0; i < std::max(alone.size(), beside.size()); ++i) {
    const std::string a = i < alone.size() ? alone[i] : "-";
    const std::string b = i < beside.size() ? beside[i] : "-";
    if (a != b) out += "\n    alone: " + a + "\n    beside: " + b;
  }
  return out;
}

// The calculator a road starts from.
std::string callerIn(const CallerRoad& road) {
  // The road beamMoment gives "Form1", so other roads that start by showing Form1 count as the
  // same caller. The two roads to Form31 start with code, so their own names keep them apart.
  const Act& first = road.open.front();
  return first.verb == "show" ? first.dialog : road.name;
}

bool known(const std::string& dialog, const std::string& road) {
  // An entry with an empty road covers every road to its dialog.
  return std::ranges::any_of(kKnown, [&](const Known& k) {
    return k.dialog == dialog && (k.road.empty() || k.road == road);
  });
}

// Runs each road once alone as the yardstick, then once beside each road of a different caller.
// Form11 has four callers with four different starts, which makes 4 runs alone and 12 beside, if
// none is refused alone.
TEST(EverySharedDialog, ServesEachCallerAsAloneWhateverAnotherCallerLeftOpen) {
  const std::vector<Shared> all = sharedDialogs();
  {
    // Every dialog that declares itself shared has its callers' roads here.
    model::HeadlessPlatform platform;
    drenmak::Program program{platform, dbDir()};
    for (model::Dialog* d : program.dialogs()) {
      if (!d->shared()) continue;
      // More than one caller is asked for, because a single road would have no other to be set
      // beside.
      EXPECT_TRUE(std::ranges::any_of(
          all, [&](const Shared& s) { return s.dialog == d->name() && s.callers.size() > 1; }))
          << d->name() << " is shared, but no roads of its callers are checked";
    }
  }
  for (const Shared& s : all) {
    for (const CallerRoad& road : s.callers) {
      SCOPED_TRACE(s.dialog + " from " + road.name);
      const Trip alone = travel(s.dialog, road, nullptr);
      // A road that fails by itself gives nothing to measure against, so its pairings are skipped
      // and the next road is tried.
      if (!alone.refused.empty()) {
        ADD_FAILURE() << "alone, refused at " << alone.refused;
        continue;
      }
      for (const CallerRoad& other : s.callers) {
        // Leaves out the road itself, found by its address in the same vector, and other roads
        // that start from the same calculator.
        if (&other == &road || callerIn(other) == callerIn(road)) continue;
        const Trip beside = travel(s.dialog, road, &other);
        if (beside == alone) continue;
        if (known(s.dialog, road.name)) continue;
        // Does not stop the loop, so every pairing that fails is listed. Parts that agree add
        // nothing to the message.
        ADD_FAILURE() << "beside " << other.name << ":"
                      << (beside.refused.empty() ? "" : "\n  refused at " + beside.refused)
                      << differences(alone.opened, beside.opened)
                      << differences(alone.finished, beside.finished)
                      << differences(alone.backs, beside.backs)
                      << differences(alone.messages, beside.messages);
      }
    }
  }
}

}  // namespace
