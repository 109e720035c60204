#include "bolts/slip_critical.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "beam_connections/bfp_wizard.h"
#include "bolts/pretension.h"
#include "bolts/slip_critical_calc.h"
#include "bracing/v_brace.h"
#include "model/application.h"
#include "model/errors.h"
#include "model/numbers.h"
#include "shared/bolt_check_chooser.h"
#include "shared/capacity_moment.h"
#include "shared/connection_forces.h"
#include "support/user_steps.h"

using test_support::click;
using test_support::close;
using test_support::keys;
using test_support::select;
using test_support::type;

namespace {

using drenmak::Form17;
using drenmak::HoleType;
using drenmak::SlipInputs;

// ---- the pretension table

TEST(BoltPretension, TabulatedValuesByRowAndGrade) {
  const double a325[] = {91, 142, 176, 205, 267, 326, 475};
  const double a490[] = {114, 179, 221, 257, 334, 408, 595};
  for (int row = 0; row < 7; ++row) {
    EXPECT_EQ(drenmak::tabulatedPretension(row, 0), a325[row]) << row;
    EXPECT_EQ(drenmak::tabulatedPretension(row, 1), a490[row]) << row;
    EXPECT_EQ(drenmak::pretensionRow(model::val(drenmak::kBoltDiameters[row])), row);
  }
  EXPECT_FALSE(drenmak::tabulatedPretension(7, 0));
  EXPECT_FALSE(drenmak::tabulatedPretension(0, -1));
  EXPECT_FALSE(drenmak::pretensionRow(25));
}

TEST(BoltPretension, TensileStrengthByGradeAndDiameter) {
  EXPECT_EQ(drenmak::nominalTensileStrength(0, 24), "8000");
  EXPECT_EQ(drenmak::nominalTensileStrength(0, 24.5), "7250");
  EXPECT_EQ(drenmak::nominalTensileStrength(1, 36), "10000");
  EXPECT_FALSE(drenmak::nominalTensileStrength(-1, 16));
}

TEST(BoltPretension, FormulaOutsideTheTable) {
  struct Case {
    double Fu, d, Tb;
  };
  // 0.55 x Fu x (3.1416 d^2 / 4) / 100 kN, rounded half to even: 25 mm at 7250 is 195.74.
  for (const Case& c :
       {Case{7250, 25, 196}, Case{10000, 25, 270}, Case{8000, 12, 50}, Case{8000, 6, 12},
        Case{8000, 8, 22}, Case{8000, 16, 88}, Case{7250, 16, 80}, Case{8000, 18, 112},
        Case{10000, 18, 140}, Case{8000, 2, 1}})
    EXPECT_EQ(drenmak::pretensionFormula(c.Fu, c.d), c.Tb) << c.Fu << " " << c.d;
}

// ---- the slip-critical calculation

SlipInputs defaults(double Vu, double Tu) {
  return {.mu = 0.3, .Du = 1.13, .hf = 1, .Tb = 91, .ns = 1, .Vu = Vu, .Tu = Tu};
}

TEST(SlipCriticalBolts, WorkedExamples) {
  struct Case {
    const char* what;
    SlipInputs in;
    double Rnv, Ksc;
    int N;
  };
  SlipInputs twoPlanes = defaults(30, 20);
  twoPlanes.ns = 2;
  SlipInputs m20 = defaults(7.09, 5.09);
  m20.Tb = 142;
  m20.ns = 2;
  SlipInputs oversized = defaults(10, 0);
  oversized.hole = HoleType::Oversized;
  SlipInputs longSlot = defaults(10, 0);
  longSlot.hole = HoleType::LongSlot;
  for (const Case& c : {
           // R = 0.3 x 1.13 x 1 x 9.1 x 1 = 3.0849; 10 / 3.0849 gives 3, so 4 bolts.
           Case{"no tension", defaults(10, 0), 3.08, 1, 4},
           // Ksc = 1 - 5 / (1.13 x 9.1 x 4) = 0.878.
           Case{"tension", defaults(10, 5), 2.71, 0.88, 4},
           // 4 bolts keep 0.635 of the resistance, too little; 5 keep 0.708.
           Case{"count grows", defaults(10, 15), 2.18, 0.71, 5},
           // Counts 5, 6 and 7 are tried.
           Case{"two planes", twoPlanes, 4.46, 0.72, 7},
           // One bolt needs two; the resistance of two would need one, but 0.84 and 8.1 are those
           // of two bolts, and two are reported.
           Case{"count and factor agree", m20, 8.1, 0.84, 2},
           // The shear's sign is its direction; compression reduces nothing.
           Case{"negative shear", defaults(-10, 0), 3.08, 1, 4},
           Case{"compression", defaults(10, -5), 3.08, 1, 4},
           // 0.85 x 3.0849 and 0.7 x 3.0849.
           Case{"oversized hole", oversized, 2.62, 1, 4},
           Case{"long slot", longSlot, 2.16, 1, 5},
       }) {
    const auto r = drenmak::slipCriticalBolts(c.in);
    ASSERT_TRUE(r.has_value()) << c.what;
    EXPECT_EQ(model::roundHalfEven(r->Rnv, 2), c.Rnv) << c.what;
    EXPECT_EQ(model::roundHalfEven(r->Ksc, 2), c.Ksc) << c.what;
    EXPECT_EQ(r->N, c.N) << c.what;
  }
}

TEST(SlipCriticalBolts, AnExactMultipleAddsABolt) {
  // One bolt resists 0.5 x 1 x 1 x 4 x 1 = 2 ton exactly.
  const auto r = drenmak::slipCriticalBolts(
      {.mu = 0.5, .Du = 1, .hf = 1, .Tb = 40, .ns = 1, .Vu = 4, .Tu = 0});
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->N, 3);
}

