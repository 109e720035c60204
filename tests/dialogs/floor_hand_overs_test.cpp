// The composite floor beam and the dialogs it opens or is opened by: what one hands the other
// follows its source while both stay open.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/program.h"
#include "concrete/concrete_member.h"
#include "floors/composite_beam.h"
#include "floors/deck_formwork.h"
#include "floors/floor_vibration.h"
#include "support/messages.h"
#include "support/user_steps.h"

using test_support::click;
using test_support::type;

namespace {

using drenmak::Form22;
using drenmak::Form8;
using Strings = std::vector<std::string>;

class FloorHandOvers : public ::testing::Test {
 public:
  Form22& beam() { return program.form22(); }
  Form8& floor() { return program.form8(); }
  void code(const std::function<void()>& fn) { ASSERT_TRUE(program.act(fn)); }
  Strings messages() { return test_support::takeMessages(platform); }

  model::HeadlessPlatform platform;
  drenmak::Program program{platform, "."};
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

}  // namespace
