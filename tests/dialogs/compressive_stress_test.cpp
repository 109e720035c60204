/*
 * Checks compressive stress of a steel member at three levels: the channel centroid lookup, the
 * calculation on plain inputs, and the dialog driven as a user would drive it. The calculation
 * tests start from two builders, a single member whose length equals its slenderness and a pair of
 * channels with a gap, and change one input at a time. The dialog tests open Form11 through a
 * calling dialog, type into its boxes, click, then read texts, enabled states and the platform's
 * message list. The last group serves a channel from an in-memory table, picks it in the profile
 * picker and follows it into the dialog's boxes. Expected values are rounded to two decimals, as
 * the dialog writes them.
 */
#include "members/compressive_stress.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/section_tables.h"
#include "bracing/corner_brace.h"
#include "bracing/v_brace.h"
#include "db/sectiondb.h"
#include "members/channel_tables.h"
#include "members/compressive_stress_calc.h"
#include "members/effective_length.h"
#include "members/lateral_support.h"
#include "model/application.h"
#include "model/errors.h"
#include "model/numbers.h"
#include "model/user.h"
#include "shared/profile_picker.h"
#include "support/user_steps.h"

using test_support::click;
using test_support::type;

namespace {

using drenmak::CompressiveInputs;
using drenmak::CompressiveResults;
using drenmak::compressiveStress;
using Status = CompressiveResults::Status;

// A result as the dialog writes it.
std::string shown(double x) { return model::str(model::roundHalfEven(x, 2)); }

// ---- the channel centroid table

TEST(ChannelCentroid, EveryAreaFindsItsCentroidAndNoOtherAreaDoes) {
  const std::vector<std::pair<double, double>> table = {
      {7.12, 1.37}, {6.46, 0.91}, {9.03, 1.42}, {11, 1.45},   {13.5, 1.55}, {17, 1.6},
      {20.4, 1.75}, {24, 1.84},   {28, 1.92},   {32.2, 2.01}, {37.4, 2.14}, {42.3, 2.23},
      {48.3, 2.36}, {53.3, 2.53}, {10.1, 1.82}, {12.5, 1.91}, {15.4, 1.98}, {18.4, 2.17},
      {21.7, 2.27}, {25.1, 2.47}, {29, 2.56}};
  // The area goes through text and back, as it does when read from a box, and must still hit its
  // key exactly.
  for (const auto& [area, ey] : table)
    EXPECT_EQ(drenmak::channelCentroid(model::val(model::str(area))), ey) << area;
  // Near misses on purpose: 11.01 is just past 11, 17.5 lies between two keys and 53.31 is just
  // past the largest. The lookup neither interpolates nor takes the nearest area.
  for (double other : {11.01, 17.5, 0.0, 7.1, 53.31})
    EXPECT_EQ(drenmak::channelCentroid(other), std::nullopt) << other;
}

// ---- the calculation

// One member whose radius of gyration is 1 cm about both axes, so that L is KL/r.
CompressiveInputs single(double slenderness, bool ultimate) {
  // sqrt(I / A) = 1 and K = 1, so a length of 150 is a KL/r of 150. The modulus follows the mode
  // with the same two values the dialog's mode box writes.
  CompressiveInputs in;
  in.ultimate = ultimate;
  in.A = 1, in.Ix = 1, in.Iy = 1, in.Kx = 1, in.Ky = 1, in.L = slenderness;
  in.Fy = 2400;
  in.E = ultimate ? 2040000 : 2100000;
  in.Ry = 1.2;
  return in;
}

// 100 lies below Cc and takes the inelastic formula; 150 and 200 lie above it, where the stress
// falls with the square of KL/r: 466.67 x (150 / 200)^2 = 262.5. The 200 case also shows that the
// limit itself is still accepted.
TEST(CompressiveStress, AllowableStressOnBothSidesOfCc) {
  // Cc = 131.42 for Fy 2400 and E 2100000.
  const std::vector<std::pair<double, std::string>> cases = {
      {100, "905.61"}, {150, "466.67"}, {200, "262.5"}};
  for (const auto& [klr, fa] : cases) {
    const CompressiveResults r = compressiveStress(single(klr, false));
    ASSERT_EQ(r.status, Status::Ok) << klr;
    // The stress is optional, so it has to be checked before it is dereferenced below.
    ASSERT_TRUE(r.stress) << klr;
    EXPECT_EQ(shown(*r.stress), fa) << klr;
    EXPECT_EQ(shown(r.slendernessX), model::str(klr)) << klr;
  }
}

// A refused member still reports its slenderness, which lets the dialog show the ratio that caused
// the refusal.
TEST(CompressiveStress, AllowableStressBeyondTwoHundredIsRefused) {
  const CompressiveResults r = compressiveStress(single(200.5, false));
  EXPECT_EQ(r.status, Status::Slenderness);
  EXPECT_FALSE(r.stress);
  EXPECT_EQ(shown(r.slendernessY), "200.5");
}

TEST(CompressiveStress, AllowableSlenderMemberBelowCcHasNoLimit) {
  // A low modulus puts Cc above 200: the inelastic formula, no refusal.
  CompressiveInputs in = single(210, false);
  // Cc grows as Fy falls: Fy 240 with E 2100000 gives Cc = 415.6, so 210 is on the inelastic side.
  // The limit of 200 therefore applies only to members past Cc.
  in.Fy = 240;
  const CompressiveResults r = compressiveStress(in);
  EXPECT_EQ(r.status, Status::Ok);
  EXPECT_TRUE(r.stress);
}

// The yield stress counts as Ry x Fy = 2880 here. At 100 the elastic stress is 2013.4 and 2880 x
// 0.658^(2880 / 2013.4) = 1582.64; at 150 it is 0.877 x 894.84 = 784.78. At 50 the first formula
// would give about 2480, and the result is held to Fy, 2400.
TEST(CompressiveStress, CriticalStressInelasticElasticAndCapped) {
  // limit 125.35 for Fy 2400, E 2040000, Ry 1.2.
  const std::vector<std::pair<double, std::string>> cases = {
      {100, "1582.64"}, {150, "784.78"}, {50, "2400"}};
  for (const auto& [klr, fcre] : cases) {
    const CompressiveResults r = compressiveStress(single(klr, true));
    ASSERT_EQ(r.status, Status::Ok) << klr;
    ASSERT_TRUE(r.stress) << klr;
    EXPECT_EQ(shown(*r.stress), fcre) << klr;
  }
  // No slenderness limit in ultimate mode.
  EXPECT_EQ(compressiveStress(single(300, true)).status, Status::Ok);
}

// Two channels of area 24 cm2 (ey 1.84) with flanges 6.5 cm wide, 1.5 cm apart: d = 5.41 cm,
// ry = sqrt(48 / 24 + 5.41^2) = 5.5918.
CompressiveInputs pair() {
  // A, Ix and Iy belong to one channel. The distance from the pair's middle to a channel's
  // centroid is C / 2 + b - ey = 0.75 + 6.5 - 1.84 = 5.41.
  CompressiveInputs in;
  in.builtUp = true;
  in.A = 24, in.Ix = 1350, in.Iy = 48, in.C = 1.5, in.b = 6.5, in.ey = 1.84, in.ri = 2.02;
  in.Kx = 1, in.Ky = 1, in.L = 300;
  in.Fy = 2400, in.E = 2100000, in.Ry = 1.2;
  return in;
}

// The strong axis ignores the gap, since doubling both Ix and A leaves sqrt(1350 / 24) = 7.5. The
// weak axis gives 300 / 5.5918 = 53.65, the larger ratio, and that one sets the stitch spacing.
TEST(CompressiveStress, ChannelPairTakesTheGapIntoItsWeakAxis) {
  const CompressiveResults r = compressiveStress(pair());
  ASSERT_EQ(r.status, Status::Ok);
  EXPECT_EQ(shown(r.rx), "7.5");
  EXPECT_EQ(shown(r.ry), "5.59");
  EXPECT_EQ(shown(r.slendernessX), "40");
  EXPECT_EQ(shown(r.slendernessY), "53.65");
  // 0.75 x 2.02 x 53.65
  EXPECT_EQ(shown(r.stitch), "81.28");
}

TEST(CompressiveStress, StitchSpacingIsHeldToAThirdOfTheLength) {
  CompressiveInputs in = pair();
  // 116.69 exceeds 300 / 3 = 100, so the third of the length governs.
  in.ri = 2.9;  // 0.75 x 2.9 x 53.65 = 116.69
  EXPECT_EQ(shown(compressiveStress(in).stitch), "100");
  // Without a channel radius a single member has no stitch spacing; the result is exactly 0 rather
  // than an input error.
  in.ri = 0;
  in.builtUp = false;
  EXPECT_EQ(compressiveStress(in).stitch, 0);
}

TEST(CompressiveStress, MissingInputsAreInputErrors) {
  struct Case {
    const char* name;
    void (*clear)(CompressiveInputs&);
    // True for an input that a single member in allowable mode can do without.
    bool builtUpOnly;
  };
  const std::vector<Case> cases = {
      {"A", [](CompressiveInputs& i) { i.A = 0; }, false},
      {"Ix", [](CompressiveInputs& i) { i.Ix = 0; }, false},
      {"Iy", [](CompressiveInputs& i) { i.Iy = 0; }, false},
      {"Kx", [](CompressiveInputs& i) { i.Kx = 0; }, false},
      {"Ky", [](CompressiveInputs& i) { i.Ky = 0; }, false},
      {"L", [](CompressiveInputs& i) { i.L = 0; }, false},
      {"Fy", [](CompressiveInputs& i) { i.Fy = 0; }, false},
      {"E", [](CompressiveInputs& i) { i.E = 0; }, false},
      {"ri", [](CompressiveInputs& i) { i.ri = 0; }, true},
      {"ey", [](CompressiveInputs& i) { i.ey = 0; }, true},
      {"b", [](CompressiveInputs& i) { i.b = 0; }, true},
      {"Ry", [](CompressiveInputs& i) { i.Ry = 0; }, true},
  };
  // Each case starts from a fresh pair, so one cleared input never carries over. The same inputs
  // are then run as a single member, where the built-up rows must no longer matter.
  for (const Case& c : cases) {
    CompressiveInputs in = pair();
    c.clear(in);
    EXPECT_EQ(compressiveStress(in).status, Status::InputError) << c.name;
    in.builtUp = false;
    EXPECT_EQ(compressiveStress(in).status == Status::InputError, !c.builtUpOnly) << c.name;
  }
  // Ry is needed by the ultimate formulas in any mode.
  CompressiveInputs in = single(100, true);
  in.Ry = 0;
  EXPECT_EQ(compressiveStress(in).status, Status::InputError);
}

// A negative value is not treated as missing: it passes the zero checks and reaches a square root.
// The calculation throws there instead of returning a status, so a caller has to handle both ways
// of failing.
TEST(CompressiveStress, InputsWithoutARealAnswerThrowInsteadOfGivingNaN) {
  CompressiveInputs in = single(100, false);
  in.Iy = -1;
  EXPECT_THROW(compressiveStress(in), model::NonFinite);
  in = single(100, true);
  in.Fy = -2400;
  EXPECT_THROW(compressiveStress(in), model::NonFinite);
}

// The ultimate result is 1.14 times the plain product: 2 x 24 x 1582.6358 / 1000 = 75.97, and
// 75.97 x 1.14 = 86.6. The allowable one takes 1.25 instead.
TEST(CompressiveStress, ChannelPairCapacityCountsBothChannels) {
  EXPECT_EQ(shown(drenmak::channelPairCapacity(24, 1582.6358, true)), "86.6");
  // 2 x 24 x 1000 x 1.25 / 1000
  EXPECT_EQ(shown(drenmak::channelPairCapacity(24, 1000, false)), "60");
}

// ---- the dialog

class CompressiveStressDialog : public ::testing::Test {
 protected:
  drenmak::Form11& form() { return program.form11(); }
  // Opened as the caller's button opens it: the caller decides the mode and the member.
  void openFor(model::Dialog& caller, drenmak::Form11::Caller as) {
    // The caller must be shown first, because the opening runs on its behalf. An assertion that
    // fails in this helper leaves only the helper, and the test body goes on.
    ASSERT_TRUE(program.act([&] {
      caller.show();
      program.run(caller, [&] { form().showFor(as); });
    }));
  }
  void openForColumn() { openFor(program.form5(), drenmak::Form11::Caller::EffectiveLength); }