TEST(SlipCriticalBolts, TensionThatLeavesNoResistanceGivesNoCount) {
  const auto r = drenmak::slipCriticalBolts(defaults(10, 50));
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->Rnv, 0);
  EXPECT_EQ(r->Ksc, 0);
  EXPECT_EQ(r->N, 0);
}

TEST(SlipCriticalBolts, MissingOrMeaninglessInputsGiveNothing) {
  auto with = [](const std::function<void(SlipInputs&)>& change) {
    SlipInputs in = defaults(10, 0);
    change(in);
    return drenmak::slipCriticalBolts(in).has_value();
  };
  EXPECT_FALSE(with([](SlipInputs& in) { in.mu = 0; }));
  EXPECT_FALSE(with([](SlipInputs& in) { in.Du = 0; }));
  EXPECT_FALSE(with([](SlipInputs& in) { in.hf = 0; }));
  EXPECT_FALSE(with([](SlipInputs& in) { in.Tb = 0; }));
  EXPECT_FALSE(with([](SlipInputs& in) { in.ns = -1; }));
  EXPECT_FALSE(with([](SlipInputs& in) { in.Vu = 0; }));
}

TEST(SlipCriticalBolts, AShearBeyondTenThousandBoltsStopsWithAMessage) {
  EXPECT_THROW(drenmak::slipCriticalBolts(defaults(1e9, 0)), model::SearchBound);
  EXPECT_THROW(drenmak::slipCriticalBolts(defaults(1e300, 0)), model::SearchBound);
  // 9725 bolts carry the shear alone; the tension halves their resistance and the count grows
  // one bolt at a time past the bound.
  EXPECT_THROW(drenmak::slipCriticalBolts(defaults(30000, 50000)), model::SearchBound);
}

TEST(SlipCriticalBolts, EdgeDistanceByCutEdgeHoleAndEdition) {
  EXPECT_DOUBLE_EQ(drenmak::edgeDistance(27, false, true, false), 40.5);
  EXPECT_DOUBLE_EQ(drenmak::edgeDistance(27, false, false, false), 47.25);
  EXPECT_DOUBLE_EQ(drenmak::edgeDistance(27, true, true, false), 54);
  EXPECT_DOUBLE_EQ(drenmak::edgeDistance(16, true, false, true), 35);
}

