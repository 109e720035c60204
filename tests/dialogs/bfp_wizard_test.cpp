#include "beam_connections/bfp_wizard.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/connection_menu.h"
#include "beam_connections/continuity_plate.h"
#include "beam_connections/cover_plate_calc.h"
#include "beam_connections/flange_cover_plate.h"
#include "beam_connections/splice_weld.h"
#include "beam_connections/splice_weld_calc.h"
#include "bolts/bearing_bolts.h"
#include "bolts/block_shear.h"
#include "bolts/bolted_shear_tab.h"
#include "bolts/slip_critical.h"
#include "members/section_check.h"
#include "model/application.h"
#include "shared/bolt_check_chooser.h"
#include "shared/capacity_moment.h"
#include "support/messages.h"
#include "support/step_follows.h"
#include "support/user_steps.h"

using test_support::click;
using test_support::close;
using test_support::select;
using test_support::takeMessages;
using test_support::type;

namespace {

using drenmak::PlateCaller;

// ---- the cover plate's calculation

TEST(CoverPlateThickness, LeverArmIteration) {
  struct Case {
    PlateCaller caller;
    bool onePass;
    double Tu, capacity, tpl;
  };
  // b = 20, Fy 2400, Fu 3600, n = 2, db = 20, dd = 2: bnet = 15.6 cm. H = 40 cm.
  for (const Case& c : {Case{PlateCaller::Wufw, true, 30, 42120, 0.71},
                        Case{PlateCaller::Wufw, false, 60, 42120, 1.38},
                        Case{PlateCaller::Bfp, false, 60, 48000, 1.21}}) {
    const drenmak::PlateSizing in{.Fy = 2400,
                                  .Fu = 3600,
                                  .b = 20,
                                  .n = 2,
                                  .db = 20,
                                  .dd = 2,
                                  .Tu = c.Tu,
                                  .H = 40,
                                  .caller = c.caller,
                                  .onePass = c.onePass};
    EXPECT_NEAR(drenmak::plateCapacity(in), c.capacity, 1e-6) << c.Tu;
    EXPECT_NEAR(drenmak::plateThickness(in), c.tpl, 0.005) << c.Tu;
  }
}

TEST(CoverPlateThickness, HolesAcrossTheWholeWidthLeaveNoCapacity) {
  const drenmak::PlateSizing in{
      .Fy = 2400, .Fu = 3600, .b = 4, .n = 2, .db = 20, .dd = 2, .Tu = 60, .H = 40};
  EXPECT_LE(drenmak::plateCapacity(in), 0);
}

TEST(CoverPlateHoles, BeamFlangeStrengths) {
  drenmak::FlangeHoles in{.Fy = 2400,
                          .Fu = 3600,
                          .Tu = 60,
                          .tf = 1.2,
                          .s = 6,
                          .g = 3,
                          .N = 8,
                          .n = 2,
                          .db = 20,
                          .dd = 2,
                          .caller = PlateCaller::Wufw};
  auto r = drenmak::flangeHoles(in);
  EXPECT_NEAR(r.blockShear / 1000, 64.02, 0.005);
  EXPECT_NEAR(r.bearing / 1000, 124.42, 0.005);
  EXPECT_NEAR(r.edgeTearOut / 1000, 59.1, 0.005);
  EXPECT_NEAR(r.Lgv, 21, 1e-9);
  EXPECT_FALSE(r.blockShearShort);
  EXPECT_FALSE(r.bearingShort);
  EXPECT_TRUE(r.edgeShort);
  EXPECT_FALSE(r.innerShort);
  EXPECT_TRUE(r.tearOutShort);
  // No flange bolts yet: no bearing or tear-out strength for any demand.
  in.N = 0;
  r = drenmak::flangeHoles(in);
  EXPECT_TRUE(r.bearingShort && r.edgeShort && r.innerShort);
}

TEST(CoverPlateHoles, SpacingAndFracture) {
  EXPECT_TRUE(drenmak::holesTooWide(6, 3, 4, 20));   // 18 + 6 > 20
  EXPECT_FALSE(drenmak::holesTooWide(6, 3, 2, 20));  // 6 + 6
  EXPECT_FALSE(drenmak::holesTooWide(6, 3, 4, 0));
  // bf 15, tf 1.2, two 2.2 cm holes: 3600 x 1.2 x 10.6 = 45.79 against 1.2 x 2400 x 18 = 51.84.
  const auto f = drenmak::flangeFracture(2400, 3600, 15, 1.2, 2, 2.2);
  EXPECT_NEAR(f.net, 45.792, 1e-9);
  EXPECT_NEAR(f.gross, 51.84, 1e-9);
  EXPECT_TRUE(f.reduce);
  // Fy / Fu above 0.8 takes Yt = 1.1.
  EXPECT_NEAR(drenmak::flangeFracture(3600, 4400, 15, 1.2, 2, 2.2).gross, 1.2 * 1.1 * 64.8, 1e-9);
}

// ---- the splice weld's calculation

TEST(SpliceWeld, WorkedExamples) {
  drenmak::SpliceWeldInputs web{.Fy = 2400,
                                .Fue = 4200,
                                .Q = 0.75,
                                .Pu = 20,
                                .np = 1,
                                .b = 5,
                                .d = 30,
                                .aw = 6,
                                .Mw = 0,
                                .phi = 0.6,
                                .web = true};
  auto r = drenmak::spliceWeld(web);
  EXPECT_NEAR(r.x, 0.625, 1e-12);
  EXPECT_NEAR(r.Ip, 4567.71, 0.005);
  EXPECT_NEAR(r.T, 87.5, 1e-9);
  EXPECT_NEAR(r.DC, 1.07, 0.005);
  EXPECT_NEAR(r.t, 0.46, 0.005);
  EXPECT_TRUE(r.weldTooBig);

  drenmak::SpliceWeldInputs flange{
      .Fy = 2400, .Fue = 4900, .Q = 0.75, .Pu = 60, .np = 1, .b = 10, .d = 16, .aw = 8, .phi = 0.9};
  r = drenmak::spliceWeld(flange);
  EXPECT_NEAR(r.R1, 33673, 0.5);
  EXPECT_NEAR(r.R2, 38350, 0.5);
  EXPECT_NEAR(r.DC, 1.56, 0.005);
  EXPECT_NEAR(r.t, 1.74, 0.005);
  EXPECT_FALSE(r.weldTooBig);
  // The plate count divides the force, not the web moment.
  web.np = 2;
  web.Mw = 1;
  EXPECT_NEAR(drenmak::spliceWeld(web).T, 10 * (5 - 0.625) + 100, 1e-9);
}

TEST(SpliceWeld, RequiredInputs) {
  const drenmak::SpliceWeldInputs ok{
      .Fy = 2400, .Fue = 4200, .Q = 0.75, .Pu = 20, .np = 1, .b = 5, .d = 30, .aw = 6, .phi = 0.6};
  EXPECT_FALSE(drenmak::spliceWeldRefused(ok));
  for (double drenmak::SpliceWeldInputs::*field :
       {&drenmak::SpliceWeldInputs::Fy, &drenmak::SpliceWeldInputs::Fue,
        &drenmak::SpliceWeldInputs::Q, &drenmak::SpliceWeldInputs::Pu,
        &drenmak::SpliceWeldInputs::np, &drenmak::SpliceWeldInputs::b,
        &drenmak::SpliceWeldInputs::d, &drenmak::SpliceWeldInputs::aw,
        &drenmak::SpliceWeldInputs::phi}) {
    drenmak::SpliceWeldInputs in = ok;
    in.*field = 0;
    EXPECT_TRUE(drenmak::spliceWeldRefused(in));
  }
}

// ---- the wizard and its hand-overs

class BfpWizard : public ::testing::Test {
 protected:
  void open() {
    ASSERT_TRUE(program.act([&] { menu.show(); }));
    click(menu.Option3);
    click(menu.Command1);
    ASSERT_TRUE(w.isShown());
  }
  // Four 20 mm bolts on the tab, 7.5 cm pitch, 3.5 cm from the column, 6 cm edge; "Cal".
  void designTab(drenmak::Form49& tab) {
    select(tab.Combo1, 4);
    type(tab.Text4, "4");
    type(tab.Text1, "7.5");
    type(tab.Text13, "3.5");
    type(tab.Text2, "6");
    click(tab.Command1);
  }
  model::HeadlessPlatform platform;
  drenmak::Program program{platform, "."};
  drenmak::Form28& menu = program.form28();
  drenmak::Form32& w = program.form32();
};

TEST_F(BfpWizard, FlangeForceFollowsTheMomentAndTheDepth) {
  open();
  EXPECT_EQ(w.caption(), "Rigid Connection (BFP)");
  EXPECT_FALSE(w.Command7.enabled());
  EXPECT_FALSE(w.Command6.enabled());
  type(w.Text2, "30");
  type(w.Text6, "24");
  EXPECT_EQ(w.Text8.text(), "80");
  type(w.Text2, "");
  type(w.Text6, "25");
  EXPECT_EQ(w.Text8.text(), "");
  // A new depth works the force out again.
  type(w.Text2, "40");
  EXPECT_EQ(w.Text8.text(), "62.5");
  // No moment, no force: empty, not 0.
  type(w.Text6, "");
  EXPECT_EQ(w.Text8.text(), "");
}

TEST_F(BfpWizard, WebThickness) {
  open();
  click(w.Command2);
  EXPECT_EQ(takeMessages(platform), std::vector<std::string>{"error in input data...!"});
  type(w.Text1, "20");
  type(w.Text2, "40");
  // 20000 / (0.6 x 2400 x 40 x 1) = 0.347
  click(w.Command2);
  EXPECT_EQ(w.Text3.text(), "0.35");
}

TEST_F(BfpWizard, MomentDialogFillsTheWizard) {
  open();
  click(w.Command1);
  drenmak::Form3& m = program.form3();
  ASSERT_TRUE(m.isShown());
  EXPECT_EQ(m.Check1.value(), 1);
  EXPECT_FALSE(m.Check1.enabled());
  // Z = 1001, Ry = Cpr = 1.2, hinge at the face, 5 m span, 30 cm beam: Mf = Mpr = 1.44 x 2400 x
  // 1001 = 3459456 kgf.cm, the shear 2 Mpr / 500 = 13837.8 kgf.
  type(m.Text1, "1001");
  type(m.Text12, "30");
  type(m.Text3, "1.2");
  type(m.Text5, "1.2");
  type(m.Text9, "0");
  m.Text13.setText("1.07");
  m.Text14.setText("15");
  click(m.Command1);
  EXPECT_FALSE(m.isShown());
  EXPECT_EQ(w.Text2.text(), "30");
  EXPECT_EQ(w.Text18.text(), "15");
  EXPECT_EQ(w.Text17.text(), "1.07");
  EXPECT_EQ(w.Text1.text(), "13.84");
  EXPECT_EQ(w.Text4.text(), "2400");
  EXPECT_EQ(w.Text5.text(), "1001");
  EXPECT_EQ(w.Text6.text(), "34.59");
  // From the unrounded moment: 34.59456 / 0.3, not 34.59 / 0.3 = 115.3.
  EXPECT_EQ(w.Text8.text(), "115.32");
}

// The section check the wizard asked for through its moment dialog's "PG" hands the shear factor
// back; one shown beside it by no button of it hands nothing.
TEST_F(BfpWizard, SectionCheckHandsBackTheShearFactor) {
  for (const bool asked : {true, false}) {
    SCOPED_TRACE(asked ? "through M Cal and PG" : "shown beside");
    open();
    drenmak::Form15& s = program.form15();
    if (asked) {
      click(w.Command1);
      click(program.form3().Command4);
      ASSERT_TRUE(s.isShown());
    } else {
      ASSERT_TRUE(program.act([&] { s.show(); }));
    }
    // The section check's worked beam: Cv 1, Qv 0.9.
    type(s.Text3, "20");
    type(s.Text4, "30");
    click(s.Command1);
    close(s);
    EXPECT_EQ(w.Text20.text(), asked ? "0.9" : w.Text20.design().text);
    close(w);
  }
}

TEST_F(BfpWizard, ShearTabRoundTrip) {
  open();
  type(w.Text1, "15");
  type(w.Text2, "30");
  click(w.Command4);
  drenmak::Form49& tab = program.form49();
  ASSERT_TRUE(tab.isShown());
  EXPECT_EQ(w.Text15.text(), "1");
  EXPECT_EQ(tab.Text7.text(), "15");
  designTab(tab);
  // The plate, 29.5 cm, against the wizard's 30 cm beam.
  EXPECT_EQ(
      takeMessages(platform),
      std::vector<std::string>{"29.5cm ارتفاع ورق از هفتاد و پنج درصد ارتفاع تير بيشتر شده است"});
  close(tab);
  EXPECT_EQ(w.Text10.text(), "4");
  EXPECT_EQ(w.Text9.text(), "20");
  // Opened again with its shear typed over, its bolts are no design for the wizard's shear:
  // nothing comes back, and those of the round trip stay.
  click(w.Command4);
  type(tab.Text7, "20");
  type(tab.Text4, "6");
  close(tab);
  EXPECT_EQ(w.Text10.text(), "4");
}

TEST_F(BfpWizard, FlangeBoltsThroughTheBearingCheckOpenTheCoverPlate) {
  open();
  type(w.Text2, "40");
  type(w.Text6, "24");
  ASSERT_EQ(w.Text8.text(), "60");
  click(w.Command5);
  drenmak::Form18& chooser = program.form18();
  ASSERT_TRUE(chooser.isShown());
  EXPECT_EQ(w.Text15.text(), "2");
  EXPECT_FALSE(chooser.Option2.enabled());
  click(chooser.Option3);
  click(chooser.Command1);
  drenmak::Form24& bearing = program.form24();
  ASSERT_TRUE(bearing.isShown());
  EXPECT_EQ(bearing.Text6.text(), "60");
  EXPECT_FALSE(w.Command7.enabled());
  bearing.Combo1.setText("30");
  bearing.Text8.setText("7");
  close(bearing);
  EXPECT_EQ(takeMessages(platform), std::vector<std::string>{"حداکثر قطر مجاز پيچ 27 ميليمتر است"});
  EXPECT_EQ(w.Text13.text(), "8");
  EXPECT_EQ(w.Text12.text(), "30");
  EXPECT_EQ(w.Text14.text(), "");
  EXPECT_TRUE(w.Command7.enabled());
}

TEST_F(BfpWizard, SlipCriticalWebStepWritesDiameterAndGradeOnly) {
  open();
  type(w.Text1, "15");
  type(w.Text2, "40");
  type(w.Text6, "4");
  ASSERT_EQ(w.Text8.text(), "10");
  // The web step: the shear tab's "Bolt Ctrl" to the slip-critical check, which takes the tab's
  // 20 mm bolts.
  click(w.Command4);
  drenmak::Form49& tab = program.form49();
  designTab(tab);
  takeMessages(platform);
  click(tab.Command2);
  click(program.form18().Option1);
  click(program.form18().Command1);
  drenmak::Form17& slip = program.form17();
  ASSERT_TRUE(slip.isShown());
  // Opened beside the BFP wizard, the check takes A490 bolts.
  EXPECT_EQ(slip.Combo2.text(), "A490 (10.9)");
  EXPECT_EQ(slip.Combo1.text(), "20");
  close(slip);
  EXPECT_EQ(w.Text9.text(), "20");
  EXPECT_EQ(w.Text11.text(), "A490 (10.9)");
  EXPECT_EQ(w.Text10.text(), "");
  EXPECT_FALSE(w.Command7.enabled());
  close(tab);
  EXPECT_EQ(w.Text10.text(), "4");
  // The flange step: an A490 M16 bolt resists 0.3 x 1.13 x 11.4 = 3.86 t, Tu 10 t needs 3, made
  // even 4; then the way on to the plate.
  click(w.Command5);
  click(program.form18().Option1);
  click(program.form18().Command1);
  ASSERT_TRUE(slip.isShown());
  EXPECT_EQ(slip.Text6.text(), "10");
  click(slip.Command1);
  ASSERT_EQ(slip.Text7.text(), "3.86");
  ASSERT_EQ(slip.Text8.text(), "3");
  close(slip);
  EXPECT_EQ(w.Text13.text(), "4");
  EXPECT_EQ(w.Text12.text(), "16");
  EXPECT_TRUE(w.Command7.enabled());
  EXPECT_EQ(w.Text9.text(), "20");
  EXPECT_EQ(w.Text10.text(), "4");
}

// Each bolt check returns to the row of the step that opened it, whatever order they close in:
// the flange check (M12, 15 bolts typed, 16 made even) opened first, then the shear tab (M20,
// 3 bolts), which moves the wizard's step flag to the web. Tu = 24 / 0.3 = 80 ton.
TEST_F(BfpWizard, EachBoltCheckReturnsToTheRowOfItsOwnStep) {
  for (const bool tabFirst : {true, false}) {
    SCOPED_TRACE(tabFirst ? "tab closed first" : "flange check closed first");
    open();
    type(w.Text1, "15");
    type(w.Text2, "30");
    type(w.Text6, "24");
    ASSERT_EQ(w.Text8.text(), "80");
    click(w.Command5);
    click(program.form18().Option3);
    click(program.form18().Command1);
    drenmak::Form24& bearing = program.form24();
    ASSERT_TRUE(bearing.isShown());
    select(bearing.Combo1, 4);
    ASSERT_EQ(bearing.Combo1.text(), "12");
    type(bearing.Text8, "15");
    ASSERT_NE(bearing.Text11.text(), "");
    click(w.Command4);
    drenmak::Form49& tab = program.form49();
    ASSERT_TRUE(tab.isShown());
    EXPECT_EQ(w.Text15.text(), "1");
    select(tab.Combo1, 4);
    type(tab.Text4, "3");
    if (tabFirst) {
      close(tab);
      close(bearing);
    } else {
      close(bearing);
      close(tab);
    }
    const std::vector<std::string> rows{w.Text9.text(), w.Text10.text(), w.Text12.text(),
                                        w.Text13.text(), w.Text14.text()};
    EXPECT_EQ(rows, (std::vector<std::string>{"20", "3", "12", "16", ""}));
    EXPECT_TRUE(w.Command7.enabled());
    takeMessages(platform);
    close(w);
  }
}

// A flange check whose own verdict is red hands nothing back: M24 bolts, four of them for Tu =
// 24 / 0.3 = 80 ton, take 20 ton each; a 1 cm plate gives 0.9 x 0.24 x 24 x 1 x 3600 = 18.66
// ton a hole (red). A 2 cm plate gives 37.32 (green); no plate asks no hole check.
TEST_F(BfpWizard, AFailedFlangeCheckHandsNothingBack) {
  struct Case {
    const char* plate;
    const char* QRn;
    model::Color colour;
    bool handed;
  };
  const model::Color none = program.form24().Text14.design().fore;
  for (const Case& c : {Case{"1", "18.66", model::kRed, false},
                        Case{"2", "37.32", model::kGreen, true}, Case{"", "0", none, true}}) {
    SCOPED_TRACE(std::string("t.pl ") + c.plate);
    open();
    type(w.Text2, "30");
    type(w.Text6, "24");
    click(w.Command5);
    click(program.form18().Option3);
    click(program.form18().Command1);
    drenmak::Form24& bearing = program.form24();
    select(bearing.Combo1, 8);
    type(bearing.Text13, c.plate);
    type(bearing.Text8, "4");
    EXPECT_EQ(bearing.Text15.text(), "20");
    EXPECT_EQ(bearing.Text14.text(), c.QRn);
    EXPECT_EQ(bearing.Text14.foreColor(), c.colour);
    close(bearing);
    EXPECT_EQ(w.Text12.text(), c.handed ? "24" : "");
    EXPECT_EQ(w.Text13.text(), c.handed ? "4" : "");
    EXPECT_EQ(w.Command7.enabled(), c.handed);
    EXPECT_TRUE(takeMessages(platform).empty());
    close(w);
  }
}

TEST_F(BfpWizard, BlockShearRowsFollowTheBoltStep) {
  open();
  struct Case {
    const char* flag;
    const char* rows;
  };
  for (const Case& c : {Case{"1", "1"}, Case{"2", "2"}}) {
    w.Text15.setText(c.flag);
    drenmak::Form65& f = program.form65();
    ASSERT_TRUE(program.act([&] { f.show(); }));
    EXPECT_EQ(f.Text4.text(), c.rows) << c.flag;
    EXPECT_EQ(f.Text11.text(), "0.9");
    close(f);
  }
}

class BfpCoverPlate : public BfpWizard {
 protected:
  // The worked beam: H 40, bf 20, tf 1.2, Tu 60 ton, eight 20 mm flange bolts.
  void openPlate() {
    open();
    type(w.Text2, "40");
    type(w.Text6, "24");
    w.Text18.setText("20");
    w.Text17.setText("1.2");
    w.Text12.setText("20");
    w.Text13.setText("8");
    w.Command7.setEnabled(true);
    click(w.Command7);
    ASSERT_TRUE(plate.isShown());
  }
  drenmak::Form33& plate = program.form33();
};

TEST_F(BfpCoverPlate, FilledByTheWizard) {
  openPlate();
  EXPECT_EQ(plate.caption(), "Plate Design (LRFD)");
  EXPECT_EQ(plate.Check1.value(), 0);
  EXPECT_FALSE(plate.Check1.enabled());
  EXPECT_EQ(plate.Text7.text(), "60");
  EXPECT_EQ(plate.Text1.text(), "20");
  EXPECT_EQ(plate.Text3.text(), "20");
  EXPECT_EQ(plate.Text8.text(), "2");
  EXPECT_EQ(plate.Text9.text(), "1.2");
  EXPECT_EQ(plate.Text10.text(), "6");
  EXPECT_EQ(plate.Text11.text(), "3");
  EXPECT_EQ(plate.Text18.text(), "20");
}

TEST_F(BfpCoverPlate, WorkedExampleAndHandBack) {
  openPlate();
  takeMessages(platform);
  click(plate.Command1);
  EXPECT_EQ(plate.Text6.text(), "1.21");
  // phi 0.9: block shear 0.9 x 85363.2, bearing 0.9 x 8 x 3600 x 1.2 x 2 x 2.4, tear-out at the
  // edge 0.9 x 8 x 3600 x 1.2 x 1.9 x 1.2.
  EXPECT_EQ(plate.Text12.text(), "76.8");
  EXPECT_EQ(plate.Text13.text(), "149.3");
  EXPECT_EQ(plate.Text14.text(), "70.9");
  EXPECT_EQ(plate.Text15.text(), "60");
  EXPECT_EQ(plate.Text12.foreColor(), model::kGreen);
  EXPECT_EQ(plate.Text14.foreColor(), model::kGreen);
  // The holes take 2 x 2.2 cm of the 20 cm flange: 3600 x 1.2 x 15.6 = 67.39 < 1.2 x 2400 x 24.
  EXPECT_EQ(takeMessages(platform),
            std::vector<std::string>{"67.39 <69.12 ton اثرسوراخ بال درکاهش مقاومت تير لحاظ گردد "
                                     "10-2-5-13"});
  EXPECT_TRUE(w.Command6.enabled());
  close(plate);
  EXPECT_EQ(w.Text21.text(), "1.21");
}

// The sign between strength and demand follows the two numbers: a 1 cm flange tears out at
// 0.9 x 8 x 3600 x 1.2 x 1.9 x 1.0 = 59.1 ton, less than Tu = 60.
TEST_F(BfpCoverPlate, ComparisonSignsFollowTheNumbers) {
  openPlate();
  const auto signs = [&] {
    return std::vector<std::string>{plate.Label37.caption(), plate.Label41.caption(),
                                    plate.Label45.caption()};
  };
  EXPECT_EQ(signs(), (std::vector<std::string>{">", ">", ">"}));
  click(plate.Command1);
  EXPECT_EQ(signs(), (std::vector<std::string>{">", ">", ">"}));
  type(plate.Text9, "1");
  click(plate.Command1);
  EXPECT_EQ(plate.Text12.text(), "64");
  EXPECT_EQ(plate.Text14.text(), "59.1");
  EXPECT_EQ(plate.Text14.foreColor(), model::kRed);
  EXPECT_EQ(signs(), (std::vector<std::string>{">", ">", "<"}));
}

TEST_F(BfpCoverPlate, RefusedInput) {
  openPlate();
  takeMessages(platform);
  struct Case {
    model::TextBox* field;
    const char* text;
    const char* message;
  };
  for (const Case& c : {Case{&plate.Text2, "3", drenmak::Form33::kLinesText},
                        Case{&plate.Text7, "", drenmak::Form33::kInputErrorText},
                        Case{&plate.Text1, "4", drenmak::Form33::kInputErrorText}}) {
    const std::string was = c.field->text();
    c.field->setText(c.text);
    takeMessages(platform);
    click(plate.Command1);
    EXPECT_EQ(takeMessages(platform), std::vector<std::string>{c.message}) << c.text;
    EXPECT_EQ(plate.Text6.text(), "");
    c.field->setText(was);
    takeMessages(platform);
  }
  // No depth, no lever arm.
  w.Text2.setText("");
  click(plate.Command1);
  EXPECT_EQ(takeMessages(platform), std::vector<std::string>{drenmak::Form33::kInputErrorText});
  EXPECT_FALSE(w.Command6.enabled());
}

TEST_F(BfpCoverPlate, RefusedWhileTheBearingCheckIsOpen) {
  openPlate();
  ASSERT_TRUE(program.act([&] { program.form24().show(); }));
  takeMessages(platform);
  click(plate.Command1);
  EXPECT_EQ(takeMessages(platform),
            std::vector<std::string>{drenmak::Form33::kBearingCheckOpenText});
  EXPECT_EQ(plate.Text12.text(), "");
  EXPECT_FALSE(w.Command6.enabled());
}

// The bolts and the plate handed back for Tu 60 go when Tu is typed 80, with the buttons that
// need them; the same Tu written again keeps them.
TEST_F(BfpCoverPlate, ANewFlangeForceTakesTheDesignsMadeForTheOld) {
  openPlate();
  click(plate.Command1);
  close(plate);
  takeMessages(platform);
  ASSERT_EQ(w.Text21.text(), "1.21");
  ASSERT_TRUE(w.Command6.enabled());
  w.Text14.setText("A490 (10.9)");
  type(w.Text6, "24");
  EXPECT_EQ(w.Text21.text(), "1.21");
  EXPECT_TRUE(w.Command6.enabled());
  type(w.Text8, "80");
  for (model::TextBox* t : {&w.Text12, &w.Text13, &w.Text14, &w.Text21, &w.Text19})
    EXPECT_EQ(t->text(), "") << t->name();
  EXPECT_FALSE(w.Command7.enabled());
  EXPECT_FALSE(w.Command6.enabled());
  EXPECT_TRUE(takeMessages(platform).empty());
}

TEST_F(BfpCoverPlate, ContinuityPlateRoundTrip) {
  openPlate();
  click(plate.Command1);
  close(plate);
  takeMessages(platform);
  click(w.Command6);
  drenmak::Form10& f = program.form10();
  ASSERT_TRUE(f.isShown());
  EXPECT_EQ(f.Text9.text(), "2400000");
  EXPECT_EQ(f.Text10.text(), "60000");
  EXPECT_EQ(f.Text12.text(), "1.21");
  EXPECT_EQ(f.Check2.value(), 1);
  EXPECT_FALSE(f.Check2.enabled());
  EXPECT_EQ(f.Text21.text(), "40");
  EXPECT_EQ(f.Text8.text(), "1.21");
  EXPECT_EQ(f.Text29.text(), "20");
  EXPECT_EQ(f.Text15.text(), "2400");
  EXPECT_FALSE(f.Text23.visible());
  EXPECT_FALSE(f.Label13[18].visible());
}

// The dialogs the wizard's steps open follow the values it handed them while they stay open
// (their results go), and close with the wizard, handing nothing back. A moment of 28 ton.m
// over 40 cm is a flange force of 70 ton.
TEST_F(BfpCoverPlate, StepDialogsFollowTheWizardAndCloseWithIt) {
  drenmak::Form49& tab = program.form49();
  drenmak::Form10& continuity = program.form10();
  const std::vector<test_support::StepFollows> cases = {
      {"shear tab",
       [&] {
         open();
         type(w.Text1, "15");
         type(w.Text2, "30");
         click(w.Command4);
       },
       tab,
       w.Text1,
       "18",
       tab.Text7,
       "18",
       {&tab.Text9, &tab.Text10, &tab.Text11, &tab.Text12}},
      {"cover plate",
       [&] { openPlate(); },
       plate,
       w.Text6,
       "28",
       plate.Text7,
       "70",
       {&plate.Text6, &plate.Text12, &plate.Text13, &plate.Text14}},
      {"continuity plate",
       [&] {
         openPlate();
         click(plate.Command1);
         close(plate);
         click(w.Command6);
       },
       continuity,
       w.Text6,
       "28",
       continuity.Text9,
       "2800000",
       {&continuity.Text4, &continuity.Text7, &continuity.Text13, &continuity.Text14}},
  };
  for (const test_support::StepFollows& c : cases) {
    SCOPED_TRACE(c.name);
    test_support::expectFollows(program, c);
    close(w);
    EXPECT_FALSE(c.step.isLoaded());
    EXPECT_TRUE(menu.isShown());
    takeMessages(platform);
    // The next wizard starts afresh: nothing of the closed steps came back.
    open();
    for (model::TextBox* t : {&w.Text9, &w.Text10, &w.Text19, &w.Text21})
      EXPECT_EQ(t->text(), "") << t->name();
    close(w);
  }
}

// A bolt check closed before any "Cal" hands the wizard no count and opens no way on to the
// plate.
TEST_F(BfpWizard, ABoltCheckClosedUncalculatedHandsNothing) {
  for (model::OptionButton* check : {&program.form18().Option1, &program.form18().Option3}) {
    SCOPED_TRACE(check->name());
    open();
    type(w.Text2, "40");
    type(w.Text6, "24");
    click(w.Command5);
    click(*check);
    click(program.form18().Command1);
    model::Dialog& shown = check == &program.form18().Option1
                               ? static_cast<model::Dialog&>(program.form17())
                               : program.form24();
    ASSERT_TRUE(shown.isShown());
    close(shown);
    EXPECT_EQ(w.Text13.text(), "");
    EXPECT_EQ(w.Text12.text(), "");
    EXPECT_FALSE(w.Command7.enabled());
    close(w);
  }
}

// A flange force emptied at the wizard reaches the plate empty, and the plate sizes nothing for
// it: no thickness of a plate for 0 ton comes back.
TEST_F(BfpCoverPlate, AnEmptiedFlangeForceIsNoPlateForce) {
  openPlate();
  ASSERT_EQ(plate.Text7.text(), "60");
  type(w.Text6, "");
  EXPECT_EQ(w.Text8.text(), "");
  EXPECT_EQ(plate.Text7.text(), "");
  takeMessages(platform);
  click(plate.Command1);
  EXPECT_EQ(takeMessages(platform), std::vector<std::string>{drenmak::Form33::kInputErrorText});
  EXPECT_EQ(plate.Text6.text(), "");
  close(plate);
  EXPECT_EQ(w.Text21.text(), "");
}

// The continuity plate left open follows the flange plate it was handed: a new moment takes the
// plate sized for the old one, and the continuity plate's tb goes empty, not 0, so that "Cal"
// there refuses.
TEST_F(BfpCoverPlate, TheContinuityPlateLosesAFlangePlateTakenAtTheWizard) {
  openPlate();
  click(plate.Command1);
  close(plate);
  takeMessages(platform);
  click(w.Command6);
  drenmak::Form10& f = program.form10();
  ASSERT_EQ(f.Text12.text(), "1.21");
  type(w.Text6, "28");
  EXPECT_EQ(w.Text21.text(), "");
  EXPECT_FALSE(w.Command6.enabled());
  EXPECT_EQ(f.Text9.text(), "2800000");
  EXPECT_EQ(f.Text10.text(), "70000");
  EXPECT_EQ(f.Text12.text(), "");
  EXPECT_EQ(f.Text8.text(), "");
  for (model::TextBox* t : {&f.Text1, &f.Text6, &f.Text2, &f.Text3, &f.Text5}) type(*t, "30");
  click(f.Command1);
  EXPECT_EQ(takeMessages(platform), std::vector<std::string>{drenmak::Form10::kInputErrorText});
  EXPECT_EQ(f.Text13.text(), "");
}

TEST_F(BfpWizard, ClosingShowsTheMenu) {
  open();
  close(w);
  EXPECT_TRUE(menu.isShown());
  EXPECT_FALSE(w.isLoaded());
}

// ---- the splice weld dialog

TEST(SpliceWeldDialog, ElectrodeEditionAndModes) {
  model::HeadlessPlatform platform;
  drenmak::Program program{platform, "."};
  drenmak::Form74& f = program.form74();
  ASSERT_TRUE(program.act([&] { f.show(); }));
  EXPECT_EQ(f.caption(), "Weld Design (LRFD)");
  EXPECT_EQ(f.Combo2.text(), "E60");
  EXPECT_EQ(f.Text3[1].text(), "4200");
  select(f.Combo2, 1);
  EXPECT_EQ(f.Text3[1].text(), "4900");
  click(f.Check1);
  EXPECT_EQ(f.Text6[1].text(), "1.0");
  click(f.Check1);
  EXPECT_EQ(f.Text6[1].text(), "0.75");
  // An empty mode is the flange mode: only D/C and the plate.
  type(f.Text7, "60");
  type(f.Text1, "10");
  type(f.Text8, "16");
  type(f.Text4, "8");
  click(f.Command1);
  EXPECT_EQ(f.Text12.text(), "1.56");
  EXPECT_EQ(f.Text5.text(), "1.74");
  EXPECT_EQ(f.Text11.text(), "");
  EXPECT_EQ(f.Text12.backColor(), model::kLightYellow);
  EXPECT_TRUE(takeMessages(platform).empty());
  // The web mode as the wizard sets it.
  f.Text10.setText("1");
  f.Text9.setText("0.6");
  select(f.Combo2, 0);
  type(f.Text7, "20");
  type(f.Text1, "5");
  type(f.Text8, "30");
  type(f.Text4, "6");
  click(f.Command1);
  // 0.625 rounds half to even.
  EXPECT_EQ(f.Text15.text(), "0.62");
  EXPECT_EQ(f.Text16.text(), "0.88");
  EXPECT_EQ(f.Text11.text(), "4567.71");
  EXPECT_EQ(f.Text12.text(), "1.07");
  EXPECT_EQ(f.Text5.text(), "0.46");
  EXPECT_EQ(takeMessages(platform), std::vector<std::string>{drenmak::Form74::kThinPlateText});
  type(f.Text13, "0");
  click(f.Command1);
  EXPECT_EQ(takeMessages(platform), std::vector<std::string>{"error in input data..!"});
}

}  // namespace
