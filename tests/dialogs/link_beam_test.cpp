#include "bracing/link_beam.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "bracing/link_beam_calc.h"
#include "model/application.h"
#include "support/user_steps.h"

using test_support::click;
using test_support::type;

namespace {

using drenmak::Form43;
using drenmak::LinkInput;
using drenmak::LinkRefusal;
using drenmak::LinkType;

// An IPE 400 link, L = 600 cm.
const LinkInput kIpe400{.db = 40,
                        .tf = 1.35,
                        .tw = 0.86,
                        .Ix = 23130,
                        .Zx = 1306.85,
                        .As = 84.5,
                        .E = 2040000,
                        .G = 785000,
                        .Fy = 2400,
                        .L = 600};

// ---- the calculation

TEST(LinkBeamCalc, WorkedExamples) {
  struct Case {
    const char* what;
    double e, Pu, Vu;
    LinkType type;
    double Vp, Mp, es, theta, gamma, S, thetaY;
    const char* limit;
    bool exceeded;
  };
  for (const Case& c : {
           // Vp = 0.6 x 2400 x 37.3 x 0.86, Mp = 2400 x 1306.85; e = es = 1.6 Mp / Vp;
           // theta = 0.08 es / L; S = 30 tw - db / 5.
           Case{"shear", 0, 0, 0, LinkType::Shear, 46192.32, 3136440, 108.639358, 0.0144852, 0.08,
                17.8, 0.0027972, "0.08", false},
           // gamma limit 0.04 (4.4 - 1.5 x 150 Vp / Mp); S between its values at 0.08 and 0.02.
           Case{"intermediate", 150, 0, 0, LinkType::Intermediate, 46192.32, 3136440, 108.639358,
                0.0108628, 0.0434514, 29.325007, 0.0034583, "0.043", false},
           // theta = 0.02 x 200 / 600 = 0.00667 kept as 0.0067; gamma = 0.0201 < 0.0205.
           Case{"flexural", 200, 0, 0, LinkType::Flexural, 46192.32, 3136440, 108.639358, 0.0067,
                0.0201, 0, 0.0034612, "0.02", false},
           // r = 50 / 202.8 = 0.2465 reduces Vp and Mp; rho' = 0.569 > 0.5 shortens es.
           Case{"axial", 0, 50, 20, LinkType::Shear, 44766.386, 2780183.5, 97.297054, 0.0129729,
                0.08, 17.8, 0.0025262, "0.08", false},
       }) {
    SCOPED_TRACE(c.what);
    LinkInput in = kIpe400;
    in.e = c.e;
    in.Pu = c.Pu;
    in.Vu = c.Vu;
    ASSERT_EQ(drenmak::checkLink(in), LinkRefusal::None);
    const drenmak::LinkResult r = drenmak::linkBeam(in);
    EXPECT_EQ(r.type, c.type);
    EXPECT_NEAR(r.Vp, c.Vp, 5e-3);
    EXPECT_NEAR(r.Mp, c.Mp, 0.5);
    EXPECT_NEAR(r.es, c.es, 5e-6);
    EXPECT_NEAR(r.theta, c.theta, 5e-8);
    EXPECT_NEAR(r.gamma, c.gamma, 5e-7);
    EXPECT_NEAR(r.S, c.S, 5e-6);
    EXPECT_NEAR(r.thetaY, c.thetaY, 5e-8);
    EXPECT_EQ(r.limitText, c.limit);
    EXPECT_EQ(r.exceeded, c.exceeded);
  }
}

TEST(LinkBeamCalc, TheShearLimitItselfIsAShearLink) {
  LinkInput in = kIpe400;
  const drenmak::LinkResult atLimit = drenmak::linkBeam(in);
  in.e = atLimit.es;
  EXPECT_EQ(drenmak::linkBeam(in).type, LinkType::Shear);
  in.e = atLimit.eb;
  EXPECT_EQ(drenmak::linkBeam(in).type, LinkType::Intermediate);
}

TEST(LinkBeamCalc, StiffenerSpacingRunsBetweenItsTwoEnds) {
  EXPECT_NEAR(drenmak::stiffenerSpacing(0.09, 0.86, 40), 17.8, 1e-9);
  EXPECT_NEAR(drenmak::stiffenerSpacing(0.01, 0.86, 40), 36.72, 1e-9);
  EXPECT_NEAR(drenmak::stiffenerSpacing(0.05, 0.86, 40), (17.8 + 36.72) / 2, 1e-9);
}

TEST(LinkBeamCalc, Refusals) {
  struct Case {
    const char* what;
    std::function<void(LinkInput&)> edit;
    LinkRefusal expected;
  };
  for (const Case& c : {
           Case{"L = 0", [](LinkInput& in) { in.L = 0; }, LinkRefusal::InputError},
           Case{"Zx = 0", [](LinkInput& in) { in.Zx = 0; }, LinkRefusal::InputError},
           Case{"Pu < 0", [](LinkInput& in) { in.Pu = -1; }, LinkRefusal::InputError},
           // No web between the flanges.
           Case{"db = 2 tf", [](LinkInput& in) { in.tf = 20; }, LinkRefusal::InputError},
           Case{"Pu > Py", [](LinkInput& in) { in.Pu = 203; }, LinkRefusal::AxialOverCapacity},
           // r = 0.74, Vu / Vp = 0.13: rho' = 5.7.
           Case{"rho' > 3.8",
                [](LinkInput& in) {
                  in.Pu = 150;
                  in.Vu = 6;
                },
                LinkRefusal::RhoOver},
       }) {
    LinkInput in = kIpe400;
    c.edit(in);
    EXPECT_EQ(drenmak::checkLink(in), c.expected) << c.what;
  }
}

// ---- the dialog

class LinkBeam : public ::testing::Test {
 public:
  Form43& f() { return program.form43(); }
  void code(const std::function<void()>& fn) { ASSERT_TRUE(program.act(fn)); }
  void section() {
    type(f().Text1, "40");
    type(f().Text2, "1.35");
    type(f().Text3, "0.86");
    type(f().Text4, "23130");
    type(f().Text5, "1306.85");
    type(f().Text21, "84.5");
    type(f().Text24, "600");
  }
  // IPE 300: d 30, tf 1.07, tw 0.71, Zx 628.
  void ipe300() {
    type(f().Text1, "30");
    type(f().Text2, "1.07");
    type(f().Text3, "0.71");
    type(f().Text4, "8356");
    type(f().Text5, "628");
    type(f().Text21, "53.8");
  }
  std::string lastMessage() {
    return platform.messages.empty() ? std::string() : platform.messages.back().text;
  }

