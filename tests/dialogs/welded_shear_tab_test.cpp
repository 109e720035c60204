/*
 * Checks the sizing of a welded shear tab, first as a plain calculation and then through its
 * dialog. The calculation tests change one shared set of inputs a little at a time and compare
 * thickness, weld sizes and refusal limits with hand-worked numbers. The dialog tests run a
 * headless program, type and click as a user would, and read back text boxes and recorded
 * messages. Most of them open the tab from the beam connection calculator, which supplies shear
 * and plate size, so both dialogs share one program and its state.
 */
#include "bolts/welded_shear_tab.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/connection_menu.h"
#include "beam_connections/beam_connection.h"
#include "bolts/welded_shear_tab_calc.h"
#include "model/application.h"
#include "shared/web_plate_chooser.h"
#include "support/user_steps.h"
#include "support/web_plate.h"

using test_support::click;
using test_support::close;
using test_support::type;

namespace {

using drenmak::WeldedTabInputs;

// Pu = 15 ton on a single plate 25 cm long and 6 cm wide, E70, factors 0.75 and 0.9, a = 2 cm.
const WeldedTabInputs kWorked{
    .Pu = 15, .Fyp = 2400, .Fue = 4900, .Lp = 25, .bp = 6, .Qw = 0.75, .Qp = 0.9, .a = 2};

// ---- the calculation

TEST(WeldedTab, WorkedExamples) {
  struct Case {
    bool doublePlate;
    double tp0, tp, a1, a2;
  };
  for (const Case& c : {Case{false, 0.46, 1.1, 6, 9}, Case{true, 0.23, 0.4, 3, 4}}) {
    SCOPED_TRACE(c.doublePlate ? "double" : "single");
    WeldedTabInputs in = kWorked;
    in.doublePlate = c.doublePlate;
    const auto r = drenmak::weldedTab(in);
    EXPECT_NEAR(r.Fw, 1169.2, 0.005);
    // The weld laps bp - a = 6 - 2 = 4 cm, so X = 4 x 4 / (2 x 4 + 25) = 0.485, just inside the
    // tolerance around 0.48.
    EXPECT_NEAR(r.X, 0.48, 0.005);
    EXPECT_NEAR(r.Ip, 2586.99, 0.005);
    // For one plate 15000 / (0.9 x 0.6 x 2400 x 25) = 0.463 cm; two plates halve it to 0.23.
    EXPECT_NEAR(r.tp0, c.tp0, 0.005);
    EXPECT_TRUE(r.raised);
    EXPECT_NEAR(r.tp, c.tp, 0.05);
    EXPECT_NEAR(r.a1, c.a1, 0.5);
    EXPECT_NEAR(r.a2, c.a2, 0.5);
  }
  const auto single = drenmak::weldedTab(kWorked);
  EXPECT_NEAR(single.fw1, 693.7, 0.005);
  // Against Fw = 1169.2 this needs 995.35 / 1169.2 = 0.851 cm of weld, hence a2 = 9 mm and a plate
  // of (9 + 2) / 10 = 1.1 cm.
  EXPECT_NEAR(single.fw2, 995.35, 0.005);
  // Over 6 mm of column weld the plate is 2 mm thicker than the weld; below, as thick.
  EXPECT_DOUBLE_EQ(single.tp, (single.a2 + 2) / 10);
  WeldedTabInputs two = kWorked;
  two.doublePlate = true;
  const auto pair = drenmak::weldedTab(two);
  EXPECT_DOUBLE_EQ(pair.tp, pair.a2 / 10);
  // The moment on the column weld is not shared, its section modulus doubles.
  const double bendingSingle = std::sqrt(single.fw2 * single.fw2 - 600.0 * 600.0);
  // The 600 taken out above is the direct shear, 15000 kgf over 25 cm. Two plates carry 300 each,
  // and the bending part is halved separately before the two are combined again.
  EXPECT_NEAR(pair.fw2, std::hypot(bendingSingle / 2, 300), 1e-6);
}

TEST(WeldedTab, AThickPlateIsLeftAsItIs) {
  // A short heavy tab: the shear-yielding thickness is above the weld sizes.
  WeldedTabInputs in = kWorked;
  // Dropping Fyp from 2400 to 100 multiplies the yielding thickness by 24, from 0.46 to about 11.1
  // cm, far above the 1.1 cm the welds ask for.
  in.Fyp = 100;
  const auto r = drenmak::weldedTab(in);
  EXPECT_FALSE(r.raised);
  EXPECT_DOUBLE_EQ(r.tp, r.tp0);
}

TEST(WeldedTab, FullyWeldedWidthHasFiniteResults) {
  WeldedTabInputs in = kWorked;
  // With no unwelded strip the lap is the whole 6 cm width. Zero is a valid entry here, unlike the
  // negative strip refused in InputTests.
  in.a = 0;
  ASSERT_TRUE(drenmak::weldedTabInputsGiven(in));
  const auto r = drenmak::weldedTab(in);
  EXPECT_TRUE(std::isfinite(r.a1) && std::isfinite(r.a2) && std::isfinite(r.tp));
  // b = 6: X = 36 / 37.
  EXPECT_NEAR(r.X, 36.0 / 37, 1e-12);
}

TEST(WeldedTab, InputTests) {
  struct Case {
    const char* what;
    double Pu, Lp, bp, a;
    // The three answers are independent: a plate that is too long or too narrow still counts as
    // given.
    bool given, tooLong, tooNarrow;
  };
  // The depth is 30 cm throughout.
  for (const Case& c : {
           Case{"worked", 15, 25, 6, 2, true, false, false},
           Case{"no shear", 0, 25, 6, 2, false, false, false},
           Case{"negative shear", -15, 25, 6, 2, false, false, false},
           Case{"negative strip", 15, 25, 6, -1, false, false, false},
           Case{"as long as the beam", 15, 30, 6, 2, true, false, false},
           Case{"longer than the beam", 15, 30.01, 6, 2, true, true, false},
           Case{"2 cm lap", 15, 25, 4, 2, true, false, false},
           Case{"less than 2 cm lap", 15, 25, 3.99, 2, true, false, true},
       }) {
    WeldedTabInputs in = kWorked;
    in.Pu = c.Pu;
    in.Lp = c.Lp;
    in.bp = c.bp;
    in.a = c.a;
    EXPECT_EQ(drenmak::weldedTabInputsGiven(in), c.given) << c.what;
    // The limit itself passes: 30 cm in a 30 cm beam is accepted, 30.01 is not.
    EXPECT_EQ(drenmak::weldedTabTooLong(in, 30), c.tooLong) << c.what;
    // The lap is bp - a, so 4 - 2 = 2 cm is just enough and 3.99 - 2 = 1.99 cm is too narrow.
    EXPECT_EQ(drenmak::weldedTabTooNarrow(in), c.tooNarrow) << c.what;
  }
  WeldedTabInputs longPlate = kWorked;
  longPlate.Lp = 100;
  // A depth of 0 switches the length check off, so even a 100 cm plate is not reported as too
  // long.
  EXPECT_FALSE(drenmak::weldedTabTooLong(longPlate, 0));
}

// ---- the dialog

class WeldedShearTab : public ::testing::Test {
 protected:
  // A failed assertion here returns from this helper only; the calling test carries on.
  void fromCalculator(const char* P, const char* H) {
    test_support::openWebPlate(program, P, H, test_support::WebPlate::Welded);
    ASSERT_TRUE(f.isShown());
  }
  // The order is plate thickness, the two weld sizes, Fw, fw1, fw2, X and Ip. Expected lists, and
  // the length of kNone, must match it.
  std::vector<std::string> results() {
    return {f.Text5.text(),  f.Text6.text(),  f.Text7.text(),  f.Text12.text(),
            f.Text13.text(), f.Text14.text(), f.Text15.text(), f.Text16.text()};
  }
  const std::vector<std::string> kNone = std::vector<std::string>(8);

