/*
 * Checks the floor vibration at two levels: first the bare calculation on a filled FloorInputs,
 * then the dialog, driven by typed text and clicks on a headless platform. The calculation tests
 * start from one worked floor and change a field or two of a copy, so the expected numbers can be
 * traced by hand. The dialog tests type the same floor and compare its boxes as text rounded to
 * two decimals, so a change in the formulas shows in both halves. In the dialog, typing clears the
 * results, Command1 fills them or gives a message, and the other dialogs are reached through the
 * shared program.
 */
#include "floors/floor_vibration.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/main_menu.h"
#include "app/program.h"
#include "app/section_tables.h"
#include "db/sectiondb.h"
#include "floors/composite_beam.h"
#include "floors/floor_vibration_calc.h"
#include "model/errors.h"
#include "shared/profile_picker.h"
#include "support/messages.h"
#include "support/table_records.h"
#include "support/user_steps.h"

using test_support::click;
using test_support::type;

namespace {

using drenmak::FloorInputs;
using drenmak::Form8;
using Strings = std::vector<std::string>;

// ---- the calculation

// The worked floor: defaults of the dialog with joists IPE 220-like at 1 m over 6 m, 12 m wide.
FloorInputs workedFloor() {
  // L1, As and h are in cm units but the span L and the width B in metres. The fields left out
  // keep their defaults in FloorInputs: the tests below rely on continuous being on and deck off,
  // for they set just the opposite.
  return {.mix = {.H = 40, .A = 5, .F = 35, .L = 4, .S = 7, .d = 8},
          .L1 = 100,
          .L = 6,
          .Es = 2040000,
          .As = 33.4,
          .Is = 2770,
          .h = 22,
          .fc = 210,
          .beta = 0.02,
          .Po = 29,
          .Cj = 2,
          .rho = 7850,
          .q = 700,
          .B = 12};
}

TEST(FloorVibrationCalc, WorkedExamples) {
  // The rows fill this struct by position, so a new result has to be added at the same place in
  // each row.
  struct Case {
    const char* name;
    FloorInputs in;
    // The sustained-load section (n = Es / Ecr) and its deflection; the walking one (n = Es /
    // Ecd) and its deflection, which give fn, Bj, W and ap/g.
    double Y, I, Delta, Id, DeltaD, fn, Bj, Wj, apg;
  };
  // Continuity changes just the last two numbers: W loses its factor 1.5 (39903.96 / 1.5 =
  // 26602.64) and ap/g, which has W as divisor, grows by the same 1.5.
  FloorInputs simple = workedFloor();
  simple.continuous = false;
  FloorInputs onDeck = workedFloor();
  // The ribs lift the slab without adding area: its centre lies at 22 + 5.5 + 6 / 2 = 30.5 cm and
  // its area is 3.146 x 6 = 18.88 cm2, so Y = (33.4 x 11 + 18.88 x 30.5) / (33.4 + 18.88) = 18.04.
  onDeck.deck = true;
  onDeck.hr = 5.5;
  onDeck.mix.d = 6;
  const Case cases[] = {
      {"continuous", workedFloor(), 17.446184, 6133.780, 0.9793841, 9221.048, 0.6514798, 6.9848411,
       6.1052845, 39903.96, 0.3152352},
      {"simply supported", simple, 17.446184, 6133.780, 0.9793841, 9221.048, 0.6514798, 6.9848411,
       6.1052845, 26602.64, 0.4728528},
      {"on a deck", onDeck, 18.041547, 7412.793, 0.8103998, 12204.428, 0.4922251, 8.0357259,
       6.087797, 39789.66, 0.2188481},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A null pointer means that the input is accepted. ASSERT stops here on a refusal, before
    // numbers of a refused floor are compared.
    ASSERT_EQ(drenmak::floorRefusal(c.in), nullptr);
    const drenmak::FloorResults r = drenmak::floorVibration(c.in);
    // Cu = 2.35 x 0.964 x 1.0613703 x 1.002 = 2.4092372 (the topping is under 15 cm).
    EXPECT_NEAR(r.creep.Cu, 2.4092372, 1e-6);
    EXPECT_NEAR(r.Ec, 218819.789, 1e-3);
    // Creep divides the modulus by 1 + Cu: 218819.789 / 3.4092372 = 64184.385.
    EXPECT_NEAR(r.Ecr, 64184.385, 1e-3);
    // Walking is short-term: 1.35 Ec, not 1.35 Ecr.
    EXPECT_NEAR(r.Ecd, 295406.715, 1e-3);
    // The spacing of 100 cm is below 0.4 x 600 = 240 cm, so it is the effective width as it
    // stands.
    EXPECT_EQ(r.be, 100);
    // 100 / (2040000 / 64184.385).
    EXPECT_NEAR(r.bePrime, 3.146293, 1e-6);
    // On the flat slab Y = (33.4 x 11 + 25.17 x 26) / (33.4 + 25.17) = 17.446, with 25.17 = 3.146
    // x 8 and 26 = 22 + 8 / 2.
    EXPECT_NEAR(r.Y, c.Y, 1e-5);
    EXPECT_NEAR(r.I, c.I, 1e-3);
    // The load includes the joist's own weight: w = 700 x 1 + 0.785 x 33.4 = 726.2 kgf/m, and 5 w
    // L^4 / (384 Es I) gives 0.979 cm.
    EXPECT_NEAR(r.Delta, c.Delta, 1e-6);
    EXPECT_NEAR(r.Id, c.Id, 1e-3);
    EXPECT_NEAR(r.DeltaD, c.DeltaD, 1e-6);
    // The frequency comes from DeltaD, not Delta, and takes it in metres: 0.18 √(9.81 / 0.006515)
    // = 6.985.
    EXPECT_NEAR(r.fn, c.fn, 1e-6);
    // None of the three cases reaches the limit of 0.67 x 12 = 8.04 m; the cut itself is tested
    // with the narrow floor below.
    EXPECT_NEAR(r.Bj, c.Bj, 1e-6);
    EXPECT_NEAR(r.Wj, c.Wj, 1e-2);
    // The ratio is in percent of g: 29 e^(-0.35 x 6.985) / (0.02 x 39903.96) = 0.00315, shown as
    // 0.315.
    EXPECT_NEAR(r.apg, c.apg, 1e-6);
    // The limit is the span over 240, in cm: 600 / 240.
    EXPECT_DOUBLE_EQ(r.DeltaAllow, 2.5);
  }
}

// Each input sits on a limit or just past it, where a wrong comparison or a rounded constant would
// show.
TEST(FloorVibrationCalc, LimitsTakeTheirOwnSide) {
  // A spacing of exactly 0.4 x span is its own effective width; a wider one is cut to it.
  FloorInputs in = workedFloor();
  // The limit is 0.4 x 600 = 240 cm, so 240 and 240.5 lie on its two sides and must both give 240.
  in.L1 = 240;
  EXPECT_EQ(drenmak::floorVibration(in).be, 240);
  in.L1 = 240.5;
  EXPECT_EQ(drenmak::floorVibration(in).be, 240);
  // A narrow floor: the panel is 0.67 of its width, not 2/3.
  in = workedFloor();
  in.B = 6;
  // The uncut panel would be 6.1 m. The cut one is 4.02, while 2/3 would give 4, a gap that
  // EXPECT_DOUBLE_EQ does not let through.
  EXPECT_DOUBLE_EQ(drenmak::floorVibration(in).Bj, 0.67 * 6);
  // A deck box cleared ignores the rib height.
  in = workedFloor();
  in.hr = 5.5;
  EXPECT_NEAR(drenmak::floorVibration(in).I, 6133.780, 1e-3);
  EXPECT_NEAR(drenmak::floorVibration(in).Id, 9221.048, 1e-3);
}

// Most rows spoil one field of an otherwise good floor, so the message can be put down to that
// field; the rib rows on a deck also switch the deck on.
TEST(FloorVibrationCalc, Refusals) {
  struct Case {
    const char* name;
    std::function<void(FloorInputs&)> change;
    const char* message;
  };
  // A rib that is too high has a text of its own, while a negative one counts as bad input like
  // the other fields. The limit belongs to the accepted side: 7.5 passes, 7.51 does not.
  const char* input = drenmak::kFloorInputErrorText;
  const char* rib = drenmak::kRibHeightText;
  const Case cases[] = {
      {"no spacing", [](FloorInputs& f) { f.L1 = 0; }, input},
      {"no damping", [](FloorInputs& f) { f.beta = 0; }, input},
      {"no floor width", [](FloorInputs& f) { f.B = 0; }, input},
      {"negative f'c", [](FloorInputs& f) { f.fc = -210; }, input},
      {"negative age", [](FloorInputs& f) { f.mix.L = -4; }, input},
      {"negative area", [](FloorInputs& f) { f.As = -33.4; }, input},
      {"humidity above 100", [](FloorInputs& f) { f.mix.H = 101; }, input},
      {"negative rib on a deck", [](FloorInputs& f) { f.deck = true, f.hr = -1; }, input},
      {"rib 7.51 on a deck", [](FloorInputs& f) { f.deck = true, f.hr = 7.51; }, rib},
      {"rib 7.5 on a deck", [](FloorInputs& f) { f.deck = true, f.hr = 7.5; }, nullptr},
      {"rib 9 left in a flat slab", [](FloorInputs& f) { f.hr = 9; }, nullptr},
      {"no rib on a deck", [](FloorInputs& f) { f.deck = true; }, nullptr},
      // 1.12 - 0.0079 d falls to 0 at 141.8 cm.
      {"topping 150 cm", [](FloorInputs& f) { f.mix.d = 150; }, drenmak::kThicknessOutOfRangeText},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a new worked floor, or the faults of earlier rows would pile up.
    FloorInputs in = workedFloor();
    c.change(in);
    const char* refusal = drenmak::floorRefusal(in);
    // The text is compared, not the pointer, and EXPECT_STREQ reports a null refusal as a failure
    // instead of reading through it.
    if (c.message == nullptr)
      EXPECT_EQ(refusal, nullptr);
    else
      EXPECT_STREQ(refusal, c.message);
  }
}

// ---- the dialog

using table_records::profile;
using table_records::texts;

// Gives each test its own program and platform, so nothing typed, ticked or left open carries over
// to the next test.
class FloorVibration : public ::testing::Test {
 public:
  FloorVibration() {
    // Serves the picker's tables from memory. It is set after the program has been built, which is
    // early enough because the tests open the picker later.
    platform.tables = [](const std::string&, const std::string& table) {
      std::vector<table_records::Record> records;
      int fields = 13;
      if (table == "ipe") {
        // The first record holds the headings, so the joist is row 1 of the grid. A record needs
        // as many values as fields: here the name and twelve numbers make 13. Sizes are in mm, the
        // area in cm2.
        records = {
            texts({"IPE", "h", "b", "s", "t", "r2", "c", "h-2c", "F", "Ix", "Iy", "Sx", "Sy"}),
            profile("IPE 220",
                    {220, 110, 5.9, 9.2, 12, 21.2, 177.6, 33.4, 2772, 204.9, 252, 37.25})};
      } else if (table == "navdani") {
        fields = 11;
        records = {texts({"UNP", "h", "b", "s", "t", "r", "e", "h1", "F", "Ix", "Iy"}),
                   profile("UNP 100", {100, 50, 6, 8.5, 8.5, 15.5, 64, 13.5, 206, 29.3})};
      } else {
        // An unexpected table name throws, so that a wrong request does not pass as an empty
        // table.
        throw model::HandlerStop("no table " + table);
      }
      return drenmak::tableRecords(std::make_unique<db::MemoryTable>(fields, records));
    };
  }

