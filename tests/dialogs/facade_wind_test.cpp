#include "loads/facade_wind.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/nonstructural_menu.h"
#include "loads/wind_calc.h"
#include "loads/wind_post.h"
#include "model/application.h"
#include "support/messages.h"
#include "support/user_steps.h"

using test_support::click;
using test_support::keys;
using test_support::type;

namespace {

using drenmak::Exposure;
using drenmak::OpeningKind;
using drenmak::WindInputs;

// ---- the calculation

// q 0.47, Ct 1, Cg 2.5, Cp 0.9, Cd 0.85, Iw 1.0: P = 101.94 x 0.47 x 2.5 x 0.9 x 0.85 x Ce
// = 91.6313 Ce.
WindInputs defaults(double Z, Exposure e) {
  return {.q = 0.47, .Z = Z, .Iw = 1, .Ct = 1, .Cg = 2.5, .Cp = 0.9, .Cd = 0.85, .exposure = e};
}

TEST(WindPressure, ExposureFactorsAndPressures) {
  struct Case {
    WindInputs in;
    double Ce, P, Pi, Pt;
  };
  WindInputs suction = defaults(10, Exposure::Open);
  suction.openings = true;
  suction.Cgi = 2;
  suction.Cpi = -0.45;
  WindInputs ignored = suction;
  ignored.openings = false;
  WindInputs important = defaults(20, Exposure::Dense);
  important.Iw = 1.2;
  for (const Case& c : {
           Case{defaults(10, Exposure::Open), 1, 91.6313, 0, 91.6313},
           // (0.5)^0.2 = 0.871 is held at 0.9.
           Case{defaults(5, Exposure::Open), 0.9, 82.4682, 0, 82.4682},
           // 0.7 (10/12)^0.3 = 0.663 is held at 0.7.
           Case{defaults(10, Exposure::Dense), 0.7, 64.1419, 0, 64.1419},
           // The mean of the bounded factors: (1 + 0.7) / 2.
           Case{defaults(10, Exposure::Between), 0.85, 77.8866, 0, 77.8866},
           // Both above their bounds: (1.24573 + 0.92147) / 2.
           Case{defaults(30, Exposure::Between), 1.08360, 99.2916, 0, 99.2916},
           Case{defaults(20, Exposure::Open), 1.14870, 105.257, 0, 105.257},
           // 0.7 (20/12)^0.3 = 0.81593; Iw scales everything.
           Case{important, 0.815930, 89.7176, 0, 89.7176},
           // 101.94 x 0.47 x 2 x (-0.45) x 0.85: suction inside raises the final pressure.
           Case{suction, 1, 91.6313, -36.6525, 128.284},
           Case{ignored, 1, 91.6313, 0, 91.6313},
       }) {
    ASSERT_EQ(drenmak::windInputFault(c.in), nullptr) << c.in.Z;
    const drenmak::WindPressures r = drenmak::windPressures(c.in);
    EXPECT_NEAR(r.Ce, c.Ce, 1e-5) << c.in.Z;
    EXPECT_NEAR(r.P, c.P, 1e-3) << c.in.Z;
    EXPECT_NEAR(r.Pi, c.Pi, 1e-3) << c.in.Z;
    EXPECT_NEAR(r.Pt, c.Pt, 1e-3) << c.in.Z;
  }
}

TEST(WindPressure, RefusedInputs) {
  struct Case {
    const char* what;
    std::function<void(WindInputs&)> change;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"Z 0", [](WindInputs& in) { in.Z = 0; }, drenmak::kWindInputError},
      {"Cd 0", [](WindInputs& in) { in.Cd = 0; }, drenmak::kWindInputError},
      {"Iw 0", [](WindInputs& in) { in.Iw = 0; }, drenmak::kWindInputError},
      {"Z below ground", [](WindInputs& in) { in.Z = -5; }, drenmak::kWindInputError},
      {"q 0.29", [](WindInputs& in) { in.q = 0.29; }, drenmak::kMinimumPressure},
      {"q negative", [](WindInputs& in) { in.q = -1; }, drenmak::kMinimumPressure},
      {"q 0.3", [](WindInputs& in) { in.q = 0.3; }, nullptr},
      // The opening factors are not tested: a zero Cgi gives no internal pressure.
      {"Cgi 0", [](WindInputs& in) { in.openings = true; }, nullptr},
  };
  for (const Case& c : cases) {
    WindInputs in = defaults(10, Exposure::Open);
    c.change(in);
    const char* fault = drenmak::windInputFault(in);
    if (c.message)
      EXPECT_STREQ(fault, c.message) << c.what;
    else
      EXPECT_EQ(fault, nullptr) << c.what;
  }
}

TEST(WindPressure, InternalPressureCoefficients) {
  struct Case {
    OpeningKind kind;
    double facing, far;
  };
  for (const Case& c : {Case{OpeningKind::Small, 0, -0.15}, Case{OpeningKind::Windows, 0.3, -0.45},
                        Case{OpeningKind::Large, 0.7, -0.7}}) {
    EXPECT_EQ(drenmak::internalPressureCoefficient(c.kind, true), c.facing);
    EXPECT_EQ(drenmak::internalPressureCoefficient(c.kind, false), c.far);
  }
}