  // Members are built in declaration order: the program needs the platform, and the two references
  // need the program.
  model::HeadlessPlatform platform;
  drenmak::Program program{platform, "."};
  drenmak::Form66& f = program.form66();
  drenmak::Form1& calculator = program.form1();
};

TEST_F(WeldedShearTab, OpensWithE70AndTheOlderFactors) {
  ASSERT_TRUE(program.act([&] { f.show(); }));
  EXPECT_EQ(f.caption(), "Shear tab (LRFD)");
  EXPECT_TRUE(f.Option2.value());
  EXPECT_EQ(f.Text3.text(), "4900");
  EXPECT_EQ(f.Text2.text(), "2400");
  EXPECT_EQ(f.Text9.text(), "0.75");
  EXPECT_EQ(f.Text10.text(), "0.9");
  EXPECT_EQ(f.Text11.text(), "2");
  EXPECT_EQ(f.Check1.value(), 0);
  EXPECT_EQ(f.Check2.foreColor(), model::kRed);
  EXPECT_TRUE(f.Text5.design().bold && f.Text6.design().bold && f.Text7.design().bold);
  EXPECT_EQ(f.Text12.backColor(), model::kGrey);
}

TEST_F(WeldedShearTab, BoxesAndOptionsSetTheirFields) {
  ASSERT_TRUE(program.act([&] { f.show(); }));
  click(f.Option1);
  EXPECT_EQ(f.Text3.text(), "4200");
  click(f.Option2);
  EXPECT_EQ(f.Text3.text(), "4900");
  click(f.Check2);
  EXPECT_EQ(f.Text9.text(), "1");
  click(f.Check2);
  EXPECT_EQ(f.Text9.text(), "0.75");
  click(f.Check3);
  EXPECT_EQ(f.Text10.text(), "1");
  click(f.Check3);
  EXPECT_EQ(f.Text10.text(), "0.9");
  // A quarter of the length, to a whole centimetre, ties to even.
  type(f.Text4, "42");
  // 42 / 4 = 10.5 goes down to the even 10, while 46 / 4 = 11.5 goes up to 12; rounding halves
  // always up would give 11 here.
  EXPECT_EQ(f.Text8.text(), "10");
  type(f.Text4, "46");
  EXPECT_EQ(f.Text8.text(), "12");
  type(f.Text4, "0");
  // A zero length leaves the last width standing instead of writing 0.
  EXPECT_EQ(f.Text8.text(), "12");
}

TEST_F(WeldedShearTab, WorkedExampleFromTheBeamConnectionCalculator) {
  ASSERT_TRUE(program.act([&] { calculator.show(); }));
  click(calculator.Check7);  // not seismic
  ASSERT_EQ(calculator.Check7.value(), 0);
  fromCalculator("10", "30");
  // The typed force of 10 arrives as 15, the 30 cm depth as a 25 cm plate, and 25 / 4 = 6.25 as a
  // width of 6.
  EXPECT_EQ(f.Text1.text(), "15");
  EXPECT_EQ(f.Text4.text(), "25");
  EXPECT_EQ(f.Text8.text(), "6");
  EXPECT_EQ(f.Check2.value(), 0);
  EXPECT_EQ(f.Check3.value(), 0);
  click(f.Command1);
  ASSERT_EQ(platform.messages.size(), 1u);
  // The message shows the starting thickness to one decimal: 0.463 reads 0.5, and 0.23 for the
  // double plate reads 0.2.
  EXPECT_EQ(platform.messages[0].text,
            "  است cm 0.5 ضخامت ورق بر اساس بعد جوش افزايش يافت، ضخامت اوليه برابر");
  EXPECT_EQ(results(), (std::vector<std::string>{"1.1", "6", "9", "1169.2", "693.7", "995.35",
                                                 "0.48", "2586.99"}));

  // The double plate: the results go with the box, and come back for the new input.
  click(f.Check1);
  EXPECT_EQ(results(), kNone);
  click(f.Command1);
  ASSERT_EQ(platform.messages.size(), 2u);
  EXPECT_EQ(platform.messages[1].text,
            "  است cm 0.2 ضخامت ورق بر اساس بعد جوش افزايش يافت، ضخامت اوليه برابر");
  EXPECT_EQ(f.Text5.text(), "0.4");
  EXPECT_EQ(f.Text6.text(), "3");
  EXPECT_EQ(f.Text7.text(), "4");

  // Longer than the beam is deep: refused.
  type(f.Text4, "30.01");
  // The new length also sets the width to 8, which leaves a 6 cm lap, so only the length can be
  // the reason for refusal.
  click(f.Command1);
  ASSERT_EQ(platform.messages.size(), 3u);
  EXPECT_EQ(platform.messages[2].text, "ارتفاع ورق از تير بيشتر شده است");
  EXPECT_EQ(results(), kNone);
}

TEST_F(WeldedShearTab, EveryInputClearsTheResults) {
  fromCalculator("10", "30");
  for (model::TextBox* t :
       {&f.Text1, &f.Text2, &f.Text3, &f.Text4, &f.Text8, &f.Text9, &f.Text10, &f.Text11}) {
    SCOPED_TRACE(t->name());
    click(f.Command1);
    // Without results on show, the emptiness checked below would prove nothing.
    ASSERT_NE(f.Text5.text(), "");
    const std::string was = t->text();
    type(*t, was + "1");
    EXPECT_EQ(results(), kNone);
    type(*t, was);
    // Editing the length rewrites the width (251 gives 63), so the width is set explicitly before
    // the next round.
    type(f.Text8, "6");
  }
}

TEST_F(WeldedShearTab, RefusedInputShowsItsMessage) {
  fromCalculator("10", "30");
  struct Case {
    model::TextBox* field;
    const char* text;
    const char* message;
  };
  // Empty, zero and negative entries share one message; 3.5 - 2 = 1.5 cm of lap has its own.
  for (const Case& c : {Case{&f.Text1, "", drenmak::Form66::kInputErrorText},
                        Case{&f.Text9, "0", drenmak::Form66::kInputErrorText},
                        Case{&f.Text1, "-15", drenmak::Form66::kInputErrorText},
                        Case{&f.Text8, "3.5", drenmak::Form66::kTooNarrow}}) {
    const std::string was = c.field->text();
    type(*c.field, c.text);
    // Cleared after typing, so that the single message counted below comes from the button.
    platform.messages.clear();
    click(f.Command1);
    ASSERT_EQ(platform.messages.size(), 1u) << c.text;
    EXPECT_EQ(platform.messages[0].text, c.message);
    EXPECT_EQ(results(), kNone);
    type(*c.field, was);
  }
}

TEST_F(WeldedShearTab, EditionAndSeismicComeFromTheCalculator) {
  ASSERT_TRUE(program.act([&] { calculator.show(); }));
  click(calculator.Check9);  // edition 1401
  ASSERT_TRUE(calculator.Label74.visible());
  ASSERT_EQ(calculator.Check7.value(), 1);
  // A 5 cm depth leaves 5 - 5 = 0 for the plate, which arrives as empty boxes, not as 0.
  fromCalculator("", "5");
  EXPECT_EQ(f.Check2.value(), 1);
  EXPECT_EQ(f.Text9.text(), "1");
  EXPECT_EQ(f.Check3.value(), 1);
  EXPECT_EQ(f.Text10.text(), "1");
  // No shear and no plate size to hand over.
  EXPECT_EQ(f.Text1.text(), "");
  EXPECT_EQ(f.Text4.text(), "");
  EXPECT_EQ(f.Text8.text(), "");
}

TEST_F(WeldedShearTab, ClosingPutsTheCalculatorBackToTheTriangularStiffener) {
  fromCalculator("10", "30");
  // Opening the tab had ticked this box; the checks after closing show the choice moved back to
  // Check1.
  ASSERT_EQ(calculator.Check8.value(), 1);
  close(f);
  EXPECT_FALSE(f.isLoaded());
  EXPECT_EQ(calculator.Check8.value(), 0);
  EXPECT_EQ(calculator.Check1.value(), 1);
  EXPECT_TRUE(calculator.isShown());
  // The calculator's own closing closes the tab.
  fromCalculator("10", "30");
  close(calculator);
  EXPECT_FALSE(f.isLoaded());
  EXPECT_FALSE(calculator.isLoaded());
  EXPECT_TRUE(program.form28().isShown());
}

}  // namespace