  Form8& f() { return program.form8(); }
  // ASSERT in a helper leaves just the helper: the test is marked as failed but goes on with its
  // next line.
  void code(const std::function<void()>& fn) { ASSERT_TRUE(program.act(fn)); }
  // Tests that call this repeatedly expect just the messages since the last call, so reading must
  // also empty the list.
  Strings messages() { return test_support::takeMessages(platform); }
  // Types just what has no usable default; the concrete, the load and the damping stay as the
  // dialog opens with them. Ix is 2770 here but 2772 in the table, which tells a typed joist from
  // a picked one.
  void typeWorkedFloor() {
    type(f().Text7, "100");
    type(f().Text8, "6");
    type(f().Text10, "33.4");
    type(f().Text11, "2770");
    type(f().Text12, "22");
    type(f().Text19, "12");
  }
  // Text42 first, then Text20 to Text39 in the order of the rows.
  Strings results() {
    // The tests change single entries by index, so this order must match kWorked: 14 is Y, 15 I,
    // 16 the deflection, 17 fn, 18 Bj, 19 W and 20 ap/g.
    Strings r;
    for (model::TextBox* t :
         {&f().Text42, &f().Text20, &f().Text21, &f().Text22, &f().Text23, &f().Text24,
          &f().Text25, &f().Text26, &f().Text27, &f().Text38, &f().Text28, &f().Text29,
          &f().Text30, &f().Text39, &f().Text31, &f().Text32, &f().Text33, &f().Text34,
          &f().Text35, &f().Text36, &f().Text37})
      r.push_back(t->text());
    return r;
  }