TEST(SlipCriticalBolts, FlangeSpliceOfTheWufwWizard) {
  struct Case {
    double N, d1, d2, hb;
    double count, distance, length;
  };
  for (const Case& c : {
           // k = 2: m = 2 x 60 + 2 x 40 + 400 = 600 mm.
           Case{5, 60, 40, 40, 6, 60, 80},
           Case{6, 60, 40, 40, 6, 60, 80},
           // One bolt becomes two in one line each: m = 2 d2 + 10 hb.
           Case{1, 60, 40, 40, 2, 48, 56},
           // m = 625 mm rounds half to even.
           Case{2, 60, 12.5, 60, 2, 62, 65},
           // Nothing calculated: both equal the beam depth.
           Case{0, 0, 0, 40, 0, 40, 40},
       }) {
    const auto s = drenmak::flangeSplice(c.N, c.d1, c.d2, c.hb);
    EXPECT_EQ(s.count, c.count) << c.N;
    EXPECT_EQ(s.distance, c.distance) << c.N;
    EXPECT_EQ(s.plateLength, c.length) << c.N;
  }
}

// ---- the dialog

class SlipCritical : public ::testing::Test {
 public:
  Form17& f() { return program.form17(); }
  void code(const std::function<void()>& fn) { ASSERT_TRUE(program.act(fn)); }
  void open() {
    code([&] { f().show(); });
  }
  std::string message(size_t i) {
    return i < platform.messages.size() ? platform.messages[i].text : std::string("(none)");
  }
  // Diameter, grade, Fu and Tb as shown.
  std::string table() {
    return f().Combo1.text() + " " + f().Combo2.text() + " " + f().Text13.text() + " " +
           f().Text4.text();
  }

  model::HeadlessPlatform platform;
  drenmak::Program program{platform, "."};
};

TEST_F(SlipCritical, OpensWithTheDesignDefaults) {
  open();
  EXPECT_EQ(f().caption(), "Slip-Critical Connections (LRFD)");
  EXPECT_EQ(table(), "16 A325 (8.8) 8000 91");
  EXPECT_EQ(f().Text1.text(), "0.3");
  EXPECT_TRUE(f().Option6.value());
  EXPECT_TRUE(f().Option1.value());
  EXPECT_TRUE(f().Option4.value());
  EXPECT_EQ(f().Text14.text(), "0");
  EXPECT_FALSE(f().Text14.visible());
  EXPECT_EQ(f().Text9.text(), "1");
  EXPECT_EQ(f().Label9[0].design().font, "Symbol");
  EXPECT_EQ(f().Label10[0].caption(), "برش نهايي     --->");
  EXPECT_TRUE(platform.messages.empty());
}

// A490 for the connection calculator that asked through the chooser; one beside asked nothing.
TEST_F(SlipCritical, AConnectionWizardThatAskedPicksA490) {
  for (const bool asked : {true, false}) {
    SCOPED_TRACE(asked ? "asked" : "beside");
    code([&] {
      program.form32().show();
      if (asked)
        program.run(program.form32(), [&] { program.form18().show(); });
      else
        program.form18().show();
    });
    click(program.form18().Option1);
    click(program.form18().Command1);
    ASSERT_TRUE(f().isShown());
    EXPECT_EQ(table(), asked ? "16 A490 (10.9) 10000 114" : "16 A325 (8.8) 8000 91");
    code([&] {
      f().unload();
      program.form18().unload();
      program.form32().unload();
    });
  }
}

