#include "bracing/brace_connection.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "bracing/brace_plate_calc.h"
#include "model/application.h"
#include "model/errors.h"
#include "support/user_steps.h"

using test_support::click;
using test_support::type;

namespace {

using drenmak::BracePlateCheck;
using drenmak::BracePlateInput;
using drenmak::Form37;

// Two UNP 120 channels, E70 welds, Q 0.75, D1 9 mm on a 9 mm flange.
const BracePlateInput kUnp120{
    .A = 17, .Fy = 2400, .Q = 0.75, .Fue = 4900, .wb = 12, .Pt = 97.92, .D1 = 9, .tf = 9, .S = 5};

// ---- the calculation

TEST(BracePlateCalc, WorkedExamples) {
  EXPECT_NEAR(drenmak::braceTension(17, 2400, 1.2), 97.92, 1e-9);
  // R = 4 x 9 x 0.0707 x 0.45 x 4900 x 0.75 = 4209.1 kgf/cm.
  const double Lw = drenmak::braceWeldLength(kUnp120);
  EXPECT_NEAR(Lw, 23.26375, 5e-5);
  struct Case {
    double S, B, t;
  };
  for (const Case& c : {
           // t0 = 97920 / (0.9 x 2400 x 22) passes at once: lambda 9.71, Fa 2149.87, fa 1103.6.
           Case{5, 22, 2.060606},
           // t0 = 1.0794 and t0 + 0.1 buckle; t0 + 0.2 passes.
           Case{15, 42, 1.279365},
           // No free length: Fa = 0.9 Fy, and t0 over the brace depth alone passes.
           Case{0, 12, 3.777778},
       }) {
    BracePlateInput in = kUnp120;
    in.S = c.S;
    EXPECT_NEAR(drenmak::plateThickness(in, Lw, c.B), c.t, 5e-6) << c.S;
  }
  EXPECT_NEAR(drenmak::plateStripStress(1.2, 5, 2.060606, 2400), 2149.87, 0.005);
  EXPECT_EQ(drenmak::plateStripStress(1.2, 0, 2, 2400), 0.9 * 2400);
}

TEST(BracePlateCalc, InputsAreCheckedBeforeAnyDivision) {
  struct Case {
    const char* what;
    std::function<void(BracePlateInput&)> edit;
    BracePlateCheck expected;
  };
  for (const Case& c : {
           Case{"A = 0", [](BracePlateInput& in) { in.A = 0; }, BracePlateCheck::InputError},
           Case{"D1 = 0", [](BracePlateInput& in) { in.D1 = 0; }, BracePlateCheck::InputError},
           Case{"Pt < 0", [](BracePlateInput& in) { in.Pt = -97.92; }, BracePlateCheck::InputError},
           Case{"Fy < 0", [](BracePlateInput& in) { in.Fy = -2400; }, BracePlateCheck::InputError},
           Case{"S < 0", [](BracePlateInput& in) { in.S = -1; }, BracePlateCheck::InputError},
           Case{"S = 0", [](BracePlateInput& in) { in.S = 0; }, BracePlateCheck::Ok},
           Case{"D1 > tf", [](BracePlateInput& in) { in.D1 = 10; }, BracePlateCheck::WeldTooLarge},
           Case{"D1 = tf", [](BracePlateInput& in) { in.D1 = 9; }, BracePlateCheck::Ok},
       }) {
    BracePlateInput in = kUnp120;
    c.edit(in);
    EXPECT_EQ(drenmak::checkBracePlate(in), c.expected) << c.what;
  }
}

TEST(BracePlateCalc, TheThicknessSearchStopsAtItsBound) {
  // A free length of 10 km needs a plate some 13 m thick: past 10000 steps of 0.1 cm.
  BracePlateInput in = kUnp120;
  in.S = 1e6;
  EXPECT_THROW(drenmak::plateThickness(in, drenmak::braceWeldLength(in), in.wb + 2 * in.S),
               model::SearchBound);
}

TEST(BracePlateCalc, LowerPlate) {
  drenmak::LowerPlateInput in{
      .alpha = 45, .Fue = 4900, .Q = 0.75, .B = 22, .Pt = 97.92, .S = 5, .wb = 12, .Lw = 24};
  ASSERT_TRUE(drenmak::lowerPlateInputsGiven(in));
  // Lb = 22 / cos 45 = 31.11; D2 = 97920 / (31.11 x 2 x 0.75 x 0.707 x 0.45 x 4900).
  drenmak::LowerPlate r = drenmak::lowerPlate(in);
  EXPECT_NEAR(r.D2, 1.345903, 5e-6);
  EXPECT_NEAR(r.Hp, (12 + 29) * 0.7071068, 1e-3);
  EXPECT_NEAR(r.Lp, (12 + 29) * 0.7071068, 1e-3);
  in.edition1401 = true;
  EXPECT_NEAR(drenmak::lowerPlate(in).kds, 1.2973, 5e-5);
  for (double alpha : {0.0, 180.0, -30.0}) {
    in.alpha = alpha;
    EXPECT_FALSE(drenmak::lowerPlateInputsGiven(in)) << alpha;
  }
  in.alpha = 45;
  in.B = 0;
  EXPECT_FALSE(drenmak::lowerPlateInputsGiven(in));
}

// ---- the dialog

class BraceConnection : public ::testing::Test {
 public:
  Form37& f() { return program.form37(); }
  void code(const std::function<void()>& fn) { ASSERT_TRUE(program.act(fn)); }
  // The UNP 120 brace typed in, as the picker would give it.
  void brace() {
    type(f().Text1, "17");
    type(f().Text7, "12");
    type(f().Text29, "9");
    type(f().Text20, "9");
    type(f().Text31, "97.92");  // the area may already show 17, and then writes nothing
  }