  // A member of radius 10 cm about both axes, A = 24, KL/r = 100.
  void typeMember() {
    // Area, Ix, Iy, Kx, Ky and length, in that order. The length factors have to be typed over:
    // the defaults 0.5 and 0.67 would give ratios of 50 and 67 instead of 100.
    drenmak::Form11& f = form();
    type(f.Text1, "24");
    type(f.Text2, "2400");
    type(f.Text3, "2400");
    type(f.Text5, "1");
    type(f.Text6, "1");
    type(f.Text7, "1000");
  }

  // The list is copied, not emptied, so an expectation covers every message since the test began.
  std::vector<std::string> messageTexts() const {
    std::vector<std::string> out;
    for (const auto& m : platform.messages) out.push_back(m.text);
    return out;
  }

  // Declared before the program, which works on it: members are built in this order and destroyed
  // in reverse.
  model::HeadlessPlatform platform;
  drenmak::Program program{platform, "."};
};

TEST_F(CompressiveStressDialog, CaptionAndDesignDefaults) {
  form().show();
  drenmak::Form11& f = form();
  EXPECT_EQ(f.caption(), "Fa Calculation");
  EXPECT_EQ(f.Text4.text(), "1.5");
  EXPECT_EQ(f.Text5.text(), "0.5");
  EXPECT_EQ(f.Text6.text(), "0.67");
  EXPECT_EQ(f.Text16.text(), "2400");
  EXPECT_EQ(f.Text17.text(), "2100000");
  EXPECT_EQ(f.Text18.text(), "1.2");
  EXPECT_FALSE(f.Text18.enabled());
  EXPECT_FALSE(f.Text8.visible());
  EXPECT_EQ(f.Check1.value(), 0);
  EXPECT_EQ(f.Label10[0].caption(), "Fa(kgf/cm2)=");
  EXPECT_FALSE(f.Command2.enabled());
  for (model::TextBox* t : {&f.Text10, &f.Text11, &f.Text12, &f.Text13, &f.Text14, &f.Text19})
    EXPECT_EQ(t->backColor(), model::kGrey) << t->name();
}

TEST_F(CompressiveStressDialog, TheDepthLooksUpTheCentroidByExactArea) {
  form().show();
  drenmak::Form11& f = form();
  // The miss stands between hits, so a centroid left over from the row before would be noticed.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"11", "1.45"}, {"11.0", "1.45"}, {"11.01", ""}, {"17", "1.6"}, {"6.46", "0.91"}};
  int depth = 10;
  for (const auto& [area, ey] : cases) {
    type(f.Text1, area);
    type(f.Text15, std::to_string(depth++));  // a new depth, so the change runs
    EXPECT_EQ(f.Text21.text(), ey) << area;
  }
}

TEST_F(CompressiveStressDialog, TheModeBoxSwitchesModulusRyAndStressCaption) {
  form().show();
  drenmak::Form11& f = form();
  click(f.Check1);
  EXPECT_EQ(f.Text17.text(), "2040000");
  EXPECT_TRUE(f.Text18.enabled());
  EXPECT_EQ(f.Label10[0].caption(), "Fcre(kgf/cm2)=");
  click(f.Check1);
  EXPECT_EQ(f.Text17.text(), "2100000");
  EXPECT_FALSE(f.Text18.enabled());
  EXPECT_EQ(f.Label10[0].caption(), "Fa(kgf/cm2)=");
}

TEST_F(CompressiveStressDialog, TheEffectiveLengthDialogOpensItInUltimateMode) {
  openForColumn();
  EXPECT_EQ(form().Check1.value(), 1);
  // The caller only presets the mode; the user can still switch it.
  EXPECT_TRUE(form().Check1.enabled());
  EXPECT_EQ(form().Text17.text(), "2040000");
}

TEST_F(CompressiveStressDialog, SingleMemberUltimateCalculationEnablesOk) {
  openForColumn();
  typeMember();
  click(form().Command1);
  drenmak::Form11& f = form();
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(f.Text10.text(), "10");
  EXPECT_EQ(f.Text11.text(), "10");
  EXPECT_EQ(f.Text12.text(), "100");
  EXPECT_EQ(f.Text13.text(), "100");
  EXPECT_EQ(f.Text14.text(), "1582.64");
  EXPECT_EQ(f.Text19.text(), "");  // no channel radius: no stitch spacing
  EXPECT_TRUE(f.Command2.enabled());
  // No gusset and no lateral support: "Ok" hands nothing back and closes.
  click(f.Command2);
  EXPECT_FALSE(form().isLoaded());
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(CompressiveStressDialog, SlendernessAboveTwoHundredShowsNoStressAndNoOk) {
  openForColumn();
  typeMember();
  // A successful calculation comes first, so that the refusal below has an enabled "Ok" and a
  // written stress to take away.
  click(form().Command1);
  ASSERT_TRUE(form().Command2.enabled());
  click(form().Check1);  // allowable mode
  type(form().Text7, "2005");
  click(form().Command1);
  EXPECT_EQ(messageTexts(), std::vector<std::string>{"error KL/r > 200 ...!"});
  EXPECT_EQ(form().Text12.text(), "200.5");
  EXPECT_EQ(form().Text14.text(), "");
  EXPECT_FALSE(form().Command2.enabled());
}

// A changed input empties the results and disables "Ok"; a missing one is refused.
TEST_F(CompressiveStressDialog, MissingInputLeavesNoResult) {
  openForColumn();
  typeMember();
  click(form().Command1);
  ASSERT_EQ(form().Text14.text(), "1582.64");
  type(form().Text3, "");
  EXPECT_EQ(form().Text14.text(), "");
  EXPECT_FALSE(form().Command2.enabled());
  click(form().Command1);
  EXPECT_EQ(messageTexts(), std::vector<std::string>{"error in input data...!"});
  EXPECT_EQ(form().Text14.text(), "");
  EXPECT_FALSE(form().Command2.enabled());
}

TEST_F(CompressiveStressDialog, ANegativeInertiaShowsTheInputErrorAndWritesNoNaN) {
  openForColumn();
  typeMember();
  // The radius would be the root of -2400 / 24. The dialog turns the calculation's exception into
  // the same message a missing input gets.
  type(form().Text2, "-2400");
  click(form().Command1);
  EXPECT_EQ(messageTexts(), std::vector<std::string>{"error in input data...!"});
  EXPECT_EQ(form().Text10.text(), "");
  EXPECT_FALSE(form().Command2.enabled());
}

TEST_F(CompressiveStressDialog, WithoutACallerThereIsNoYieldStress) {
  form().show();
  // The same rows calculate after openForColumn(); what they lack here is what the caller brings.
  typeMember();
  click(form().Command1);
  EXPECT_EQ(messageTexts(), std::vector<std::string>{"error in input data...!"});
  EXPECT_EQ(form().Text14.text(), "");
}

TEST_F(CompressiveStressDialog, BuiltUpModeNeedsTheChannelRows) {
  openFor(program.form6(), drenmak::Form11::Caller::CornerGusset);
  drenmak::Form11& f = form();
  type(f.Text1, "24");
  type(f.Text2, "1350");
  type(f.Text3, "48");
  type(f.Text5, "1");
  type(f.Text6, "1");
  type(f.Text7, "300");
  click(f.Command1);
  EXPECT_EQ(messageTexts(), std::vector<std::string>{"error in input data...!"});
  type(f.Text9, "6.5");
  // The area has to be in place before the depth is typed, as it is the depth's change that looks
  // up the centroid.
  type(f.Text15, "12");  // area 24: ey 1.84
  type(f.Text20, "2.02");
  ASSERT_EQ(f.Text21.text(), "1.84");
  click(f.Command1);
  // The one message is still that of the first, refused calculation. The results below equal those
  // of pair(), with the gap of 1.5 coming from the dialog's default.
  EXPECT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(f.Text10.text(), "7.5");
  EXPECT_EQ(f.Text11.text(), "5.59");
  EXPECT_EQ(f.Text13.text(), "53.65");
  EXPECT_EQ(f.Text19.text(), "81.28");
  EXPECT_TRUE(f.Command2.enabled());
}

TEST_F(CompressiveStressDialog, LateralSupportGetsTheCapacityInAMessage) {
  openFor(program.form71(), drenmak::Form11::Caller::LateralSupport);
  ASSERT_EQ(form().Check1.value(), 1);
  typeMember();
  click(form().Command1);
  ASSERT_EQ(form().Text14.text(), "1582.64");
  // The capacity is worked out from the stress as written in the box: 1582.64 gives 34.185024,
  // hence 34.19, while the unrounded 1582.6358 would give 34.18. It counts one member, not a pair.
  click(form().Command2);
  // 24 x 1582.64 x 0.9 / 1000
  EXPECT_EQ(messageTexts(), std::vector<std::string>{"34.19  ton  حداکثر نيروي قابل تحمل"});
  EXPECT_EQ(platform.messages[0].title, "Drenmak");
  EXPECT_FALSE(form().isLoaded());
}

TEST_F(CompressiveStressDialog, ComingBackFromAnotherDialogClearsTheResults) {
  openForColumn();
  typeMember();
  form().Text19.setText("7");  // as a stitch spacing from an earlier calculation
  click(form().Command1);
  ASSERT_TRUE(form().Command2.enabled());
  program.form13().show();
  // The focus has to leave for the other dialog first, since it is the return to this one that
  // clears the results.
  ASSERT_EQ(model::user::focus(program.form13().Text15), std::nullopt);
  ASSERT_EQ(model::user::focus(form().Text1), std::nullopt);
  drenmak::Form11& f = form();
  for (model::TextBox* t : {&f.Text10, &f.Text11, &f.Text12, &f.Text13, &f.Text14, &f.Text19})
    EXPECT_EQ(t->text(), "") << t->name();
  EXPECT_FALSE(f.Command2.enabled());
}

TEST_F(CompressiveStressDialog, TheChevronGussetSetsBothLengthFactorsOnLoad) {
  openFor(program.form9(), drenmak::Form11::Caller::ChevronGusset);
  // The 0.8 replaces the design defaults 0.5 and 0.67, which other openings keep unless their
  // caller sets its own.
  EXPECT_EQ(form().Text5.text(), "0.8");
  EXPECT_EQ(form().Text6.text(), "0.8");
}

// ---- the profile picker's channel for a gusset calculator

class PickerChannel : public CompressiveStressDialog {
 protected:
  PickerChannel() {
    // The table is built when it is asked for and reads the area at that moment, so a test may
    // change the area up to the call of pickChannel().
    platform.tables = [this](const std::string&, const std::string&) {
      using Record = db::MemoryTable::Record;
      auto cell = [](double x) {
        return std::optional<db::Value>(std::in_place, std::in_place_type<double>, x);
      };
      // The first record carries the column titles and the second the channel; both fill the
      // table's 11 columns in the same order.
      Record title, channel;
      for (const char* t : {"UNP", "h", "b", "s", "t", "r2", "c", "h-2c", "F", "Ix", "Iy"})
        title.emplace_back(std::in_place, std::in_place_type<std::string>, t);
      channel.emplace_back(std::in_place, std::in_place_type<std::string>, "UNP");
      for (double x : {120.0, 55.0, 7.0, 9.0, 9.0, 19.0, 82.0, area, 364.0, 43.2})
        channel.push_back(cell(x));
      return drenmak::tableRecords(
          std::make_unique<db::MemoryTable>(11, std::vector<Record>{title, channel}));
    };
  }

  void pickChannel() {
    program.form6().show();
    ASSERT_TRUE(program.act([&] {
      drenmak::requestProfile(program, "navdani", drenmak::ProfilePicture::Channel, 12, 10);
    }));
    // The channel's row has to be chosen before the button is clicked, which hands over the chosen
    // row.
    ASSERT_EQ(model::user::cell(program.form13().Grid, 1, 1), std::nullopt);
    click(program.form13().Command2);
  }

  double area = 17;
};

// UNP 120: its own radius about the weak axis is sqrt(43.2 / 17) = 1.59 (the UNP 140's 1.75 was
// handed before).
TEST_F(PickerChannel, AChannelFillsTheSectionAndItsOwnRadius) {
  pickChannel();
  drenmak::Form11& f = form();
  // The boxes are filled while the dialog stays hidden. The height 120 and width 55 arrive in
  // centimetres, as 12 and 5.5, while the thickness 7 arrives unchanged.
  EXPECT_FALSE(f.isShown());
  EXPECT_EQ(f.Text1.text(), "17");
  EXPECT_EQ(f.Text2.text(), "364");
  EXPECT_EQ(f.Text3.text(), "43.2");
  EXPECT_EQ(f.Text8.text(), "7");
  EXPECT_EQ(f.Text9.text(), "5.5");
  EXPECT_EQ(f.Text15.text(), "12");
  EXPECT_EQ(f.Text21.text(), "1.6");
  EXPECT_EQ(f.Text20.text(), "1.59");
}

// The pair of UNP 120 at the design gap of 1.5 cm, K 1, L 300: d = 0.75 + 5.5 - 1.6 = 4.65,
// rx = sqrt(364 / 17) = 4.6273, ry = sqrt(43.2 / 17 + 4.65^2) = 4.9157; (KL/r)x = 64.83 governs
// over (KL/r)y = 61.03, and the stitch spacing is 0.75 x 1.59 x 64.833 = 77.31 (85.09 with the
// 1.75 handed before).
TEST_F(PickerChannel, TheStitchSpacingTakesTheChannelsOwnRadius) {
  pickChannel();
  drenmak::Form11& f = form();
  // Showing the dialog must keep what the picker filled in; only the length factors and the length
  // are typed afterwards.
  ASSERT_TRUE(program.act([&] { f.show(); }));
  type(f.Text5, "1");
  type(f.Text6, "1");
  type(f.Text7, "300");
  click(f.Command1);
  EXPECT_TRUE(messageTexts().empty());
  EXPECT_EQ(f.Text12.text(), "64.83");
  EXPECT_EQ(f.Text13.text(), "61.03");
  // The radius counts as written in its box, 1.59; the unrounded 1.5941 would give 77.51.
  EXPECT_EQ(f.Text19.text(), "77.31");
}

// An area the centroid table does not hold leaves ey empty; the radius still comes from Iy and
// the area, sqrt(43.2 / 17.5) = 1.57.
TEST_F(PickerChannel, AnAreaOutsideTheCentroidTableLeavesTheCentroidEmpty) {
  // Set before the pick, because the table takes the area from here.
  area = 17.5;
  pickChannel();
  EXPECT_EQ(form().Text1.text(), "17.5");
  EXPECT_EQ(form().Text21.text(), "");
  EXPECT_EQ(form().Text20.text(), "1.57");
}

}  // namespace
