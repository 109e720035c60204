// The composite floor beam and the dialogs it opens or is opened by: what one hands the other
// follows its source while both stay open.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/main_menu.h"
#include "app/program.h"
#include "concrete/concrete_member.h"
#include "floors/composite_beam.h"
#include "floors/deck_formwork.h"
#include "floors/floor_vibration.h"
#include "shared/profile_picker.h"
#include "support/messages.h"
#include "support/user_steps.h"

using test_support::click;
using test_support::type;

namespace {

using drenmak::Form22;
using drenmak::Form8;
using Strings = std::vector<std::string>;

std::string databaseDir() {
  return std::filesystem::path(DRENMAK_SECTION_DB).parent_path().string();
}

// Rows of the bundled tables: IPE 200 (b 100, F 28.48, Ix 1943), 220 (b 110, F 33.37, Ix 2772)
// and 300 (b 150, F 53.81); UNP 50 (t 7, s 5).
constexpr int kIpe200 = 7, kIpe220 = 8, kIpe300 = 11, kUnp50 = 1;
constexpr const char* kChannelLength = "طول ناوداني از عرض بال پروفيل بيشتر شده است";

class FloorHandOvers : public ::testing::Test {
 public:
  Form22& beam() { return program.form22(); }
  Form8& floor() { return program.form8(); }
  void code(const std::function<void()>& fn) { ASSERT_TRUE(program.act(fn)); }
  Strings messages() { return test_support::takeMessages(platform); }
  // Closes whichever of the two is open, back to the main menu.
  void closeBoth() {
    for (model::Dialog* d : std::initializer_list<model::Dialog*>{&beam(), &floor()})
      if (d->isShown()) test_support::close(*d);
    for (model::Dialog* d : std::initializer_list<model::Dialog*>{&beam(), &floor()})
      if (d->isShown()) test_support::close(*d);
    ASSERT_TRUE(program.form4().isShown());
  }
  // "Stahl" of a dialog, then a row of the picker and its "Ok".
  void pick(model::CommandButton& stahl, int row) {
    click(stahl);
    test_support::cell(program.form13().Grid, row, 1);
    click(program.form13().Command2);
  }

