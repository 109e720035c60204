// The flange cover plate opened by the WUF-W or the BFP wizard: a plate width typed over is the
// user's and lets the thickness go back, the plate's own double-plate box undoes nothing typed,
// the plate follows every value the wizard handed it, and it sizes nothing without bolts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/connection_menu.h"
#include "beam_connections/bfp_wizard.h"
#include "beam_connections/continuity_plate.h"
#include "beam_connections/flange_cover_plate.h"
#include "beam_connections/wufw_wizard.h"
#include "support/messages.h"
#include "support/user_steps.h"

using test_support::click;
using test_support::close;
using test_support::takeMessages;
using test_support::type;

namespace {

using Strings = std::vector<std::string>;
using drenmak::Form33;

enum class Wizard { Bfp, Wufw };

const char* nameOf(Wizard w) { return w == Wizard::Bfp ? "BFP" : "WUF-W"; }

std::string fracture(const char* numbers) {
  return std::string(numbers) + " ton " + Form33::kFlexureText + " 10-2-5-13";
}

// A beam as the wizard shows it: depth, moment, the flange force worked out, the flange bolts.
struct Beam {
  const char* H;
  const char* Mu;
  const char* Tu;
  const char* db;
};
// H 40 cm, Mu 24 ton.m, so Tu 60 ton; 20 mm flange bolts.
constexpr Beam kWorked{"40", "24", "60", "20"};

class CoverPlateHandOvers : public ::testing::Test {
 protected:
  // The wizard with the beam (bf 25, tf 1.2) and `count` flange bolts on two shear planes, as a
  // bolt check hands them back; then "Cover Plate".
  void openPlate(Wizard which, const Beam& beam = kWorked, const char* count = "8") {
    ASSERT_TRUE(program.act([&] { menu.show(); }));
    const bool bfp = which == Wizard::Bfp;
    click(bfp ? menu.Option3 : menu.Option2);
    click(menu.Command1);
    type(bfp ? bfpW.Text2 : wufw.Text2, beam.H);
    type(bfp ? bfpW.Text6 : wufw.Text6, beam.Mu);
    if (!bfp) click(wufw.Command3);
    ASSERT_EQ((bfp ? bfpW.Text8 : wufw.Text8).text(), beam.Tu);
    model::CommandButton& coverPlate = bfp ? bfpW.Command7 : wufw.Command7;
    ASSERT_TRUE(program.act([&] {
      for (auto [t, v] : {std::pair{bfp ? &bfpW.Text18 : &wufw.Text18, "25"},
                          {bfp ? &bfpW.Text17 : &wufw.Text17, "1.2"},
                          {bfp ? &bfpW.Text12 : &wufw.Text12, beam.db},
                          {bfp ? &bfpW.Text13 : &wufw.Text13, count}})
        t->setText(v);
      if (!bfp) wufw.Text21.setText("2");
      coverPlate.setEnabled(true);
    }));
    click(coverPlate);
    ASSERT_TRUE(plate.isShown());
    takeMessages(platform);
  }
  // Where closing the plate hands its thickness.
  model::TextBox& thicknessAt(Wizard which) {
    return which == Wizard::Bfp ? bfpW.Text21 : wufw.Text22;
  }
  model::TextBox& flangeWidthAt(Wizard which) {
    return which == Wizard::Bfp ? bfpW.Text18 : wufw.Text18;
  }