  // Declared before the program, which is built with it: members are initialised in this order and
  // destroyed in reverse.
  model::HeadlessPlatform platform;
  drenmak::Program program{platform, "."};
};

const Strings kWorked{"2.5",   "1",       "1",         "0.96",     "1.06",      "1",        "1",
                      "1.03",  "2.41",    "218819.79", "64184.38", "295406.71", "100",      "3.15",
                      "17.45", "6133.78", "0.98",      "6.98",     "6.11",      "39903.96", "0.32"};

TEST_F(FloorVibration, WorkedExampleInItsThreeVariants) {
  code([&] { program.start(); });
  click(program.form4().Command5);
  ASSERT_TRUE(f().isShown());
  EXPECT_EQ(f().Check1.value(), 1);
  EXPECT_EQ(f().Check2.value(), 0);
  EXPECT_FALSE(f().Text41.visible());
  EXPECT_EQ(f().Text42.backColor(), 0x00FF00u);
  typeWorkedFloor();
  click(f().Command1);
  EXPECT_EQ(results(), kWorked);
  EXPECT_EQ(f().Text33.backColor(), model::kLightGreen);

  // A click toggles the box, so this clears it and makes the floor simply supported.
  click(f().Check1);
  click(f().Command1);
  Strings simple = kWorked;
  simple[19] = "26602.64";
  simple[20] = "0.47";
  EXPECT_EQ(results(), simple);

  // Ticked again first, or the deck variant would be simply supported and its W a third smaller.
  click(f().Check1);
  click(f().Check2);
  type(f().Text41, "5.5");
  type(f().Text6, "6");
  click(f().Command1);
  // The entries before 14 stay: the span sets the allowed deflection, and a slab of 6 cm instead
  // of 8 changes neither the creep factors nor the effective width.
  Strings onDeck = kWorked;
  onDeck[14] = "18.04";
  onDeck[15] = "7412.79";
  onDeck[16] = "0.81";
  onDeck[17] = "8.04";
  onDeck[18] = "6.09";
  onDeck[19] = "39789.66";
  onDeck[20] = "0.22";
  EXPECT_EQ(results(), onDeck);
  EXPECT_TRUE(messages().empty());
}

// The final deflection is that of the sustained load, with Ecr; the frequency stays that of
// walking, with 1.35 Ec. IPE 200 joists at 1 m under 700 kgf/m2: w = 700 + 0.785 x 28.5 = 722.37
// kgf/m; n = 2040000 / 64184.38, b'e = 3.15 cm, Y = 16.57 cm, I = 4693.97 cm4; Δ = 5 w L^4 /
// (384 Es I). Walking: Id = 7040.93 cm4, Δd = 2.68 cm at 8 m, fn = 0.18 √(9.81 / 0.0268).
TEST_F(FloorVibration, FinalDeflectionIsTheLongTermOne) {
  struct Case {
    const char *span, *allowed, *I, *delta;
    model::Color colour;
    const char* fn;
  };
  // Just the span differs: 4.02 is over 3.33 and red, 2.36 is under 2.92 and green. The walking
  // deflection of 2.68 at 8 m would pass the same limit, so the colour shows which deflection is
  // judged.
  const Case cases[] = {
      {"8", "3.33", "4693.97", "4.02", model::kRed, "3.44"},
      {"7", "2.92", "4693.97", "2.36", model::kLightGreen, "4.5"},
  };
  code([&] { f().show(); });
  typeWorkedFloor();
  type(f().Text10, "28.5");
  type(f().Text11, "1940");
  type(f().Text12, "20");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.span);
    type(f().Text8, c.span);
    click(f().Command1);
    EXPECT_EQ(f().Text28.text(), "64184.38");
    EXPECT_EQ(f().Text39.text(), "3.15");
    EXPECT_EQ(f().Text31.text(), "16.57");
    EXPECT_EQ(f().Text42.text(), c.allowed);
    EXPECT_EQ(f().Text32.text(), c.I);
    EXPECT_EQ(f().Text33.text(), c.delta);
    EXPECT_EQ(f().Text33.backColor(), c.colour);
    EXPECT_EQ(f().Text34.text(), c.fn);
  }
}