TEST_F(SlipCritical, PretensionFollowsDiameterGradeAndFu) {
  open();
  select(f().Combo1, 4);
  EXPECT_EQ(table(), "27 A325 (8.8) 7250 267");
  select(f().Combo1, 3);
  EXPECT_EQ(table(), "24 A325 (8.8) 8000 205");
  type(f().Combo1, "25");
  EXPECT_EQ(table(), "25 A325 (8.8) 7250 196");
  select(f().Combo2, 1);
  EXPECT_EQ(table(), "25 A490 (10.9) 10000 270");
  // A typed tabulated diameter takes its table value and the Fu of its grade.
  type(f().Combo1, "16");
  select(f().Combo2, 0);
  type(f().Combo1, "27");
  EXPECT_EQ(table(), "27 A325 (8.8) 7250 267");
  // One key at a time: "2" passes through the formula.
  type(f().Combo1, "");
  EXPECT_EQ(table(), " A325 (8.8) 7250 267");
  keys(f().Combo1, "2");
  EXPECT_EQ(table(), "2 A325 (8.8) 8000 1");
  keys(f().Combo1, "0");
  EXPECT_EQ(table(), "20 A325 (8.8) 8000 142");
  // Fu by hand: the formula until a diameter or grade is chosen again.
  select(f().Combo1, 0);
  type(f().Text13, "7250");
  EXPECT_EQ(table(), "16 A325 (8.8) 7250 80");
  select(f().Combo2, 0);
  EXPECT_EQ(table(), "16 A325 (8.8) 8000 91");
  // A typed grade chooses no entry: no pretension, which "Cal" refuses.
  type(f().Combo2, "A307");
  type(f().Combo1, "20");
  EXPECT_EQ(f().Text4.text(), "0");
  type(f().Text6, "10");
  click(f().Command1);
  EXPECT_EQ(message(0), "error in input data..!");
  EXPECT_EQ(f().Text8.text(), "");
}

TEST_F(SlipCritical, ADiameterThatIsNotANumberLeavesTheDialogUsable) {
  open();
  type(f().Combo1, "abc");
  EXPECT_EQ(table(), "abc A325 (8.8) 8000 0");
  type(f().Text6, "10");
  click(f().Command1);
  EXPECT_EQ(message(0), "error in input data..!");
  EXPECT_EQ(f().Text14.text(), "0");
  type(f().Combo1, "20");
  EXPECT_EQ(f().Text4.text(), "142");
  click(f().Command1);
  EXPECT_EQ(f().Text8.text(), "3");
}

TEST_F(SlipCritical, CalAndTheEdgeDistanceThatFollowsTheChoices) {
  open();
  // Before the first "Cal" the choices write nothing.
  click(f().Option5);
  click(f().Check3);
  EXPECT_EQ(f().Text12.text(), "");
  click(f().Option4);
  click(f().Check3);
  type(f().Text6, "10");
  click(f().Command1);
  EXPECT_EQ(f().Text7.text(), "3.08");
  EXPECT_EQ(f().Text8.text(), "4");
  EXPECT_EQ(f().Text9.text(), "1");
  EXPECT_EQ(f().Text11.text(), "48");
  EXPECT_EQ(f().Text12.text(), "32");
  EXPECT_EQ(f().Text14.text(), "1");
  EXPECT_TRUE(platform.messages.empty());
  struct Step {
    model::Control* control;
    const char* d2;
    bool warns;
  };
  // The cut edge only moves d2; a hole changes the resistance, so it empties the results,
  // which the edge choices then leave empty until the next "Cal".
  const auto cal = [&] { click(f().Command1); };
  for (const Step& s : {Step{&f().Option5, "28", false}, Step{&f().Check3, "24", false},
                        Step{&f().Option4, "32", false}, Step{&f().Option2, "", true},
                        Step{&f().Option5, "", false}, Step{&f().Option4, "", false},
                        Step{nullptr, "35", false}, Step{&f().Check3, "35", false},
                        // The long slot warns and empties the results.
                        Step{&f().Option3, "", true}, Step{&f().Option1, "", false}}) {
    const size_t before = platform.messages.size();
    if (s.control)
      click(*s.control);
    else
      cal();
    const std::string what = s.control ? s.control->displayName() : "Cal";
    EXPECT_EQ(f().Text12.text(), s.d2) << what;
    EXPECT_EQ(platform.messages.size(), before + (s.warns ? 1 : 0)) << what;
    if (s.warns) {
      EXPECT_EQ(message(before), Form17::kHoleWarningText);
    }
  }
  EXPECT_EQ(f().Text11.text(), "");
  EXPECT_EQ(f().Text7.text(), "");
  EXPECT_EQ(f().Text8.text(), "");
}