  model::HeadlessPlatform platform;
  drenmak::Program program{platform, "."};
};

TEST_F(LinkBeam, FieldHandlers) {
  code([&] { f().show(); });
  EXPECT_EQ(f().Text7.text(), "785000");
  type(f().Text6, "2100000");  // G = E / 2.6
  EXPECT_EQ(f().Text7.text(), "807692");
  type(f().Text6, "");
  EXPECT_EQ(f().Text7.text(), "807692");
  // Vu and its labels follow Pu > 0; the typed Vu stays.
  type(f().Text9, "50");
  EXPECT_TRUE(f().Text22.enabled());
  EXPECT_TRUE(f().Label27.enabled());
  type(f().Text22, "20");
  type(f().Text9, "");
  EXPECT_FALSE(f().Text22.enabled());
  EXPECT_FALSE(f().Label25.enabled());
  EXPECT_EQ(f().Text22.text(), "20");
  // A new e or L clears the storey rotation.
  for (model::TextBox* edited : {&f().Text20, &f().Text24}) {
    type(f().Text25, "0.01");
    type(*edited, "150");
    EXPECT_EQ(f().Text25.text(), "") << edited->name();
  }
}

TEST_F(LinkBeam, IntermediateLinkMessageAndResults) {
  code([&] { f().show(); });
  section();
  type(f().Text20, "150");
  click(f().Command1);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(lastMessage(), "0.043  = دوران نهايي تير لينک");
  EXPECT_EQ(f().Text25.text(), "0.0109");
  EXPECT_EQ(f().Text19.text(), "29.33 + 1.5 bf");
  EXPECT_EQ(f().Text10.text(), "46.19");
  EXPECT_EQ(f().Text17.text(), "31.36");
  EXPECT_EQ(f().Text18.text(), "108.64");
  EXPECT_EQ(f().Text26.text(), "176.54");
  EXPECT_EQ(f().Text15.text(), "34.64");  // 46.19 x 150 / 2
  EXPECT_EQ(f().Text23.text(), "0");
  EXPECT_EQ(f().Text23.backColor(), model::kGrey);
  EXPECT_EQ(f().Text25.backColor(), model::kWindowBackground);
  // The kept rotation is the user's next time: its 4 decimals give 0.0109 x 600 / 150 = 0.0436.
  click(f().Command1);
  EXPECT_EQ(lastMessage(), "0.044  = دوران نهايي تير لينک");
  // A typed storey rotation on a shorter link.
  platform.messages.clear();
  type(f().Text20, "120");
  type(f().Text25, "0.02");
  click(f().Command1);
  // gamma = 0.02 x 600 / 120 = 0.1, above 0.04 (4.4 - 1.5 x 120 x 46192.32 / 3136440) = 0.0700.
  EXPECT_EQ(lastMessage(), "0.1>0.07   !!دوران نهايي تير لينک از حداکثر مجاز بيشتر شده است");
  EXPECT_EQ(f().Text25.backColor(), model::kYellow);
  EXPECT_EQ(f().Text25.text(), "0.02");
}

// The stiffeners by link type: a shear link's spacing S = 36.72 (0.08 - g) / 0.06 + 17.8 (g -
// 0.02) / 0.06 (IPE 400); a flexural link shorter than 5 Mp / Vp a pair 1.5 bf from each end; an
// intermediate link both. IPE 400: Mp / Vp = 2400 x 1306.85 / (0.6 x 2400 x 37.3 x 0.86) = 67.90
// cm, so 2.6 and 5 times are 176.5 and 339.5 cm. With its tabulated Zx 1307: Mp / Vp = 67.907,
// limits 108.652 and 176.559 cm, and the rotation limit 0.04 (4.4 - 1.5 e / 67.907) gives e 120,
// g 0.069973, S 20.96; e 150, g 0.043467, S 29.32; e 108.66, g 0.079993, S 17.80; e 176.55,
// g 0.020008, S 36.72. IPE 300 (d 30, tf 1.07, tw 0.71, Zx 628): 628 / (0.6 x 27.86 x 0.71) =
// 52.914 cm, limits 84.66 and 137.58, 5 times 264.6 cm; at e 100 g = 0.04 (4.4 - 150 / 52.914)
// = 0.062608, S = 30.92 x 0.28987 + 15.3 x 0.71013 = 19.83.
TEST_F(LinkBeam, StiffenersFollowTheLinkType) {
  enum class Beam { Ipe400, Ipe400Tabulated, Ipe300 };
  struct Case {
    Beam beam;
    const char* e;
    const char* shown;
  };
  code([&] { f().show(); });
  for (const Case& c : {
           Case{Beam::Ipe400, "200", "1.5 bf"},
           Case{Beam::Ipe400, "300", "1.5 bf"},
           Case{Beam::Ipe400, "340", "Not Need !"},
           Case{Beam::Ipe300, "180", "1.5 bf"},
           Case{Beam::Ipe300, "264", "1.5 bf"},
           Case{Beam::Ipe300, "265", "Not Need !"},
           Case{Beam::Ipe300, "400", "Not Need !"},
           Case{Beam::Ipe400Tabulated, "100", "17.8"},
           Case{Beam::Ipe400Tabulated, "108.65", "17.8"},
           Case{Beam::Ipe400Tabulated, "108.66", "17.8 + 1.5 bf"},
           Case{Beam::Ipe400Tabulated, "120", "20.96 + 1.5 bf"},
           Case{Beam::Ipe400Tabulated, "150", "29.32 + 1.5 bf"},
           Case{Beam::Ipe400Tabulated, "176.55", "36.72 + 1.5 bf"},
           Case{Beam::Ipe400Tabulated, "176.56", "1.5 bf"},
           Case{Beam::Ipe300, "100", "19.83 + 1.5 bf"},
       }) {
    SCOPED_TRACE(std::string(c.beam == Beam::Ipe300 ? "IPE 300 " : "IPE 400 ") + c.e);
    section();
    if (c.beam == Beam::Ipe400Tabulated) type(f().Text5, "1307");
    if (c.beam == Beam::Ipe300) ipe300();
    type(f().Text20, c.e);
    click(f().Command1);
    EXPECT_EQ(f().Text19.text(), c.shown);
  }
  // The limits as shown.
  section();
  type(f().Text5, "1307");
  click(f().Command1);
  EXPECT_EQ(f().Text18.text(), "108.65");
  EXPECT_EQ(f().Text26.text(), "176.56");
}

TEST_F(LinkBeam, RefusalsLeaveNoResults) {
  code([&] { f().show(); });
  struct Case {
    model::TextBox* field;
    const char* text;
    const char* message;
  };
  for (const Case& c : {Case{&f().Text24, "", Form43::kInputErrorText},
                        Case{&f().Text9, "-5", Form43::kInputErrorText},
                        Case{&f().Text2, "20", Form43::kInputErrorText},
                        // A negative web, flange or link length is no section.
                        Case{&f().Text3, "-0.86", Form43::kInputErrorText},
                        Case{&f().Text2, "0", Form43::kInputErrorText},
                        Case{&f().Text20, "-50", Form43::kInputErrorText},
                        Case{&f().Text9, "203", Form43::kAxialText}}) {
    SCOPED_TRACE(c.field->name() + " " + c.text);
    section();
    type(f().Text9, "");
    click(f().Command1);
    ASSERT_EQ(f().Text18.text(), "108.64");
    type(*c.field, c.text);
    platform.messages.clear();
    click(f().Command1);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(lastMessage(), c.message);
    EXPECT_EQ(f().Text18.text(), "");
    EXPECT_EQ(f().Text10.text(), "");
    type(f().Text20, "");
  }
  section();
  type(f().Text9, "150");
  type(f().Text22, "6");
  platform.messages.clear();
  click(f().Command1);
  EXPECT_EQ(lastMessage(), Form43::kRhoText);
  EXPECT_EQ(f().Text18.text(), "");
}

TEST_F(LinkBeam, AnInputChangeEmptiesTheResultsAndTheRotationTheCheckFilledIn) {
  code([&] { f().show(); });
  section();
  click(f().Command1);
  ASSERT_EQ(f().Text25.text(), "0.0145");
  ASSERT_EQ(f().Text10.text(), "46.19");
  // A thicker web: Vp = 0.6 x 2400 x 37.3 x 0.95 = 51026.4 kgf, es = 1.6 x 3136440 / 51026.4 =
  // 98.35 cm. The old 0.0145 would give 0.0145 x 600 / 98.35 = 0.088 > 0.08.
  type(f().Text3, "0.95");
  EXPECT_EQ(f().Text25.text(), "");
  EXPECT_EQ(f().Text10.text(), "");
  EXPECT_EQ(f().Text19.text(), "");
  platform.messages.clear();
  click(f().Command1);
  EXPECT_EQ(lastMessage(), "0.08  = دوران نهايي تير لينک");
  EXPECT_EQ(f().Text25.text(), "0.0131");  // 0.08 x 98.35 / 600
  EXPECT_EQ(f().Text10.text(), "51.03");
  // Pressed again on the same link, the rotation it filled in still belongs to it...
  click(f().Command1);
  EXPECT_EQ(f().Text25.text(), "0.0131");
  // ... and still goes with the next change; a typed rotation stays.
  type(f().Text8, "2500");
  EXPECT_EQ(f().Text25.text(), "");
  type(f().Text25, "0.01");
  click(f().Command1);
  type(f().Text8, "2400");
  EXPECT_EQ(f().Text25.text(), "0.01");
  EXPECT_EQ(f().Text10.text(), "");
}

}  // namespace
