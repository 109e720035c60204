// The bracing of a beam: the limiting unbraced lengths of a rolled I-beam in the section check,
// the lateral support dialog it opens, and that dialog's hand-over of the brace to the
// compressive stress dialog.

#include "members/lateral_support.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/section_tables.h"
#include "db/sectiondb.h"
#include "members/compressive_stress.h"
#include "members/lateral_support_calc.h"
#include "members/section_check.h"
#include "model/errors.h"
#include "model/numbers.h"
#include "model/user.h"
#include "shared/profile_picker.h"
#include "support/user_steps.h"

using test_support::click;
using test_support::type;

namespace {

using drenmak::Ductility;
using drenmak::RuleSet;
using drenmak::UnbracedLengthInput;

// Brings computed values to the two decimals of the expected literals, so that they can be
// compared exactly.
double r2(double x) { return model::roundHalfEven(x, 2); }

// The rolled beam of the worked example: ht 27, tf 1.02, Sx 429, Zx 484, ry 3.02, Iy 420.
UnbracedLengthInput beam(RuleSet rules, Ductility d, double Ry) {
  // The distance between flange centres in the expected values follows from these sizes: ho = ht -
  // tf = 27 - 1.02 = 25.98 cm.
  return {.ht = 27,
          .tf = 1.02,
          .Sx = 429,
          .Zx = 484,
          .Fy = 2400,
          .E = 2040000,
          .ry = 3.02,
          .Iy = 420,
          .Ry = Ry,
          .rules = rules,
          .ductility = d};
}

// ---- the plain calculations

// Lp 154.96 and Lr 390.73 hold for every rule set; Lb and Pbu (ton) by hand from the table of
// rule sets: Lb = k ry E / (Ry Fy), Pbu = 0.06 Ry Fy Zx / ho.
TEST(UnbracedLength, EveryRuleSetAndDuctilityLevel) {
  struct Case {
    const char* name;
    UnbracedLengthInput in;
    // The factor k behind these values is 0.086 for high and 0.17 for moderate ductility in both
    // Iranian editions, and 0.095 and 0.19 for AISC. The 1392 rows do not depend on the Ry passed,
    // 0 or 7: their Lb has no Ry in it and their Pbu takes 1.15. For 1401 high, 0.086 x 3.02 x
    // 2040000 / (1.2 x 2400) = 183.97.
    double Lb, Pbu;
  };
  const Case cases[] = {
      {"1392 high", beam(RuleSet::Iran1392, Ductility::High, 0), 220.76, 3.09},
      {"1392 moderate", beam(RuleSet::Iran1392, Ductility::Moderate, 7), 436.39, 3.09},
      {"1401 high", beam(RuleSet::Iran1401, Ductility::High, 1.2), 183.97, 3.22},
      {"1401 moderate", beam(RuleSet::Iran1401, Ductility::Moderate, 1.2), 363.66, 3.22},
      {"AISC high", beam(RuleSet::Aisc341_16, Ductility::High, 1.15), 212.06, 3.09},
      {"AISC moderate", beam(RuleSet::Aisc341_16, Ductility::Moderate, 1.3), 375.18, 3.49},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(drenmak::unbracedInputsGiven(c.in));
    const auto r = drenmak::unbracedLength(c.in);
    EXPECT_EQ(r2(r.Lp), 154.96);
    EXPECT_EQ(r2(r.Lr), 390.73);
    EXPECT_EQ(r2(r.Lb), c.Lb);
    // Pbu comes in kgf; the expected column is in ton.
    EXPECT_EQ(r2(r.Pbu / 1000), c.Pbu);
  }
}

TEST(UnbracedLength, AnyOfTheEightInputsMissing) {
  // Ry is not among the eight, since edition 1392 calculates without it. Where a rule set does
  // need it, a zero is caught by the calculation itself, as the next test shows.
  double UnbracedLengthInput::*fields[] = {&UnbracedLengthInput::ht, &UnbracedLengthInput::tf,
                                           &UnbracedLengthInput::Sx, &UnbracedLengthInput::Zx,
                                           &UnbracedLengthInput::Fy, &UnbracedLengthInput::E,
                                           &UnbracedLengthInput::ry, &UnbracedLengthInput::Iy};
  for (auto field : fields) {
    UnbracedLengthInput in = beam(RuleSet::Iran1392, Ductility::High, 1.15);
    in.*field = 0;
    EXPECT_FALSE(drenmak::unbracedInputsGiven(in));
  }
}

TEST(UnbracedLength, InputsWithoutAFiniteLengthAreRefused) {
  // Edition 1401 divides by Ry, so 0 leaves Lb without a finite value.
  UnbracedLengthInput noRy = beam(RuleSet::Iran1401, Ductility::High, 0);
  UnbracedLengthInput flat = beam(RuleSet::Iran1392, Ductility::High, 0);
  // A flange as thick as the whole section makes ho = 0, and Pbu is divided by ho.
  flat.tf = flat.ht;
  UnbracedLengthInput negativeE = beam(RuleSet::Iran1392, Ductility::High, 0);
  negativeE.E = -2040000;
  UnbracedLengthInput negativeIy = beam(RuleSet::Iran1392, Ductility::High, 0);
  negativeIy.Iy = -420;
  for (const auto& in : {noRy, flat, negativeE, negativeIy})
    EXPECT_THROW(drenmak::unbracedLength(in), model::NonFinite);
}

TEST(BraceArea, AreaFromMomentSpacingAndAngle) {
  struct Case {
    drenmak::BraceAreaInput in;
    double area;
  };
  // The areas agree with a stiffness of 10 Mr / (0.75 Lb ho), times L / (E cos² theta), with Mr
  // turned from ton m into kgf cm. First row: 10 x 5000000 / (0.75 x 100 x 50) = 13333, and 13333
  // x 100 / (2040000 x 0.5) = 1.307. At 30 degrees cos² is 0.75 instead of 0.5, which gives 0.87.
  const Case cases[] = {
      {{.ho = 50, .Mr = 50, .Lb = 100, .L = 100, .theta = 45, .E = 2040000}, 1.31},
      {{.ho = 50, .Mr = 50, .Lb = 100, .L = 100, .theta = 30, .E = 2040000}, 0.87},
      {{.ho = 40, .Mr = 20, .Lb = 150, .L = 60, .theta = 60, .E = 2100000}, 0.51},
      {{.ho = 25.98, .Mr = 13.94, .Lb = 220.76, .L = 38.18, .theta = 45, .E = 2040000}, 0.12},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(drenmak::braceInputsGiven(c.in));
    EXPECT_EQ(r2(drenmak::requiredBraceArea(c.in)), c.area) << c.in.theta;
  }
  drenmak::BraceAreaInput noE = cases[0].in;
  noE.E = 0;
  EXPECT_FALSE(drenmak::braceInputsGiven(noE));
}

TEST(BraceArea, LengthOnlyBetweenZeroAndNinetyDegrees) {
  // The length is 27 / sin(theta) strictly inside the range and 0 from its ends outwards. At 89
  // degrees it is still 27.004, while 90 gives 0 and not 27.
  const std::pair<double, double> cases[] = {{30, 54}, {45, 38.18}, {60, 31.18}, {89, 27},
                                             {90, 0},  {0, 0},      {-10, 0},    {120, 0}};
  for (const auto& [theta, length] : cases)
    EXPECT_EQ(r2(drenmak::braceLength(27, theta)), length) << theta;
  EXPECT_EQ(r2(drenmak::braceLengthAt45(27)), 38.18);
  // Compared without r2, so the moment itself must come back rounded: 484 x 1.2 x 2400 / 100000 =
  // 13.9392 ton m.
  EXPECT_EQ(drenmak::beamMoment(484, 1.2, 2400), 13.94);
}

// ---- the dialogs

using Record = db::MemoryTable::Record;

Record title() {
  Record r;
  // Thirteen column names, matching the column count given to the table; ipe200() fills them in
  // the same order, so the two lists must change together.
  for (const char* c : {"IPE", "h", "b", "s", "t", "r2", "c", "h-2c", "F", "Ix", "Iy", "Sx", "Sy"})
    r.emplace_back(std::in_place, std::in_place_type<std::string>, c);
  return r;
}

Record ipe200() {
  Record r;
  r.emplace_back(std::in_place, std::in_place_type<std::string>, "IPE 200");
  // The order is h, b, s, t, r2, c, h-2c, F, Ix, Iy, Sx, Sy, with the sizes in millimetres and the
  // area and section values in centimetre units.
  for (double x : {200.0, 100.0, 5.6, 8.5, 12.0, 20.5, 159.0, 28.5, 1943.0, 142.4, 194.3, 28.47})
    r.emplace_back(std::in_place, std::in_place_type<double>, x);
  return r;
}

class LateralSupport : public ::testing::Test {
 protected:
  LateralSupport() {
    // Whatever table is asked for, a new one with the title record and a single profile is
    // returned. It has to be in place before a test opens the profile picker.
    platform.tables = [](const std::string&, const std::string&) {
      return drenmak::tableRecords(
          std::make_unique<db::MemoryTable>(13, std::vector<Record>{title(), ipe200()}));
    };
    check().show();
  }