TEST_F(FloorVibration, TooGreatADeflectionIsRed) {
  code([&] { f().show(); });
  typeWorkedFloor();
  // Over 10 m the deflection grows by (10 / 6)^4 to 7.56 cm, past 10 / 240 = 4.17 cm.
  type(f().Text8, "10");
  click(f().Command1);
  EXPECT_EQ(f().Text42.text(), "4.17");
  EXPECT_EQ(f().Text33.text(), "7.56");
  EXPECT_EQ(f().Text33.backColor(), model::kRed);
  // Back to 6 m in the same dialog, to show that the red does not outlast the result it belongs
  // to.
  type(f().Text8, "6");
  click(f().Command1);
  EXPECT_EQ(f().Text33.backColor(), model::kLightGreen);
}

TEST_F(FloorVibration, RefusedInputLeavesNoResultsAndNoColour) {
  struct Case {
    model::TextBox Form8::*field;
    const char* text;
    const char* message;
  };
  const char* input = Form8::kInputErrorText;
  const Case cases[] = {
      {&Form8::Text19, "", input},     {&Form8::Text14, "0", input},
      {&Form8::Text9, "steel", input}, {&Form8::Text13, "-210", input},
      {&Form8::Text4, "-1", input},    {&Form8::Text6, "150", drenmak::kThicknessOutOfRangeText},
  };
  code([&] { f().show(); });
  typeWorkedFloor();
  // At 10 m the deflection is too great, so each round starts from red and the grey after a
  // refusal cannot be a colour that was there before.
  type(f().Text8, "10");
  const Strings none(kWorked.size(), "");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    click(f().Command1);
    ASSERT_EQ(f().Text33.backColor(), model::kRed);
    // The old text is put back at the end of the round; otherwise the next case would be refused
    // for this field.
    const std::string kept = (f().*c.field).text();
    type(f().*c.field, c.text);
    // The results go as soon as a field changes, before Command1 is clicked, so old numbers do not
    // stand beside new inputs.
    EXPECT_EQ(results(), none);
    click(f().Command1);
    EXPECT_EQ(messages(), Strings{c.message});
    EXPECT_EQ(results(), none);
    EXPECT_EQ(f().Text33.backColor(), model::kGrey);
    EXPECT_EQ(f().Text42.backColor(), 0x00FF00u);
    type(f().*c.field, kept);
  }
}

