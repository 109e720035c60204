#include "bolts/bearing_bolts.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/program.h"
#include "beam_connections/bfp_wizard.h"
#include "beam_connections/wufw_wizard.h"
#include "bolts/bearing_calc.h"
#include "bolts/block_shear.h"
#include "bracing/corner_brace.h"
#include "bracing/v_brace.h"
#include "column_base/base_plate.h"
#include "model/errors.h"
#include "model/numbers.h"
#include "shared/bolt_check_chooser.h"
#include "shared/capacity_moment.h"
#include "shared/connection_forces.h"
#include "shared/flange_force.h"
#include "shared/shear_capacity.h"
#include "shared/shear_estimate_chooser.h"
#include "support/messages.h"
#include "support/user_steps.h"

using test_support::click;
using test_support::close;
using test_support::select;
using test_support::type;

namespace {

using drenmak::BearingInputs;
using drenmak::BearingResults;
using drenmak::Form24;
using Strings = std::vector<std::string>;

// ---- the calculation

// The first design of a connection: M20 bolts of 10000 kgf/cm2 with threads out of the shear
// plane, Vu 30 and Tu 40 ton on one shear plane, a 1 cm plate of Fup 3600 with 4 cm between holes.
BearingInputs workedExample() {
  return {.d = 20,
          .Fub = 10000,
          .Q1 = 0.75,
          .Q2 = 0.75,
          .Q3 = 0.55,
          .Fup = 3600,
          .t = 1,
          .lc = 4,
          .ns = 1,
          .Vu = 30,
          .T = 40};
}

std::string r2(double x) { return model::str(model::roundHalfEven(x, 2)); }

TEST(BearingBolts, SizesAndChecksTheGroup) {
  struct Case {
    const char* name;
    std::function<void(BearingInputs&)> change;
    double N;
    const char *Fnv, *Fnt, *Rv, *Rt, *QRn, *Vnu;
    bool tooFew;
  };
  // phiFnv = 4125 and phiFnt = 5625 throughout; Ab = 3.1416.
  const Case cases[] = {
      // N0 = 3, the search raises it to 5 and ends at 4 (F'nt = (1.3 - 0.57875) 5625).
      {"worked example", [](BearingInputs&) {}, 4, "3028.23", "4057.07", "38.05", "50.98", "12.96",
       "7.5", false},
      // Bearing on the BFP wizard's bolts takes 0.9: 17280 x 0.9.
      {"BFP bolts", [](BearingInputs& in) { in.bfp = true; }, 4, "3028.23", "4057.07", "38.05",
       "50.98", "15.55", "7.5", false},
      // Anchor bolts carry twice the tension: N0 = 5 (nt = 9.05 / 2 + 1), raised to 6 once.
      {"tension 80", [](BearingInputs& in) { in.T = 80; }, 6, "2250.14", "5142.21", "42.41",
       "96.93", "12.96", "5", false},
      // Three bolts given: too few for both actions.
      {"three bolts given", [](BearingInputs& in) { in.N = 3; }, 3, "2250.14", "2971.92", "21.21",
       "28.01", "12.96", "10", true},
      // No forces: one bolt with the unreduced stresses.
      {"no forces",
       [](BearingInputs& in) {
         in.Vu = 0;
         in.T = 0;
       },
       1, "4125", "5625", "12.96", "17.67", "12.96", "0", false},
      // Only the shear is above 30 %: F'nt is reduced, F'nv stays unreduced (its factor is 1.3).
      {"shear only", [](BearingInputs& in) { in.T = 0; }, 3, "4125", "2971.92", "38.88", "28.01",
       "12.96", "10", false},
      // And the other way round.
      {"tension only", [](BearingInputs& in) { in.Vu = 0; }, 3, "2250.14", "5625", "21.21", "53.01",
       "12.96", "0", false},
      // Two shear planes halve the shear per plane; Rv counts both.
      {"two planes", [](BearingInputs& in) { in.ns = 2; }, 3, "2250.14", "5142.21", "42.41",
       "48.46", "12.96", "10", false},
      // A short clear distance: tear-out 1.2 x 1 x 1 x 3600 = 4320 governs, 3.24 < 7.5.
      {"tear-out", [](BearingInputs& in) { in.lc = 1; }, 4, "3028.23", "4057.07", "38.05", "50.98",
       "3.24", "7.5", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BearingInputs in = workedExample();
    c.change(in);
    const BearingResults r = drenmak::bearingBolts(in);
    EXPECT_EQ(r.N, c.N);
    EXPECT_EQ(r2(r.Fnv), c.Fnv);
    EXPECT_EQ(r2(r.Fnt), c.Fnt);
    EXPECT_EQ(r2(r.Rv), c.Rv);
    EXPECT_EQ(r2(r.Rt), c.Rt);
    EXPECT_EQ(r2(r.QRn), c.QRn);
    EXPECT_EQ(r2(r.Vnu), c.Vnu);
    EXPECT_EQ(r.tooFew, c.tooFew);
    EXPECT_EQ(r.holeFails, std::string(c.name) == "tear-out");
  }
}

TEST(BearingBolts, InputsWithoutAResultAreRefused) {
  struct Case {
    const char* name;
    std::function<void(BearingInputs&)> change;
  };
  const Case cases[] = {
      // No bolt area.
      {"no diameter", [](BearingInputs& in) { in.d = 0; }},
      // Negative forces pass the input test; these give a first estimate of 0 bolts.
      {"count of zero",
       [](BearingInputs& in) {
         in.Vu = -10;
         in.T = -10;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BearingInputs in = workedExample();
    c.change(in);
    EXPECT_THROW(drenmak::bearingBolts(in), model::NonFinite);
  }
}

TEST(BearingBolts, TheCountSearchIsBounded) {
  BearingInputs in = workedExample();
  // About 231000 bolts to start from; the search would end near (nv + nt) / 1.3 = 352000.
  in.Vu = 3e6;
  in.T = 4e6;
  EXPECT_THROW(drenmak::bearingBolts(in), model::SearchBound);
  // A large group within the bound is still sized.
  in.Vu = 3000;
  in.T = 4000;
  EXPECT_GT(drenmak::bearingBolts(in).N, 300);
}

TEST(BearingBolts, SplicePositionAndHandedValues) {
  // N = 5 (odd): 2 x 60 + 2 x 40 + 300 = 500 mm; N = 6: 60 x 2 + 80 + 300, the same.
  for (double N : {5.0, 6.0}) {
    const auto s = drenmak::splicePosition(N, 60, 40, 30);
    EXPECT_EQ(s.joint, 50) << N;
    EXPECT_EQ(s.plate, 70) << N;
  }
  EXPECT_EQ(drenmak::evenCount(5), 6);
  EXPECT_EQ(drenmak::evenCount(6), 6);
  EXPECT_EQ(drenmak::handedDiameter(" 8"), "8");
  EXPECT_EQ(drenmak::handedDiameter("22"), "22");
  EXPECT_EQ(drenmak::edgeFactor(true, true), 2);
  EXPECT_EQ(drenmak::edgeFactor(false, true), 1.5);
  EXPECT_EQ(drenmak::edgeFactor(false, false), 1.75);
}

// ---- the dialog

class BearingCheck : public ::testing::Test {
 public:
  Form24& f() { return program.form24(); }
  void code(const std::function<void()>& fn) { ASSERT_TRUE(program.act(fn)); }

  Strings messages() { return test_support::takeMessages(platform); }

  // The worked example typed into a dialog opened with nothing else on the screen (or already
  // opened by a calculator that asked for it).
  void typeWorkedExample(bool show = true) {
    if (show) code([&] { f().show(); });
    select(f().Combo1, 6);
    type(f().Text9, "10000");
    select(f().Combo2, 1);
    type(f().Text6, "30");
    type(f().Text10, "40");
    type(f().Text13, "1");
  }

  void expectResults(const Strings& texts) {
    const std::vector<model::TextBox*> fields = {&f().Text7,  &f().Text3,  &f().Text17,
                                                 &f().Text18, &f().Text8,  &f().Text11,
                                                 &f().Text14, &f().Text15, &f().Text12};
    for (std::size_t i = 0; i < fields.size(); ++i)
      EXPECT_EQ(fields[i]->text(), texts[i]) << fields[i]->name();
  }

  model::HeadlessPlatform platform;
  drenmak::Program program{platform, "."};
};

const Strings kWorkedResults = {"3028.23", "4057.07", "38.05", "50.98", "4",
                                "60",      "12.96",   "7.5",   "40"};

TEST_F(BearingCheck, OpensWithItsDesign) {
  code([&] { f().show(); });
  EXPECT_EQ(f().caption(), "Bearing-Type Connections (LRFD)");
  EXPECT_EQ(f().Combo1.text(), " 5");
  EXPECT_EQ(f().Combo1.listCount(), 12);
  EXPECT_EQ(f().Combo1.list(2), " 8");
  EXPECT_EQ(f().Text16.text(), "1");
  EXPECT_EQ(f().Text9.text(), "6000");
  EXPECT_EQ(f().Combo2.text(), "0.45");
  EXPECT_EQ(f().Label1.caption(), "داخل رزوه");
  EXPECT_EQ(f().Label20[3].caption(), "ضريب کاهش مقاومت اسمي برش پيچ");
  EXPECT_EQ(f().Text5.text(), "0.75");
  EXPECT_EQ(f().Text19.text(), "1");
  EXPECT_EQ(f().Text2.text(), "0");
  EXPECT_FALSE(f().Command3.enabled());
  EXPECT_FALSE(f().Picture2.visible());
  EXPECT_TRUE(f().Option4.value());
  EXPECT_TRUE(messages().empty());
}

// High-strength bolts for the connection calculator that asked (through the chooser), never for
// one that only stands on the screen beside.
TEST_F(BearingCheck, AConnectionCalculatorThatAskedChoosesHighStrengthBolts) {
  for (const char* caller :
       {"Form27", "Form32", "Form6", "Form9", "Form35", "Form37", "Form49", "Form44"}) {
    for (const bool asked : {true, false}) {
      SCOPED_TRACE(std::string(caller) + (asked ? " asked" : " beside"));
      code([&] {
        program.find(caller)->show();
        if (asked)
          program.run(*program.find(caller), [&] { program.form18().show(); });
        else
          program.form18().show();
      });
      click(program.form18().Command1);
      ASSERT_TRUE(f().isShown());
      EXPECT_EQ(f().Text9.text(), asked ? "10000" : "6000");
      EXPECT_EQ(f().Combo2.text(), asked ? "0.55" : "0.45");
      EXPECT_EQ(f().Label1.caption(), asked ? "خارج رزوه" : "داخل رزوه");
      code([&] {
        f().unload();
        program.form18().unload();
        program.find(caller)->unload();
      });
    }
  }
}

TEST_F(BearingCheck, ChoosingFromTheListsSetsTheClearDistanceAndThreadCondition) {
  code([&] { f().show(); });
  select(f().Combo1, 7);
  EXPECT_EQ(f().Text16.text(), "4.4");
  // A typed diameter changes nothing else.
  type(f().Combo1, "30");
  EXPECT_EQ(f().Text16.text(), "4.4");
  select(f().Combo2, 1);
  EXPECT_EQ(f().Label1.caption(), "خارج رزوه");
  select(f().Combo2, 0);
  EXPECT_EQ(f().Label1.caption(), "داخل رزوه");
}

TEST_F(BearingCheck, WorkedExampleSizesFourBolts) {
  typeWorkedExample();
  EXPECT_EQ(f().Text16.text(), "4");
  click(f().Command1);
  EXPECT_TRUE(messages().empty());
  expectResults(kWorkedResults);
  EXPECT_EQ(f().Text14.foreColor(), model::kGreen);
  EXPECT_EQ(f().Text2.text(), "1");
  EXPECT_TRUE(f().Command3.enabled());
}

TEST_F(BearingCheck, ACountTypedIsCheckedAndZeroSizesAgain) {
  typeWorkedExample();
  click(f().Command1);
  type(f().Text8, "3");
  EXPECT_EQ(messages(), Strings{Form24::kTooFewText});
  expectResults({"2250.14", "2971.92", "21.21", "28.01", "3", "60", "12.96", "10", "40"});
  // Sizing writes 4, whose check run finds the same results and no fault.
  type(f().Text8, "0");
  EXPECT_TRUE(messages().empty());
  expectResults(kWorkedResults);
  type(f().Text8, "");
  EXPECT_EQ(f().Text8.text(), "4");
  EXPECT_TRUE(messages().empty());
}

// The results belong to the inputs on screen: a count the calculation found goes with them, a
// typed one stays and is checked again by the next "Cal".
TEST_F(BearingCheck, AChangedInputEmptiesTheResultsAndClosesBlockShear) {
  const Strings empty(9, "");
  struct Case {
    const char* name;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"Vu typed 50", [&] { type(f().Text6, "50"); }},
      {"Tu typed 20", [&] { type(f().Text10, "20"); }},
      {"diameter chosen", [&] { select(f().Combo1, 7); }},
      {"grade typed", [&] { type(f().Text9, "8000"); }},
      {"factor typed", [&] { type(f().Text5, "0.9"); }},
      {"shear planes typed", [&] { type(f().Text19, "2"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    code([&] { f().unload(); });
    typeWorkedExample();
    click(f().Command1);
    ASSERT_EQ(f().Text8.text(), "4");
    c.change();
    expectResults(empty);
    EXPECT_EQ(f().Text14.foreColor(), f().Text14.design().fore);
    EXPECT_FALSE(f().Command3.enabled());
    // The cut edge waits for the next calculation too.
    click(f().Option5);
    EXPECT_EQ(f().Text12.text(), "");
    EXPECT_TRUE(messages().empty());
  }
  // Sized afresh for the shear on screen: 50 ton needs more than four bolts.
  click(f().Command1);
  EXPECT_NE(f().Text8.text(), "");
  EXPECT_NE(f().Text7.text(), "");
}

TEST_F(BearingCheck, ATypedCountStaysWhenAnInputChanges) {
  typeWorkedExample();
  click(f().Command1);
  type(f().Text8, "3");
  messages();
  type(f().Text6, "20");
  EXPECT_EQ(f().Text8.text(), "3");
  EXPECT_EQ(f().Text7.text(), "");
  EXPECT_EQ(f().Text14.text(), "");
  EXPECT_FALSE(f().Command3.enabled());
  // The three bolts are checked for the new shear, which they carry: 20 / 3 per bolt.
  click(f().Command1);
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(f().Text8.text(), "3");
  EXPECT_EQ(f().Text15.text(), "6.67");
  EXPECT_TRUE(f().Command3.enabled());
}

TEST_F(BearingCheck, DimensionsAndStrengthsOfZeroOrLessAreRefused) {
  for (model::Control* field : std::initializer_list<model::Control*>{
           &f().Combo1, &f().Text9, &f().Text4, &f().Text16, &f().Text13}) {
    for (const char* text : {"0", "-1"}) {
      SCOPED_TRACE(field->name() + " " + text);
      // A blank plate thickness stays accepted: no bearing check without a plate.
      if (field == &f().Text13 && std::string(text) == "0") continue;
      code([&] { f().unload(); });
      typeWorkedExample();
      type(f().Text16, "4");
      click(f().Command1);
      type(*field, text);
      messages();
      click(f().Command1);
      EXPECT_EQ(messages(), Strings{Form24::kInputErrorText});
      expectResults({"", "", "", "", "", "", "", "", ""});
    }
  }
}

TEST_F(BearingCheck, MoreThanTwoShearPlanesAreCappedAtTwo) {
  typeWorkedExample();
  type(f().Text19, "3");
  click(f().Command1);
  EXPECT_EQ(messages(), Strings{Form24::kPlanesText});
  EXPECT_EQ(f().Text19.text(), "2");
  EXPECT_EQ(f().Text8.text(), "3");
  EXPECT_EQ(f().Text17.text(), "42.41");
  EXPECT_EQ(f().Text15.text(), "10");
}

TEST_F(BearingCheck, MissingInputsAreRefusedAndChangeNothing) {
  struct Case {
    model::Control* field;
    const char* text;
  };
  typeWorkedExample();
  const Case cases[] = {{&f().Text1, ""},     {&f().Combo2, "0"}, {&f().Text5, "x"},
                        {&f().Text9, "0"},    {&f().Text19, ""},  {&f().Combo1, "M20"},
                        {&f().Combo1, "0.00"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field->displayName() + " " + c.text);
    code([&] {
      f().unload();
      program.form18().unload();
    });
    typeWorkedExample();
    type(*c.field, c.text);
    click(f().Command1);
    EXPECT_EQ(messages(), Strings{Form24::kInputErrorText});
    EXPECT_EQ(f().Text7.text(), "");
    EXPECT_EQ(f().Text8.text(), "");
    EXPECT_EQ(f().Text2.text(), "0");
    EXPECT_FALSE(f().Command3.enabled());
  }
}

TEST_F(BearingCheck, GroupsWithoutACountAreRefused) {
  struct Case {
    const char *Vu, *Tu, *message;
  };
  // A first estimate of 0 bolts; a search past its bound.
  for (const Case& c : {Case{"-10", "-10", Form24::kInputErrorText},
                        Case{"3000000", "4000000", drenmak::kCountSearchText}}) {
    SCOPED_TRACE(c.Vu);
    code([&] {
      f().unload();
      program.form18().unload();
    });
    typeWorkedExample();
    type(f().Text6, c.Vu);
    type(f().Text10, c.Tu);
    click(f().Command1);
    EXPECT_EQ(messages(), Strings{c.message});
    EXPECT_EQ(f().Text8.text(), "");
    EXPECT_EQ(f().Text2.text(), "0");
    EXPECT_FALSE(f().Command3.enabled());
  }
}

TEST_F(BearingCheck, NoForcesGiveOneBoltAndKeepBlockShearClosed) {
  code([&] { f().show(); });
  select(f().Combo1, 6);
  type(f().Text13, "1");
  click(f().Command1);
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(f().Text8.text(), "1");
  // Fub 6000 and Q3 0.45: 6000 x 0.3375 and 6000 x 0.5625.
  EXPECT_EQ(f().Text7.text(), "2025");
  EXPECT_EQ(f().Text3.text(), "3375");
  EXPECT_EQ(f().Text15.text(), "0");
  EXPECT_EQ(f().Text14.foreColor(), model::kGreen);
  EXPECT_FALSE(f().Command3.enabled());
}

TEST_F(BearingCheck, CutEdgeRefreshesTheEdgeDistanceOnlyAfterACalculation) {
  typeWorkedExample();
  click(f().Option5);
  EXPECT_EQ(f().Text12.text(), "");
  click(f().Command1);
  EXPECT_EQ(f().Text12.text(), "35");
  click(f().Check1);
  EXPECT_EQ(f().Text12.text(), "30");
  click(f().Option4);
  EXPECT_EQ(f().Text12.text(), "40");
}

TEST_F(BearingCheck, TheStrengthTableIsShownAndHiddenByClicks) {
  code([&] { f().show(); });
  click(f().Picture1[1]);
  EXPECT_TRUE(f().Picture2.visible());
  click(f().Picture1[1]);
  EXPECT_FALSE(f().Picture2.visible());
  click(f().Picture1[1]);
  click(f().Picture2);
  EXPECT_FALSE(f().Picture2.visible());
}

// Only for the calculator that asked: the base plate doubles the tension, the BFP wizard takes
// 0.9 on the hole; the same calculators merely on the screen change nothing.
TEST_F(BearingCheck, BaseplateAndBfpWizardChangeTensionAndBearing) {
  struct Case {
    const char* caller;
    bool asked;
    const char* N;
    const char* Rt;
    const char* QRn;
  };
  for (const Case& c :
       {Case{"Form36", true, "6", "96.93", "12.96"}, Case{"Form36", false, "4", "50.98", "12.96"},
        Case{"Form32", true, "4", "50.98", "15.55"},
        Case{"Form32", false, "4", "50.98", "12.96"}}) {
    SCOPED_TRACE(std::string(c.caller) + (c.asked ? " asked" : " beside"));
    model::Dialog& caller = *program.find(c.caller);
    code([&] {
      f().unload();
      caller.show();
      if (c.asked) program.run(caller, [&] { f().show(); });
    });
    typeWorkedExample(!c.asked);
    click(f().Command1);
    EXPECT_EQ(f().Text8.text(), c.N);
    EXPECT_EQ(f().Text18.text(), c.Rt);
    EXPECT_EQ(f().Text14.text(), c.QRn);
    code([&] {
      f().unload();
      caller.unload();
    });
  }
}

// ---- what it opens and where it goes

TEST_F(BearingCheck, BlockShearGetsTheForcePlateAndBolts) {
  typeWorkedExample();
  click(f().Command1);
  click(f().Command3);
  drenmak::Form65& b = program.form65();
  ASSERT_TRUE(b.isShown());
  struct Field {
    model::TextBox* field;
    const char* text;
  };
  // A 20 mm bolt: a 22 mm hole, 6 cm between bolts and rows, 3 cm to the end and the edge.
  for (const Field& c : {Field{&b.Text2, "30"}, Field{&b.Text12, "3600"}, Field{&b.Text3, "4"},
                         Field{&b.Text5, "22"}, Field{&b.Text6, "6"}, Field{&b.Text13, "6"},
                         Field{&b.Text7, "3"}, Field{&b.Text8, "3"}, Field{&b.Text10, "1"},
                         Field{&b.Text4, "2"}, Field{&b.Text9, "1"}, Field{&b.Text11, "0.75"}})
    EXPECT_EQ(c.field->text(), c.text) << c.field->name();
}

// The block shear window open beside the check follows it: a new Vu is its new Pu and empties
// its results; closing the check leaves it no results. 0.75 x 38304 = 28728 kgf fails 30 ton and
// carries 28.
TEST_F(BearingCheck, BlockShearFollowsTheCheckWhileOpen) {
  typeWorkedExample();
  click(f().Command1);
  click(f().Command3);
  drenmak::Form65& b = program.form65();
  click(b.Command1);
  ASSERT_EQ(b.Text19.text(), "28.7");
  ASSERT_EQ(b.Text19.foreColor(), model::kRed);
  messages();
  type(f().Text6, "28");
  EXPECT_EQ(b.Text2.text(), "28");
  EXPECT_EQ(b.Text19.text(), "");
  EXPECT_EQ(b.Text17.text(), "");
  EXPECT_EQ(b.Text19.foreColor(), b.Text19.design().fore);
  // The new shear is sized afresh: until then there is no bolt count to check.
  EXPECT_EQ(b.Text3.text(), "");
  click(f().Command1);
  ASSERT_EQ(f().Text8.text(), "4");
  EXPECT_EQ(b.Text3.text(), "4");
  click(b.Command1);
  EXPECT_EQ(b.Text19.text(), "28.7");
  EXPECT_EQ(b.Text19.foreColor(), model::kGreen);
  // A value typed over in the block shear window stays when another one follows.
  type(b.Text10, "1.2");
  type(f().Text6, "27");
  EXPECT_EQ(b.Text10.text(), "1.2");
  EXPECT_EQ(b.Text2.text(), "27");
  click(f().Command1);
  click(b.Command1);
  ASSERT_NE(b.Text19.text(), "");
  messages();
  close(f());
  EXPECT_TRUE(b.isShown());
  for (model::TextBox* t : {&b.Text14, &b.Text15, &b.Text16, &b.Text17, &b.Text18, &b.Text19})
    EXPECT_EQ(t->text(), "") << t->name();
  EXPECT_EQ(b.Text2.text(), "27");
}

TEST_F(BearingCheck, ShearEstimatesReachVu) {
  struct Case {
    const char* name;
    std::function<void(BearingCheck&)> estimate;
    const char* Vu;
  };
  const Case cases[] = {
      // Web shear capacity: 1 x 1 x 10 x 2400 x 0.6.
      {"shear capacity",
       [](BearingCheck& t) {
         click(t.program.form20().Command1);
         drenmak::Form2& s = t.program.form2();
         EXPECT_EQ(s.Check1.value(), 1);
         type(s.Text1, "10");
         click(s.Command1);
       },
       "14.4"},
      // Capacity-design shear: 5000 + 2 x 1.1 x 1.2 x 2400 x 1000 / (500 - 100).
      {"capacity-design shear",
       [](BearingCheck& t) {
         click(t.program.form20().Option2);
         click(t.program.form20().Command1);
         drenmak::Form3& m = t.program.form3();
         type(m.Text1, "1000");
         type(m.Text12, "30");
         type(m.Text5, "1.1");
         type(m.Text9, "50");
         type(m.Text10, "500");
         type(m.Text6, "5000");
         click(m.Command1);
       },
       "20.84"},
      // Flange force: 0.9 x 2400 x 1000 / 30.
      {"flange force",
       [](BearingCheck& t) {
         click(t.program.form20().Option3);
         click(t.program.form20().Command1);
         drenmak::Form21& ff = t.program.form21();
         type(ff.Text1, "1000");
         type(ff.Text3, "30");
         click(ff.Command2);
       },
       "72"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    code([&] {
      for (const char* n : {"Form24", "Form20", "Form2", "Form3", "Form21", "Form18"})
        program.find(n)->unload();
      f().show();
    });
    click(f().Command2);
    ASSERT_TRUE(program.form20().isShown());
    EXPECT_TRUE(program.form20().Option1.value());
    c.estimate(*this);
    EXPECT_EQ(f().Text6.text(), c.Vu);
    EXPECT_TRUE(messages().empty());
  }
}

TEST_F(BearingCheck, TheForcesSheetReachesItThroughTheChooser) {
  code([&] {
    program.form9().show();
    program.form9().Check2.setValue(0);  // allowable mode, which the dialog itself never takes
    program.run(program.form9(), [&] { program.form31().show(); });
    program.form31().Text10.setText("-4");
    program.form31().Text11.setText("6");
    // As the sheet's "Bolts" shows it.
    program.run(program.form31(), [&] { program.form18().show(); });
  });
  click(program.form18().Command1);
  ASSERT_TRUE(f().isShown());
  // Magnitudes at ultimate level.
  EXPECT_EQ(f().Text6.text(), "6");
  EXPECT_EQ(f().Text10.text(), "9");
  EXPECT_FALSE(f().Command2.enabled());
  // High-strength bolts, as the chevron calculator asked for the sheet.
  EXPECT_EQ(f().Text9.text(), "10000");
  close(f());
  EXPECT_TRUE(program.form18().isShown());
}

// Closing goes back by the caller the check was opened for, not by what stands on the screen: the
// wizard that asked takes the bolts (with the warning on a BFP bolt above 27 mm), the base plate
// keeps the user, any other caller gets the chooser back. A moment dialog the check did not open
// stays open.
TEST_F(BearingCheck, ClosingRoutesByTheCallerItWasOpenedFor) {
  struct Case {
    const char* name;
    Strings open;
    // The calculator that opened the check: a wizard by its flange "Bolt Design", the base plate
    // by its own button.
    const char* asking;
    const char* diameter;
    bool chooser;
    Strings said;
  };
  const Case cases[] = {
      {"nothing else", {}, nullptr, "20", true, {}},
      {"base plate", {"Form36", "Form6"}, "Form36", "20", false, {}},
      {"base plate beside", {"Form36"}, nullptr, "20", true, {}},
      {"corner brace beside a wizard", {"Form27", "Form6"}, nullptr, "20", true, {}},
      {"chevron brace", {"Form9"}, nullptr, "20", true, {}},
      {"forces sheet", {"Form31"}, nullptr, "20", true, {}},
      {"WUF-W wizard beside, asking nothing", {"Form27"}, nullptr, "20", true, {}},
      {"BFP wizard beside, asking nothing", {"Form32"}, nullptr, "30", true, {}},
      {"WUF-W wizard", {"Form27"}, "Form27", "20", false, {}},
      {"BFP wizard", {"Form32"}, "Form32", "27", false, {}},
      {"BFP wizard, large bolt", {"Form32"}, "Form32", "30", false, {Form24::kLargeBfpBoltText}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    code([&] {
      // The check first: its closing may show the chooser.
      for (const char* n :
           {"Form24", "Form18", "Form36", "Form6", "Form9", "Form27", "Form31", "Form32", "Form3"})
        program.find(n)->unload();
      for (const std::string& n : c.open) program.find(n)->show();
      program.form3().show();
      if (!c.asking)
        f().show();
      else if (std::string(c.asking) == "Form36")
        program.run(program.form36(), [&] { f().show(); });
      else
        program.find(c.asking)->find("Command5")->setEnabled(true);
    });
    if (c.asking && std::string(c.asking) != "Form36") {
      click(*program.find(c.asking)->find("Command5"));
      click(program.form18().Option3);
      click(program.form18().Command1);
      ASSERT_TRUE(f().isShown());
    }
    type(f().Combo1, c.diameter);
    messages();
    close(f());
    EXPECT_EQ(messages(), c.said);
    EXPECT_EQ(program.form18().isShown(), c.chooser);
    EXPECT_TRUE(program.form3().isShown());
    for (const std::string& n : c.open) EXPECT_TRUE(program.find(n)->isShown()) << n;
  }
}

}  // namespace