  model::HeadlessPlatform platform;
  drenmak::Program program{platform, databaseDir()};
};

// Each dialog the beam opens takes the beam's value at once and again when it changes there (a
// blank one arrives empty, not as 0); the deck formwork closes with the beam, the floor
// vibration and the concrete calculator stay.
TEST_F(FloorHandOvers, DialogsTheBeamOpensFollowIt) {
  struct Case {
    const char* name;
    bool deck;
    model::CommandButton Form22::*button;
    std::function<model::Dialog&(drenmak::Program&)> dialog;
    model::TextBox Form22::*source;
    std::function<std::string(drenmak::Program&)> target;
    const char* first;
    const char* typed;
    const char* followed;
    bool closes;
  };
  const auto form8 = [](drenmak::Program& p) -> model::Dialog& { return p.form8(); };
  const Case cases[] = {
      // The span in m, and the live plus the total dead load.
      {"floor vibration: the span", false, &Form22::Command4, form8, &Form22::Text7,
       [](drenmak::Program& p) { return p.form8().Text8.text(); }, "5", "600", "6", false},
      {"floor vibration: the load", false, &Form22::Command4, form8, &Form22::Text14,
       [](drenmak::Program& p) { return p.form8().Text18.text(); }, "650", "400", "750", false},
      {"floor vibration: f'c", false, &Form22::Command4, form8, &Form22::Text13,
       [](drenmak::Program& p) { return p.form8().Text13.text(); }, "210", "", "", false},
      // The deck mode's beam spacing of 200 is the deck's span.
      {"deck formwork: the span", true, &Form22::Command6,
       [](drenmak::Program& p) -> model::Dialog& { return p.form60(); }, &Form22::Text15,
       [](drenmak::Program& p) { return p.form60().Text8.text(); }, "200", "250", "250", true},
      {"deck formwork: no span", true, &Form22::Command6,
       [](drenmak::Program& p) -> model::Dialog& { return p.form60(); }, &Form22::Text15,
       [](drenmak::Program& p) { return p.form60().Text8.text(); }, "200", "", "", true},
      // Only the modulus and the shear: a box of its own, whatever the beam's inputs.
      {"concrete modulus", false, &Form22::Command5,
       [](drenmak::Program& p) -> model::Dialog& { return p.form16(); }, &Form22::Text13,
       [](drenmak::Program& p) { return std::to_string(p.form16().Check3.value()); }, "1", "250",
       "1", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    code([&] { beam().show(); });
    if (c.deck) click(beam().Check2);
    click(beam().*c.button);
    model::Dialog& d = c.dialog(program);
    ASSERT_TRUE(d.isShown());
    EXPECT_EQ(c.target(program), c.first);
    type(beam().*c.source, c.typed);
    EXPECT_EQ(c.target(program), c.followed);
    test_support::close(beam());
    EXPECT_EQ(d.isLoaded(), !c.closes);
    if (d.isLoaded()) code([&] { d.unload(); });
  }
}

// "Deck" hands the beam what was given in the floor vibration and the beam follows it; a field
// left blank there is not handed and leaves the beam's own value. With studs of 1.6 in a slab of
// 10 cm, As 28.5 and hb 20, span 5 m at 100 cm (dead load 25 x 10 + 200 = 450, live 300): Mu =
// 25 x (1.2 x 450 + 1.6 x 300) / 8 = 3187.5 kgf.m, 3.19; b 100, a = 28.5 x 2400 / (0.85 x 210
// x 100) = 3.83, Mr = 0.9 x 68400 x (10 + 10 - 1.916) = 1113251 kgf.cm, 11.13. Closing the floor
// vibration leaves the beam its inputs without results.
TEST_F(FloorHandOvers, TheBeamFollowsTheFloorItWasHanded) {
  code([&] { beam().show(); });
  click(beam().Check3);
  type(beam().Text2, "1.6");
  type(beam().Text10, "28.5");
  type(beam().Text16, "20");
  code([&] { floor().show(); });
  type(floor().Text6, "10");
  type(floor().Text7, "100");
  type(floor().Text8, "5");
  click(floor().Command3);
  EXPECT_FALSE(floor().isShown());
  EXPECT_EQ((Strings{beam().Text8.text(), beam().Text15.text(), beam().Text7.text(),
                     beam().Text10.text(), beam().Text16.text(), beam().Text17.text()}),
            (Strings{"10", "100", "500", "28.5", "20", "450"}));
  click(beam().Command1);
  EXPECT_EQ(beam().Text18.text(), "3.19");
  EXPECT_EQ(beam().Text19.text(), "11.13");
  code([&] { floor().show(); });
  type(floor().Text8, "6");
  EXPECT_EQ(beam().Text7.text(), "600");
  EXPECT_EQ(beam().Text18.text(), "");
  type(floor().Text8, "5");
  click(beam().Command1);
  ASSERT_EQ(beam().Text19.text(), "11.13");
  test_support::close(floor());
  EXPECT_TRUE(beam().isShown());
  EXPECT_EQ(beam().Text19.text(), "");
  EXPECT_EQ(beam().Text7.text(), "500");
  EXPECT_TRUE(messages().empty());
}

// The floor vibration follows the beam's flange width as it follows its area, Ix and depth, so
// that "Deck" hands back the flange of the beam on screen, whichever dialog took the joist first
// and whichever closes first. A 12 cm channel (UNP 50: tf 0.7, tw 0.5) is refused on the 10 cm
// flange of an IPE 200 as when the beam is picked alone, and on the 11 cm one of an IPE 220; on
// the 15 cm flange of an IPE 300 it takes Qn = 0.3 x (0.7 + 0.25) x 12 x (210 x 250000)^0.5 =
// 24780.25 kg, and Vh = 53.81 x 2400 = 129144 (below 0.85 x 210 x 8 x 100) gives r = 5.21, N 12.
TEST_F(FloorHandOvers, DeckHandsBackTheFlangeOfTheBeamOnScreen) {
  enum class Road {
    // The beam opens the floor, the floor takes the same joist, the beam takes another.
    BothOpen,
    // The floor takes the joist and hands it to the beam, which takes another and opens the floor.
    JoistFromTheFloor,
    // As BothOpen, then the beam closes: "Deck" hands the floor to a new beam.
    BeamClosedFirst,
  };
  struct Case {
    const char* name;
    Road road;
    int first, second;
    const char* flange;
    const char* longest;
    const char* message;  // or none: the design goes through
  };
  const Case cases[] = {
      {"IPE 300, then 200, both open", Road::BothOpen, kIpe300, kIpe200, "10", "8", kChannelLength},
      {"IPE 300 from the floor, then 200", Road::JoistFromTheFloor, kIpe300, kIpe200, "10", "8",
       kChannelLength},
      {"IPE 300, then 200, the beam closed first", Road::BeamClosedFirst, kIpe300, kIpe200, "10",
       "8", kChannelLength},
      {"IPE 300 from the floor, then 220", Road::JoistFromTheFloor, kIpe300, kIpe220, "11", "9",
       kChannelLength},
      {"IPE 200, then 300, both open", Road::BothOpen, kIpe200, kIpe300, "15", "13", nullptr},
  };
  code([&] { program.start(); });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.road == Road::JoistFromTheFloor) {
      click(program.form4().Command5);
      pick(floor().Command2, c.first);
      click(floor().Command3);
      pick(beam().Command2, c.second);
      click(beam().Command4);
    } else {
      click(program.form4().Command10);
      pick(beam().Command2, c.first);
      click(beam().Command4);
      pick(floor().Command2, c.first);
      pick(beam().Command2, c.second);
      if (c.road == Road::BeamClosedFirst) {
        test_support::close(beam());
        ASSERT_TRUE(floor().isShown());
      }
    }
    click(floor().Command3);
    EXPECT_EQ(beam().Text6.text(), c.flange);
    EXPECT_EQ(beam().Text21.text(), c.longest);
    pick(beam().Command3, kUnp50);
    type(beam().Text4, "12");
    click(beam().Command1);
    if (c.message) {
      EXPECT_EQ(messages(), Strings{c.message});
      EXPECT_EQ(beam().Text36.text(), "");
      EXPECT_EQ(beam().Text33.text(), "");
    } else {
      EXPECT_TRUE(messages().empty());
      EXPECT_EQ(beam().Text36.text(), "24780.25");
      EXPECT_EQ(beam().Text33.text(), "12");
    }
    closeBoth();
    messages();
  }
}