TEST_F(FloorVibration, RibHeightCountsOnlyOnADeck) {
  code([&] { f().show(); });
  typeWorkedFloor();
  click(f().Check2);
  EXPECT_TRUE(f().Text41.visible());
  EXPECT_TRUE(f().Label40.visible());
  // 8 is above the 7.5 allowed on a deck but harmless in a flat slab, so the same text serves both
  // halves of the test.
  type(f().Text41, "8");
  click(f().Command1);
  EXPECT_EQ(messages(), Strings{drenmak::kRibHeightText});
  EXPECT_EQ(f().Text33.text(), "");
  // Hidden, the height is kept but has no part in a flat slab.
  click(f().Check2);
  EXPECT_FALSE(f().Text41.visible());
  EXPECT_FALSE(f().Label40.visible());
  EXPECT_EQ(f().Text41.text(), "8");
  click(f().Command1);
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(results(), kWorked);
  click(f().Check2);
  EXPECT_EQ(f().Text41.text(), "8");
}

TEST_F(FloorVibration, StahlTakesTheJoistFromThePicker) {
  code([&] { f().show(); });
  click(f().Command2);
  drenmak::Form13& picker = program.form13();
  ASSERT_TRUE(picker.isShown());
  EXPECT_EQ(picker.Data1.recordSource(), "ipe");
  EXPECT_EQ(picker.Grid.cols(), 13);
  // Row 1 is the IPE 220, as row 0 holds the headings.
  test_support::cell(picker.Grid, 1, 1);
  click(picker.Command2);
  EXPECT_FALSE(picker.isLoaded());
  EXPECT_EQ(f().Text10.text(), "33.4");
  // The table's 2772. Height and flange width are turned from mm into cm: 220 gives 22 and 110
  // gives 11.
  EXPECT_EQ(f().Text11.text(), "2772");
  EXPECT_EQ(f().Text12.text(), "22");
  EXPECT_EQ(f().Text40.text(), "11");
}