  model::HeadlessPlatform platform;
  drenmak::Program program{platform, "."};
};

TEST_F(BraceConnection, ElectrodeAndEditionSwitches) {
  code([&] { f().show(); });
  EXPECT_EQ(f().Text4.text(), "4900");
  click(f().Option1);
  EXPECT_EQ(f().Text4.text(), "4200");
  click(f().Option2);
  EXPECT_EQ(f().Text4.text(), "4900");
  click(f().Check1);
  EXPECT_EQ(f().Text3.text(), "1.0");
  click(f().Check1);
  EXPECT_EQ(f().Text3.text(), "0.75");
}

TEST_F(BraceConnection, TensionFollowsTheAreaAndTheSteel) {
  code([&] { f().show(); });
  // No channel yet: nothing to follow.
  type(f().Text2, "3600");
  EXPECT_EQ(f().Text31.text(), "");
  type(f().Text2, "2400");
  type(f().Text1, "17");
  EXPECT_EQ(f().Text31.text(), "97.92");
  type(f().Text2, "3600");  // 1.2 x 3600 x 17 x 2 / 1000
  EXPECT_EQ(f().Text31.text(), "146.88");
  type(f().Text27, "1.15");  // 1.15 x 3600 x 17 x 2 / 1000
  EXPECT_EQ(f().Text31.text(), "140.76");
  // A typed tension stands until the area or the steel changes again; no area, no tension.
  type(f().Text31, "50");
  EXPECT_EQ(f().Text31.text(), "50");
  type(f().Text1, "");
  EXPECT_EQ(f().Text31.text(), "");
}

TEST_F(BraceConnection, CalculateLeavesTheThicknessOfTheUnroundedWidth) {
  code([&] { f().show(); });
  brace();
  // wb = 12.3: B = 22.3 is shown as 22, whose own thickness 2.06 is replaced by the one of 22.3:
  // t0 = 97920 / (0.9 x 2400 x 22.3) = 2.03.
  type(f().Text7, "12.3");
  click(f().Command1);
  EXPECT_EQ(f().Text12.text(), "22");
  EXPECT_EQ(f().Text13.text(), "2.03");
  EXPECT_EQ(f().Text11.text(), "69");  // 2 x 23.26 + 10 + 12.3 = 68.83
  // Typing the width recomputes with it: B = 30 gives t0 = 1.51, which passes.
  type(f().Text12, "30");
  EXPECT_EQ(f().Text13.text(), "1.51");
  EXPECT_EQ(f().Text5.text(), "24");
  EXPECT_EQ(f().Text11.text(), "69");
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(BraceConnection, RefusedInputsGiveTheirMessageAndLeaveNoResults) {
  code([&] { f().show(); });
  struct Case {
    model::TextBox* field;
    const char* text;
    const char* message;
  };
  const char* inputError = Form37::kInputErrorText;
  for (const Case& c :
       {Case{&f().Text1, "", inputError}, Case{&f().Text31, "", inputError},
        Case{&f().Text29, "", inputError}, Case{&f().Text20, "0.5", inputError},
        Case{&f().Text31, "-10", inputError}, Case{&f().Text24, "-2", inputError},
        Case{&f().Text7, "-12", inputError}, Case{&f().Text20, "10.7", Form37::kWeldSizeText}}) {
    SCOPED_TRACE(c.field->name() + " " + c.text);
    brace();
    type(f().Text24, "5");
    click(f().Command1);
    ASSERT_EQ(f().Text13.text(), "2.06");
    type(*c.field, c.text);
    platform.messages.clear();
    click(f().Command1);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, c.message);
    for (model::TextBox* t : {&f().Text5, &f().Text11, &f().Text12, &f().Text13})
      EXPECT_EQ(t->text(), "") << t->name();
    EXPECT_FALSE(f().Text12.enabled());
    EXPECT_FALSE(f().Command4.enabled());
  }
  // A negative width is refused too, and leaves no thickness.
  brace();
  type(f().Text24, "5");
  click(f().Command1);
  platform.messages.clear();
  type(f().Text12, "-4");
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(f().Text13.text(), "");
}

TEST_F(BraceConnection, AnEndlessThicknessSearchStopsWithAMessage) {
  code([&] { f().show(); });
  brace();
  type(f().Text24, "1000000");
  click(f().Command1);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_NE(platform.messages[0].text.find("10000 steps"), std::string::npos);
  EXPECT_EQ(f().Text13.text(), "");
  EXPECT_FALSE(f().Text12.enabled());
}

TEST_F(BraceConnection, WeldCalRefusesAMissingWidth) {
  code([&] {
    f().show();
    f().Picture2.setVisible(true);
  });
  brace();
  click(f().Command1);
  click(f().Command4);
  EXPECT_EQ(f().Text6.text(), "1.35");
  // A new angle empties the lower plate found for the old one.
  type(f().Text8, "50");
  EXPECT_EQ(f().Text6.text(), "");
  click(f().Command4);
  ASSERT_NE(f().Text6.text(), "");
  // So does a new width; an empty one is refused.
  type(f().Text12, "");
  EXPECT_EQ(f().Text6.text(), "");
  platform.messages.clear();
  click(f().Command4);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, Form37::kInputErrorText);
  EXPECT_EQ(f().Text6.text(), "");
  // The brace itself: the plate and the lower plate go, and "Weld Cal" waits for Calculate.
  click(f().Command1);
  click(f().Command4);
  type(f().Text1, "20");
  EXPECT_EQ(f().Text13.text(), "");
  EXPECT_EQ(f().Text6.text(), "");
  EXPECT_FALSE(f().Command4.enabled());
}

}  // namespace
