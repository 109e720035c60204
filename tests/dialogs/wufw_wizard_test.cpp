// The WUF-W wizard: its own arithmetic, its steps and their enable states, and its hand-overs
// with the moment dialog, the web splice bolt group, the bolt-check chooser and both bolt checks,
// block shear, the section check and the continuity plate dialog.

#include "beam_connections/wufw_wizard.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "app/connection_menu.h"
#include "beam_connections/continuity_plate.h"
#include "beam_connections/flange_cover_plate.h"
#include "beam_connections/splice_weld.h"
#include "beam_connections/wufw_calc.h"
#include "bolts/bearing_bolts.h"
#include "bolts/block_shear.h"
#include "bolts/slip_critical.h"
#include "bolts/web_splice.h"
#include "model/application.h"
#include "model/numbers.h"
#include "shared/bolt_check_chooser.h"
#include "shared/capacity_moment.h"
#include "support/messages.h"
#include "support/step_follows.h"
#include "support/user_steps.h"

using test_support::click;
using test_support::close;
using test_support::type;

namespace {

using drenmak::Form27;
using model::roundHalfEven;
using model::str;
using Strings = std::vector<std::string>;
namespace wufw = drenmak::wufw;

std::string r2(std::optional<double> x) { return x ? str(roundHalfEven(*x, 2)) : "none"; }

// ---- the arithmetic

TEST(WufwCalc, RequiredWebThickness) {
  struct Case {
    double Vu, k, H, Fy, cvQv;
    const char* tw;
  };
  const Case cases[] = {
      // 1000 x 20 / (0.6 x 2400 x 40) = 0.3472
      {20, 1, 40, 2400, 1, "0.35"},
      // k and Cv.Qv: 1000 x 18.82 x 1.17 / (0.6 x 2400 x 40 x 0.9) = 0.4248
      {18.82, 1.17, 40, 2400, 0.9, "0.42"},
      {0, 1, 40, 2400, 1, "none"},
      {20, 1, 0, 2400, 1, "none"},
      {20, 1, 40, 0, 1, "none"},
      {20, 1, 40, 2400, 0, "none"},
      // A negative shear or factor is no thickness.
      {-20, 1, 40, 2400, 1, "none"},
      {20, -1, 40, 2400, 1, "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Vu << " " << c.k << " " << c.H << " " << c.Fy);
    EXPECT_EQ(r2(wufw::requiredWebThickness(c.Vu, c.k, c.H, c.Fy, c.cvQv)), c.tw);
  }
}

TEST(WufwCalc, FlangeForceTakesTheStrengthFactorOnce) {
  struct Case {
    double Mu, Z, Fy, H, Q;
    const char* M;
    const char* Tu;
  };
  const Case cases[] = {
      // Mu = 30 ton.m over H = 40 cm with Q = 1: 75 ton.
      {30, 0, 2400, 40, 1, "30", "75"},
      {30, 1000, 2400, 40, 0.9, "30", "67.5"},
      // No Mu: the plastic moment 2400 x 1000 / 100000 = 24 ton.m, Tu = 0.9 x 24 / 0.4 = 54
      // (not 0.9 x 0.9 x 24 / 0.4 = 48.6).
      {0, 1000, 2400, 40, 0.9, "24", "54"},
      {30, 0, 0, 40, 1, "none", "none"},
      {30, 0, 2400, 0, 1, "none", "none"},
      {30, 0, 2400, 40, 0, "none", "none"},
      {0, 0, 2400, 40, 1, "none", "none"},  // no moment at all
      {-30, 0, 2400, 40, 1, "none", "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Mu << " " << c.Z << " " << c.Fy << " " << c.H);
    const auto f = wufw::flangeForce(c.Mu, c.Z, c.Fy, c.H, c.Q);
    EXPECT_EQ(r2(f ? std::optional(f->M) : std::nullopt), c.M);
    EXPECT_EQ(r2(f ? std::optional(f->Tu) : std::nullopt), c.Tu);
  }
}

TEST(WufwCalc, PlateForcesAndTheBoltStepFlag) {
  // 1.17 x 34.56 x 100000 = 4043520 kgf.cm, over 40 cm: 101088 kgf.
  const auto c = wufw::continuityForces(1.17, 34.56, 40);
  ASSERT_TRUE(c);
  EXPECT_EQ(r2(c->M), "4043520");
  EXPECT_EQ(r2(c->T), "101088");
  EXPECT_FALSE(wufw::continuityForces(1, 34.56, 0));
  EXPECT_EQ(r2(wufw::coverPlateForce(86.4, 2)), "43.2");
  EXPECT_EQ(r2(wufw::coverPlateForce(86.4, 0)), "none");
  for (double flag : {0.0, 1.0, 3.0, 1.5}) EXPECT_FALSE(wufw::flangeStep(flag)) << flag;
  EXPECT_TRUE(wufw::flangeStep(2));
}

// ---- the dialog

class WufwWizard : public ::testing::Test {
 public:
  void code(const std::function<void()>& fn) { ASSERT_TRUE(program.act(fn)); }
  Strings messages() { return test_support::takeMessages(platform); }

  // Step 1 through the moment dialog: Z = 1000 cm3, Fy = 2400, Ry = Cpr = 1.2, Ln = 500, a
  // gravity shear of 5000 kg and a beam 40 cm deep (tw 0.8, tf 1.2, bf 15). Mpr = 1.2 x 1.2 x
  // 2400 x 1000 = 3456000 kgf.cm, Vu = 5000 + 2 x 3456000 / 500 = 18824 kgf, Vmin = 0.45 x 2400
  // x 40 x 0.8 = 34560 kgf (more than Vu: the warning), the factor 1.4 / 1.2.
  // Other beams name their Z, depth H and minimum splice shear Vmin = 0.45 x 2400 x H x 0.8.
  void stepOne(const std::string& Z = "1000", const std::string& H = "40",
               const std::string& Vmin = "34.56") {
    click(f.Command1);
    drenmak::Form3& m = program.form3();
    ASSERT_TRUE(m.isShown());
    type(m.Text1, Z);
    type(m.Text3, "1.2");
    type(m.Text5, "1.2");
    type(m.Text12, H);
    code([&] {
      m.Text11.setText("0.8");
      m.Text13.setText("1.2");
      m.Text14.setText("15");
    });
    type(m.Text6, "5000");
    click(m.Command1);
    EXPECT_EQ(messages(),
              Strings{" " + Vmin + " ton <--  برش تير از ضابطه جديد مبحث دهم کمتر شده است"});
    EXPECT_FALSE(m.isShown());
  }

  // The flange "Bolt Design" through the chooser to the slip-critical check.
  drenmak::Form17& slipCriticalFlangeBolts() {
    click(f.Command5);
    click(program.form18().Option1);
    click(program.form18().Command1);
    return program.form17();
  }

  // The splice weld's road: H 40, Mu 24, bf 18, "Cal  Tu", the splice with Vu 20.
  void weldSetUp() {
    code([&] { f.show(); });
    type(f.Text2, "40");
    type(f.Text6, "24");
    code([&] {
      f.Text18.setText("18");
      f.Text28.setText("0");  // no web moment, as the moment dialog writes it
    });
    click(f.Command3);
    click(f.Check3);
    type(f.Text1, "20");
  }

  model::HeadlessPlatform platform;
  drenmak::Program program{platform, "."};
  Form27& f = program.form27();
};

TEST_F(WufwWizard, OpensWithQOneAndItsStartingStates) {
  code([&] { f.show(); });
  EXPECT_EQ(f.caption(), "Rigid Connection (WUF-W)");
  EXPECT_EQ(f.Frame1.caption(), "Calculate");
  EXPECT_TRUE(f.Check1.checked());
  EXPECT_EQ(f.Text7.text(), "1");
  click(f.Check1);
  EXPECT_EQ(f.Text7.text(), "0.9");
  struct Enabled {
    model::Control* c;
    bool enabled;
  };
  for (const Enabled& e : {Enabled{&f.Command1, true},
                           {&f.Command2, true},
                           {&f.Command3, true},
                           {&f.Text16, true},
                           {&f.Command4, false},
                           {&f.Command9, false},
                           {&f.Command5, false},
                           {&f.Command10, false},
                           {&f.Command6, false},
                           {&f.Command7, false}})
    EXPECT_EQ(e.c->enabled(), e.enabled) << e.c->displayName();
  for (model::Control* c : std::initializer_list<model::Control*>{
           &f.Text27, &f.Text32, &f.Text26, &f.Text15, &f.Text28, &f.Text18, &f.Text17, &f.Text5,
           &f.Text23, &f.Text30, &f.Text31, &f.Text21, &f.Text24, &f.Label16, &f.Text25,
           &f.Label17})
    EXPECT_FALSE(c->visible()) << c->displayName();
  EXPECT_EQ(f.Text15.text(), "1");
  EXPECT_EQ(f.Text21.text(), "1");
  // Before step 1 the hidden shears hold no number: the splice box leaves Vu alone.
  type(f.Text1, "12");
  click(f.Check3);
  EXPECT_EQ(f.Text1.text(), "12");
  EXPECT_FALSE(f.Command2.enabled());
  EXPECT_TRUE(f.Command4.enabled());
  EXPECT_TRUE(f.Command9.enabled());
  EXPECT_FALSE(f.Text16.enabled());
  click(f.Check3);
  EXPECT_EQ(f.Text1.text(), "12");
  EXPECT_TRUE(f.Command2.enabled());
  EXPECT_FALSE(f.Command4.enabled());
}

TEST_F(WufwWizard, StepsOneToThreeThroughTheMomentDialog) {
  code([&] { f.show(); });
  click(f.Check3);
  stepOne();
  // "Cal  Vu" set the moment dialog up for the gravity shear and cleared the splice box.
  drenmak::Form3& m = program.form3();
  EXPECT_TRUE(m.Check1.checked());
  EXPECT_FALSE(m.Check1.enabled());
  EXPECT_EQ(m.Label8.caption(), "V Gravity (Wu.Ln/2) =");
  EXPECT_EQ(m.Text9.text(), "0");
  EXPECT_FALSE(f.Check3.checked());
  EXPECT_FALSE(f.Command4.enabled());

  const Strings written = {f.Text1.text(),  f.Text27.text(), f.Text32.text(), f.Text2.text(),
                           f.Text4.text(),  f.Text5.text(),  f.Text6.text(),  f.Text31.text(),
                           f.Text30.text(), f.Text16.text(), f.Text17.text(), f.Text18.text(),
                           f.Text28.text(), f.Text8.text()};
  // The web moment needs Ix, which this beam was typed without: it arrives empty.
  EXPECT_EQ(written, (Strings{"18.82", "18.82", "34.56", "40", "2400", "1000", "34.56", "34.56",
                              "24", "1.17", "1.2", "15", "", ""}));

  // The splice takes the minimum splice shear; the column face the capacity-design shear.
  click(f.Check3);
  EXPECT_EQ(f.Text1.text(), "34.56");
  click(f.Check3);
  EXPECT_EQ(f.Text1.text(), "18.82");

  // 1000 x 18.82 x 1.17 / (0.6 x 2400 x 40) = 0.3823
  click(f.Command2);
  EXPECT_EQ(f.Text3.text(), "0.38");
  EXPECT_EQ(f.Text26.text(), "0.38");

  // 34.56 / 0.4 = 86.4 ton.
  click(f.Command3);
  EXPECT_EQ(f.Text8.text(), "86.4");
  EXPECT_EQ(f.Text6.text(), "34.56");
  for (model::Control* c :
       std::initializer_list<model::Control*>{&f.Command5, &f.Command10, &f.Command6})
    EXPECT_TRUE(c->enabled()) << c->displayName();

  // Mu = Mp and back; Tu is cleared, and the flange steps wait for the next "Cal  Tu".
  click(f.Check2);
  EXPECT_EQ(f.Text6.text(), "24");
  EXPECT_EQ(f.Text8.text(), "");
  for (model::Control* c :
       std::initializer_list<model::Control*>{&f.Command5, &f.Command10, &f.Command6})
    EXPECT_FALSE(c->enabled()) << c->displayName();
  click(f.Check2);
  EXPECT_EQ(f.Text6.text(), "34.56");
  click(f.Command3);
  EXPECT_EQ(f.Text8.text(), "86.4");
  EXPECT_TRUE(f.Command5.enabled());
  EXPECT_TRUE(messages().empty());
}

TEST_F(WufwWizard, RefusedInputsWriteNothingAndOpenNothing) {
  struct Case {
    const char* name;
    std::function<void()> data;
    model::CommandButton Form27::*button;
    model::TextBox Form27::*result;
  };
  const Case cases[] = {
      {"Tw without a depth", [&] { type(f.Text2, ""); }, &Form27::Command2, &Form27::Text3},
      {"Tw with a negative shear", [&] { type(f.Text1, "-20"); }, &Form27::Command2,
       &Form27::Text3},
      {"Tu with no moment at all",
       [&] {
         type(f.Text6, "");
         code([&] { f.Text5.setText("0"); });
       },
       &Form27::Command3, &Form27::Text8},
      {"Tu with a negative moment", [&] { type(f.Text6, "-30"); }, &Form27::Command3,
       &Form27::Text8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    code([&] { f.unload(); });
    code([&] { f.show(); });
    type(f.Text1, "20");
    type(f.Text2, "40");
    type(f.Text6, "30");
    c.data();
    click(f.*c.button);
    EXPECT_EQ(messages(), Strings{Form27::kInputErrorText});
    EXPECT_EQ((f.*c.result).text(), "");
    EXPECT_FALSE(f.Command5.enabled());
    EXPECT_FALSE(f.Command6.enabled());
  }

  // A depth cleared after "Cal  Tu" takes the flange force and "Cont. Plate" with it; no shear
  // plane: neither plate dialog opens.
  code([&] { f.unload(); });
  code([&] { f.show(); });
  type(f.Text2, "40");
  type(f.Text6, "30");
  click(f.Command3);
  type(f.Text2, "0");
  EXPECT_EQ(f.Text8.text(), "");
  EXPECT_FALSE(f.Command6.enabled());
  EXPECT_TRUE(messages().empty());
  EXPECT_FALSE(program.form10().isLoaded());
  code([&] {
    f.Command7.setEnabled(true);
    f.Text21.setText("0");
  });
  click(f.Command7);
  EXPECT_EQ(messages(), Strings{Form27::kInputErrorText});
  EXPECT_FALSE(program.form33().isLoaded());
}

TEST_F(WufwWizard, WebSpliceRoundTrip) {
  code([&] { f.show(); });
  stepOne();
  code([&] { f.Text28.setText("1.5"); });
  click(f.Check3);
  click(f.Command4);
  EXPECT_EQ(f.Text15.text(), "1");
  drenmak::Form44& group = program.form44();
  ASSERT_TRUE(group.isShown());
  EXPECT_EQ(group.Text7.text(), "34.56");
  EXPECT_EQ(group.Text1.text(), "1.5");
  EXPECT_EQ(group.Text8.text(), "2");
  // Three rows 6 cm apart give an 18 cm plate, within 0.75 x 40 = 30 cm of the beam.
  click(group.Command1);
  EXPECT_TRUE(messages().empty());
  // The default 6 mm bolts, rows 1.8 cm apart: a 5.4 cm plate is too tall for a 6 cm beam.
  type(f.Text2, "6");
  click(group.Command1);
  EXPECT_EQ(messages(), Strings{"5.4cm " + std::string(drenmak::Form44::kTallPlate)});
  code([&] {
    f.Label13[0].setCaption("x");
    f.Label1[2].setCaption("x");
  });
  close(group);
  EXPECT_EQ(f.Text10.text(), "6");
  EXPECT_EQ(f.Text9.text(), "6");
  EXPECT_EQ(f.Label13[0].caption(), "M=");
  EXPECT_EQ(f.Label1[2].caption(), "تعداد پيچ هر طرف اتصال جان");
  // Block shear from the web step takes half the tension.
  code([&] { program.form65().show(); });
  EXPECT_EQ(program.form65().Text9.text(), "0.5");
}

TEST_F(WufwWizard, FlangeBoltsThroughTheBearingCheck) {
  code([&] { f.show(); });
  stepOne();
  click(f.Command3);
  click(f.Command5);
  EXPECT_EQ(f.Text15.text(), "2");
  drenmak::Form18& chooser = program.form18();
  ASSERT_TRUE(chooser.isShown());
  EXPECT_FALSE(chooser.Option2.enabled());
  click(chooser.Command1);  // bearing bolts, the chooser's first choice
  drenmak::Form24& bearing = program.form24();
  ASSERT_TRUE(bearing.isShown());
  EXPECT_EQ(bearing.Text6.text(), "86.4");
  EXPECT_EQ(bearing.Text19.text(), "2");
  EXPECT_EQ(bearing.Text5.text(), "0.9");
  // "Cover Plate" waits for the flange bolts.
  EXPECT_FALSE(f.Command7.enabled());
  code([&] { program.form65().show(); });
  EXPECT_EQ(program.form65().Text9.text(), "1");
  code([&] { program.form65().unload(); });

  // Five 20 mm bolts 60 mm apart, 40 mm from the edge, beam 30 cm deep: the count goes to six,
  // the joint at (2 x 60 + 2 x 40 + 300) / 10 = 50 cm, the plate (500 - 150) x 2 / 10 = 70 cm.
  type(f.Text2, "30");
  code([&] {
    bearing.Combo1.setText("20");
    bearing.Text8.setText("5");
    bearing.Text11.setText("60");
    bearing.Text12.setText("40");
  });
  close(bearing);
  const Strings row = {f.Text12.text(), f.Text13.text(), f.Text14.text(),
                       f.Text21.text(), f.Text24.text(), f.Text25.text()};
  EXPECT_EQ(row, (Strings{"20", "6", "", "2", "50", "70"}));
  for (model::Control* c :
       std::initializer_list<model::Control*>{&f.Text24, &f.Label16, &f.Text25, &f.Label17})
    EXPECT_TRUE(c->visible()) << c->displayName();
  EXPECT_TRUE(f.Command7.enabled());
  EXPECT_FALSE(chooser.isShown());
}

TEST_F(WufwWizard, SlipCriticalHandBackByItsStep) {
  code([&] { f.show(); });
  stepOne();
  // This beam was typed without Ix, so no web moment came with it: the web step needs one.
  code([&] { f.Text28.setText("0"); });
  // The web step, through the web splice bolt group, takes the grade only.
  click(f.Check3);
  click(f.Command4);
  click(program.form44().Command1);
  click(program.form44().Command2);
  click(program.form18().Option1);
  click(program.form18().Command1);
  ASSERT_TRUE(program.form17().isShown());
  close(program.form17());
  EXPECT_EQ(f.Text11.text(), "A490 (10.9)");
  EXPECT_EQ(f.Text13.text(), "");
  close(program.form44());
  messages();

  // The flange step closed before any "Cal": no bolt row and no splice for a design not made.
  click(f.Command3);
  click(f.Command5);
  click(program.form18().Option1);
  click(program.form18().Command1);
  drenmak::Form17& slip = program.form17();
  ASSERT_TRUE(slip.isShown());
  EXPECT_EQ(slip.Text6.text(), "86.4");
  // "Cover Plate" waits for the flange bolts.
  EXPECT_FALSE(f.Command7.enabled());
  close(slip);
  EXPECT_FALSE(f.Command7.enabled());
  EXPECT_EQ(f.Text14.text(), "");
  EXPECT_EQ(f.Text21.text(), "1");
  EXPECT_EQ(f.Text24.text(), "");
  EXPECT_FALSE(f.Text24.visible());
  EXPECT_FALSE(f.Label16.visible());
  EXPECT_FALSE(program.form18().isShown());
}

// A bolt check closed without a calculation hands nothing: the last design made for the same
// flange force stays whole beside it, bolt row, joint and plate length.
TEST_F(WufwWizard, ABoltCheckClosedUncalculatedLeavesTheLastDesignWhole) {
  code([&] { f.show(); });
  stepOne();
  click(f.Command3);
  const auto flangeCheck = [&] {
    click(f.Command5);
    click(program.form18().Option1);  // slip-critical
    click(program.form18().Command1);
  };
  flangeCheck();
  drenmak::Form17& slip = program.form17();
  ASSERT_TRUE(slip.isShown());
  click(slip.Command1);
  close(slip);
  const Strings designed = {f.Text12.text(), f.Text13.text(), f.Text24.text(), f.Text25.text()};
  for (const std::string& t : designed) ASSERT_NE(t, "");
  const std::initializer_list<model::Control*> splice{&f.Text24, &f.Label16, &f.Text25, &f.Label17};
  for (model::Control* c : splice) EXPECT_TRUE(c->visible()) << c->displayName();
  const auto kept = [&] {
    EXPECT_EQ((Strings{f.Text12.text(), f.Text13.text(), f.Text24.text(), f.Text25.text()}),
              designed);
    for (model::Control* c : splice) EXPECT_TRUE(c->visible()) << c->displayName();
  };

  // Closed before any "Cal" with another diameter.
  flangeCheck();
  test_support::select(slip.Combo1, 2);
  close(slip);
  kept();

  // Calculated, then an input changed before closing: the same.
  flangeCheck();
  click(slip.Command1);
  type(slip.Text3, "0.85");
  close(slip);
  kept();
}

// The flange bolts handed back go with the flange force they were designed for. Mu = Mp = 24
// ton.m over 40 cm gives Tu 60; Mu = Mp cleared, Mpr 34.56 gives 86.4. "Cal  Tu" again for the
// same beam gives the same Tu and keeps them.
TEST_F(WufwWizard, FlangeBoltsGoWithTheFlangeForce) {
  code([&] { f.show(); });
  stepOne();
  click(f.Check2);
  click(f.Command3);
  ASSERT_EQ(f.Text8.text(), "60");
  click(f.Command5);
  click(program.form18().Option1);  // slip-critical
  click(program.form18().Command1);
  drenmak::Form17& slip = program.form17();
  ASSERT_TRUE(slip.isShown());
  EXPECT_EQ(slip.Text6.text(), "60");
  click(slip.Command1);
  close(slip);
  const std::vector<model::TextBox*> row = {&f.Text12, &f.Text13, &f.Text14, &f.Text24, &f.Text25};
  for (model::TextBox* t : row) ASSERT_NE(t->text(), "") << t->name();
  ASSERT_EQ(f.Text21.text(), "2");
  ASSERT_TRUE(f.Command7.enabled());
  code([&] { f.Text22.setText("0.71"); });  // a cover plate for these bolts

  click(f.Command3);
  EXPECT_EQ(f.Text8.text(), "60");
  for (model::TextBox* t : row) EXPECT_NE(t->text(), "") << t->name();
  EXPECT_EQ(f.Text22.text(), "0.71");
  EXPECT_TRUE(f.Command7.enabled());

  click(f.Check2);
  EXPECT_EQ(f.Text8.text(), "");
  for (model::TextBox* t : row) EXPECT_EQ(t->text(), "") << t->name();
  EXPECT_EQ(f.Text21.text(), "1");
  EXPECT_EQ(f.Text22.text(), "");
  EXPECT_FALSE(f.Command7.enabled());
  click(f.Command3);
  EXPECT_EQ(f.Text8.text(), "86.4");
  for (model::TextBox* t : row) EXPECT_EQ(t->text(), "") << t->name();
  EXPECT_FALSE(f.Command7.enabled());
  EXPECT_TRUE(messages().empty());
}

// The worked case of a user report. Z = 629.625 cm3, Fy 2400, H 30, Q 1: Mp = 629.625 x 2400 =
// 1511100 kgf.cm = 15.111 ton.m, Tu = 15.111 / 0.30 = 50.37 ton; Mpr = 1.2 x 1.2 x 15.111 =
// 21.75984 ton.m, Tu = 72.5328, shown 72.53. M22 slip-critical bolts (Tb 221 kN) in two planes:
// 0.3 x 1.13 x 22.1 x 2 = 14.98 ton a bolt, Int(50.37 / 14.98) + 1 = 4 per side, the splice at
// (66 + 2 x 44 + 300) / 10 = 45.4 -> 45 cm, the plate (454 - 150) x 2 / 10 = 60.8 -> 61 cm;
// Int(72.53 / 14.98) + 1 = 5, made even 6. Vmin = 0.45 x 2400 x 30 x 0.8 = 25920 kgf.
TEST_F(WufwWizard, FlangeBoltsForAnOldForceGoWithItsCoverPlate) {
  code([&] { f.show(); });
  stepOne("629.625", "30", "25.92");
  click(f.Check2);
  click(f.Command3);
  ASSERT_EQ(f.Text8.text(), "50.37");
  const auto flangeBoltsM22 = [&] {
    drenmak::Form17& slip = slipCriticalFlangeBolts();
    EXPECT_EQ(slip.Text6.text(), f.Text8.text());
    test_support::select(slip.Combo1, 2);
    EXPECT_EQ(slip.Combo1.text(), "22");
    click(slip.Command1);
    close(slip);
  };
  flangeBoltsM22();
  EXPECT_EQ(f.Text13.text(), "4");
  EXPECT_EQ(f.Text24.text(), "45");
  EXPECT_EQ(f.Text25.text(), "61");
  EXPECT_TRUE(f.Command7.enabled());

  click(f.Check2);
  click(f.Command3);
  ASSERT_EQ(f.Text8.text(), "72.53");
  for (model::TextBox* t : {&f.Text13, &f.Text24, &f.Text25}) EXPECT_EQ(t->text(), "") << t->name();
  EXPECT_FALSE(f.Command7.enabled());

  flangeBoltsM22();
  EXPECT_EQ(f.Text13.text(), "6");
  EXPECT_TRUE(messages().empty());
}

// The flange bolts through the bearing check for the beam of the user report, Tu = 72.53 ton on
// two planes: an M24 bolt takes 0.9 x 0.55 x 10000 x 4.52 = 22.4 t a plane, so the 36.27 t of a
// plane needs two, each carrying 36.27 t. The check is left open, calculated, with the plate
// thickness `plate`.
drenmak::Form24& flangeBearingCheckM24(WufwWizard& t, const char* plate) {
  t.stepOne("629.625", "30", "25.92");
  click(t.f.Command3);
  EXPECT_EQ(t.f.Text8.text(), "72.53");
  click(t.f.Command5);
  click(t.program.form18().Option3);
  click(t.program.form18().Command1);
  drenmak::Form24& bearing = t.program.form24();
  EXPECT_TRUE(bearing.isShown());
  test_support::select(bearing.Combo1, 8);
  type(bearing.Text13, plate);
  click(bearing.Command1);
  EXPECT_EQ(bearing.Text8.text(), "2");
  return bearing;
}

// A flange check whose own verdict is red hands nothing back. A 2 cm plate: 0.75 x 2.4 x 2.4 x
// 2 x 3600 = 31.1 t a hole, short of 36.27 (red); 4 cm: 62.21 (green); none: no hole check.
// Handed back: two bolts, the joint at (2 x 48 + 300) / 10 = 39.6 -> 40 cm from the column and a
// plate of 2 x (396 - 150) / 10 = 49.2 -> 49 cm.
TEST_F(WufwWizard, AFailedFlangeCheckHandsNothingBack) {
  struct Case {
    const char* plate;
    const char* QRn;
    model::Color colour;
    bool handed;
  };
  const model::Color none = program.form24().Text14.design().fore;
  for (const Case& c : {Case{"2", "31.1", model::kRed, false},
                        Case{"4", "62.21", model::kGreen, true}, Case{"", "0", none, true}}) {
    SCOPED_TRACE(std::string("t.pl ") + c.plate);
    code([&] { f.show(); });
    drenmak::Form24& bearing = flangeBearingCheckM24(*this, c.plate);
    EXPECT_EQ(bearing.Text14.text(), c.QRn);
    EXPECT_EQ(bearing.Text14.foreColor(), c.colour);
    close(bearing);
    const Strings row{f.Text12.text(), f.Text13.text(), f.Text24.text(), f.Text25.text()};
    const Strings handed{"24", "2", "40", "49"}, nothing(4, "");
    EXPECT_EQ(row, c.handed ? handed : nothing);
    EXPECT_EQ(f.Command7.enabled(), c.handed);
    messages();
    close(f);
  }
}

// Each bolt check returns to the row of the step that opened it, whatever order they close in:
// the flange check above, then the web splice bolt group (its six 6 mm bolts), which moves the
// wizard's step flag to the web.
TEST_F(WufwWizard, EachBoltCheckReturnsToTheRowOfItsOwnStep) {
  for (const bool groupFirst : {true, false}) {
    SCOPED_TRACE(groupFirst ? "group closed first" : "flange check closed first");
    code([&] { f.show(); });
    drenmak::Form24& bearing = flangeBearingCheckM24(*this, "");
    click(f.Check3);
    click(f.Command4);
    drenmak::Form44& group = program.form44();
    ASSERT_TRUE(group.isShown());
    EXPECT_EQ(f.Text15.text(), "1");
    if (groupFirst) {
      close(group);
      close(bearing);
    } else {
      close(bearing);
      close(group);
    }
    EXPECT_EQ((Strings{f.Text9.text(), f.Text10.text()}), (Strings{"6", "6"}));
    EXPECT_EQ((Strings{f.Text12.text(), f.Text13.text(), f.Text24.text(), f.Text25.text()}),
              (Strings{"24", "2", "40", "49"}));
    EXPECT_TRUE(f.Command7.enabled());
    messages();
    close(f);
  }
}

// The slip-critical check left open beside the wizard follows its flange force: a new Tu is its
// new Vu and empties its results; a Vu typed over there stays; closing the wizard leaves it open
// with no results.
TEST_F(WufwWizard, AnOpenBoltCheckFollowsTheFlangeForce) {
  code([&] { f.show(); });
  stepOne();
  click(f.Command3);
  ASSERT_EQ(f.Text8.text(), "86.4");
  drenmak::Form17& slip = slipCriticalFlangeBolts();
  click(slip.Command1);
  const std::vector<model::TextBox*> results = {&slip.Text7, &slip.Text8, &slip.Text9};
  for (model::TextBox* t : results) ASSERT_NE(t->text(), "") << t->name();
  type(f.Text8, "70");
  EXPECT_EQ(slip.Text6.text(), "70");
  for (model::TextBox* t : results) EXPECT_EQ(t->text(), "") << t->name();

  type(slip.Text6, "75");
  click(slip.Command1);
  type(f.Text8, "80");
  EXPECT_EQ(slip.Text6.text(), "75");
  EXPECT_NE(slip.Text8.text(), "");

  close(f);
  EXPECT_TRUE(slip.isShown());
  for (model::TextBox* t : results) EXPECT_EQ(t->text(), "") << t->name();
  EXPECT_TRUE(program.form28().isShown());
  messages();
}

// Hand-overs chain: a new splice shear empties the web bolt group's bolt force, and with it the
// shear the group handed on to the bearing check, whose results go.
TEST_F(WufwWizard, TheWebBoltChecksFollowTheSpliceShearThroughTheGroup) {
  code([&] { f.show(); });
  stepOne();
  // This beam was typed without Ix, so no web moment came with it: the web step needs one.
  code([&] { f.Text28.setText("0"); });
  click(f.Check3);
  click(f.Command4);
  drenmak::Form44& group = program.form44();
  click(group.Command1);
  ASSERT_NE(group.Text12.text(), "");
  click(group.Command2);
  click(program.form18().Command1);
  drenmak::Form24& check = program.form24();
  ASSERT_TRUE(check.isShown());
  ASSERT_NE(check.Text6.text(), "0");
  click(check.Command1);
  ASSERT_NE(check.Text8.text(), "");
  messages();
  type(f.Text1, "30");
  EXPECT_EQ(group.Text7.text(), "30");
  EXPECT_EQ(group.Text12.text(), "");
  EXPECT_EQ(check.Text6.text(), "");
  EXPECT_EQ(check.Text8.text(), "");
  EXPECT_EQ(check.Text11.text(), "");
}

// The dialogs the wizard's steps open follow the values it handed them while they stay open
// (their results go), and close with the wizard, handing nothing back.
TEST_F(WufwWizard, StepDialogsFollowTheWizardAndCloseWithIt) {
  drenmak::Form44& group = program.form44();
  drenmak::Form74& weld = program.form74();
  drenmak::Form10& plate = program.form10();
  const std::vector<test_support::StepFollows> cases = {
      // The splice shear 34.56 goes to the web bolts; typed 30.
      {"web bolts",
       [&] {
         click(f.Check3);
         click(f.Command4);
       },
       group,
       f.Text1,
       "30",
       group.Text7,
       "30",
       {&group.Text9, &group.Text10, &group.Text11, &group.Text12}},
      // The web weld's plate height is H - 5: 45 - 5.
      {"web weld",
       [&] {
         click(f.Check3);
         click(f.Command9);
       },
       weld,
       f.Text2,
       "45",
       weld.Text8,
       "40",
       {&weld.Text15, &weld.Text16, &weld.Text11, &weld.Text12, &weld.Text5}},
      // The flange weld takes Tu.
      {"flange weld",
       [&] {
         click(f.Command3);
         click(f.Command10);
       },
       weld,
       f.Text8,
       "90",
       weld.Text7,
       "90",
       {&weld.Text15, &weld.Text16, &weld.Text11, &weld.Text12, &weld.Text5}},
      // 1.17 x 34.56 x 100000 = 4043520 kgf.cm over H typed 50: 80870.4 kgf.
      {"continuity plate",
       [&] {
         click(f.Command3);
         click(f.Command6);
       },
       plate,
       f.Text2,
       "50",
       plate.Text10,
       "80870.4",
       {&plate.Text4, &plate.Text7, &plate.Text13, &plate.Text14}},
      {"continuity plate, the beam's Fy",
       [&] {
         click(f.Command3);
         click(f.Command6);
       },
       plate,
       f.Text4,
       "3000",
       plate.Text15,
       "3000",
       {&plate.Text4, &plate.Text7, &plate.Text13, &plate.Text14}},
  };
  for (const test_support::StepFollows& c : cases) {
    SCOPED_TRACE(c.name);
    code([&] { program.form28().show(); });
    click(program.form28().Option2);
    click(program.form28().Command1);
    ASSERT_TRUE(f.isShown());
    stepOne();
    test_support::expectFollows(program, c);
    messages();
    close(f);
    EXPECT_FALSE(c.step.isLoaded());
    EXPECT_TRUE(program.form28().isShown());
    messages();
    // The next wizard starts afresh: nothing of the closed steps came back.
    click(program.form28().Command1);
    for (model::TextBox* t : {&f.Text9, &f.Text10, &f.Text19, &f.Text22})
      EXPECT_EQ(t->text(), "") << t->name();
    close(f);
  }
}

// Mpr, the web moment and tf hold their design texts until "Cal  Vu" fills them: what is worked
// from them arrives empty, never as 0, the receiving calculation refuses it and nothing goes
// back (not a plate of 0.91 cm designed for no force, nor bolts for no web moment).
TEST_F(WufwWizard, FieldsNeverFilledArriveEmptyAndTheCalculationsRefuseThem) {
  drenmak::Form10& plate = program.form10();
  drenmak::Form44& group = program.form44();
  struct Case {
    const char* name;
    std::function<void()> road;
    model::Dialog& receiver;
    std::vector<model::TextBox*> arrivedEmpty;
    std::vector<std::pair<model::TextBox*, const char*>> arrived;
    std::function<void()> otherInputs;
    model::CommandButton& calculate;
    std::vector<model::TextBox*> results;
    std::vector<model::TextBox*> handedBackInto;
  };
  const Case cases[] = {
      {"Cont. Plate after Mu typed and Cal Tu",
       [&] {
         type(f.Text2, "40");
         type(f.Text6, "24");
         click(f.Command3);
         ASSERT_EQ(f.Text8.text(), "60");  // 24 / 0.4
         click(f.Command6);
       },
       plate,
       {&plate.Text9, &plate.Text10, &plate.Text12},
       {{&plate.Text21, "40"}},
       // A column it would design the plate for.
       [&] {
         for (auto [t, v] : {std::pair{&plate.Text1, "30"},
                             {&plate.Text6, "2"},
                             {&plate.Text2, "1.2"},
                             {&plate.Text5, "30"},
                             {&plate.Text3, "3"}})
           type(*t, v);
       },
       plate.Command1,
       {&plate.Text4, &plate.Text7, &plate.Text13, &plate.Text14},
       {&f.Text19}},
      {"web bolt group after Vu typed",
       [&] {
         type(f.Text1, "20");
         type(f.Text2, "40");
         click(f.Check3);
         ASSERT_EQ(f.Text1.text(), "20");
         click(f.Command4);
       },
       group,
       {&group.Text1},
       {{&group.Text7, "20"}},
       [] {},
       group.Command1,
       {&group.Text9, &group.Text10, &group.Text11, &group.Text12},
       // Its closing hands its layout back, calculated or not.
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    code([&] { f.show(); });
    c.road();
    ASSERT_TRUE(c.receiver.isShown());
    for (model::TextBox* t : c.arrivedEmpty) EXPECT_EQ(t->text(), "") << t->name();
    for (auto [t, text] : c.arrived) EXPECT_EQ(t->text(), text) << t->name();
    c.otherInputs();
    messages();
    click(c.calculate);
    EXPECT_EQ(messages(), Strings{"error in input data...!"});
    for (model::TextBox* t : c.results) EXPECT_EQ(t->text(), "") << t->name();
    close(c.receiver);
    for (model::TextBox* t : c.handedBackInto) EXPECT_EQ(t->text(), "") << t->name();
    close(f);
    messages();
  }
}

// Web bolts go with the shear they were designed for.
TEST_F(WufwWizard, WebBoltsGoWithTheShear) {
  code([&] { f.show(); });
  stepOne();
  code([&] { f.Text28.setText("1.5"); });
  click(f.Check3);
  click(f.Command4);
  close(program.form44());
  ASSERT_NE(f.Text10.text(), "");
  ASSERT_NE(f.Text9.text(), "");
  type(f.Text1, "40");
  EXPECT_EQ(f.Text10.text(), "");
  EXPECT_EQ(f.Text9.text(), "");
}

TEST_F(WufwWizard, ContinuityPlateRoundTrip) {
  code([&] { f.show(); });
  stepOne();
  type(f.Text4, "2500");
  click(f.Command3);
  click(f.Command6);
  drenmak::Form10& plate = program.form10();
  ASSERT_TRUE(plate.isShown());
  // 1.17 x 34.56 x 100000 = 4043520 kgf.cm over 40 cm.
  EXPECT_EQ(plate.Text9.text(), "4043520");
  EXPECT_EQ(plate.Text10.text(), "101088");
  EXPECT_EQ(plate.Text12.text(), "1.2");
  EXPECT_EQ(plate.Text21.text(), "40");
  EXPECT_EQ(plate.Text15.text(), "2500");
  EXPECT_EQ(plate.Text29.text(), "15");
  EXPECT_TRUE(plate.Check2.checked());
  EXPECT_FALSE(plate.Check2.enabled());
  for (model::Control* c : std::initializer_list<model::Control*>{
           &plate.Text23, &plate.Text24, &plate.Text26, &plate.Label36, &plate.Label41,
           &plate.Label13[14], &plate.Label13[18]})
    EXPECT_FALSE(c->visible()) << c->displayName();
  // Closed without a calculation it hands nothing back.
  close(plate);
  EXPECT_EQ(f.Text19.text(), "");
}

// Web weld, Vu = 20 ton, H = 35 cm (d = 30), b = 5 cm, aw = 6 mm, Mw = 0, E60: x = 0.625 cm,
// T = 20 x (5 - 0.625) = 87.5 ton.cm, A = 0.0707 x 6 x (15 + 25.5) = 17.1801 cm2, D/C 1.07,
// t = 1000 x 20 / (2400 x 0.6 x 30) = 0.46 cm, thinner than the weld.
TEST_F(WufwWizard, WebWeldFillsTheSpliceWeldInWebMode) {
  code([&] { f.show(); });
  click(f.Check3);
  type(f.Text1, "20");
  type(f.Text2, "35");
  code([&] { f.Text28.setText("0"); });
  click(f.Command9);
  drenmak::Form74& w = program.form74();
  ASSERT_TRUE(w.isShown());
  EXPECT_EQ(w.Text7.text(), "20");
  EXPECT_EQ(w.Text14.text(), "0");
  EXPECT_EQ(w.Text9.text(), "0.6");
  EXPECT_EQ(w.Text10.text(), "1");
  EXPECT_EQ(w.Text8.text(), "30");
  EXPECT_FALSE(w.Picture2.visible());
  EXPECT_TRUE(w.Text14.visible());
  EXPECT_TRUE(w.Text11.enabled());
  EXPECT_EQ(w.Label4.caption(), "نصف عرض ورق وصله");
  type(w.Text1, "5");
  click(w.Command1);
  EXPECT_EQ(w.Text12.text(), "1.07");
  EXPECT_EQ(w.Text16.text(), "0.88");
  EXPECT_EQ(w.Text5.text(), "0.46");
  EXPECT_EQ(messages(), Strings{drenmak::Form74::kThinPlateText});
  // Nothing comes back into the wizard.
  close(w);
  EXPECT_EQ(f.Text1.text(), "20");
  EXPECT_EQ(f.Text22.text(), "");
}

// Flange weld, Tu = 24 / 0.4 = 60 ton, bf = 18 cm (d = 16), b = 10 cm, aw = 8 mm, E70: R2 =
// 0.75 x 4900 x 0.48 x 0.707 x 0.75 x 41 = 38350 kgf governs, D/C = 1.56, t = 60000 / (2400 x 0.9
// x 16) = 1.74 cm.
TEST_F(WufwWizard, FlangeWeldRelabelsTheSpliceWeld) {
  code([&] { f.show(); });
  type(f.Text2, "40");
  type(f.Text6, "24");
  code([&] { f.Text18.setText("18"); });
  click(f.Command3);
  ASSERT_EQ(f.Text8.text(), "60");
  code([&] { f.Command7.setEnabled(true); });
  click(f.Command10);
  drenmak::Form74& w = program.form74();
  ASSERT_TRUE(w.isShown());
  EXPECT_FALSE(f.Command7.enabled());
  EXPECT_EQ(w.Text7.text(), "60");
  EXPECT_EQ(w.Text10.text(), "2");
  EXPECT_EQ(w.Text8.text(), "16");
  EXPECT_EQ(w.Text9.text(), "0.9");
  EXPECT_EQ(w.Label4.caption(), "نصف طول ورق وصله");
  for (model::Control* c :
       std::initializer_list<model::Control*>{&w.Label12, &w.Label13, &w.Text14})
    EXPECT_FALSE(c->visible()) << c->displayName();
  for (model::Control* c : std::initializer_list<model::Control*>{
           &w.Label10, &w.Label2[8], &w.Label2[10], &w.Label2[11], &w.Label2[12], &w.Label2[13],
           &w.Label3[5], &w.Text11, &w.Text15, &w.Text16})
    EXPECT_FALSE(c->enabled()) << c->displayName();
  // The rows that stay in use.
  for (model::Control* c : std::initializer_list<model::Control*>{&w.Text1, &w.Text8, &w.Text12})
    EXPECT_TRUE(c->visible() && c->enabled()) << c->displayName();
  test_support::select(w.Combo2, 1);
  ASSERT_EQ(w.Text3[1].text(), "4900");
  type(w.Text1, "10");
  type(w.Text4, "8");
  click(w.Command1);
  EXPECT_EQ(w.Text12.text(), "1.56");
  EXPECT_EQ(w.Text5.text(), "1.74");
  EXPECT_EQ(messages(), Strings{});
}

// Without a depth or a flange width the plate height is left as the user had it.
TEST_F(WufwWizard, WeldStepsKeepThePlateHeightWithoutADimension) {
  code([&] { f.show(); });
  click(f.Check3);
  type(f.Text1, "20");
  code([&] { program.form74().show(); });
  type(program.form74().Text8, "25");
  click(f.Command9);
  EXPECT_EQ(program.form74().Text8.text(), "25");
  code([&] {
    f.Text8.setText("60");
    f.Text18.setText("0");
  });
  click(f.Command10);
  EXPECT_EQ(program.form74().Text8.text(), "25");
  EXPECT_EQ(program.form74().Text7.text(), "60");
}

// Tu = 60 ton on two shear planes, b = bf = 20 cm, db = 20 mm (dd 2, s 6, g 3), tf 1.2, N = 8.
// Two plates: 30 ton each, m = min(0.9 x 2400 x 20, 0.75 x 3600 x 15.6) = 42120 kgf/cm, one
// pass: 0.71 cm. One plate: 60 ton, 1.42 then 1.38 cm over H = 40. The beam holes carry the
// wizard's whole Tu: block shear 64, bearing 124.4, tear-out 59.1 (edge short, red).
TEST_F(WufwWizard, CoverPlateFilledAndItsThicknessHandedBack) {
  code([&] { f.show(); });
  type(f.Text2, "40");
  type(f.Text6, "24");
  code([&] {
    f.Text18.setText("20");
    f.Text17.setText("1.2");
  });
  click(f.Command3);
  ASSERT_EQ(f.Text8.text(), "60");
  // The flange bolts as a bolt check hands them back for this Tu.
  code([&] {
    f.Text12.setText("20");
    f.Text13.setText("8");
    f.Text21.setText("2");
    f.Command7.setEnabled(true);
  });
  click(f.Command7);
  drenmak::Form33& plate = program.form33();
  ASSERT_TRUE(plate.isShown());
  EXPECT_EQ(plate.Text7.text(), "30");
  EXPECT_EQ(plate.Text1.text(), "20");
  EXPECT_EQ(plate.Text3.text(), "20");
  EXPECT_EQ(plate.Text8.text(), "2");
  EXPECT_EQ(plate.Text9.text(), "1.2");
  EXPECT_EQ(plate.Text10.text(), "6");
  EXPECT_EQ(plate.Text11.text(), "3");
  EXPECT_TRUE(plate.Check1.checked() && plate.Check1.enabled());
  click(plate.Command1);
  EXPECT_EQ(plate.Text6.text(), "0.71");
  EXPECT_EQ(plate.Text18.text(), "20");
  EXPECT_EQ(plate.Text12.text(), "64");
  EXPECT_EQ(plate.Text13.text(), "124.4");
  EXPECT_EQ(plate.Text14.text(), "59.1");
  EXPECT_EQ(plate.Text17.text(), "60");
  EXPECT_EQ(plate.Text14.foreColor(), model::kRed);
  EXPECT_EQ(plate.Text12.foreColor(), model::kGreen);
  // Afn = 1.2 x (20 - 4.4) = 18.72 cm2: 3600 x 18.72 = 67.39 ton against 1.2 x 2400 x 24 = 69.12.
  EXPECT_EQ(messages(), (Strings{drenmak::Form33::kEdgeText,
                                 "67.39 <69.12 ton " + std::string(drenmak::Form33::kFlexureText) +
                                     " 10-2-5-13"}));
  // The tear-out short of Tu shows red: a failed design goes nowhere.
  close(plate);
  EXPECT_EQ(f.Text22.text(), "");

  // One plate takes the whole flange force.
  click(f.Command7);
  ASSERT_TRUE(plate.isShown());
  click(plate.Check1);
  EXPECT_EQ(plate.Text7.text(), "60");
  click(plate.Command1);
  EXPECT_EQ(plate.Text6.text(), "1.38");
  messages();
  // Two plates again: the single plate's thickness goes with the force it was sized for, and
  // closing hands nothing back.
  click(plate.Check1);
  EXPECT_EQ(plate.Text7.text(), "30");
  EXPECT_EQ(plate.Text6.text(), "");
  close(plate);
  EXPECT_EQ(f.Text22.text(), "");

  // Left open, the plate follows the flange width and closes with the wizard.
  click(f.Command7);
  click(plate.Command1);
  ASSERT_EQ(plate.Text6.text(), "0.71");
  messages();
  code([&] { f.Text18.setText("22"); });  // as the moment dialog writes another flange
  EXPECT_EQ(plate.Text1.text(), "22");
  EXPECT_EQ(plate.Text6.text(), "");
  EXPECT_EQ(plate.Text12.text(), "");
  // It reads the beam's Fu and tf in the wizard when it calculates: another one empties it.
  for (auto [field, text] : {std::pair{&f.Text29, "4000"}, std::pair{&f.Text17, "1.4"}}) {
    SCOPED_TRACE(field->name());
    click(plate.Command1);
    ASSERT_NE(plate.Text6.text(), "");
    messages();
    code([&] { field->setText(text); });  // typed, or written by the moment dialog
    EXPECT_EQ(plate.Text6.text(), "");
    EXPECT_EQ(plate.Text12.text(), "");
  }
  close(f);
  EXPECT_FALSE(plate.isLoaded());
  EXPECT_TRUE(program.form28().isShown());
}

// The web step of the chooser (reached from the web splice bolts) leaves "Cover Plate" alone.
TEST_F(WufwWizard, ChooserEnablesCoverPlateOnTheFlangeStepOnly) {
  code([&] { f.show(); });
  stepOne();
  // This beam was typed without Ix, so no web moment came with it: the web step needs one.
  code([&] { f.Text28.setText("0"); });
  click(f.Check3);
  click(f.Command4);
  click(program.form44().Command1);
  click(program.form44().Command2);
  click(program.form18().Command1);
  EXPECT_TRUE(program.form24().isShown());
  EXPECT_FALSE(f.Command7.enabled());
}

TEST_F(WufwWizard, ClosingShowsTheMenuAndUnloadsTheMomentDialog) {
  code([&] { program.form28().show(); });
  click(program.form28().Option2);
  click(program.form28().Command1);
  ASSERT_TRUE(f.isShown());
  click(f.Command1);
  EXPECT_TRUE(program.form3().isShown());
  close(f);
  EXPECT_FALSE(f.isLoaded());
  EXPECT_FALSE(program.form3().isLoaded());
  EXPECT_TRUE(program.form28().isShown());
}

// "Mu = Mp" clears Tu, and the flange steps wait for a new one: none hands on an empty force.
// Mp = 1000 x 2400 / 100000 = 24 ton.m over 40 cm gives 60 ton.
TEST_F(WufwWizard, MuEqualsMpEmptiesTuAndWithItTheFlangeSteps) {
  code([&] { f.show(); });
  stepOne();
  click(f.Command3);
  ASSERT_EQ(f.Text8.text(), "86.4");
  ASSERT_TRUE(f.Command5.enabled());
  click(f.Check2);
  EXPECT_EQ(f.Text6.text(), "24");
  EXPECT_EQ(f.Text8.text(), "");
  EXPECT_FALSE(f.Command5.enabled());
  EXPECT_FALSE(f.Command10.enabled());
  click(f.Command3);
  EXPECT_EQ(f.Text8.text(), "60");
  EXPECT_TRUE(f.Command5.enabled());
  EXPECT_TRUE(f.Command10.enabled());
}

// A Tu the user typed stays when the beam changes, as the BFP wizard keeps it; one "Cal  Tu"
// worked out goes with the beam it was worked out for. Mpr 34.56 ton.m over 45 cm: 76.8 ton.
TEST_F(WufwWizard, ATypedTuStaysWhenTheBeamChanges) {
  code([&] { f.show(); });
  stepOne();
  type(f.Text8, "100");
  EXPECT_TRUE(f.Command5.enabled());
  type(f.Text2, "45");
  EXPECT_EQ(f.Text8.text(), "100");
  EXPECT_TRUE(f.Command5.enabled());
  EXPECT_TRUE(f.Command10.enabled());
  click(f.Command3);
  ASSERT_EQ(f.Text8.text(), "76.8");
  type(f.Text2, "40");
  EXPECT_EQ(f.Text8.text(), "");
  EXPECT_FALSE(f.Command5.enabled());
  // Cleared by the user: nothing to hand on either.
  type(f.Text8, "50");
  ASSERT_TRUE(f.Command10.enabled());
  type(f.Text8, "");
  EXPECT_FALSE(f.Command5.enabled());
  EXPECT_FALSE(f.Command10.enabled());
}

// A force typed over in a step dialog stops following the wizard, and what that dialog then
// designs is no design for the wizard's force: closing it hands nothing back.
TEST_F(WufwWizard, AStepDialogWithAForceTypedOverHandsNothingBack) {
  struct Case {
    const char* name;
    std::function<model::Dialog&()> open;  // the step, with its force typed over and designed
    std::vector<model::TextBox*> untouched;
  };
  const Case cases[] = {
      {"flange bolts, slip-critical",
       [&]() -> model::Dialog& {
         click(f.Command3);
         drenmak::Form17& slip = slipCriticalFlangeBolts();
         type(slip.Text6, "60");
         click(slip.Command1);
         EXPECT_NE(slip.Text8.text(), "");
         return slip;
       },
       {&f.Text12, &f.Text13, &f.Text14, &f.Text24, &f.Text25}},
      {"web bolt group",
       [&]() -> model::Dialog& {
         click(f.Check3);
         click(f.Command4);
         type(program.form44().Text7, "30");
         return program.form44();
       },
       {&f.Text9, &f.Text10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    code([&] { f.show(); });
    stepOne();
    model::Dialog& step = c.open();
    ASSERT_TRUE(step.isShown());
    close(step);
    for (model::TextBox* t : c.untouched) EXPECT_EQ(t->text(), "") << t->name();
    close(f);
  }
}

// A bolt check left open after its wizard closed hands nothing into the wizard opened next.
TEST_F(WufwWizard, ABoltCheckLeftOpenAfterItsWizardClosedHandsNothingOn) {
  code([&] { f.show(); });
  stepOne();
  click(f.Command3);
  drenmak::Form17& slip = slipCriticalFlangeBolts();
  click(slip.Command1);
  ASSERT_NE(slip.Text7.text(), "");
  close(f);
  ASSERT_TRUE(slip.isLoaded());
  EXPECT_EQ(slip.Text7.text(), "");
  code([&] { f.show(); });
  close(slip);
  for (model::TextBox* t : {&f.Text11, &f.Text12, &f.Text13, &f.Text14})
    EXPECT_EQ(t->text(), "") << t->name();
}

// b is half the splice plate's width in the web mode and half its length in the flange mode: a b
// typed for one mode is emptied when the wizard switches the weld to the other, so that
// "Calculate" refuses it; the same mode again keeps it.
TEST_F(WufwWizard, TheSpliceWeldCarriesNoBIntoTheOtherMode) {
  struct Case {
    const char* name;
    model::CommandButton Form27::*first;
    model::CommandButton Form27::*second;
    const char* b;
  };
  const Case cases[] = {{"flange to web", &Form27::Command10, &Form27::Command9, ""},
                        {"web to flange", &Form27::Command9, &Form27::Command10, ""},
                        {"web again", &Form27::Command9, &Form27::Command9, "10"}};
  drenmak::Form74& w = program.form74();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    weldSetUp();
    click(f.*c.first);
    ASSERT_TRUE(w.isShown());
    type(w.Text1, "10");
    click(w.Command1);
    ASSERT_NE(w.Text12.text(), "");
    messages();
    click(f.*c.second);
    EXPECT_EQ(w.Text1.text(), c.b);
    const bool switched = *c.b == '\0';
    if (switched) {
      EXPECT_EQ(w.Text12.text(), "");
    }
    click(w.Command1);
    if (switched) {
      EXPECT_EQ(messages(), Strings{drenmak::Form74::kInputErrorText});
      EXPECT_EQ(w.Text12.text(), "");
      EXPECT_EQ(w.Text5.text(), "");
    } else {
      EXPECT_NE(w.Text12.text(), "");
    }
    messages();
    close(f);
    EXPECT_FALSE(w.isLoaded());
  }
}

// The splice weld switched back from the flange mode while open shows again every input the web
// reads: the web moment with its captions, the rows the flange mode disabled, the web's note.
TEST_F(WufwWizard, TheSpliceWeldBackInWebModeShowsWhatTheWebReads) {
  weldSetUp();
  code([&] { f.Text28.setText("3.33"); });
  click(f.Command10);
  drenmak::Form74& w = program.form74();
  ASSERT_FALSE(w.Text14.visible());
  click(f.Command9);
  for (model::Control* c :
       std::initializer_list<model::Control*>{&w.Label12, &w.Label13, &w.Text14})
    EXPECT_TRUE(c->visible()) << c->displayName();
  for (model::Control* c : std::initializer_list<model::Control*>{
           &w.Label10, &w.Label2[8], &w.Label2[10], &w.Label2[11], &w.Label2[12], &w.Label2[13],
           &w.Label3[5], &w.Text11, &w.Text15, &w.Text16})
    EXPECT_TRUE(c->enabled()) << c->displayName();
  EXPECT_EQ(w.Label4.caption(), "نصف عرض ورق وصله");
  EXPECT_EQ(w.Text7.text(), "20");
  EXPECT_EQ(w.Text14.text(), "3.33");
  EXPECT_EQ(w.Text9.text(), "0.6");
  EXPECT_EQ(w.Text10.text(), "1");
  EXPECT_EQ(w.Text8.text(), "35");
}

}  // namespace