TEST_F(FloorVibration, AChannelPickedForAnotherCalculatorLeavesTheJoist) {
  code([&] { f().show(); });
  typeWorkedFloor();
  // The picker is opened for a channel while the floor vibration is on screen, without going
  // through its own button. If the dialog took any pick, it would now show the channel's 13.5 and
  // 206.
  code([&] {
    drenmak::requestProfile(program, "navdani", drenmak::ProfilePicture::Channel, 12, 10);
  });
  test_support::cell(program.form13().Grid, 1, 1);
  click(program.form13().Command2);
  EXPECT_EQ(f().Text10.text(), "33.4");
  EXPECT_EQ(f().Text11.text(), "2770");
  EXPECT_EQ(f().Text12.text(), "22");
  // Until a joist is picked, the box for the flange width holds its own name as text.
  EXPECT_EQ(f().Text40.text(), "Text40");
}

TEST_F(FloorVibration, DeckShowsTheBeamAndKeepsTheFloor) {
  code([&] { program.start(); });
  click(program.form4().Command5);
  typeWorkedFloor();
  click(f().Command3);
  EXPECT_TRUE(program.form22().isShown());
  EXPECT_TRUE(f().isLoaded());
  // The dialog is hidden but stays loaded, which is why the spacing is still there when it is
  // shown again.
  EXPECT_FALSE(f().isShown());
  // Closing the floor vibration while the beam is open leaves the main menu hidden.
  code([&] { f().show(); });
  EXPECT_EQ(f().Text7.text(), "100");
  test_support::close(f());
  EXPECT_FALSE(program.form4().isShown());
  EXPECT_TRUE(program.form22().isShown());
}

TEST_F(FloorVibration, ClosingShowsTheMenuAndReopensWithTheDefaults) {
  code([&] { program.start(); });
  click(program.form4().Command5);
  typeWorkedFloor();
  // Cleared so that the 1 found after reopening proves a reset. Closing drops the inputs, unlike
  // "Deck", which merely hides the dialog.
  click(f().Check1);
  test_support::close(f());
  EXPECT_TRUE(program.form4().isShown());
  click(program.form4().Command5);
  EXPECT_EQ(f().Text7.text(), "");
  EXPECT_EQ(f().Check1.value(), 1);
  EXPECT_EQ(f().Text40.text(), "Text40");
}

}  // namespace