TEST(WallPost, MomentAndSectionModulus) {
  struct Case {
    double Pt, S, h, Mu, Zx;
  };
  // 100 x 1.6 x 3 = 480 kg/m; 480 x 16 / 8 = 960 kg.m; 96000 / 2160 = 44.4 cm3.
  for (const Case& c : {Case{100, 3, 4, 0.96, 44.4444}, Case{128.28, 2.5, 3.5, 0.785715, 36.3757},
                        Case{100, 0, 4, 0, 0}, Case{100, 3, 0, 0, 0}}) {
    const drenmak::WallPost p = drenmak::wallPost(c.Pt, c.S, c.h);
    EXPECT_NEAR(p.Mu, c.Mu, 1e-5) << c.Pt << " " << c.S << " " << c.h;
    EXPECT_NEAR(p.Zx, c.Zx, 1e-3) << c.Pt << " " << c.S << " " << c.h;
  }
}

// ---- the dialog

std::string databaseDir() {
  return std::filesystem::path(DRENMAK_SECTION_DB).parent_path().string();
}

class FacadeWind : public ::testing::Test {
 public:
  drenmak::Form53& f() { return program.form53(); }
  void code(const std::function<void()>& fn) { ASSERT_TRUE(program.act(fn)); }
  std::vector<std::string> messages() { return test_support::takeMessages(platform); }
  // Z 10 gives Pt 91.63, handed to a post S 3, h 4: 91.63 x 1.6 x 3 x 4^2 / 8 = 879.6 kgf.m;
  // 87965 / 2160 = 40.7 cm3.
  drenmak::Form58& postAtZ10() {
    code([&] { f().show(); });
    EXPECT_FALSE(f().Command2.enabled());
    type(f().Text2, "10");
    EXPECT_EQ(f().Text12.text(), "91.63");
    click(f().Command2);
    drenmak::Form58& post = program.form58();
    type(post.Text1, "3");
    type(post.Text2, "4");
    click(post.Command1);
    EXPECT_EQ(post.Text3.text(), "0.88");
    EXPECT_EQ(post.Text4.text(), "41");
    return post;
  }

  model::HeadlessPlatform platform;
  drenmak::Program program{platform, databaseDir()};
};

// Each keystroke recalculates once the test set is complete; a zero in it waits silently, with
// the results emptied.
TEST_F(FacadeWind, RecalculatesOnEachKeystrokeAndWaitsOnZeros) {
  code([&] { f().show(); });
  keys(f().Text2, "10");
  EXPECT_EQ(f().Text10.text(), "91.63");
  type(f().Text4, "");
  type(f().Text4, "1.1");
  // 91.6313 x 1.1
  EXPECT_EQ(f().Text10.text(), "100.79");
  type(f().Text6, "0");
  EXPECT_EQ(f().Text10.text(), "");
  type(f().Text2, "20");
  EXPECT_EQ(f().Text10.text(), "");
  EXPECT_TRUE(messages().empty());
}

// Cgi and Cpi are not used while the openings are not considered, so clearing them must not
// stop the results from following the other inputs.
TEST_F(FacadeWind, OpeningFactorsCountOnlyWithOpenings) {
  code([&] { f().show(); });
  type(f().Text2, "10");
  code([&] { f().Text9.setText(""); });
  type(f().Text2, "20");
  EXPECT_EQ(f().Text10.text(), "105.26");
  // With openings considered an empty Cgi waits for its value, and the results go.
  click(f().Check1);
  EXPECT_EQ(f().Text10.text(), "");
  type(f().Text2, "10");
  EXPECT_EQ(f().Text10.text(), "");
  type(f().Text9, "2");
  EXPECT_EQ(f().Text10.text(), "91.63");
  EXPECT_EQ(f().Text11.text(), "0");
  EXPECT_TRUE(messages().empty());
}

TEST_F(FacadeWind, SideBoxesStayAnExclusivePair) {
  code([&] { f().show(); });
  click(f().Check1);
  struct Step {
    model::Control* clicked;
    int check2, check3;
    const char* Cpi;
  };
  click(f().Option5);
  for (const Step& s : {Step{&f().Check3, 0, 1, "-0.45"}, Step{&f().Check3, 0, 1, "-0.45"},
                        Step{&f().Check2, 1, 0, "0.3"}, Step{&f().Check2, 1, 0, "0.3"}}) {
    click(*s.clicked);
    EXPECT_EQ(f().Check2.value(), s.check2) << s.clicked->displayName();
    EXPECT_EQ(f().Check3.value(), s.check3) << s.clicked->displayName();
    EXPECT_EQ(f().Text8.text(), s.Cpi) << s.clicked->displayName();
  }
  // A kind takes the side from the checked box.
  click(f().Option6);
  EXPECT_EQ(f().Text8.text(), "0.7");
  click(f().Check3);
  click(f().Option4);
  EXPECT_EQ(f().Text8.text(), "-0.15");
}