// The deck box follows both ways: the floor leaves the ribs when the beam does, and the beam when
// the floor that "Deck" handed it does. Unticked in the beam, both show the beam's flat slab (8
// cm, spacing 100, load 300 + 25 x 8 + 200 = 700); cleared in the floor, both keep the floor's
// slab and spacing, which the beam's switch of mode does not overwrite, and the load follows the
// beam's flat slab. The floor 12 m wide, defaults elsewhere (Ecr 64184.38, n = 31.784; Ecd = 1.35
// Ec for the frequency), with the picked joist, ap/g with Bj at most 0.67 x 12 = 8.04:
// - IPE 200 over 7 m, slab 8 at 100 (b'e = 100 / n = 3.146): Y = (28.48 x 10 + 3.146 x 8 x 24) /
//   (28.48 + 25.17) = 16.57, I = 1943 + 28.48 x 6.57^2 + 3.146 x 8^3 / 12 + 25.17 x 7.43^2 =
//   4696.1; w = 700 + 22.36 kg/m, Δ = 500 w 7^4 / (384e-4 x 2040000 x 4696.1) = 2.36; fn 4.50,
//   ap/g 0.52 (on the ribs it was I 8253.62, Δ 1.34, fn 6.14, ap/g 0.28);
// - IPE 220 over 6 m, slab 8 at 100: Y = (33.37 x 11 + 3.146 x 8 x 26) / (33.37 + 25.17) = 17.45,
//   I = 2772 + 33.37 x 6.45^2 + 134.2 + 25.17 x 8.55^2 = 6134.53; Δ 0.98, fn 6.98, ap/g 0.32;
// - the floor's slab 11 at its 200 (b'e = 200 / n = 6.293, b'e d = 69.22), load 300 + 25 x 11 +
//   200 = 775: IPE 200 over 7 m, Y = (284.8 + 69.22 x 25.5) / (28.48 + 69.22) = 20.98, I = 1943
//   + 3434.57 + 6.293 x 11^3 / 12 + 1413.15 = 7488.67, w = 775 x 2 + 22.36, Δ = 3.22, fn 3.88,
//   ap/g 0.56; IPE 220 over 6 m, Y = 22.13, I = 2772 + 4135.91 + 697.95 + 1993.91 = 9599.77, Δ
//   1.36, fn 5.89, ap/g 0.32;
// - the floor's slab 6 at 200 (b'e d = 37.76), load 300 + 25 x 6 + 200 = 650: IPE 200 over 7 m,
//   Y = (284.8 + 37.76 x 23) / (28.48 + 37.76) = 17.41, I = 1943 + 1563.89 + 113.27 + 1179.68 =
//   4799.84, w = 650 x 2 + 22.36, Δ = 4.22, fn 3.22, ap/g 0.91.
// The other closing order: the beam closes first, and the floor left open hands its floor to a
// new beam, a flat one after the untick.
TEST_F(FloorHandOvers, TheDeckBoxFollowsBothWays) {
  enum class Road {
    BeamUnticks,
    // The floor's ribs 5 and slab 11 handed by "Deck", then the floor's box cleared.
    FloorUnticks,
    // The floor's box cleared before "Deck", on the slab 6 and spacing 200 of the beam's deck.
    FloorHandsAFlatFloor,
    // The beam closed first; the floor hands its deck to a new beam, which unticks it aside of
    // the floor and then opens the floor.
    NewBeamUnticks,
  };
  struct Case {
    const char* name;
    Road road;
    int joist;
    const char* span;
    Strings floor;    // slab, spacing (in both) and load
    Strings results;  // I, Δ, fn, ap/g
  };
  const Strings beams{"8", "100", "700"}, floor11{"11", "200", "775"};
  const Case cases[] = {
      {"IPE 200: the beam unticks",
       Road::BeamUnticks,
       kIpe200,
       "700",
       beams,
       {"4696.1", "2.36", "4.5", "0.52"}},
      {"IPE 200: the floor unticks",
       Road::FloorUnticks,
       kIpe200,
       "700",
       floor11,
       {"7488.67", "3.22", "3.88", "0.56"}},
      {"IPE 200: the floor hands a flat floor",
       Road::FloorHandsAFlatFloor,
       kIpe200,
       "700",
       {"6", "200", "650"},
       {"4799.84", "4.22", "3.22", "0.91"}},
      {"IPE 200: a new beam unticks",
       Road::NewBeamUnticks,
       kIpe200,
       "700",
       beams,
       {"4696.1", "2.36", "4.5", "0.52"}},
      {"IPE 220: the beam unticks",
       Road::BeamUnticks,
       kIpe220,
       "600",
       beams,
       {"6134.53", "0.98", "6.98", "0.32"}},
      {"IPE 220: the floor unticks",
       Road::FloorUnticks,
       kIpe220,
       "600",
       floor11,
       {"9599.77", "1.36", "5.89", "0.32"}},
  };
  code([&] { program.start(); });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    click(program.form4().Command10);
    pick(beam().Command2, c.joist);
    type(beam().Text7, c.span);
    click(beam().Check2);
    click(beam().Command4);
    type(floor().Text19, "12");
    ASSERT_EQ(floor().Check2.value(), 1);
    ASSERT_EQ(floor().Text41.text(), "7.5");
    switch (c.road) {
      case Road::BeamUnticks:
        click(beam().Check2);
        break;
      case Road::FloorUnticks:
        type(floor().Text41, "5");
        type(floor().Text6, "11");
        click(floor().Command3);
        ASSERT_EQ(
            (Strings{model::valueOf(beam().Check2), beam().Text1.text(), beam().Text8.text()}),
            (Strings{"1", "5", "11"}));
        click(beam().Command4);
        click(floor().Check2);
        break;
      case Road::FloorHandsAFlatFloor:
        click(floor().Check2);
        EXPECT_EQ(beam().Check2.value(), 1);
        click(floor().Command3);
        click(beam().Command4);
        break;
      case Road::NewBeamUnticks:
        test_support::close(beam());
        click(floor().Command3);
        ASSERT_EQ(beam().Check2.value(), 1);
        click(beam().Check2);
        click(beam().Command4);
        break;
    }
    EXPECT_EQ((Strings{model::valueOf(beam().Check2), model::valueOf(beam().Check3),
                       beam().Text1.text(), beam().Text8.text(), beam().Text15.text()}),
              (Strings{"0", "0", "", c.floor[0], c.floor[1]}));
    EXPECT_EQ(floor().Check2.value(), 0);
    EXPECT_FALSE(floor().Text41.visible());
    EXPECT_EQ((Strings{floor().Text6.text(), floor().Text7.text(), floor().Text18.text()}),
              c.floor);
    click(floor().Command1);
    EXPECT_EQ((Strings{floor().Text32.text(), floor().Text33.text(), floor().Text34.text(),
                       floor().Text37.text()}),
              c.results);
    EXPECT_TRUE(messages().empty());

    test_support::close(beam());
    ASSERT_TRUE(floor().isShown());
    EXPECT_EQ(floor().Text32.text(), "");
    click(floor().Command3);
    EXPECT_EQ(beam().Check2.value(), 0);
    EXPECT_EQ(beam().Text8.text(), c.floor[0]);
    closeBoth();
  }
}