  model::HeadlessPlatform platform;
  drenmak::Program program{platform, "."};
  drenmak::Form28& menu = program.form28();
  drenmak::Form32& bfpW = program.form32();
  drenmak::Form27& wufw = program.form27();
  Form33& plate = program.form33();
};

// A width typed over is the user's choice: the plate sized for it goes back. A force typed over
// is not the wizard's: nothing goes back. Both wizards hand b = bf = 25.
// BFP (one plate, Tu 60, m = min(2400 b, 0.9 x 3600 (b - 4.4))): b 20, m 48000: 1.25 then
// 1.21 cm; Tu 50 over b 25, m 60000: 0.83 then 0.82 cm.
// WUF-W (two plates, one pass, m = min(0.9 x 2400 b, 0.75 x 3600 (b - 4.4))): b 20, 30 ton,
// m 42120: 0.71 cm; 50 ton over b 25, m 54000: 0.93 cm. Ten bolts there: with eight the beam
// flange's tear-out (59.1 ton) is short of 60 and, red, holds every thickness back.
TEST_F(CoverPlateHandOvers, AWidthTypedOverStillLetsTheThicknessGoBack) {
  struct Case {
    Wizard wizard;
    model::TextBox Form33::*field;
    const char* typed;
    const char* thickness;
    const char* handedBack;
  };
  for (const Case& c : {Case{Wizard::Bfp, &Form33::Text1, "20", "1.21", "1.21"},
                        Case{Wizard::Wufw, &Form33::Text1, "20", "0.71", "0.71"},
                        Case{Wizard::Bfp, &Form33::Text7, "50", "0.82", ""},
                        Case{Wizard::Wufw, &Form33::Text7, "50", "0.93", ""}}) {
    SCOPED_TRACE(std::string(nameOf(c.wizard)) + " " + (plate.*c.field).name());
    openPlate(c.wizard, kWorked, c.wizard == Wizard::Wufw ? "10" : "8");
    ASSERT_EQ(plate.Text1.text(), "25");
    type(plate.*c.field, c.typed);
    click(plate.Command1);
    EXPECT_EQ(plate.Text6.text(), c.thickness);
    takeMessages(platform);
    close(plate);
    EXPECT_EQ(thicknessAt(c.wizard).text(), c.handedBack);
    // The continuity plate takes the flange plate as it came back.
    if (c.wizard == Wizard::Bfp && *c.handedBack) {
      click(bfpW.Command6);
      EXPECT_EQ(program.form10().Text12.text(), c.handedBack);
      close(program.form10());
    }
    close(c.wizard == Wizard::Bfp ? static_cast<model::Dialog&>(bfpW) : wufw);
    takeMessages(platform);
  }
}

// The double-plate box asks the wizard for the force of the plates chosen and puts back none of
// the values typed over: a width of 20 stays (one plate of 60 ton: 1.42 then 1.38 cm over
// H 40; two of 30 ton: 0.71 cm), and so does a force typed over. Ten flange bolts, so that no
// red check of the beam's flange holds the thickness back.
TEST_F(CoverPlateHandOvers, TheDoublePlateBoxPutsBackNothingTyped) {
  struct Case {
    model::TextBox Form33::*field;
    const char* typed;
    const char* tuCleared;
    const char* tuTicked;
    const char* width;
  };
  for (const Case& c : {Case{&Form33::Text1, "20", "60", "30", "20"},
                        Case{&Form33::Text7, "45", "45", "45", "25"}}) {
    SCOPED_TRACE((plate.*c.field).name());
    openPlate(Wizard::Wufw, kWorked, "10");
    ASSERT_EQ(plate.Text7.text(), "30");
    type(plate.*c.field, c.typed);
    click(plate.Check1);
    EXPECT_EQ(plate.Text7.text(), c.tuCleared);
    EXPECT_EQ(plate.Text1.text(), c.width);
    click(plate.Check1);
    EXPECT_EQ(plate.Text7.text(), c.tuTicked);
    EXPECT_EQ(plate.Text1.text(), c.width);
    close(wufw);
    takeMessages(platform);
  }
  openPlate(Wizard::Wufw, kWorked, "10");
  type(plate.Text1, "20");
  click(plate.Check1);
  click(plate.Command1);
  EXPECT_EQ(plate.Text6.text(), "1.38");
  click(plate.Check1);
  click(plate.Command1);
  EXPECT_EQ(plate.Text6.text(), "0.71");
  takeMessages(platform);
  close(plate);
  EXPECT_EQ(wufw.Text22.text(), "0.71");
}

// A new flange width at the wizard (25 to 10, as the moment dialog writes another beam) reaches
// the plate's b and its bf, so that the hole checks read it: 2 lines 6 cm apart with 3 cm edges
// take 12 cm, wider than 10; Afn = 1.2 x (10 - 2 x 2.2) = 6.72 cm2, 3600 Afn = 24.19 ton against
// 1.2 x 2400 x 10 x 1.2 = 34.56 ton. With bf 25 neither warns (88.99 against 86.4 ton). The
// WUF-W tear-out at the edge, 59.1 ton, is short of 60 for any flange width.
// Plate of width 10: BFP, m = 0.9 x 3600 x 5.6 = 18144: 3.31 then 3.05 cm; WUF-W, 30 ton,
// m = 0.75 x 3600 x 5.6 = 15120: 1.98 cm.
TEST_F(CoverPlateHandOvers, ThePlateFollowsANewFlangeWidth) {
  struct Case {
    Wizard wizard;
    Strings before;
    const char* thickness;
    Strings after;
  };
  for (const Case& c :
       {Case{Wizard::Bfp, {}, "3.05", {Form33::kBeamSpacingText, fracture("24.19 <34.56")}},
        Case{Wizard::Wufw,
             {Form33::kEdgeText},
             "1.98",
             {Form33::kBeamSpacingText, Form33::kEdgeText, fracture("24.19 <34.56")}}}) {
    SCOPED_TRACE(nameOf(c.wizard));
    openPlate(c.wizard);
    ASSERT_EQ(plate.Text18.text(), "25");
    click(plate.Command1);
    EXPECT_EQ(takeMessages(platform), c.before);
    ASSERT_TRUE(program.act([&] { flangeWidthAt(c.wizard).setText("10"); }));
    EXPECT_EQ(plate.Text1.text(), "10");
    EXPECT_EQ(plate.Text18.text(), "10");
    EXPECT_EQ(plate.Text6.text(), "");
    click(plate.Command1);
    EXPECT_EQ(plate.Text6.text(), c.thickness);
    EXPECT_EQ(takeMessages(platform), c.after);
    // A spacing typed at the plate leaves the flange as the wizard handed it.
    type(plate.Text10, "5");
    EXPECT_EQ(plate.Text18.text(), "10");
    close(c.wizard == Wizard::Bfp ? static_cast<model::Dialog&>(bfpW) : wufw);
    takeMessages(platform);
  }
}

// A new Tu at the WUF-W wizard (Mu 12 to 18 ton.m over H 30: Tu 40 to 60 ton) empties the flange
// bolt row, shear planes included; the open plate, double plates ticked, takes 30 ton per plate.
// Without the flange bolts (diameter or count) it sizes nothing and checks no holes.
TEST_F(CoverPlateHandOvers, WithoutFlangeBoltsThePlateSizesNothing) {
  struct Case {
    const char* name;
    model::TextBox drenmak::Form27::*field;
    const char* text;
  };
  for (const Case& c :
       {Case{"no bolts", nullptr, ""}, Case{"a diameter only", &drenmak::Form27::Text12, "24"},
        Case{"a count only", &drenmak::Form27::Text13, "8"}}) {
    SCOPED_TRACE(c.name);
    openPlate(Wizard::Wufw, {"30", "12", "40", "24"});
    ASSERT_EQ(plate.Text7.text(), "20");
    type(wufw.Text6, "18");
    click(wufw.Command3);
    ASSERT_EQ(wufw.Text8.text(), "60");
    EXPECT_EQ(wufw.Text21.text(), "1");
    EXPECT_EQ(plate.Text7.text(), "30");
    EXPECT_EQ(plate.Check1.value(), 1);
    if (c.field) {
      ASSERT_TRUE(program.act([&] { (wufw.*c.field).setText(c.text); }));
    }
    takeMessages(platform);
    click(plate.Command1);
    EXPECT_EQ(takeMessages(platform), Strings{Form33::kInputErrorText});
    for (model::TextBox* t : {&plate.Text6, &plate.Text12, &plate.Text13, &plate.Text14})
      EXPECT_EQ(t->text(), "") << t->name();
    close(wufw);
    takeMessages(platform);
  }
}

}  // namespace