TEST_F(FacadeWind, OpeningFrameFollowsItsBox) {
  code([&] { f().show(); });
  EXPECT_FALSE(f().Frame2.enabled());
  click(f().Check1);
  EXPECT_TRUE(f().Frame2.enabled());
  click(f().Check1);
  EXPECT_FALSE(f().Frame2.enabled());
}

// A refused calculation leaves no result beside inputs it does not belong to.
TEST_F(FacadeWind, RefusedInputsClearTheResults) {
  code([&] { f().show(); });
  type(f().Text2, "10");
  ASSERT_EQ(f().Text12.text(), "91.63");
  type(f().Text1, "0.29");
  EXPECT_EQ(messages(), std::vector<std::string>{drenmak::kMinimumPressure});
  for (model::TextBox* t : {&f().Text3, &f().Text10, &f().Text11, &f().Text12})
    EXPECT_EQ(t->text(), "") << t->displayName();
  // No Pt to hand on.
  EXPECT_FALSE(f().Command2.enabled());
}

// The user's report: clearing Z left P, Pi and Pt, and "Zx Cal" handed that Pt to the wall post.
TEST_F(FacadeWind, ClearedHeightEmptiesThePressuresAndTheWallPostFollows) {
  drenmak::Form58& post = postAtZ10();
  type(f().Text2, "");
  for (model::TextBox* t : {&f().Text3, &f().Text10, &f().Text11, &f().Text12})
    EXPECT_EQ(t->text(), "") << t->displayName();
  EXPECT_FALSE(f().Command2.enabled());
  EXPECT_EQ(post.Text5.text(), "");
  EXPECT_EQ(post.Text3.text(), "");
  EXPECT_EQ(post.Text4.text(), "");
  EXPECT_TRUE(messages().empty());
  // No wind result: no post designed for nothing.
  click(post.Command1);
  EXPECT_EQ(messages(), std::vector<std::string>{drenmak::Form58::kInputErrorText});
  EXPECT_EQ(post.Text3.text(), "");
}

// The wall post follows the pressure while it stays open and closes with the wind dialog.
// Z 20, open exposure: Ce (2)^0.2 = 1.1487, Pt 105.26; the post S 3, h 4:
// 105.26 x 1.6 x 3 x 16 / 8 = 1010.5 kgf.m, 101050 / 2160 = 46.8 cm3.
TEST_F(FacadeWind, WallPostFollowsThePressureAndClosesWithIt) {
  drenmak::Form58& post = postAtZ10();
  type(f().Text2, "20");
  ASSERT_EQ(f().Text12.text(), "105.26");
  EXPECT_EQ(post.Text5.text(), "105.26");
  EXPECT_EQ(post.Text3.text(), "");
  EXPECT_EQ(post.Text4.text(), "");
  click(post.Command1);
  EXPECT_EQ(post.Text3.text(), "1.01");
  EXPECT_EQ(post.Text4.text(), "47");
  test_support::close(f());
  EXPECT_FALSE(post.isLoaded());
  EXPECT_TRUE(program.form77().isShown());
  EXPECT_TRUE(messages().empty());
}

// Ticking the openings and choosing Iw change the pressures: they follow.
TEST_F(FacadeWind, OpeningsBoxAndImportanceRecalculate) {
  code([&] { f().show(); });
  type(f().Text2, "10");
  click(f().Check1);
  click(f().Option5);
  click(f().Check3);
  // Cpi -0.45: Pi = 101.94 x 0.47 x 2 x -0.45 x 0.85 = -36.65.
  EXPECT_EQ(f().Text11.text(), "-36.65");
  EXPECT_EQ(f().Text12.text(), "128.28");
  click(f().Check1);
  EXPECT_EQ(f().Text11.text(), "0");
  EXPECT_EQ(f().Text12.text(), "91.63");
  test_support::select(f().Combo2, 0);
  // 0.8 x 91.6313
  EXPECT_EQ(f().Text12.text(), "73.31");
}

// A strip width or post height of zero or less has no post.
TEST_F(FacadeWind, WallPostRefusesAMissingWidthOrHeight) {
  drenmak::Form58& post = program.form58();
  code([&] { post.show(); });
  code([&] { post.Text5.setText("100"); });
  type(post.Text1, "3");
  type(post.Text2, "-4");
  click(post.Command1);
  EXPECT_EQ(messages(), std::vector<std::string>{drenmak::Form58::kInputErrorText});
  EXPECT_EQ(post.Text3.text(), "");
  type(post.Text2, "4");
  click(post.Command1);
  EXPECT_EQ(post.Text3.text(), "0.96");
  EXPECT_EQ(post.Text4.text(), "44");
}

TEST_F(FacadeWind, HighElementWarnsAndStillCalculates) {
  code([&] { f().show(); });
  type(f().Text2, "61");
  EXPECT_EQ(messages(), std::vector<std::string>{drenmak::Form53::kDynamicMethod});
  EXPECT_EQ(f().Text10.text(), "131.56");
  type(f().Text2, "60");
  EXPECT_TRUE(messages().empty());
}

}  // namespace
