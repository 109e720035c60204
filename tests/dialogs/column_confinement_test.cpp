#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/program.h"
#include "concrete/column_confinement_calc.h"
#include "concrete/concrete_member.h"
#include "support/messages.h"
#include "support/user_steps.h"

using test_support::click;
using test_support::type;

namespace {

using drenmak::ConfinementInputs;
using drenmak::ConfinementResults;
using drenmak::Form16;
using Strings = std::vector<std::string>;

// A 40 x 60 column, hoops 5 cm in from the faces, 10 cm apart, f'c 250, fyt 3000, four legs.
constexpr ConfinementInputs kColumn{
    .B = 40, .H = 60, .cover = 5, .fc = 250, .fyt = 3000, .s = 10, .N = 4};
// A 60 x 60 column of f'c 300 with hoops of fyt 4000 under Pu 800 ton, 12 bars round the core.
constexpr ConfinementInputs kLoaded{
    .B = 60, .H = 60, .cover = 5, .fc = 300, .fyt = 4000, .s = 10, .N = 4, .Pu = 800, .nl = 12};

std::string refusalOf(const ConfinementResults& r) {
  return r.refusal == nullptr ? "none" : r.refusal;
}

TEST(ColumnConfinement, WorkedExamples) {
  struct Case {
    const char* name;
    ConfinementInputs in;
    double bc, Ag, Ach, Ash, db;
  };
  ConfinementInputs shortSide = kColumn;
  shortSide.alongLongSide = false;
  ConfinementInputs noLegs = kLoaded;
  noLegs.N = 0;
  ConfinementInputs square = kLoaded;
  square.Pu = 0;
  ConfinementInputs squareShort = square;
  squareShort.alongLongSide = false;
  // 1000 Pu = 300000 kgf stays below 0.3 f'c Ag = 324000: expression (c) is not evaluated.
  ConfinementInputs lightLoad = kLoaded;
  lightLoad.Pu = 300;
  // Above 700 kgf/cm2 expression (c) counts whatever the load: kf = 80/175 + 0.6 = 1.057,
  // kn = 4/2: Ash_c = 0.2 x 1.057 x 2 x 100000 x 10 x 50 / (4000 x 2500) = 2.114.
  ConfinementInputs strong = kLoaded;
  strong.fc = 800;
  strong.Pu = 100;
  strong.nl = 4;
  // A tensile force adds nothing.
  ConfinementInputs tension = strong;
  tension.Pu = -100;
  const Case cases[] = {
      // Ash_a = (250/3000)(2400/1500 - 1) 0.3 x 50 x 10 = 7.5 over Ash_b = 3.75; d = 15.45 mm.
      {"along the long side", kColumn, 50, 2400, 1500, 7.5, 16},
      // Ash_a = 4.5 over 2.25; d = 11.97 mm.
      {"along the short side", shortSide, 30, 2400, 1500, 4.5, 12},
      // Ash_a = 4.95, Ash_b = 3.375; Ash_c = 0.2 x 1 x 1.2 x 800000 x 10 x 50 / (4000 x 2500).
      {"expression (c) governs", kLoaded, 50, 3600, 2500, 9.6, 18},
      {"no legs: no bar and no expression (c)", noLegs, 50, 3600, 2500, 4.95, 0},
      {"square, long side", square, 50, 3600, 2500, 4.95, 14},
      {"square, short side", squareShort, 50, 3600, 2500, 4.95, 14},
      {"light load", lightLoad, 50, 3600, 2500, 4.95, 14},
      // Ash_a = (800/4000) 0.44 x 150 = 13.2 governs; d = 20.5 mm.
      {"f'c above 700", strong, 50, 3600, 2500, 13.2, 22},
      {"tensile Pu", tension, 50, 3600, 2500, 13.2, 22},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ConfinementResults r = drenmak::columnConfinement(c.in);
    ASSERT_EQ(refusalOf(r), "none");
    EXPECT_DOUBLE_EQ(r.bc, c.bc);
    EXPECT_DOUBLE_EQ(r.Ag, c.Ag);
    EXPECT_DOUBLE_EQ(r.Ach, c.Ach);
    EXPECT_NEAR(r.Ash, c.Ash, 1e-9);
    EXPECT_EQ(r.db, c.db);
  }
}

TEST(ColumnConfinement, Refusals) {
  struct Case {
    const char* name;
    double ConfinementInputs::*field;
    double value;
    double fc;
    const char* message;
  };
  const Case cases[] = {
      {"no B", &ConfinementInputs::B, 0, 300, drenmak::kConfinementInputError},
      {"no H", &ConfinementInputs::H, 0, 300, drenmak::kConfinementInputError},
      {"no cover", &ConfinementInputs::cover, 0, 300, drenmak::kConfinementInputError},
      {"no fyt", &ConfinementInputs::fyt, 0, 300, drenmak::kConfinementInputError},
      {"no spacing", &ConfinementInputs::s, 0, 300, drenmak::kConfinementInputError},
      {"no f'c", &ConfinementInputs::fc, 0, 0, drenmak::kConfinementInputError},
      {"f'c 800 without Pu", &ConfinementInputs::Pu, 0, 800, drenmak::kConfinementNeedsPuNl},
      {"f'c 800 without nl", &ConfinementInputs::nl, 0, 800, drenmak::kConfinementNeedsPuNl},
      {"f'c 700 without Pu", &ConfinementInputs::Pu, 0, 700, nullptr},
      // Hoops that leave no core: Ach would be 0, or the product of two negative lengths.
      {"cover of half the side", &ConfinementInputs::cover, 30, 300,
       drenmak::kConfinementInputError},
      {"cover above half the side", &ConfinementInputs::cover, 31, 300,
       drenmak::kConfinementInputError},
      {"negative side", &ConfinementInputs::B, -60, 300, drenmak::kConfinementInputError},
      // kn = nl / (nl - 2) has no finite positive value.
      {"two bars", &ConfinementInputs::nl, 2, 300, drenmak::kConfinementTooFewBars},
      {"one bar", &ConfinementInputs::nl, 1, 300, drenmak::kConfinementTooFewBars},
      {"three bars", &ConfinementInputs::nl, 3, 300, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ConfinementInputs in = kLoaded;
    in.fc = c.fc;
    in.*c.field = c.value;
    EXPECT_EQ(refusalOf(drenmak::columnConfinement(in)), c.message == nullptr ? "none" : c.message);
  }
}

TEST(ColumnConfinement, TwoBarsCountOnlyWhereExpressionCIsEvaluated) {
  ConfinementInputs in = kLoaded;
  in.nl = 2;
  in.Pu = 300;  // below 0.3 f'c Ag
  const ConfinementResults r = drenmak::columnConfinement(in);
  EXPECT_EQ(refusalOf(r), "none");
  EXPECT_NEAR(r.Ash, 4.95, 1e-9);
  in.N = 0;  // nor without a leg count
  in.Pu = 800;
  EXPECT_EQ(refusalOf(drenmak::columnConfinement(in)), "none");
}

TEST(ColumnConfinement, HoopBarSizes) {
  struct Case {
    double d, bar;
  };
  for (const Case& c : {Case{10, 10}, Case{10.2, 12}, Case{11, 11}, Case{11.97, 12},
                        Case{15.45, 16}, Case{12, 12}, Case{13.001, 14}})
    EXPECT_EQ(drenmak::hoopBarSize(c.d), c.bar) << c.d;
  // A leg of pi/4 cm2 is a bar of exactly 10 mm.
  EXPECT_EQ(drenmak::hoopBarDiameter(0.7854), 10);
}

TEST(ColumnConfinement, AxialStressReadout) {
  // Ab = 4.909 cm2, rho = 12 Ab / 3600 = 0.01636:
  // r = 0.2 (0.44 x 0.98364 + 0.52 x 0.01636 x 4000/300) = 0.10925.
  EXPECT_NEAR(drenmak::axialStressReadout(25, 4000, 12, 60, 60, 300), 0.10925, 1e-5);
  // Without bars round the core: 0.2 x 0.44.
  EXPECT_DOUBLE_EQ(drenmak::axialStressReadout(25, 4000, 0, 60, 60, 300), 0.088);
}

// ---- the frame of the concrete member calculator

// Notes what the results showed when each message box came up.
class WatchingPlatform : public model::HeadlessPlatform {
 public:
  void messageBox(const std::string& text, const std::string& title, model::Icon icon) override {
    if (watch) seenAtMessage.push_back(watch());
    HeadlessPlatform::messageBox(text, title, icon);
  }
  std::function<std::string()> watch;
  Strings seenAtMessage;
};

class ConfinementFrame : public ::testing::Test {
 public:
  Form16& f() { return program.form16(); }
  void code(const std::function<void()>& fn) { ASSERT_TRUE(program.act(fn)); }
  Strings messages() { return test_support::takeMessages(platform); }
  // bc, Ag, Ach, Ash, db.
  Strings results() {
    return {f().Text37.text(), f().Text38.text(), f().Text39.text(), f().Text40.text(),
            f().Text41.text()};
  }
  // The loaded 60 x 60 column.
  void typeLoadedColumn() {
    code([&] { f().show(); });
    type(f().Text30, "4000");
    type(f().Text31, "300");
    type(f().Text32, "60");
    type(f().Text33, "60");
    type(f().Text36, "4");
    type(f().Text60, "800");
    type(f().Text61, "12");
  }

  WatchingPlatform platform;
  drenmak::Program program{platform, "."};
};

TEST_F(ConfinementFrame, OpensWithItsDefaultsAndTheAreaUnit) {
  code([&] { f().show(); });
  EXPECT_EQ(f().Text30.text(), "3000");
  EXPECT_EQ(f().Text31.text(), "250");
  EXPECT_EQ(f().Text34.text(), "5");
  EXPECT_EQ(f().Text35.text(), "10");
  EXPECT_TRUE(f().Option8.value());
  EXPECT_FALSE(f().Option9.value());
  // Ag is an area.
  EXPECT_EQ(f().Label10[10].caption(), "Ag=");
  EXPECT_EQ(f().Label11[6].caption(), "cm2");
}

TEST_F(ConfinementFrame, CalShowsTheWorkedExamples) {
  code([&] { f().show(); });
  type(f().Text32, "40");
  type(f().Text33, "60");
  type(f().Text36, "4");
  click(f().Command3);
  EXPECT_EQ(results(), (Strings{"50", "2400", "1500", "7.5", "16"}));
  click(f().Option9);
  click(f().Command3);
  EXPECT_EQ(results(), (Strings{"30", "2400", "1500", "4.5", "12"}));
  EXPECT_TRUE(messages().empty());
}

TEST_F(ConfinementFrame, ExpressionCAndNoLegCount) {
  typeLoadedColumn();
  click(f().Command3);
  EXPECT_EQ(results(), (Strings{"50", "3600", "2500", "9.6", "18"}));
  // Without legs neither a bar nor expression (c): no bar is shown.
  type(f().Text36, "");
  click(f().Command3);
  EXPECT_EQ(results(), (Strings{"50", "3600", "2500", "4.95", ""}));
  EXPECT_TRUE(messages().empty());
}

TEST_F(ConfinementFrame, TheReadoutComesBeforeTheResults) {
  typeLoadedColumn();
  type(f().Text13, "25");
  platform.watch = [&] { return f().Text40.text(); };
  click(f().Command3);
  EXPECT_EQ(messages(), Strings{"0.11  = درصد تنش محوري در سطح 0.2 به تنش بتن "});
  EXPECT_EQ(platform.seenAtMessage, Strings{""});
  EXPECT_EQ(f().Text40.text(), "9.6");
  type(f().Text13, "");
  click(f().Command3);
  EXPECT_TRUE(messages().empty());
}

TEST_F(ConfinementFrame, RefusalsLeaveNoResults) {
  struct Case {
    model::TextBox Form16::*field;
    const char* text;
    const char* message;
  };
  typeLoadedColumn();
  type(f().Text13, "25");
  click(f().Command3);
  messages();
  const Strings none(5, "");
  for (const Case& c : {
           Case{&Form16::Text32, "", "error in input data..!"},
           Case{&Form16::Text35, "0", "error in input data..!"},
           Case{&Form16::Text34, "30", "error in input data..!"},
           Case{&Form16::Text61, "2", "nl must be 3 or more..!"},
       }) {
    SCOPED_TRACE(c.text);
    model::TextBox& field = f().*c.field;
    const std::string before = field.text();
    type(field, c.text);
    click(f().Command3);
    // No read-out either.
    EXPECT_EQ(messages(), Strings{c.message});
    EXPECT_EQ(results(), none);
    type(field, before);
  }
  type(f().Text31, "800");
  type(f().Text60, "");
  click(f().Command3);
  EXPECT_EQ(messages(), Strings{" Pu و nl را وارد نماييد"});
  type(f().Text31, "700");
  click(f().Command3);
  EXPECT_EQ(messages().size(), 1u);  // the read-out only
}

}  // namespace