  drenmak::Form15& check() { return program.form15(); }
  drenmak::Form71& form() { return program.form71(); }

  void typeBeam() {
    drenmak::Form15& f = check();
    type(f.Text35, "27");
    type(f.Text36, "1.02");
    type(f.Text37, "429");
    type(f.Text38, "484");
    type(f.Text39, "3.02");
    type(f.Text44, "420");
  }

  std::vector<std::string> results() {
    drenmak::Form15& f = check();
    return {f.Text40.text(), f.Text41.text(), f.Text42.text(), f.Text43.text()};
  }

  // Copies the texts and leaves the messages on the platform, so a test sees those of its whole
  // run and an expected list of one also rules out earlier ones.
  std::vector<std::string> messageTexts() const {
    std::vector<std::string> out;
    for (const auto& m : platform.messages) out.push_back(m.text);
    return out;
  }

  // Declared before program, which is built from it and is therefore destroyed first.
  model::HeadlessPlatform platform;
  drenmak::Program program{platform, "."};
};

// Without a profile there is nothing to calculate: the input error, no results, and no "Cal" for
// the lateral support.
TEST_F(LateralSupport, NoProfileIsRefusedAndLeavesNoResult) {
  ASSERT_FALSE(check().Command11.enabled());
  click(check().Command6);
  EXPECT_EQ(messageTexts(), std::vector<std::string>{"error in input data...!"});
  EXPECT_EQ(platform.messages[0].title, "Drenmak");
  EXPECT_EQ(results(), (std::vector<std::string>{"", "", "", ""}));
  EXPECT_FALSE(check().Command11.enabled());
}

TEST_F(LateralSupport, ResultsFollowTheRuleSetOfTheIShapeFrameAtTheNextCalculation) {
  typeBeam();
  click(check().Command6);  // edition 1392, highly ductile: the design's choice
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(results(), (std::vector<std::string>{"220.76", "3.09", "390.73", "154.96"}));
  // The rule set empties the results until the next calculation.
  click(check().Option1);
  EXPECT_EQ(results(), (std::vector<std::string>{"", "", "", ""}));
  EXPECT_FALSE(check().Command11.enabled());
  click(check().Command6);  // edition 1401 with this frame's Ry 1.2
  EXPECT_EQ(results(), (std::vector<std::string>{"183.97", "3.22", "390.73", "154.96"}));
  // The AISC length with the same beam: 0.095 x 3.02 x 2040000 / (1.3 x 2400) = 187.59.
  click(check().Option7);  // AISC with the I-shape frame's Ry, now 1.3
  click(check().Command6);
  EXPECT_EQ(results(), (std::vector<std::string>{"187.59", "3.49", "390.73", "154.96"}));
  // Moderate ductility doubles the AISC factor from 0.095 to 0.19, so Lb doubles while Pbu, Lr and
  // Lp stay.
  click(check().Check2);  // moderately ductile
  click(check().Command6);
  EXPECT_EQ(results(), (std::vector<std::string>{"375.18", "3.49", "390.73", "154.96"}));
}

TEST_F(LateralSupport, AnRyOfZeroIsAnInputErrorAndLeavesNoResult) {
  typeBeam();
  click(check().Command6);
  // The rule set matters here: edition 1392 would not look at the zero typed below.
  click(check().Option1);
  type(check().Text52, "0");
  click(check().Command6);
  EXPECT_EQ(messageTexts(), std::vector<std::string>{"error in input data...!"});
  EXPECT_EQ(results(), (std::vector<std::string>{"", "", "", ""}));
}

TEST_F(LateralSupport, PickerWritesTheRolledBeam) {
  ASSERT_EQ(model::user::click(check().Command5), std::nullopt);
  drenmak::Form13& picker = program.form13();
  ASSERT_EQ(model::user::cell(picker.Grid, 1, 1), std::nullopt);
  click(picker.Command2);
  drenmak::Form15& f = check();
  // The record has no plastic modulus; the value matches 1.13 times its Sx, 1.13 x 194.3 = 219.56.
  // The sizes below are turned from millimetres into centimetres.
  EXPECT_EQ(f.Text38.text(), "219.56");
  EXPECT_EQ(f.Text35.text(), "20");
  EXPECT_EQ(f.Text44.text(), "142.4");
  EXPECT_EQ(f.Text39.text(), "2.24");  // sqrt(142.4 / 28.5)
  EXPECT_EQ(f.Text36.text(), "0.85");
  EXPECT_EQ(f.Text37.text(), "194.3");
}

TEST_F(LateralSupport, RolledBeamGoesToTheDialogAtFortyFiveDegrees) {
  typeBeam();
  click(check().Command6);
  click(check().Command11);
  type(form().Text5, "30");  // the next "Cal" keeps the angle
  // The number is the same, but a changed text is enough to make the results stale and lock the
  // hand-over.
  type(check().Text35, "27.0");
  EXPECT_FALSE(check().Command11.enabled());  // until the beam is calculated again
  click(check().Command6);
  click(check().Command11);
  drenmak::Form71& f = form();
  ASSERT_TRUE(f.isShown());
  EXPECT_EQ(f.design().caption, "Lateral Support");
  EXPECT_EQ(f.Text1.text(), "3.09");
  EXPECT_EQ(f.Text9.text(), "2040000");
  EXPECT_EQ(f.Text8.text(), "27.0");  // a copy of the text
  EXPECT_EQ(f.Text3.text(), "25.98");
  EXPECT_EQ(f.Text4.text(), "220.76");
  EXPECT_EQ(f.Text2.text(), "13.94");  // 484 x 1.2 x 2400 / 100000
  EXPECT_EQ(f.Text6.text(), "38.18");  // 27 / sin 45
  EXPECT_EQ(f.Text5.text(), "30");
  EXPECT_FALSE(f.Command2.enabled());
}

TEST_F(LateralSupport, BuiltUpSectionGoesToTheDialog) {
  drenmak::Form15& c = check();
  type(c.Text3, "20");
  type(c.Text4, "30");
  click(c.Command1);  // t 1.14, Zx 804.49, Lb 373.6, Pbu 4.28
  ASSERT_EQ(c.Text5.text(), "1.14");
  ASSERT_EQ(c.Text20.text(), "804.49");
  click(c.Command12);
  drenmak::Form71& f = form();
  ASSERT_TRUE(f.isShown());
  // From the built-up section's own values: 0.06 x 1.15 x 2400 x 804.49 / 31.14 = 4278 kgf.
  EXPECT_EQ(f.Text1.text(), "4.28");
  EXPECT_EQ(f.Text9.text(), "2040000");
  // The 30 typed is the web, so the depth adds both flanges, 30 + 2 x 1.14 = 32.28; ho is one
  // flange less, 31.14, and the brace at 45 degrees is 32.28 / sin 45 = 45.65.
  EXPECT_EQ(f.Text8.text(), "32.28");
  EXPECT_EQ(f.Text3.text(), "31.14");
  EXPECT_EQ(f.Text4.text(), "373.6");
  EXPECT_EQ(f.Text2.text(), "22.2");  // 804.49 x 1.15 x 2400 / 100000 = 22.204
  EXPECT_EQ(f.Text6.text(), "45.65");
}

TEST_F(LateralSupport, AreaAngleAndInputErrors) {
  typeBeam();
  click(check().Command6);
  click(check().Command11);
  drenmak::Form71& f = form();
  click(f.Command1);
  EXPECT_EQ(f.Text7.text(), "0.12");
  EXPECT_TRUE(f.Command2.enabled());
  type(f.Text5, "30");
  EXPECT_EQ(f.Text6.text(), "54");  // 27 / sin 30
  for (const char* angle : {"90", "0", "-5"}) {
    type(f.Text5, angle);
    EXPECT_EQ(f.Text6.text(), "0") << angle;
  }
  // The new angles emptied the area and locked the button that hands the brace on, so an area
  // can't go on with an angle it was not worked out for.
  EXPECT_EQ(f.Text7.text(), "");
  EXPECT_FALSE(f.Command2.enabled());
  // The angle still stands at -5, so the brace length is 0 and counts as a missing input.
  click(f.Command1);
  EXPECT_EQ(messageTexts(), std::vector<std::string>{"error in input data...!"});
  EXPECT_EQ(f.Text7.text(), "");
  // Closing unloads it: the next opening starts from the design.
  ASSERT_EQ(model::user::close(f), std::nullopt);
  click(check().Command11);
  // The reference taken before closing serves for the reopened dialog as well; the -5 is gone and
  // the angle is back at its default.
  EXPECT_EQ(f.Text5.text(), "45");
  EXPECT_EQ(f.Text7.text(), "");
  EXPECT_FALSE(f.Command2.enabled());
}

TEST_F(LateralSupport, CheckHandsTheBraceToTheCompressiveStressDialog) {
  typeBeam();
  click(check().Command6);
  click(check().Command11);
  drenmak::Form71& f = form();
  // The typed values repeat the first row of the brace area test at the default 45 degrees, which
  // makes the expected area 1.31.
  type(f.Text2, "50");
  type(f.Text3, "50");
  type(f.Text4, "100");
  type(f.Text6, "100");
  click(f.Command1);
  ASSERT_EQ(f.Text7.text(), "1.31");
  click(f.Command2);
  drenmak::Form11& k = program.form11();
  ASSERT_TRUE(k.isShown());
  EXPECT_EQ(k.height(), 6750);
  const std::vector<model::Control*> hidden = {&k.Label4, &k.Text4,   &k.Label11[0],
                                               &k.Text19, &k.Label18, &k.Picture1};
  for (model::Control* c : hidden) EXPECT_FALSE(c->visible()) << c->name();
  EXPECT_EQ(k.Label11[3].caption(), " طول ستون");
  EXPECT_EQ(k.Check1.value(), 1);
  EXPECT_FALSE(k.Check1.enabled());
  EXPECT_EQ(k.Text18.text(), "1");
  for (model::TextBox* t : {&k.Text9, &k.Text20, &k.Text21, &k.Text15}) {
    EXPECT_EQ(t->text(), "") << t->name();
    EXPECT_FALSE(t->enabled()) << t->name();
  }
  // The area just found and the brace length are what crosses over, into Text1 and Text7.
  EXPECT_EQ(k.Text1.text(), "1.31");
  EXPECT_EQ(k.Text5.text(), "1");
  EXPECT_EQ(k.Text6.text(), "1");
  EXPECT_EQ(k.Text7.text(), "100");
  // The strength comes back as a message, and the compressive stress dialog closes.
  type(k.Text2, "1.31");
  type(k.Text3, "1.31");
  click(k.Command1);
  click(k.Command2);
  ASSERT_EQ(platform.messages.size(), 1u);
  // Only the ending is compared, because the strength in front of it is the other dialog's result
  // and is not fixed here.
  const std::string suffix = "  ton  حداکثر نيروي قابل تحمل";
  const std::string& m = platform.messages[0].text;
  EXPECT_EQ(m.substr(m.size() - suffix.size()), suffix) << m;
  // The closed dialog is unloaded, yet its object can still be asked; the lateral support dialog
  // behind it stays open.
  EXPECT_FALSE(k.isLoaded());
  EXPECT_TRUE(f.isShown());
}

}  // namespace