TEST_F(SlipCritical, AChangedInputEmptiesTheResults) {
  struct Case {
    const char* name;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"Vu", [&] { type(f().Text6, "20"); }},
      {"Tu", [&] { type(f().Text10, "2"); }},
      {"diameter", [&] { select(f().Combo1, 2); }},
      {"grade", [&] { select(f().Combo2, 1); }},
      {"slip class", [&] { click(f().Option7); }},
      {"filler factor", [&] { type(f().Text3, "0.85"); }},
      {"slip planes", [&] { type(f().Text5, "2"); }},
      {"oversized hole", [&] { click(f().Option2); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    code([&] { f().unload(); });
    open();
    type(f().Text6, "10");
    type(f().Text10, "5");
    click(f().Command1);
    ASSERT_EQ(f().Text8.text(), "4");
    c.change();
    // Ksc too: the "1" it shows on opening is no result of these inputs.
    for (model::TextBox* t : {&f().Text7, &f().Text8, &f().Text9, &f().Text11, &f().Text12})
      EXPECT_EQ(t->text(), "") << t->name();
  }
}

TEST_F(SlipCritical, TensionThatLeavesNoResistanceShowsNoCount) {
  open();
  type(f().Text6, "10");
  type(f().Text10, "50");
  click(f().Command1);
  EXPECT_EQ(message(0), Form17::kNoResistanceText);
  EXPECT_EQ(f().Text7.text(), "0");
  EXPECT_EQ(f().Text9.text(), "0");
  EXPECT_EQ(f().Text8.text(), "");
}

// A moment dialog the check did not open stays open when it closes.
TEST_F(SlipCritical, ClosingShowsTheDispatcherAgainAndLeavesAMomentDialogItDidNotOpen) {
  open();
  code([&] { program.form3().show(); });
  close(f());
  EXPECT_TRUE(program.form3().isShown());
  EXPECT_TRUE(program.form18().isShown());
}

TEST_F(SlipCritical, ClosingTowardsTheBfpWizardWarnsOfLargeBolts) {
  code([&] { program.form32().show(); });
  click(program.form32().Command5);
  click(program.form18().Option1);
  click(program.form18().Command1);
  ASSERT_TRUE(f().isShown());
  type(f().Combo1, "30");
  close(f());
  EXPECT_EQ(message(0), Form17::kLargestDiameterText);
  EXPECT_FALSE(program.form18().isShown());
}

// The forces sheet's bolt forces, at allowable level when the chevron gusset's box is clear, reach
// the check through the dispatcher times 1.5.
TEST_F(SlipCritical, DispatcherCopiesTheForcesSheetsBoltForces) {
  drenmak::Form31& sheet = program.form31();
  code([&] {
    program.form9().Check2.setValue(0);  // allowable mode, which the dialog itself never takes
    sheet.show();
    sheet.Text10.setText("-4");
    sheet.Text11.setText("2.5");
  });
  drenmak::Form18& d = program.form18();
  // As the sheet's "Bolts" shows it.
  code([&] { program.run(sheet, [&] { d.show(); }); });
  click(d.Option1);
  click(d.Command1);
  ASSERT_TRUE(f().isShown());
  EXPECT_EQ(f().Text6.text(), "6");
  EXPECT_EQ(f().Text10.text(), "3.75");
  EXPECT_FALSE(f().Command2.enabled());
  EXPECT_TRUE(f().Command2.visible());
  EXPECT_EQ(f().Label10[0].caption(), "برش نهايي");
  click(f().Command1);
  // Two bolts keep 1 - 3.75 / (1.13 x 9.1 x 2) = 0.82 of 3.0849, too little for 6 ton; three
  // keep 0.88.
  EXPECT_EQ(f().Text8.text(), "3");
  EXPECT_EQ(f().Text9.text(), "0.88");
}

}  // namespace
