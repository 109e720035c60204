#include "concrete/shear_wall.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/concrete_menu.h"
#include "app/main_menu.h"
#include "app/program.h"
#include "concrete/concrete_member.h"
#include "concrete/effective_flange_width.h"
#include "concrete/shear_wall_calc.h"
#include "support/messages.h"
#include "support/user_steps.h"

using test_support::click;
using test_support::type;

namespace {

using drenmak::Form68;
using drenmak::ShearWallInputs;
using Strings = std::vector<std::string>;

// The wall of the worked examples: Fyt 4000, f'c 250, bw 25 cm, s 20 cm, hw 30 m, Lw 5 m,
// phi 0.75. bw Lw = 12500 cm2 and sqrt(f'c) = 15.8114, so Vmax = 2.12 x 15.8114 x 12500 =
// 419002 kgf and phi Vc = 0.75 x 0.53 x 15.8114 x 12500 = 78563 kgf (hw / Lw = 6: alpha 0.53).
ShearWallInputs wall(double Vu, double db = 0, bool capacity = false) {
  return {.Fyt = 4000,
          .fc = 250,
          .bw = 25,
          .s = 20,
          .hw = 30,
          .Lw = 5,
          .Vu = Vu,
          .db = db,
          .phi = 0.75,
          .capacity = capacity};
}

// ---- the calculation

TEST(ShearWallCalc, AlphaFollowsTheAspectRatio) {
  const std::pair<double, double> cases[] = {{1.0, 0.8},   {1.5, 0.8},  {1.75, 0.665},
                                             {1.9, 0.584}, {2.0, 0.53}, {6.0, 0.53}};
  for (const auto& [r, alpha] : cases) EXPECT_NEAR(drenmak::wallAlpha(r), alpha, 1e-12) << r;
}

TEST(ShearWallCalc, WorkedExamples) {
  struct Case {
    const char* name;
    ShearWallInputs in;
    // kgf and mm.
    double phiVn, phiVs, dbmin, db, rho;
    bool raised, limited;
  };
  ShearWallInputs fy3000 = wall(20);
  fy3000.Fyt = 3000;
  ShearWallInputs fy4200 = wall(100);
  fy4200.Fyt = 4200;
  ShearWallInputs fy4200small = wall(20);
  fy4200small.Fyt = 4200;
  ShearWallInputs fy4200at45 = wall(45);
  fy4200at45.Fyt = 4200;
  ShearWallInputs fy4200at39 = wall(39);
  fy4200at39.Fyt = 4200;
  // dbmin for 0.0025: 10 sqrt(4 x 0.5 x 20 x 25 x 0.0025 / 3.1416) = 8.9206; for 0.002: 7.9788.
  const Case cases[] = {
      // rho needed (100000 / 0.75 / 12500 - 8.3800) / 4000 = 0.000571, raised to 0.0025.
      {"Vu 100", wall(100), 172312.8, 93750, 8.9206, 8.9206, 0.0025, true, false},
      // rho = (32 - 8.3800) / 4000 = 0.005905; db = 10 sqrt(2 x 20 x 25 x 0.005905 / 3.1416).
      {"Vu 300", wall(300), 300000, 221437.2, 8.9206, 13.7099, 0.005905, false, false},
      // The lower least ratio needs both Fyt of 4200 or more and a shear up to 0.5 phi Vc =
      // 0.5 x 78562.8 = 39281.4 kgf. Fyt 3000: 0.0025, phi Vs = 0.75 x 3000 x 0.0025 x 12500.
      {"Fyt 3000 Vu 20", fy3000, 148875.3, 70312.5, 8.9206, 8.9206, 0.0025, true, false},
      // 100000 kgf is past 39281.4: 0.0025, phi Vs = 0.75 x 4200 x 0.0025 x 12500.
      {"Fyt 4200 Vu 100", fy4200, 177000.3, 98437.5, 8.9206, 8.9206, 0.0025, true, false},
      // 45000 kgf too, though under 0.265 sqrt(f'c) bw Lw = 52375, which has no phi.
      {"Fyt 4200 Vu 45", fy4200at45, 177000.3, 98437.5, 8.9206, 8.9206, 0.0025, true, false},
      // Both: 0.002, phi Vs = 0.75 x 4200 x 0.002 x 12500; dbmin follows the lower ratio.
      {"Fyt 4200 Vu 39", fy4200at39, 157312.8, 78750, 7.9788, 7.9788, 0.002, true, false},
      {"Fyt 4200 Vu 20", fy4200small, 157312.8, 78750, 7.9788, 7.9788, 0.002, true, false},
      // Ab = 1.131 cm2, rho = 2 x 1.131 / 500 = 0.0045239; Vn = (8.38 + 18.0956) x 12500.
      {"db 12", wall(0, 12, true), 248209.2, 169646.4, 8.9206, 12, 0.0045239, false, false},
      // 466667 kgf needed is past Vmax: phi Vn is phi Vmax = 314251.3.
      {"Vu 350", wall(350), 314251.3, 235688.5, 8.9206, 15.1790, 0.0072383, false, true},
      // 1086500 kgf past the limit.
      {"db 25", wall(0, 25, true), 314251.3, 235688.5, 8.9206, 25, 0.019635, false, true},
      // No bars: the concrete alone.
      {"db 0 Vu 5", wall(5, 0, true), 78562.8, 0, 8.9206, 0, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto r = drenmak::shearWall(c.in);
    ASSERT_TRUE(r.has_value());
    EXPECT_NEAR(r->alpha, 0.53, 1e-12);
    EXPECT_NEAR(r->phiVn, c.phiVn, 0.1);
    EXPECT_NEAR(r->phiVs, c.phiVs, 0.1);
    EXPECT_NEAR(r->dbmin, c.dbmin, 1e-4);
    EXPECT_NEAR(r->db, c.db, 1e-4);
    EXPECT_NEAR(r->rho, c.rho, 1e-6);
    EXPECT_NEAR(r->phiVc, 78562.8, 0.1);
    EXPECT_NEAR(r->phiVmax, 314251.3, 0.1);
    EXPECT_EQ(r->raisedToMinimum, c.raised);
    EXPECT_EQ(r->limited, c.limited);
  }
}

// The lower least ratio takes the wall's own alpha and phi: f'c 300, bw 30 cm, Lw 5 m, hw 9 m
// (hw / Lw = 1.8: alpha 0.638), phi 0.85; 0.5 phi Vc = 0.5 x 0.85 x 0.638 x 17.3205 x 15000 =
// 70446.8 kgf, and 0.265 sqrt(f'c) Acv = 68849.0 kgf, so 60 ton keeps 0.002: phi Vn = 0.85 x
// (11.0505 + 4200 x 0.002) x 15000.
TEST(ShearWallCalc, TheLowerLeastRatioFollowsAlphaAndPhi) {
  const ShearWallInputs in{
      .Fyt = 4200, .fc = 300, .bw = 30, .s = 20, .hw = 9, .Lw = 5, .Vu = 60, .phi = 0.85};
  const auto r = drenmak::shearWall(in);
  ASSERT_TRUE(r.has_value());
  EXPECT_NEAR(r->alpha, 0.638, 1e-12);
  EXPECT_NEAR(r->rho, 0.002, 1e-12);
  EXPECT_TRUE(r->raisedToMinimum);
  EXPECT_NEAR(r->db, 8.7404, 1e-4);
  EXPECT_NEAR(r->phiVn, 247993.7, 0.1);
  EXPECT_NEAR(r->phiVs, 107100, 0.1);
}

TEST(ShearWallCalc, TheHigherLimitAndTheUnlimitedStrength) {
  ShearWallInputs in = wall(0, 25, true);
  in.highLimit = true;
  const auto r = drenmak::shearWall(in);
  ASSERT_TRUE(r.has_value());
  // 2.65 / 2.12 of the lower limit; the strength before the limit is what the message shows.
  EXPECT_NEAR(r->phiVmax, 392814.2, 0.1);
  EXPECT_NEAR(r->phiVn, 392814.2, 0.1);
  EXPECT_NEAR(r->phiVnUnlimited, 814875.3, 0.1);
}

TEST(ShearWallCalc, InputThatDescribesNoWallGivesNothing) {
  const ShearWallInputs good = wall(100);
  for (double ShearWallInputs::*field :
       {&ShearWallInputs::Fyt, &ShearWallInputs::fc, &ShearWallInputs::bw, &ShearWallInputs::s,
        &ShearWallInputs::hw, &ShearWallInputs::Lw, &ShearWallInputs::phi}) {
    for (double v : {0.0, -1.0}) {
      ShearWallInputs in = good;
      in.*field = v;
      EXPECT_FALSE(drenmak::shearWall(in).has_value()) << v;
    }
  }
  struct Case {
    const char* name;
    ShearWallInputs in;
  };
  for (const Case& c :
       {Case{"no shear, no bar", wall(0, 0, true)}, Case{"demand without shear", wall(0, 12)},
        Case{"demand with a negative shear", wall(-5, 12)},
        Case{"negative bar", wall(100, -12, true)}}) {
    EXPECT_FALSE(drenmak::shearWall(c.in).has_value()) << c.name;
  }
}

// ---- the dialog

class ShearWall : public ::testing::Test {
 public:
  Form68& f() { return program.form68(); }
  void code(const std::function<void()>& fn) { ASSERT_TRUE(program.act(fn)); }
  Strings messages() { return test_support::takeMessages(platform); }
  // alfa, Q.Vn, Q.Vs, dbmin, db, ratio, Q.Vc, Q.V.max.
  Strings results() {
    return {f().Text10.text(), f().Text11.text(), f().Text12.text(), f().Text13.text(),
            f().Text6.text(),  f().Text14.text(), f().Text15.text(), f().Text16.text()};
  }
  void typeWall() {
    type(f().Text3, "25");
    type(f().Text4, "20");
    type(f().Text8, "30");
    type(f().Text9, "5");
  }

  model::HeadlessPlatform platform;
  drenmak::Program program{platform, "."};
};

TEST_F(ShearWall, DefaultsAndTheModeSwitch) {
  code([&] { f().show(); });
  EXPECT_EQ(f().caption(), "Shear Wall");
  EXPECT_EQ(f().Text1.text(), "4000");
  EXPECT_EQ(f().Text2.text(), "250");
  EXPECT_EQ(f().Text7.text(), "0.75");
  EXPECT_EQ(f().Check1.value(), 0);
  EXPECT_EQ(f().Check2.value(), 0);
  EXPECT_EQ(f().Text16.backColor(), model::kGrey);
  EXPECT_EQ(f().Picture1.picture(), Form68::kFigure);
  for (int capacity : {1, 0}) {
    click(f().Check2);
    EXPECT_EQ(f().Check2.value(), capacity);
    EXPECT_EQ(f().Text5.enabled(), capacity == 0);
    EXPECT_EQ(f().Text6.enabled(), capacity == 1);
  }
}

TEST_F(ShearWall, DemandWorkedExamples) {
  code([&] { f().show(); });
  typeWall();
  type(f().Text5, "100");
  click(f().Command1);
  EXPECT_EQ(messages(), Strings{Form68::kMinimumText});
  EXPECT_EQ(results(),
            (Strings{"0.53", "172.31", "93.75", "8.9", "8.9", "0.0025", "78.56", "314.25"}));
  EXPECT_EQ(f().Text11.foreColor(), model::kGreen);

  type(f().Text5, "300");
  click(f().Command1);
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(results(),
            (Strings{"0.53", "300", "221.44", "8.9", "13.7", "0.0059", "78.56", "314.25"}));

  // Past phi Vmax: the strength is limited to it, shown red.
  type(f().Text5, "350");
  click(f().Command1);
  EXPECT_EQ(messages(), Strings{Form68::kDemandLimitText});
  EXPECT_EQ(f().Text11.text(), "314.25");
  EXPECT_EQ(f().Text11.text(), f().Text16.text());
  EXPECT_EQ(f().Text11.foreColor(), model::kRed);
  // The typed shear stays as typed.
  EXPECT_EQ(f().Text5.text(), "350");

  type(f().Text1, "3000");
  type(f().Text5, "20");
  click(f().Command1);
  EXPECT_EQ(messages(), Strings{Form68::kMinimumText});
  EXPECT_EQ(results(),
            (Strings{"0.53", "148.88", "70.31", "8.9", "8.9", "0.0025", "78.56", "314.25"}));
  EXPECT_EQ(f().Text11.foreColor(), model::kGreen);
}

// Bars of 4200: the least ratio is 0.002 only up to 0.5 phi Vc = 39.28 ton.
TEST_F(ShearWall, TheLowerLeastRatioEndsAtHalfTheConcreteShare) {
  code([&] { f().show(); });
  typeWall();
  type(f().Text1, "4200");
  for (const auto& [Vu, shown] :
       {std::pair{"45", Strings{"0.53", "177", "98.44", "8.9", "8.9", "0.0025", "78.56", "314.25"}},
        std::pair{"39",
                  Strings{"0.53", "157.31", "78.75", "8", "8", "0.002", "78.56", "314.25"}}}) {
    SCOPED_TRACE(Vu);
    type(f().Text5, Vu);
    click(f().Command1);
    EXPECT_EQ(messages(), Strings{Form68::kMinimumText});
    EXPECT_EQ(results(), shown);
  }
}

// A special wall takes 0.002 only under a Vu up to 0.265 sqrt(f'c) Acv and up to 0.5 phi Vc
// (alpha 0.8 for hw / Lw up to 1.5), bars of 4200. f'c 250, bw 25, Lw 5 m, phi 0.75: 52.38 and
// 59.29 ton; 55 ton takes 0.0025, db 10 sqrt(2 x 20 x 25 x 0.0025 / 3.1416) = 8.9, phi Vn =
// 0.75 x (0.8 x 15.8114 + 4200 x 0.0025) x 12500 = 217.02. f'c 300, bw 30, Lw 5 m, phi 0.85:
// 68.85 and 88.33 ton; 75 ton takes 0.0025, db 10 sqrt(2 x 20 x 30 x 0.0025 / 3.1416) = 9.8.
// f'c 280, bw 20, Lw 4 m, S2 25, phi 0.75: 35.47 and 40.16 ton; at 36 ton phi Vn = 0.75 x
// (13.3866 + 10.5) x 8000 = 143.32, at 35 ton 0.75 x (13.3866 + 8.4) x 8000 = 130.72.
TEST_F(ShearWall, TheLowerLeastRatioNeedsBothSmallShearLimits) {
  // f'c, bw, hw, Lw, S2, phi.
  const Strings issueWall{"250", "25", "6", "5", "20", "0.75"};
  const Strings thickerWall{"300", "30", "4", "5", "20", "0.85"};
  const Strings shorterWall{"280", "20", "3", "4", "25", "0.75"};
  struct Case {
    const Strings& wall;
    const char* Vu;
    Strings shown;
  };
  code([&] { f().show(); });
  type(f().Text1, "4200");
  for (const Case& c : {
           Case{issueWall, "52", {"0.8", "197.34", "78.75", "8", "8", "0.002", "118.59", "314.25"}},
           Case{issueWall,
                "52.37",
                {"0.8", "197.34", "78.75", "8", "8", "0.002", "118.59", "314.25"}},
           Case{issueWall,
                "52.38",
                {"0.8", "217.02", "98.44", "8.9", "8.9", "0.0025", "118.59", "314.25"}},
           Case{issueWall,
                "55",
                {"0.8", "217.02", "98.44", "8.9", "8.9", "0.0025", "118.59", "314.25"}},
           Case{thickerWall,
                "75",
                {"0.8", "310.54", "133.88", "9.8", "9.8", "0.0025", "176.67", "468.17"}},
           Case{shorterWall,
                "36",
                {"0.8", "143.32", "63", "8.9", "8.9", "0.0025", "80.32", "212.85"}},
           Case{shorterWall, "35", {"0.8", "130.72", "50.4", "8", "8", "0.002", "80.32", "212.85"}},
       }) {
    SCOPED_TRACE("f'c " + c.wall[0] + " Vu " + c.Vu);
    const std::vector<model::TextBox*> inputs{&f().Text2, &f().Text3, &f().Text8,
                                              &f().Text9, &f().Text4, &f().Text7};
    for (std::size_t i = 0; i < inputs.size(); ++i) type(*inputs[i], c.wall[i]);
    type(f().Text5, c.Vu);
    click(f().Command1);
    EXPECT_EQ(messages(), Strings{Form68::kMinimumText});
    EXPECT_EQ(results(), c.shown);
  }
}

TEST_F(ShearWall, CapacityWorkedExamples) {
  code([&] { f().show(); });
  typeWall();
  click(f().Check2);
  type(f().Text6, "12");
  click(f().Command1);
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(results(),
            (Strings{"0.53", "248.21", "169.65", "8.9", "12", "0.0045", "78.56", "314.25"}));
  EXPECT_EQ(f().Text11.foreColor(), model::kGreen);

  // The typed diameter is written back to one decimal.
  type(f().Text6, "12.25");
  click(f().Command1);
  EXPECT_EQ(f().Text6.text(), "12.2");

  type(f().Text6, "25");
  click(f().Command1);
  EXPECT_EQ(messages(), Strings{std::string(Form68::kCapacityLimitText) + " Vn= 814.88  ton"});
  EXPECT_EQ(f().Text11.text(), "314.25");
  EXPECT_EQ(f().Text11.foreColor(), model::kRed);

  click(f().Check1);
  click(f().Command1);
  EXPECT_EQ(messages(), Strings{std::string(Form68::kCapacityLimitText) + " Vn= 814.88  ton"});
  EXPECT_EQ(f().Text11.text(), "392.81");
  EXPECT_EQ(f().Text16.text(), "392.81");
}

TEST_F(ShearWall, InputErrorsLeaveNoResults) {
  code([&] { f().show(); });
  typeWall();
  type(f().Text5, "300");
  click(f().Command1);
  ASSERT_EQ(results()[4], "13.7");
  const Strings none(8, "");
  struct Case {
    const char* name;
    std::function<void()> set, undo;
  };
  const Case cases[] = {
      {"no spacing", [&] { type(f().Text4, ""); }, [&] { type(f().Text4, "20"); }},
      {"negative f'c", [&] { type(f().Text2, "-250"); }, [&] { type(f().Text2, "250"); }},
      {"negative thickness", [&] { type(f().Text3, "-25"); }, [&] { type(f().Text3, "25"); }},
      // A demand without a shear would write a zero bar and a negative steel share.
      {"no shear", [&] { type(f().Text5, ""); }, [&] { type(f().Text5, "300"); }},
      // The bar the last design wrote (13.7) went with the shear it was designed for.
      {"zero shear with a bar", [&] { type(f().Text5, "0"); }, [&] { type(f().Text5, "300"); }},
      {"negative shear", [&] { type(f().Text5, "-100"); }, [&] { type(f().Text5, "300"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.set();
    click(f().Command1);
    EXPECT_EQ(messages(), Strings{Form68::kInputErrorText});
    EXPECT_EQ(results(), none);
    c.undo();
  }
  click(f().Check2);
  type(f().Text6, "-12");
  click(f().Command1);
  EXPECT_EQ(messages(), Strings{Form68::kInputErrorText});
  EXPECT_EQ(f().Text11.text(), "");
}

TEST_F(ShearWall, SpacingAbove35IsAnnouncedAsTyped) {
  code([&] { f().show(); });
  struct Case {
    const char* keys;
    Strings shown;
  };
  for (const Case& c : {Case{"35", {}}, Case{"36", {Form68::kSpacingText}},
                        Case{"360", {Form68::kSpacingText, Form68::kSpacingText}}}) {
    type(f().Text4, "");
    test_support::keys(f().Text4, c.keys);
    EXPECT_EQ(messages(), c.shown) << c.keys;
    EXPECT_EQ(f().Text4.text(), c.keys);
  }
}

TEST_F(ShearWall, TheMenuOpensItAndClosingReturnsWithTheDefaultsNextTime) {
  program.start();
  click(program.form4().Command8);
  click(program.form76().Option2);
  click(program.form76().Command1);
  EXPECT_TRUE(f().isShown());
  EXPECT_FALSE(program.form76().isShown());
  typeWall();
  click(f().Check2);
  click(f().Command3);
  EXPECT_TRUE(program.form72().isShown());
  test_support::close(f());
  EXPECT_TRUE(program.form76().isShown());
  // The flange width dialog stays open.
  EXPECT_TRUE(program.form72().isShown());
  click(program.form76().Command1);
  EXPECT_EQ(f().Text3.text(), "");
  EXPECT_EQ(f().Check2.value(), 0);
  EXPECT_FALSE(f().Text6.enabled());
}

// "Wall" of the member calculator fills the wall with its fy, f'c and bar, which the wall then
// follows; without a bar there the wall keeps its own. It closes with the calculator.
TEST_F(ShearWall, FollowsTheMemberCalculatorThatOpenedIt) {
  drenmak::Form16& member = program.form16();
  code([&] { member.show(); });
  type(member.Text1, "4200");
  type(member.Text2, "300");
  type(member.Text13, "16");
  click(member.Command6);
  ASSERT_TRUE(f().isShown());
  const auto handed = [&] { return Strings{f().Text1.text(), f().Text2.text(), f().Text6.text()}; };
  EXPECT_EQ(handed(), (Strings{"4200", "300", "16"}));
  struct Case {
    model::TextBox drenmak::Form16::*field;
    const char* typed;
    Strings wall;
  };
  const Case cases[] = {
      {&drenmak::Form16::Text1, "3000.5", {"3000.5", "300", "16"}},
      {&drenmak::Form16::Text13, "20", {"3000.5", "300", "20"}},
      {&drenmak::Form16::Text13, "", {"3000.5", "300", "20"}},
      {&drenmak::Form16::Text2, "", {"3000.5", "", "20"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    type(member.*c.field, c.typed);
    EXPECT_EQ(handed(), c.wall);
  }
  test_support::close(member);
  EXPECT_FALSE(f().isLoaded());
}

TEST_F(ShearWall, ClosingTheMemberCalculatorOnlyHidesItWithItsData) {
  code([&] { program.form16().show(); });
  code([&] { f().show(); });
  typeWall();
  type(f().Text5, "300");
  click(f().Command1);
  test_support::close(program.form16());
  EXPECT_EQ(f().state(), model::Dialog::State::Hidden);
  EXPECT_TRUE(program.form76().isShown());
  // The menu brings it back as it was.
  click(program.form76().Option2);
  click(program.form76().Command1);
  EXPECT_TRUE(f().isShown());
  EXPECT_EQ(f().Text5.text(), "300");
  EXPECT_EQ(f().Text11.text(), "300");
}

}  // namespace