// Ticked in the floor, the deck box switches the beam to its deck mode, whose slab 6 and spacing
// 200 do not come back over the floor's flat 8 at 100: both keep the floor's slab and spacing and
// its rib height of 5 (a blank one takes the beam's), and the load follows the beam's deck, 300 +
// 25 x (8 + 5 / 2) + 200 = 762.5; whether "Deck" hands the ticked box or the beam follows the
// box as it is ticked.
TEST_F(FloorHandOvers, TickedInTheFloorTheDeckKeepsTheFloorsSlab) {
  code([&] { program.start(); });
  for (const bool live : {false, true}) {
    SCOPED_TRACE(live ? "ticked while the beam follows" : "ticked, then \"Deck\"");
    click(program.form4().Command10);
    pick(beam().Command2, kIpe200);
    type(beam().Text7, "700");
    click(beam().Command4);
    ASSERT_EQ((Strings{floor().Text6.text(), floor().Text7.text()}), (Strings{"8", "100"}));
    if (live) {
      click(floor().Command3);
      click(beam().Command4);
      click(floor().Check2);
      ASSERT_EQ((Strings{beam().Text1.text(), floor().Text41.text()}), (Strings{"7.5", "7.5"}));
      type(floor().Text41, "5");
    } else {
      click(floor().Check2);
      type(floor().Text41, "5");
      click(floor().Command3);
      click(beam().Command4);
    }
    EXPECT_EQ((Strings{model::valueOf(beam().Check2), model::valueOf(beam().Check3),
                       beam().Text1.text(), beam().Text8.text(), beam().Text15.text()}),
              (Strings{"1", "1", "5", "8", "100"}));
    EXPECT_EQ((Strings{model::valueOf(floor().Check2), floor().Text41.text(), floor().Text6.text(),
                       floor().Text7.text(), floor().Text18.text()}),
              (Strings{"1", "5", "8", "100", "762.5"}));
    EXPECT_TRUE(messages().empty());
    closeBoth();
  }
}

}  // namespace
