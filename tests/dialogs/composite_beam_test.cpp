/*
 * Checks the composite beam design twice: first as a plain calculation fed with hand-worked
 * inputs, then through the dialog as a user drives it. The calculation tests start from three
 * input sets, where the stud set is the deck set altered and the channel set is the stud set
 * altered, so a change to the deck set reaches the other two. The dialog tests type or pick the
 * same numbers, press the Cal button and compare the rounded texts, field colours and message
 * boxes. Both halves therefore share their worked figures: a changed formula shows up in the
 * calculation tests and again in the dialog ones.
 */
#include "floors/composite_beam.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/main_menu.h"
#include "concrete/concrete_member.h"
#include "floors/composite_beam_calc.h"
#include "floors/deck_formwork.h"
#include "floors/floor_vibration.h"
#include "model/application.h"
#include "model/user.h"
#include "shared/profile_picker.h"
#include "support/messages.h"
#include "support/user_steps.h"

using test_support::click;
using test_support::type;

namespace {

using drenmak::CompositeDesign;
using drenmak::CompositeInputs;
using drenmak::ConnectorMode;
using drenmak::Form22;

// Expected texts are compared whole, so the leading space in some of them counts. They speak of
// millimetres where the inputs are in centimetres: 75 mm is d1 = 7.5, 50 mm is h = 5 and 20 mm is
// d2 = 2.
constexpr const char* kRib = " ارتفاع کنگره نبايد از 75 ميليمتر بيشتر شود";
constexpr const char* kTopping = " ارتفاع دال رويه نبايد از 50 ميليمتر کمتر شود";
constexpr const char* kDiameter = " قطر گلميخ نبايد از 20 ميليمتر بيشتر شود";
// Says that the slab is lower than four stud diameters plus 1.5 cm. The four channel texts below
// say in turn: longer than the beam's flange, length under 6 flange thicknesses, channel too high,
// slab too thin.
constexpr const char* kStudSlab = " ارتفاع دال از 4 برابر قطر گلميخ بعلاوه 1.5 سانتيمتر کمتر است";
constexpr const char* kChannelLength = "طول ناوداني از عرض بال پروفيل بيشتر شده است";
constexpr const char* kChannelRatio = "نسبت طول به ضخامت بال ناوداني از 6 کمتر شده است";
constexpr const char* kChannelHeight = "ارتفاع ناوداني از حداکثر مجاز بيشتر شده است";
constexpr const char* kChannelSlab = "ارتفاع دال بتني از حداقل مجاز کمتر شده است";

// The deck defaults on a 28.5 cm2, 20 cm beam over 500 cm at 200 cm spacing.
CompositeInputs deck() {
  // The meaning of d1 to d4 depends on the mode. Here they are rib height, stud diameter, studs
  // per rib and the stud stress that enters Q2. beff and DL agree with the rules tested further
  // down: 500 / 4 = 125, and 6 x 25 + 7.5 x 25 / 2 + 200 = 443.75.
  return {.mode = ConnectorMode::Deck,
          .Fy = 2400,
          .As = 28.5,
          .beff = 125,
          .h = 6,
          .hb = 20,
          .fc = 210,
          .Ec = 250000,
          .d1 = 7.5,
          .d2 = 2,
          .d3 = 1,
          .d4 = 4500,
          .SD = 200,
          .LL = 300,
          .DL = 443.75,
          .S1 = 200,
          .L = 500,
          .bf = 10,
          .Rp = 0.6};
}

// 1.6 cm studs in a 10 cm slab at 100 cm spacing.
CompositeInputs stud() {
  // Fields not set here keep their deck values, among them hb, LL, SD and L. Rp stays at 0.6 too,
  // but stud mode does not use it.
  CompositeInputs in = deck();
  in.mode = ConnectorMode::Stud;
  in.beff = 100;
  in.h = 10;
  // The height is four diameters, 4 x 1.6, the same relation the dialog keeps in stud mode. DL
  // below is 10 x 25 + 200 = 450.
  in.d1 = 6.4;
  in.d2 = 1.6;
  in.d4 = 4280;
  in.DL = 450;
  in.S1 = 100;
  return in;
}

// A channel 8 cm high, flanges 0.8, web 0.6, 8 cm long, on a 10 cm flange.
CompositeInputs channel() {
  CompositeInputs in = stud();
  in.mode = ConnectorMode::Channel;
  // In channel mode d1 to d4 are height, flange thickness, web thickness and length, so all four
  // must be replaced together with the mode. Any value left from the stud set would be read as a
  // channel dimension.
  in.d1 = 8;
  in.d2 = 0.8;
  in.d3 = 0.6;
  in.d4 = 8;
  return in;
}

// ---- the calculation

TEST(CompositeDesign, WorkedExamples) {
  // b, a, Mr and Mu can be followed by hand for the deck case. b = 500 / 4 = 125 and a = 68400 /
  // (0.85 x 210 x 125) = 3.0655. Mr = 0.9 x 68400 x (20 / 2 + 7.5 + 6 - a / 2) = 13.523 x 10^5 kgf
  // cm. Mu = (1.2 x 443.75 + 1.6 x 300) x 2 m x 5^2 / 8 = 6328.125 kgf m.
  struct Case {
    const char* name;
    CompositeInputs in;
    double Qn, N, Smax, s, b, a, Mr, Mu;
  };
  CompositeInputs longDeck = deck();
  longDeck.As = 20.1;
  longDeck.L = 800;
  longDeck.beff = 200;
  for (const Case& c : {
           // Q2 = 3.1416 x 4500 x 0.6 governs; 68400 / 8482.32 = 8.06; Smax 30 x 2.
           Case{"deck", deck(), 8482.32, 18, 60, 500.0 / 19, 125, 3.0655, 13.523, 6328.125},
           // 48240 / 8482.32 = 5.69; s = 800 / 13 above 60; b = S1 = 200.
           Case{"long deck", longDeck, 8482.32, 12, 60, 800.0 / 13, 200, 1.3513, 9.9094, 16200},
           // Q2 = 0.75 x 2.0106 x 4280; 68400 / 6454.1 = 10.6.
           Case{"stud", stud(), 6454.10, 22, 48, 500.0 / 23, 100, 3.8319, 11.1325, 3187.5},
           // 0.3 x (0.8 + 0.3) x 8 x (210 x 250000)^0.5; Smax 8 x 10 capped at 80.
           Case{"channel", channel(), 19128.62, 8, 80, 500.0 / 9, 100, 3.8319, 11.1325, 3187.5},
       }) {
    const CompositeDesign d = drenmak::designComposite(c.in);
    EXPECT_NEAR(d.Qn, c.Qn, 0.005) << c.name;
    // The yield stress is written out as 2400, so a case added with another Fy needs this line
    // changed as well.
    EXPECT_DOUBLE_EQ(d.Vh, c.in.As * 2400) << c.name;
    EXPECT_EQ(d.N, c.N) << c.name;
    EXPECT_DOUBLE_EQ(d.Smax, c.Smax) << c.name;
    // N connectors divide the span into N + 1 gaps: 18 on 500 cm give 500 / 19 = 26.3. The value
    // is not cut to Smax here, as the long deck shows with 61.5 over 60.
    EXPECT_NEAR(d.s, c.s, 1e-9) << c.name;
    EXPECT_EQ(d.b, c.b) << c.name;
    // A fatal check, because the stress block and moments compared below belong to a beam that
    // fits the slab. A failure ends the whole test, including the cases still to come.
    ASSERT_TRUE(d.fits) << c.name;
    EXPECT_TRUE(d.neutralAxisInSlab) << c.name;
    EXPECT_NEAR(d.a, c.a, 1e-4) << c.name;
    // Mr comes in kgf cm and is tabulated in ton metres, hence the 100000. Mu comes in kgf m and
    // is compared as it is.
    EXPECT_NEAR(d.Mr / 100000, c.Mr, 1e-3) << c.name;
    EXPECT_DOUBLE_EQ(d.Mu, c.Mu) << c.name;
  }
}

TEST(CompositeDesign, ConnectorCountRoundsUpToPairs) {
  // The count is twice the ratio of force to strength rounded up: 80 / 10 gives 2 x 8 = 16, while
  // 80.5 / 10 = 8.05 goes to 9 and so to 18. Even a force below one connector's strength asks for
  // a pair.
  EXPECT_EQ(drenmak::connectorCount(80, 10), 16);
  EXPECT_EQ(drenmak::connectorCount(80.5, 10), 18);
  EXPECT_EQ(drenmak::connectorCount(5, 10), 2);
}

TEST(CompositeDesign, StudsPerRibReduceTheStrengthInDeckMode) {
  // With one stud per rib Q2 = 8482.32; two take 0.85 of it, three and more 0.7.
  for (const auto& [n, Rg] : {std::pair{1.0, 1.0}, {2.0, 0.85}, {3.0, 0.7}, {4.0, 0.7}}) {
    CompositeInputs in = deck();
    in.d3 = n;
    EXPECT_NEAR(drenmak::designComposite(in).Qn, 8482.32 * Rg, 1e-6) << n;
  }
  // Stud mode takes Rp 0.75 whatever the field holds.
  CompositeInputs in = stud();
  // An Rp of 0.1 would cut the strength to well under a fifth if it were read, so the unchanged
  // 6454.10 shows that it is not.
  in.Rp = 0.1;
  EXPECT_NEAR(drenmak::designComposite(in).Qn, 6454.10, 0.005);
}

TEST(CompositeDesign, ABeamTooLargeForTheSlabGivesTheLargestAreaThatFits) {
  // 0.85 x 210 x 125 x 6 / 2400 = 55.78; equality takes the same branch.
  CompositeInputs big = deck();
  // The stress block would be 84.5 x 2400 / (0.85 x 210 x 125) = 9.09 cm deep, more than the 6 cm
  // topping.
  big.As = 84.5;
  const CompositeDesign d = drenmak::designComposite(big);
  EXPECT_FALSE(d.fits);
  EXPECT_DOUBLE_EQ(d.v, 55.78);
  CompositeInputs equal = deck();
  // As is chosen so that the block depth equals the slab exactly: 53.125 x 2400 / (0.85 x 240 x
  // 125) = 5.
  equal.fc = 240, equal.h = 5, equal.As = 0.85 * 240 * 125 * 5 / 2400;
  EXPECT_FALSE(drenmak::designComposite(equal).fits);
  // A span of 2 cm makes b = 0.5, which rounds to 0.
  CompositeInputs tiny = deck();
  tiny.L = 2;
  EXPECT_EQ(drenmak::designComposite(tiny).v, 0);
}

TEST(CompositeDesign, AWidthTypedOverTheRuleNarrowsTheFlexureButNeverWidensIt) {
  // The rule gives 125 for this span and spacing, the lesser of 500 / 4 and 200. The smaller of
  // the rule and the typed width is what counts.
  CompositeInputs wider = deck();
  wider.beff = 150;
  EXPECT_EQ(drenmak::designComposite(wider).b, 125);
  CompositeInputs narrower = deck();
  narrower.beff = 100;
  EXPECT_EQ(drenmak::designComposite(narrower).b, 100);
}

TEST(CompositeDesign, GeometryLimitsOfEachMode) {
  struct Case {
    const char* name;
    CompositeInputs in;
    const char* message;  // nullptr: the connectors fit
  };
  // Takes the inputs by value and returns the altered copy, so calls can be nested to change two
  // fields and no case affects the next.
  auto with = [](CompositeInputs in, double CompositeInputs::*field, double v) {
    in.*field = v;
    return in;
  };
  CompositeInputs studDefaults = stud();
  // These are the values the dialog fills in for stud mode. 4 x 1.9 + 1.5 = 9.1 exceeds the 8 cm
  // slab, so the defaults are refused until the user changes one of them.
  studDefaults.d1 = 7.6, studDefaults.d2 = 1.9, studDefaults.h = 8;
  for (const Case& c : {
           // Limits are inclusive: a rib of 7.5, a stud of 2 and a topping of 5 pass. For a 1.6
           // stud the slab limit is 6.4 + 1.5 = 7.9, between the 8 and 7.8 tried here. The 4.99
           // slab breaks that rule as well as the topping one, so it also fixes which message
           // comes first. A channel 4.7 long has a ratio of 4.7 / 0.8 = 5.875. The last case is
           // only 2 high to keep the height limit out of the way.
           Case{"deck limits", deck(), nullptr},
           Case{"rib 7.51", with(deck(), &CompositeInputs::d1, 7.51), kRib},
           Case{"topping 5", with(deck(), &CompositeInputs::h, 5), nullptr},
           Case{"topping 4.99", with(deck(), &CompositeInputs::h, 4.99), kTopping},
           Case{"stud 2.01", with(deck(), &CompositeInputs::d2, 2.01), kDiameter},
           // A flat slab has no ribs: the stud is held by the slab over it.
           Case{"stud defaults", studDefaults, kStudSlab},
           Case{"stud 1.6 in 8", with(stud(), &CompositeInputs::h, 8), nullptr},
           Case{"stud 1.6 in 7.8", with(stud(), &CompositeInputs::h, 7.8), kStudSlab},
           Case{"stud slab 4.99", with(stud(), &CompositeInputs::h, 4.99), kTopping},
           Case{"stud 2.01",
                with(with(stud(), &CompositeInputs::d2, 2.01), &CompositeInputs::h, 20), kDiameter},
           Case{"channel", channel(), nullptr},
           Case{"channel longer than the flange", with(channel(), &CompositeInputs::d4, 10.5),
                kChannelLength},
           Case{"channel 4.7 long", with(channel(), &CompositeInputs::d4, 4.7), kChannelRatio},
           Case{"channel in a 9 cm slab", with(channel(), &CompositeInputs::h, 9), kChannelHeight},
           Case{"channel 2 high in 4.5",
                with(with(channel(), &CompositeInputs::d1, 2), &CompositeInputs::h, 4.5),
                kChannelSlab},
       }) {
    const auto limit = drenmak::connectorLimit(c.in);
    if (c.message)
      EXPECT_EQ(limit, std::optional<std::string>(c.message)) << c.name;
    else
      EXPECT_EQ(limit, std::nullopt) << c.name;
  }
}

TEST(CompositeDesign, InputsMustBePositive) {
  EXPECT_TRUE(drenmak::inputsGiven(deck()));
  // Each field is spoiled alone in a fresh copy, once with zero and once with a negative, so a
  // check missing for one field cannot hide behind another.
  for (double CompositeInputs::*field :
       {&CompositeInputs::Fy, &CompositeInputs::As, &CompositeInputs::beff, &CompositeInputs::h,
        &CompositeInputs::fc, &CompositeInputs::d1, &CompositeInputs::d2, &CompositeInputs::d3,
        &CompositeInputs::d4, &CompositeInputs::Ec, &CompositeInputs::SD, &CompositeInputs::LL,
        &CompositeInputs::S1, &CompositeInputs::DL, &CompositeInputs::L}) {
    for (double v : {0.0, -1.0}) {
      CompositeInputs in = deck();
      in.*field = v;
      EXPECT_FALSE(drenmak::inputsGiven(in)) << v;
    }
  }
  // The beam depth may be zero but not negative, unlike the fields in the loop above.
  CompositeInputs noDepth = deck();
  noDepth.hb = 0;
  EXPECT_TRUE(drenmak::inputsGiven(noDepth));
  CompositeInputs negative = deck();
  negative.hb = -20;
  EXPECT_FALSE(drenmak::inputsGiven(negative));
  negative = deck();
  negative.Rp = -0.6;
  EXPECT_FALSE(drenmak::inputsGiven(negative));
}

TEST(CompositeDesign, DeadLoadAndEffectiveWidth) {
  // Concrete weighs 25 kgf/m2 per centimetre of thickness: 8 x 25 + 200 = 400. Over a deck the
  // ribs count half: 6 x 25 + 7.5 x 25 / 2 + 200 = 443.75.
  EXPECT_EQ(drenmak::totalDeadLoad(8, 0, 200, false), 400);
  EXPECT_EQ(drenmak::totalDeadLoad(6, 7.5, 200, true), 443.75);
  // The width is the lesser of a quarter of the span and the beam spacing, rounded to a whole
  // centimetre.
  EXPECT_EQ(drenmak::effectiveWidth(250, 100), 62);  // 62.5, ties to even
  EXPECT_EQ(drenmak::effectiveWidth(500, 100), 100);
  EXPECT_EQ(drenmak::effectiveWidth(500, 200), 125);
}

// ---- the dialog

std::string databaseDir() {
  // The macro names the database file, whereas the program is constructed with a directory.
  return std::filesystem::path(DRENMAK_SECTION_DB).parent_path().string();
}

// Drives the whole program on a headless platform, starting from the main menu. The ASSERT checks
// inside the helpers end only the helper, not the calling test, so after a failed open or pick the
// later failures in that test are usually consequences.
class CompositeBeam : public ::testing::Test {
 public:
  Form22& f() { return program.form22(); }
  void code(const std::function<void()>& fn) { ASSERT_TRUE(program.act(fn)); }
  void open() {
    code([&] { program.start(); });
    click(program.form4().Command10);
    ASSERT_TRUE(f().isShown());
  }
  // Taking the messages also empties the list, so each comparison covers what came up since the
  // previous call. A test that skips a call finds the older messages in its next one.
  std::vector<std::string> messages() { return test_support::takeMessages(platform); }
  // The beam, or a channel, from the picker: `row` of the table's grid.
  void pick(model::CommandButton& stahl, int row) {
    click(stahl);
    ASSERT_TRUE(program.form13().isShown());
    // Rows are positions in the picker's table, so the numbers passed in depend on the order of
    // the section database. An empty optional means that the cell could be selected.
    ASSERT_EQ(model::user::cell(program.form13().Grid, row, 1), std::nullopt);
    click(program.form13().Command2);
  }
  std::vector<std::string> texts(std::initializer_list<model::TextBox*> fields) {
    std::vector<std::string> out;
    for (model::TextBox* t : fields) out.push_back(t->text());
    return out;
  }
  std::vector<std::string> results() {
    // The order is Vh, Qn, N, spacing, a, Mu and Mr, with the applied moment before the resisting
    // one. Both moments are shown in ton metres.
    return texts({&f().Text35, &f().Text36, &f().Text33, &f().Text23, &f().Text20, &f().Text18,
                  &f().Text19});
  }

