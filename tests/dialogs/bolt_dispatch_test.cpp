// The bolt-check dispatcher (which calculator's forces reach the chosen bolt check, in which
// order, with which factor) and the web-plate chooser of the beam connection calculator.

#include "shared/bolt_dispatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/main_menu.h"
#include "app/program.h"
#include "beam_connections/beam_connection.h"
#include "beam_connections/bfp_wizard.h"
#include "beam_connections/end_plate.h"
#include "beam_connections/wufw_wizard.h"
#include "bolts/bearing_bolts.h"
#include "bolts/bolted_shear_tab.h"
#include "bolts/slip_critical.h"
#include "bolts/web_splice.h"
#include "bolts/welded_shear_tab.h"
#include "bracing/brace_connection.h"
#include "bracing/corner_brace.h"
#include "bracing/v_brace.h"
#include "column_base/column_splice.h"
#include "model/errors.h"
#include "model/user.h"
#include "shared/bolt_check_chooser.h"
#include "shared/connection_forces.h"
#include "shared/web_plate_chooser.h"
#include "support/user_steps.h"

using test_support::click;
using test_support::close;

namespace {

using namespace drenmak::bolt_dispatch;
using drenmak::Program;

// Taken from the shared constant, so the cases pin when the caption is written and leave its
// wording free to change.
const std::string kCaption = kShearCaption;

// ---- what each source writes

struct BlockCase {
  const char* name;
  // One source can write different lists toward the two checks, so a case is complete only with
  // both target and source.
  Target target;
  Source source;
  // Only the fields that matter to the case are named; the others keep their defaults. A
  // modeTicked that is left out counts as cleared, so forces can come out raised by 1.5 without
  // the case saying so.
  SourceFields in;
  // The expected writes in order. An empty list means that the source leaves the check untouched.
  Writes out;
};

// The forces sheet drops the sign and, with the mode cleared, multiplies by 1.5: -12.5 becomes
// 18.75 and 4 becomes 6. The corner gusset with code 2 keeps the sign toward slip-critical, so -8
// becomes -12 when the mode is cleared, but toward bearing it gives plain magnitudes with no
// factor. Forces are written as reformatted numbers, so 45.60 arrives as 45.6, while the shear
// tab's plate thickness keeps its text 1.00.
const BlockCase kBlocks[] = {
    {"forces sheet, chevron mode ticked, toward slip-critical",
     Target::SlipCritical,
     Source::ForcesSheet,
     {.Text10 = "-12.5", .Text11 = "4", .modeTicked = true},
     {{Op::Shear, "12.5"},
      {Op::Tension, "4"},
      {Op::DisableEstimate, ""},
      {Op::ShearCaption, kCaption}}},
    {"forces sheet, chevron mode cleared, toward slip-critical",
     Target::SlipCritical,
     Source::ForcesSheet,
     {.Text10 = "-12.5", .Text11 = "4", .modeTicked = false},
     {{Op::Shear, "18.75"},
      {Op::Tension, "6"},
      {Op::DisableEstimate, ""},
      {Op::ShearCaption, kCaption}}},
    {"forces sheet, chevron mode ticked, toward bearing",
     Target::Bearing,
     Source::ForcesSheet,
     {.Text10 = "-12.5", .Text11 = "4", .modeTicked = true},
     {{Op::Shear, "12.5"}, {Op::Tension, "4"}, {Op::DisableEstimate, ""}}},
    {"forces sheet, chevron mode cleared, toward bearing",
     Target::Bearing,
     Source::ForcesSheet,
     {.Text10 = "-12.5", .Text11 = "4", .modeTicked = false},
     {{Op::Shear, "18.75"}, {Op::Tension, "6"}, {Op::DisableEstimate, ""}}},
    {"corner gusset code 2, mode ticked: signed toward slip-critical",
     Target::SlipCritical,
     Source::CornerGusset,
     {.Text54 = "3", .Text55 = "-8", .Text61 = "2", .modeTicked = true},
     {{Op::Shear, "-8"},
      {Op::Tension, "3"},
      {Op::DisableEstimate, ""},
      {Op::ShearCaption, kCaption}}},
    {"corner gusset code 2, mode cleared: signed and raised toward slip-critical",
     Target::SlipCritical,
     Source::CornerGusset,
     {.Text54 = "3", .Text55 = "-8", .Text61 = "2", .modeTicked = false},
     {{Op::Shear, "-12"},
      {Op::Tension, "4.5"},
      {Op::DisableEstimate, ""},
      {Op::ShearCaption, kCaption}}},
    {"corner gusset code 2, mode cleared: magnitudes without factor toward bearing",
     Target::Bearing,
     Source::CornerGusset,
     {.Text54 = "-3", .Text55 = "-8", .Text61 = "2", .modeTicked = false},
     {{Op::Shear, "8"}, {Op::Tension, "3"}, {Op::DisableEstimate, ""}}},
    {"corner gusset code 3 takes Hb and Vb",
     Target::Bearing,
     Source::CornerGusset,
     {.Text54 = "1", .Text55 = "2", .Text56 = "-5.5", .Text57 = "7.25", .Text61 = "3"},
     {{Op::Shear, "5.5"}, {Op::Tension, "7.25"}, {Op::DisableEstimate, ""}}},
    {"corner gusset code 1: Pt when it is the larger, two planes",
     Target::SlipCritical,
     Source::CornerGusset,
     {.Text17 = "10", .Text31 = "12.34", .Text61 = "1"},
     {{Op::Shear, "12.34"},
      {Op::Planes, "2"},
      {Op::DisableEstimate, ""},
      {Op::ShearCaption, kCaption}}},
    {"corner gusset code 1: Pc when it is the larger",
     Target::Bearing,
     Source::CornerGusset,
     {.Text17 = "15.50", .Text31 = "12.34", .Text61 = "1"},
     {{Op::Shear, "15.5"}, {Op::Planes, "2"}, {Op::DisableEstimate, ""}}},
    // Two plates: 3.24 ton a plane is 6.48 a bolt, 8 bolts 51.84 (the planes go separately).
    {"web-splice bolt group: n2 x tuv x n x n1 rounded, class A, its n1 x n2 bolts to judge",
     Target::SlipCritical,
     Source::SpliceBolts,
     {.Text5 = "2", .Text6 = "4", .Text8 = "2", .Text12 = "3.24", .Combo1 = "20"},
     {{Op::Shear, "51.84"},
      {Op::Planes, "2"},
      {Op::LockPlanes, ""},
      {Op::Diameter, "20"},
      {Op::HideEstimate, ""},
      {Op::LockTension, ""},
      {Op::ShearCaption, kCaption},
      {Op::ClassA, ""},
      {Op::LayoutCount, "8"}}},
    {"web-splice bolt group, one plate, toward bearing: 3 x 1.234 x 1 x 2 = 7.404 rounded, "
     "clear distance 0.2 d",
     Target::Bearing,
     Source::SpliceBolts,
     {.Text5 = "2", .Text6 = "3", .Text8 = "1", .Text12 = "1.234", .Combo1 = "22"},
     {{Op::Shear, "7.4"},
      {Op::Planes, "1"},
      {Op::LockPlanes, ""},
      {Op::Diameter, "22"},
      {Op::HideEstimate, ""},
      {Op::ClearDistance, "4.4"},
      {Op::LayoutCount, "6"}}},
    {"bolted shear tab toward bearing: N x tuv, d 20 gives lc 4, plate text unchanged, its N "
     "bolts to judge",
     Target::Bearing,
     Source::ShearTab,
     {.Text4 = "3", .Text8 = "1.00", .Text12 = "2.5", .Combo1 = "20"},
     {{Op::Shear, "7.5"},
      {Op::Planes, "1"},
      {Op::LockPlanes, ""},
      {Op::Diameter, "20"},
      {Op::Resistance, "0.9"},
      {Op::HideEstimate, ""},
      {Op::ClearDistance, "4"},
      {Op::PlateThickness, "1.00"},
      {Op::LayoutCount, "3"}}},
    {"bolted shear tab toward slip-critical",
     Target::SlipCritical,
     Source::ShearTab,
     {.Text4 = "3", .Text8 = "1.00", .Text12 = "2.5", .Combo1 = "20"},
     {{Op::Shear, "7.5"},
      {Op::Planes, "1"},
      {Op::LockPlanes, ""},
      {Op::Diameter, "20"},
      {Op::HideEstimate, ""},
      {Op::LockTension, ""},
      {Op::ShearCaption, kCaption},
      {Op::LayoutCount, "3"}}},
    {"WUF-W wizard toward slip-critical: shown again, cover plate enabled",
     Target::SlipCritical,
     Source::WufwWizard,
     {.Text8 = "45.60"},
     {{Op::Show, ""},
      {Op::Shear, "45.6"},
      {Op::Planes, "2"},
      {Op::HideEstimate, ""},
      {Op::LockTension, ""},
      {Op::ShearCaption, kCaption}}},
    {"WUF-W wizard toward bearing",
     Target::Bearing,
     Source::WufwWizard,
     {.Text8 = "45.60"},
     {{Op::Shear, "45.6"}, {Op::Planes, "2"}, {Op::HideEstimate, ""}, {Op::Resistance, "0.9"}}},
    {"BFP wizard toward slip-critical",
     Target::SlipCritical,
     Source::BfpWizard,
     {.Text8 = "30"},
     {{Op::Show, ""},
      {Op::Shear, "30"},
      {Op::HideEstimate, ""},
      {Op::LockTension, ""},
      {Op::ShearCaption, kCaption}}},
    {"BFP wizard toward bearing: the button stays hidden but enabled",
     Target::Bearing,
     Source::BfpWizard,
     {.Text8 = "30"},
     {{Op::Show, ""},
      {Op::Shear, "30"},
      {Op::HideEstimate, ""},
      {Op::Resistance, "0.9"},
      {Op::EnableEstimate, ""}}},
    {"chevron gusset code 1",
     Target::SlipCritical,
     Source::ChevronGusset,
     {.Text26 = "20.5", .Text29 = "1"},
     {{Op::Shear, "20.5"},
      {Op::Planes, "2"},
      {Op::DisableEstimate, ""},
      {Op::ShearCaption, kCaption}}},
    {"chevron gusset code 2 (set by the forces sheet) writes nothing",
     Target::SlipCritical,
     Source::ChevronGusset,
     {.Text26 = "20.5", .Text29 = "2"},
     {}},
    {"chevron gusset code 3 writes nothing",
     Target::Bearing,
     Source::ChevronGusset,
     {.Text26 = "20.5", .Text29 = "3"},
     {}},
    {"general brace connection: caption before the button",
     Target::SlipCritical,
     Source::BraceConnection,
     {.Text31 = "33.3"},
     {{Op::Shear, "33.3"},
      {Op::Planes, "2"},
      {Op::ShearCaption, kCaption},
      {Op::DisableEstimate, ""}}},
    {"column splice code 1: Tx",
     Target::SlipCritical,
     Source::ColumnSplice,
     {.Text30 = "11", .Text31 = "22", .Text38 = "1"},
     {{Op::Shear, "11"},
      {Op::HideEstimate, ""},
      {Op::LockTension, ""},
      {Op::ShearCaption, kCaption}}},
    {"column splice code 2: Ty",
     Target::Bearing,
     Source::ColumnSplice,
     {.Text30 = "11", .Text31 = "22", .Text38 = "2"},
     {{Op::Shear, "22"}, {Op::DisableEstimate, ""}}},
};

// The whole list is compared, so a write that is missing, added or out of order fails the case.
// The expected writes give only op and text, although block() also fills in from; equality
// therefore has to disregard from, which has its own test below.
TEST(BoltDispatch, EachSourceWritesItsForcesAsItsPathDemands) {
  for (const BlockCase& c : kBlocks) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(block(c.target, c.source, c.in), c.out);
  }
}