  // Must stay declared before the program, which is constructed from it and has to be destroyed
  // first.
  model::HeadlessPlatform platform;
  drenmak::Program program{platform, databaseDir()};
};

TEST_F(CompositeBeam, OpensInChannelModeFromTheMainMenuAndReturnsThere) {
  open();
  EXPECT_FALSE(program.form4().isShown());
  EXPECT_EQ(f().caption(), "Deck Design (LRFD)");
  EXPECT_EQ(texts({&f().Text5[0], &f().Text9, &f().Text7, &f().Text11, &f().Text14, &f().Text15,
                   &f().Text12, &f().Text8, &f().Text13, &f().Text17, &f().Text24}),
            (std::vector<std::string>{"2400", "250000", "500", "200", "300", "100", "100", "8",
                                      "210", "350", "0.6"}));
  EXPECT_FALSE(f().Picture2.visible());
  EXPECT_TRUE(f().Command3.visible());
  EXPECT_TRUE(f().Label1.visible());
  EXPECT_FALSE(f().Label25.visible());
  EXPECT_FALSE(f().Text24.enabled());
  EXPECT_FALSE(f().Command6.enabled());
  EXPECT_EQ(f().Text10.backColor(), model::kWhite);
  EXPECT_EQ(f().Text19.backColor(), model::kGrey);
  EXPECT_EQ(f().Label23.foreColor(), model::kGreen);
  // The first change of the slab, the connector or the finish puts the formula's value there.
  type(f().Text11, "200 ");
  // The trailing blank leaves the number at 200 but still counts as a change, which is enough to
  // recompute 8 x 25 + 200 = 400 over the initial 350.
  EXPECT_EQ(f().Text17.text(), "400");
  code([&] { f().unload(); });
  EXPECT_TRUE(program.form4().isShown());
}

TEST_F(CompositeBeam, ModesSwitchFieldsCaptionsAndDefaults) {
  open();
  // Deck mode implies studs, so it ticks the stud box and locks it. It also brings its own slab,
  // beam spacing, width and dead load, not just connector values.
  click(f().Check2);
  EXPECT_EQ(f().Check3.value(), 1);
  EXPECT_FALSE(f().Check3.enabled());
  EXPECT_EQ(texts({&f().Text1, &f().Text2, &f().Text3, &f().Text4, &f().Text8, &f().Text15,
                   &f().Text12, &f().Text17}),
            (std::vector<std::string>{"7.5", "2", "1", "4500", "6", "200", "125", "443.75"}));
  EXPECT_TRUE(f().Command6.enabled());
  EXPECT_TRUE(f().Text24.enabled());
  EXPECT_TRUE(f().Text1.enabled());
  EXPECT_TRUE(f().Picture2.visible());
  EXPECT_FALSE(f().Command3.visible());
  EXPECT_EQ(f().Label25.caption(), "hr(cm)=");
  EXPECT_EQ(f().Label24.caption(), "ارتفاع کنگره");
  EXPECT_TRUE(f().Label31.visible());
  EXPECT_FALSE(f().Label6[0].visible());
  // Over a deck the diameter does not set the rib height.
  type(f().Text2, "1.6");
  EXPECT_EQ(f().Text1.text(), "7.5");

  // Leaving deck mode goes back to channels, not to flat-slab studs. The connector fields are
  // emptied, since a stud's numbers would be read as channel dimensions.
  click(f().Check2);
  EXPECT_EQ(f().Check3.value(), 0);
  EXPECT_TRUE(f().Check3.enabled());
  EXPECT_EQ(texts({&f().Text1, &f().Text2, &f().Text3, &f().Text4, &f().Text8, &f().Text15,
                   &f().Text12, &f().Text17}),
            (std::vector<std::string>{"", "", "", "", "8", "100", "100", "400"}));
  EXPECT_FALSE(f().Command6.enabled());
  EXPECT_FALSE(f().Text24.enabled());
  EXPECT_FALSE(f().Picture2.visible());
  EXPECT_TRUE(f().Command3.visible());
  EXPECT_FALSE(f().Label24.visible());

  click(f().Check3);
  EXPECT_EQ(texts({&f().Text1, &f().Text2, &f().Text3, &f().Text4}),
            (std::vector<std::string>{"7.6", "1.9", "1", "4280"}));
  // The height is locked because it follows the diameter at four times its value: 1.9 gives 7.6
  // and 1.6 gives 6.4.
  EXPECT_FALSE(f().Text1.enabled());
  EXPECT_EQ(f().Label25.caption(), "hs(cm)=");
  EXPECT_EQ(f().Label24.caption(), "ارتفاع گلميخ");
  type(f().Text2, "1.6");
  EXPECT_EQ(f().Text1.text(), "6.4");
  click(f().Check3);
  EXPECT_TRUE(f().Text1.enabled());
  EXPECT_EQ(texts({&f().Text1, &f().Text2, &f().Text3, &f().Text4}),
            (std::vector<std::string>{"", "", "", ""}));
}

TEST_F(CompositeBeam, DeckWorkedExample) {
  open();
  pick(f().Command2, 7);  // IPE 200: 28.48 cm2, 20 cm deep
  click(f().Check2);
  // Replaces the picked 28.48 by the rounded area of the calculation tests, so the same worked
  // figures apply.
  type(f().Text10, "28.5");
  click(f().Command1);
  EXPECT_EQ(messages(), std::vector<std::string>{});
  EXPECT_EQ(results(),
            (std::vector<std::string>{"68400", "8482.32", "18", "26", "3.07", "6.33", "13.52"}));
  EXPECT_EQ(f().Text19.backColor(), model::kLightGreen);
  EXPECT_EQ(f().Text23.backColor(), model::kGrey);
  EXPECT_EQ(f().Text10.backColor(), model::kWindowBackground);
  EXPECT_EQ(f().Label23.caption(), Form22::kNeutralAxisText);

  // Too large a beam: the message names the largest area, and the results go.
  type(f().Text10, "84.5");
  click(f().Command1);
  // 0.85 x 210 x 125 x 6 / 2400 = 55.78, built from the slab now in the fields.
  EXPECT_EQ(messages(), std::vector<std::string>{std::string(Form22::kLargeBeamText) + "55.78" +
                                                 Form22::kLargeBeamEndText});
  EXPECT_EQ(f().Text10.backColor(), model::kYellow);
  EXPECT_EQ(texts({&f().Text35, &f().Text36, &f().Text33, &f().Text20, &f().Text18, &f().Text19}),
            std::vector<std::string>(6, ""));
  EXPECT_EQ(f().Text19.backColor(), model::kGrey);
  EXPECT_EQ(f().Label23.caption(), "");
  // The mark on the area goes with the next change of an input.
  type(f().Text13, "250");
  EXPECT_EQ(f().Text10.backColor(), model::kWhite);
}

TEST_F(CompositeBeam, SpacingAboveTheMaximumWarnsAndAWeakBeamShowsRed) {
  open();
  click(f().Check2);
  for (auto [field, text] :
       {std::pair{&f().Text10, "20.1"}, {&f().Text16, "20"}, {&f().Text7, "800"}}) {
    type(*field, text);
  }
  EXPECT_EQ(f().Text12.text(), "200");
  click(f().Command1);
  // The message gives the computed spacing, 800 / 13 = 61.5 rounded to 62, while the result field
  // below shows the maximum of 60 in its place.
  EXPECT_EQ(messages(), std::vector<std::string>{std::string(Form22::kSpacingText) + "62" +
                                                 Form22::kSpacingUnitText});
  EXPECT_EQ(results(),
            (std::vector<std::string>{"48240", "8482.32", "12", "60", "1.35", "16.2", "9.91"}));
  EXPECT_EQ(f().Text23.backColor(), model::kYellow);
  // Red because the beam resists 9.91 ton metres against the 16.2 applied.
  EXPECT_EQ(f().Text19.backColor(), model::kRed);
  // A mode switch empties the results and their colours with them.
  click(f().Check2);
  EXPECT_EQ(results(), std::vector<std::string>(7, ""));
  EXPECT_EQ(f().Text19.backColor(), model::kGrey);
  EXPECT_EQ(f().Text23.backColor(), model::kGrey);
}

TEST_F(CompositeBeam, StudWorkedExampleAndTheStudDefaults) {
  open();
  click(f().Check3);
  type(f().Text10, "28.5");
  type(f().Text16, "20");
  // 7.6 cm studs in the 8 cm slab leave no cover.
  click(f().Command1);
  EXPECT_EQ(messages(), std::vector<std::string>{kStudSlab});
  type(f().Text2, "1.6");
  type(f().Text8, "10");
  // The dead load follows the slab just typed: 10 x 25 + 200.
  EXPECT_EQ(f().Text17.text(), "450");
  click(f().Command1);
  EXPECT_EQ(messages(), std::vector<std::string>{});
  EXPECT_EQ(results(),
            (std::vector<std::string>{"68400", "6454.1", "22", "22", "3.83", "3.19", "11.13"}));
  EXPECT_EQ(f().Text19.backColor(), model::kLightGreen);
  // A new slab empties the results of the old one, the spacing with them; a geometry refusal
  // leaves none.
  type(f().Text8, "7.8");
  EXPECT_EQ(results(), std::vector<std::string>(7, ""));
  EXPECT_EQ(f().Text19.backColor(), model::kGrey);
  click(f().Command1);
  EXPECT_EQ(messages(), std::vector<std::string>{kStudSlab});
  EXPECT_EQ(results(), std::vector<std::string>(7, ""));
  EXPECT_EQ(f().Text19.backColor(), model::kGrey);
}

TEST_F(CompositeBeam, ChannelsFromThePickerAndTheBeamTheyAreCheckedAgainst) {
  open();
  pick(f().Command3, 4);  // UNP 80: 80 mm high, web 6 mm, flanges 8 mm
  // The table holds millimetres and the fields take centimetres.
  EXPECT_EQ(texts({&f().Text1, &f().Text2, &f().Text3}),
            (std::vector<std::string>{"8", "0.8", "0.6"}));
  // The start's 350 never reaches a result: the connector height, needed by "Cal", replaces it.
  EXPECT_EQ(f().Text17.text(), "400");
  type(f().Text4, "8");
  type(f().Text10, "28.5");
  type(f().Text8, "10");
  // Without a beam there is no flange to hold the channel.
  click(f().Command1);
  EXPECT_EQ(messages(), std::vector<std::string>{Form22::kNoBeamText});
  // Until a beam is picked this field holds its own name instead of a flange width. Typing the
  // area by hand does not fill it, so channel mode needs a picked beam even when the area is
  // given.
  EXPECT_EQ(f().Text6.text(), "Text6");
  EXPECT_EQ(results(), std::vector<std::string>(7, ""));

  pick(f().Command2, 7);  // IPE 200: flange 100 mm, Ix 1943 cm4
  EXPECT_EQ(texts({&f().Text10, &f().Text16, &f().Text6, &f().Text22, &f().Text4, &f().Text21}),
            (std::vector<std::string>{"28.48", "20", "10", "1943", "8", "8"}));
  type(f().Text10, "28.5");
  click(f().Command1);
  EXPECT_EQ(messages(), std::vector<std::string>{});
  EXPECT_EQ(results(),
            (std::vector<std::string>{"68400", "19128.62", "8", "56", "3.83", "3.19", "11.13"}));
  type(f().Text8, "9");
  click(f().Command1);
  EXPECT_EQ(messages(), std::vector<std::string>{kChannelHeight});
}

TEST_F(CompositeBeam, ABeamPickedInStudModeKeepsTheStudMaterial) {
  open();
  click(f().Check3);
  pick(f().Command2, 7);
  // The same field is a channel's length in channel mode and the stud's stress in stud mode.
  // Picking a beam must therefore leave it alone here and keep the channel length of 8 in Text21
  // until the mode changes.
  EXPECT_EQ(f().Text4.text(), "4280");
  EXPECT_EQ(f().Text21.text(), "8");
  // Back in channel mode the longest channel comes back.
  click(f().Check3);
  EXPECT_EQ(f().Text4.text(), "8");
}

TEST_F(CompositeBeam, MissingOrNegativeInputIsRefusedWithoutAChange) {
  open();
  click(f().Check2);
  type(f().Text10, "28.5");
  for (auto [field, text] : {std::pair{&f().Text13, "-210"},
                             {&f().Text9, ""},
                             {&f().Text24, "-0.6"},
                             {&f().Text16, "-20"}}) {
    // The old text is put back at the end of each round, so every refusal is due to one field.
    const std::string was = field->text();
    type(*field, text);
    click(f().Command1);
    EXPECT_EQ(messages(), std::vector<std::string>{Form22::kInputErrorText}) << text;
    EXPECT_EQ(results(), std::vector<std::string>(7, "")) << text;
    type(*field, was);
  }
  // An emptied Rp stands for 0.6.
  type(f().Text24, "");
  click(f().Command1);
  // The default is written back into the field as well as used: 3.1416 x 4500 x 0.6 = 8482.32.
  EXPECT_EQ(f().Text24.text(), "0.6");
  EXPECT_EQ(f().Text36.text(), "8482.32");
}

TEST_F(CompositeBeam, DeckCalHandsTheSpacingAsSpan) {
  open();
  click(f().Check2);
  type(f().Text15, "250");
  click(f().Command6);
  ASSERT_TRUE(program.form60().isShown());
  EXPECT_TRUE(f().isShown());
  // The spacing between beams is the span of the deck laid across them, so the typed 250 arrives
  // there as the span. The beam dialog stays open behind it.
  EXPECT_EQ(program.form60().Text8.text(), "250");
  EXPECT_TRUE(program.form60().Option1.value());
}

}  // namespace