// The check's field follows only the source fields its value is worked from, the case's code
// among them: an empty one of those empties it, and no other does.
TEST(BoltDispatch, EachValueNamesTheSourceFieldsItIsWorkedFrom) {
  // op picks the one write of the block to inspect; the other writes are not looked at.
  struct Case {
    const char* name;
    Target target;
    Source source;
    SourceFields in;
    Op op;
    // Order counts, because the vectors are compared element by element: where the source has a
    // code, its field stands before the value fields.
    std::vector<std::string> from;
  };
  // A field that does not enter the value must stay out. Column splice code 2 selects Text31, so
  // Text30 is not listed although it is filled in. With corner code 1 both Text17 and Text31
  // belong, because a change in either can decide which is the larger.
  const Case cases[] = {
      {"corner code 1",
       Target::Bearing,
       Source::CornerGusset,
       {.Text17 = "10", .Text31 = "12", .Text61 = "1"},
       Op::Shear,
       {"Text61", "Text17", "Text31"}},
      {"corner code 2, tension",
       Target::SlipCritical,
       Source::CornerGusset,
       {.Text54 = "3", .Text55 = "-8", .Text61 = "2"},
       Op::Tension,
       {"Text61", "Text54"}},
      {"corner code 3, shear",
       Target::Bearing,
       Source::CornerGusset,
       {.Text56 = "1", .Text57 = "2", .Text61 = "3"},
       Op::Shear,
       {"Text61", "Text56"}},
      {"column splice code 2",
       Target::Bearing,
       Source::ColumnSplice,
       {.Text30 = "11", .Text31 = "22", .Text38 = "2"},
       Op::Shear,
       {"Text38", "Text31"}},
      {"shear tab, shear",
       Target::Bearing,
       Source::ShearTab,
       {.Text4 = "3", .Text8 = "1", .Text12 = "2.5", .Combo1 = "20"},
       Op::Shear,
       {"Text4", "Text12"}},
      {"shear tab, clear distance",
       Target::Bearing,
       Source::ShearTab,
       {.Text4 = "3", .Text8 = "1", .Text12 = "2.5", .Combo1 = "20"},
       Op::ClearDistance,
       {"Combo1"}},
      {"web splice, planes",
       Target::SlipCritical,
       Source::SpliceBolts,
       {.Text5 = "2", .Text6 = "4", .Text8 = "2", .Text12 = "3.24", .Combo1 = "20"},
       Op::Planes,
       {"Text8"}},
      {"two planes of the brace connection: a constant",
       Target::Bearing,
       Source::BraceConnection,
       {.Text31 = "9"},
       Op::Planes,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Writes w = block(c.target, c.source, c.in);
    // Takes the first write with this op, which is enough as long as a block writes the op once.
    const auto it = std::find_if(w.begin(), w.end(), [&](const Write& x) { return x.op == c.op; });
    // Has to stop the test when the op was not written, because the next line dereferences the
    // iterator.
    ASSERT_NE(it, w.end());
    EXPECT_EQ(it->from, c.from);
  }
}

// Text61 is compared strictly: only a text that is wholly a number counts; the chevron and
// splice codes are read leniently.
TEST(BoltDispatch, CornerGussetCodeIsReadStrictly) {
  // copies tells whether the code should lead to any writes at all; the values themselves are not
  // compared here.
  struct Code {
    const char* text;
    bool copies;
  };
  // Spaces around the number are tolerated, a trailing letter is not. 4, 0 and -2 are well-formed
  // numbers but match none of the codes 1, 2 and 3 that copy forces, so they give nothing either.
  const Code codes[] = {{"", false}, {"abc", false}, {"2x", false}, {" 2 ", true},
                        {"2", true}, {"4", false},   {"0", false},  {"-2", false}};
  for (const auto& code : codes) {
    SCOPED_TRACE(std::string("Text61 \"") + code.text + "\"");
    // Both forces are filled in, so an empty result can come only from the code.
    SourceFields f{.Text54 = "3", .Text55 = "-8", .Text61 = code.text};
    // The code is judged alike toward both checks, even though the values that code 2 writes can
    // differ between them.
    for (Target t : {Target::SlipCritical, Target::Bearing})
      EXPECT_EQ(block(t, Source::CornerGusset, f).empty(), !code.copies);
  }
  // Where the code is read leniently, "1x" is a code of 1.
  EXPECT_FALSE(
      block(Target::Bearing, Source::ChevronGusset, {.Text26 = "5", .Text29 = "1x"}).empty());
  // Reading 1x as 1 selects Text30, whose value is 1; a shear of 2 would mean that Text31 had been
  // taken. Shear is the first write, so front() is enough to tell the two apart.
  EXPECT_EQ(
      block(Target::Bearing, Source::ColumnSplice, {.Text30 = "1", .Text31 = "2", .Text38 = "1x"})
          .front(),
      (Write{Op::Shear, "1"}));
}

// A double ends near 1.8E308, so 1E300 x 1E300 overflows to infinity. The block throws at such a
// product instead of formatting it, so the caller gets no list of writes, not even a partial one.
TEST(BoltDispatch, ProductsBeyondRangeStopInsteadOfWritingInfinity) {
  EXPECT_THROW(block(Target::Bearing, Source::ShearTab, {.Text4 = "1E300", .Text12 = "1E300"}),
               model::NonFinite);
}

// ---- order of the sources

const std::vector<Source> kAll{
    Source::BfpWizard,     Source::ShearTab,        Source::WufwWizard,
    Source::SpliceBolts,   Source::ForcesSheet,     Source::CornerGusset,
    Source::ChevronGusset, Source::BraceConnection, Source::ColumnSplice};

// The record of one dispatch. tested holds each visibility question, repeats included, while
// served holds the sources whose writes were applied, so a source can be in the first and not in
// the second.
struct DispatchRun {
  std::vector<Source> tested, served;
  std::string shear;  // Text6 as the last write leaves it
};

// Every source in `visible` is visible and gives the same fields except for its shear input.
DispatchRun runDispatch(Target target, const std::vector<Source>& visible) {
  DispatchRun run;
  // Logs before it answers, so questions about hidden sources are recorded too.
  auto isVisible = [&](Source s) {
    run.tested.push_back(s);
    return std::find(visible.begin(), visible.end(), s) != visible.end();
  };
  // apply is not told whose writes it receives, so read leaves the source here. This works only
  // while dispatch applies the writes of one source before it reads the next.
  Source current{};
  auto read = [&](Source s) {
    current = s;
    // A shear that names the source: 1 for the first source of kAll, 2 for the second...
    const std::string n = std::to_string(std::find(kAll.begin(), kAll.end(), s) - kAll.begin() + 1);
    // One set of fields serves all sources. The three codes are 1, which leads each coded source
    // to fields that hold n, and Text5 and Text12 are 1 to keep the products simple: the shear tab
    // gives 2 x 1 = 2. The splice group multiplies two fields that hold n, Text6 and Text8, so its
    // shear is 4 x 4 = 16 and not 4.
    return SourceFields{.Text4 = n,
                        .Text5 = "1",
                        .Text6 = n,
                        .Text8 = n,
                        .Text10 = n,
                        .Text12 = "1",
                        .Text17 = n,
                        .Text26 = n,
                        .Text29 = "1",
                        .Text30 = n,
                        .Text31 = n,
                        .Text38 = "1",
                        .Text61 = "1"};
  };
  // Overwrites the shear on each turn, as a text field would, so the last source that writes one
  // decides the final value.
  auto apply = [&](const Writes& w) {
    run.served.push_back(current);
    for (const Write& x : w)
      if (x.op == Op::Shear) run.shear = x.text;
  };
  dispatch(target, isVisible, read, apply);
  return run;
}

// With all sources visible, the two records show the full order. Toward slip-critical both must
// equal kAll; toward bearing they differ from it and from each other.
TEST(BoltDispatch, EverySourceIsTestedAndServedInThePathsOrder) {
  const DispatchRun slip = runDispatch(Target::SlipCritical, kAll);
  EXPECT_EQ(slip.tested, kAll);
  EXPECT_EQ(slip.served, kAll);
  EXPECT_EQ(slip.shear, "9");  // the column splice, served last, stands

  // Toward bearing the BFP wizard moves from first place to just before the column splice; the
  // others keep their relative order.
  const std::vector<Source> bearingOrder{
      Source::ShearTab,        Source::WufwWizard,   Source::SpliceBolts,
      Source::ForcesSheet,     Source::CornerGusset, Source::ChevronGusset,
      Source::BraceConnection, Source::BfpWizard,    Source::ColumnSplice};
  // Gets one more question at index 8: once the BFP wizard is found visible, the shear tab is
  // asked about a second time, before the column splice has its turn.
  std::vector<Source> bearingTests = bearingOrder;
  // The BFP test also looks at the shear tab.
  bearingTests.insert(bearingTests.begin() + 8, Source::ShearTab);
  const DispatchRun bearing = runDispatch(Target::Bearing, kAll);
  EXPECT_EQ(bearing.tested, bearingTests);
  // The BFP wizard is skipped while its shear tab is open.
  std::vector<Source> served = bearingOrder;
  // Index 7 is the BFP wizard. It is still asked about, so it stays in the tested list and is
  // missing only from this one.
  served.erase(served.begin() + 7);
  EXPECT_EQ(bearing.served, served);
}

TEST(BoltDispatch, TheLaterOfTwoVisibleSourcesStands) {
  // BFP wizard with its shear tab: toward slip-critical the tab, served after, stands; toward
  // bearing the wizard is skipped.
  EXPECT_EQ(runDispatch(Target::SlipCritical, {Source::BfpWizard, Source::ShearTab}).shear, "2");
  // served is compared here because the shear alone would not tell: a wizard written first and
  // then overwritten by the tab would leave the same 2.
  EXPECT_EQ(runDispatch(Target::Bearing, {Source::BfpWizard, Source::ShearTab}).served,
            std::vector<Source>{Source::ShearTab});
  // With the tab hidden the wizard is served, and its own number comes through.
  EXPECT_EQ(runDispatch(Target::Bearing, {Source::BfpWizard}).shear, "1");
  // WUF-W wizard with its web-splice bolt group: the bolt group's shear (4 rows x 1 x 4 plates
  // x 1 column) replaces the wizard's.
  EXPECT_EQ(runDispatch(Target::SlipCritical, {Source::WufwWizard, Source::SpliceBolts}).shear,
            "16");
  // The wizard alone would leave 3, its place in kAll, so 16 shows that the bolt group was served
  // after it toward bearing as well.
  EXPECT_EQ(runDispatch(Target::Bearing, {Source::WufwWizard, Source::SpliceBolts}).shear, "16");
  // Corner gusset with its forces sheet: the gusset's forces replace the sheet's.
  EXPECT_EQ(runDispatch(Target::SlipCritical, {Source::ForcesSheet, Source::CornerGusset}).shear,
            "6");
}

// The gusset is visible and is read, but with its code empty it yields no writes, so the values of
// the source before it remain.
TEST(BoltDispatch, CornerGussetWithoutACodeLeavesTheSheetsForces) {
  std::vector<Source> served;
  std::string shear;
  Source current{};
  dispatch(
      Target::Bearing,
      [](Source s) { return s == Source::ForcesSheet || s == Source::CornerGusset; },
      [&](Source s) {
        current = s;
        // The 99 is there to be noticed: a force copied in spite of the empty code would turn up
        // in shear.
        return s == Source::ForcesSheet ? SourceFields{.Text10 = "-12.5", .Text11 = "4"}
                                        : SourceFields{.Text55 = "99", .Text61 = ""};
      },
      [&](const Writes& w) {
        served.push_back(current);
        for (const Write& x : w)
          if (x.op == Op::Shear) shear = x.text;
      });
  // dispatch passes over an empty list without calling apply; otherwise the corner gusset would be
  // listed here too.
  EXPECT_EQ(served, std::vector<Source>{Source::ForcesSheet});
  // The mode is left cleared, so the magnitude is raised: 12.5 x 1.5 = 18.75.
  EXPECT_EQ(shear, "18.75");
}

// ---- the dialogs

class Dispatcher : public ::testing::Test {
 protected:
  // Must be declared before program, which is built on it: members are constructed in this order
  // and destroyed in reverse, so the platform outlives the program.
  model::HeadlessPlatform platform;
  Program program{platform, "."};
};

// Follows the dispatcher through hiding and closing. Opening a check only hides it, so its options
// persist and it returns when the check is closed. Closing the dispatcher itself unloads it, and
// the options fall back to their defaults.
TEST_F(Dispatcher, BoltDesignFromTheMainMenu) {
  program.start();
  auto& menu = program.form4();
  auto& d = program.form18();
  click(menu.Command9);
  ASSERT_TRUE(d.isShown());
  EXPECT_EQ(d.caption(), "Select");
  EXPECT_TRUE(d.Option3.value());
  EXPECT_FALSE(d.Option1.value());

  // The bearing-type check, with nothing to copy from.
  click(d.Command1);
  EXPECT_TRUE(program.form24().isShown());
  EXPECT_FALSE(program.form17().isShown());
  EXPECT_EQ(d.state(), model::Dialog::State::Hidden);
  // No calculator asked: the check has nothing handed, and none was shown.
  EXPECT_EQ(program.form24().Text6.text(), "");
  EXPECT_EQ(program.form24().Text19.text(), "1");
  // The condition is isShown and not isLoaded, so a form that was merely loaded in order to be
  // asked would still pass.
  for (model::Dialog* source : std::initializer_list<model::Dialog*>{
           &program.form32(), &program.form49(), &program.form27(), &program.form44(),
           &program.form31(), &program.form6(), &program.form9(), &program.form37(),
           &program.form35()})
    EXPECT_FALSE(source->isShown()) << source->name();
  // Closing the check brings the dispatcher back.
  close(program.form24());
  EXPECT_TRUE(d.isShown());
  EXPECT_FALSE(menu.isShown());

  // The slip-critical check; the choice is kept while the dispatcher is only hidden.
  EXPECT_TRUE(d.Option3.value());
  click(d.Option1);
  click(d.Command1);
  EXPECT_TRUE(program.form17().isShown());
  EXPECT_FALSE(program.form24().isShown());
  // It hands nothing back to a calculator here, so closing it shows the dispatcher again.
  close(program.form17());
  EXPECT_TRUE(d.isShown());
  EXPECT_TRUE(d.Option1.value());

  // Closing unloads it: the next opening starts from the bearing-type check again.
  close(d);
  EXPECT_TRUE(menu.isShown());
  click(menu.Command9);
  EXPECT_TRUE(d.Option3.value());
  EXPECT_TRUE(platform.messages.empty());
}

// The option is out of the user's reach, so it is set from code and then confirmed with the
// ordinary button. The choice leads straight to form19, with no forces collected for a bolt check.
TEST_F(Dispatcher, HiddenThirdChoiceOpensTheEndPlateDesignerOnly) {
  program.start();
  click(program.form4().Command9);
  auto& d = program.form18();
  // The user cannot reach it; code can.
  EXPECT_TRUE(model::user::click(d.Option2).has_value());
  // act runs the change as program code instead of as a user step. Its result is asserted because
  // the click below would otherwise go ahead with the default option.
  ASSERT_TRUE(program.act([&] { d.Option2.setValue(true); }));
  click(d.Command1);
  EXPECT_TRUE(program.form19().isShown());
  EXPECT_FALSE(d.isShown());
  // isLoaded is stricter than isShown: neither check may exist even in the background. form32 is
  // one of the calculators looked at in the test above, and this choice has no need to ask it.
  EXPECT_FALSE(program.form17().isLoaded());
  EXPECT_FALSE(program.form24().isLoaded());
  EXPECT_FALSE(program.form32().isLoaded());
}

// ---- the web-plate chooser

TEST(WebPlateChooser, PlateSizeAndShearForTheWeldedTab) {
  struct Case {
    double P, H;
    // An empty optional means that the field is not written at all, which is different from
    // writing 0.
    std::optional<std::string> Lp, bp, Pu;
  };
  // Lp is H - 5 and bp is a quarter of that, rounded to a whole number: H 45 gives 40 and 10. Pu
  // is 1.5 x P, so 2.5 gives 3.75. Values that are not above 0 are left out: H 5 makes Lp 0, and a
  // P of 0 or -1 gives no Pu.
  const Case cases[] = {
      {10, 45, "40", "10", "15"},
      {10, 47, "42", "10", "15"},         // 10.5 to even
      {0, 51, "46", "12", std::nullopt},  // 11.5 to even
      {2.5, 5, std::nullopt, std::nullopt, "3.75"},
      {-1, 0, std::nullopt, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("P " + std::to_string(c.P) + " H " + std::to_string(c.H));
    const auto w = drenmak::weldedTabWrites(c.P, c.H, false, true);
    EXPECT_EQ(w.Lp, c.Lp);
    EXPECT_EQ(w.bp, c.bp);
    EXPECT_EQ(w.Pu, c.Pu);
  }
  // The bolted tab takes the same 1.5 x P, and it too writes nothing for a shear of 0.
  EXPECT_EQ(drenmak::boltedTabShear(10), "15");
  EXPECT_EQ(drenmak::boltedTabShear(0), std::nullopt);
  // The same P and H as in the first case, with the two flags the other way round; only the flags
  // are looked at.
  const auto w = drenmak::weldedTabWrites(10, 45, true, false);
  EXPECT_TRUE(w.tick1401);
  EXPECT_FALSE(w.seismic);
}

// Starts each test with the calculator shown, because ticking its Check8 is what opens the
// chooser.
class WebPlate : public Dispatcher {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so no test goes on without the
    // form.
    ASSERT_TRUE(program.act([&] { f.show(); }));
  }
  // The references are bound while the fixture is constructed, after the base class has made
  // program.
  drenmak::Form1& f = program.form1();
  drenmak::Form70& chooser = program.form70();
  // Puts the four boxes in one vector, so a single comparison proves both which one is ticked and
  // that the others are clear.
  std::vector<int> boxes() {
    return {f.Check1.value(), f.Check2.value(), f.Check4.value(), f.Check8.value()};
  }
};

// The button opens form66 for Option1 and form49 for Option2, and hides the chooser. Since it
// stays loaded, its choice survives until the next show().
TEST_F(WebPlate, OkOpensTheChosenTabAndHides) {
  click(f.Check8);
  ASSERT_TRUE(chooser.isShown());
  EXPECT_EQ(chooser.caption(), "Select");
  EXPECT_TRUE(chooser.Option1.value());
  click(chooser.Command1);
  EXPECT_TRUE(program.form66().isShown());
  EXPECT_FALSE(program.form49().isShown());
  EXPECT_EQ(chooser.state(), model::Dialog::State::Hidden);
  // Hiding is not closing: the calculator keeps the web plate.
  EXPECT_EQ(boxes(), (std::vector<int>{0, 0, 0, 1}));

  // Shown again with its last choice.
  ASSERT_TRUE(program.act([&] { chooser.show(); }));
  click(chooser.Option2);
  click(chooser.Command1);
  EXPECT_TRUE(program.form49().isShown());
  // Shown once more to prove that the changed choice is kept; a fresh load would come up with
  // Option1.
  ASSERT_TRUE(program.act([&] { chooser.show(); }));
  EXPECT_TRUE(chooser.Option2.value());
}

// Closing without a choice cancels the web plate: the tick moves from Check8 back to Check1. The
// confirming button hides the chooser instead, and that path must not trigger this reset.
TEST_F(WebPlate, ClosingPutsTheCalculatorBackToTheTriangularStiffener) {
  click(f.Check8);
  close(chooser);
  EXPECT_FALSE(chooser.isLoaded());
  EXPECT_EQ(boxes(), (std::vector<int>{1, 0, 0, 0}));
  // The ticks alone do not prove the reset; the label and the drawing have to change along with
  // them.
  EXPECT_TRUE(f.Label26.visible() && f.Picture5.visible() && !f.Picture4.visible());
  EXPECT_TRUE(f.isShown());
  EXPECT_TRUE(platform.messages.empty());
}

}  // namespace
