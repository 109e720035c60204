// The dialogs the concrete member calculator opens beside itself follow what it hands them, and
// what they hand back goes with the values it was worked out from.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/program.h"
#include "concrete/adhesive_product.h"
#include "concrete/anchor_group.h"
#include "concrete/concrete_member.h"
#include "concrete/confinement_term.h"
#include "concrete/hooked_bar.h"
#include "concrete/shear_wall.h"
#include "concrete/slab_reinforcement.h"
#include "concrete/wall_shear_amplification.h"
#include "floors/composite_beam.h"
#include "support/messages.h"
#include "support/user_steps.h"

using test_support::click;
using test_support::type;

namespace {

using drenmak::Form16;
using Strings = std::vector<std::string>;

class ConcreteHandOvers : public ::testing::Test {
 public:
  Form16& member() { return program.form16(); }
  void code(const std::function<void()>& fn) { ASSERT_TRUE(program.act(fn)); }
  Strings messages() { return test_support::takeMessages(platform); }
  // A section 30 x 45 with 10 cm2 of 20 mm bars, cover 5.
  void section() {
    code([&] { member().show(); });
    type(member().Text3, "30");
    type(member().Text4, "45");
    type(member().Text5, "10");
    type(member().Text13, "20");
  }

  model::HeadlessPlatform platform;
  drenmak::Program program{platform, "."};
};

// Each dialog opened beside the calculator takes the calculator's value at once, takes it again
// when it changes there (a blank one arrives empty), and closes with the calculator, or, the
// slab strip, stays without its results.
TEST_F(ConcreteHandOvers, DialogsBesideTheCalculatorFollowIt) {
  struct Case {
    const char* name;
    std::function<void(Form16&)> open;
    std::function<model::Dialog&(drenmak::Program&)> dialog;
    model::TextBox Form16::*source;
    std::function<model::TextBox&(drenmak::Program&)> target;
    const char* first;
    const char* typed;
    const char* followed;
    bool closes;
  };
  const auto form61 = [](drenmak::Program& p) -> model::Dialog& { return p.form61(); };
  const auto form63 = [](drenmak::Program& p) -> model::Dialog& { return p.form63(); };
  const auto form62 = [](drenmak::Program& p) -> model::Dialog& { return p.form62(); };
  const auto form50 = [](drenmak::Program& p) -> model::Dialog& { return p.form50(); };
  const auto form59 = [](drenmak::Program& p) -> model::Dialog& { return p.form59(); };
  const Case cases[] = {
      {"hooked bar: the bar", [](Form16& f) { click(f.Check12); }, form61, &Form16::Text13,
       [](drenmak::Program& p) -> model::TextBox& { return p.form61().Text3; }, "20", "16", "16",
       true},
      {"hooked bar: f'c", [](Form16& f) { click(f.Check12); }, form61, &Form16::Text2,
       [](drenmak::Program& p) -> model::TextBox& { return p.form61().Text2; }, "250", "", "",
       true},
      {"confinement term: the width", [](Form16& f) { click(f.Check13); }, form63, &Form16::Text3,
       [](drenmak::Program& p) -> model::TextBox& { return p.form63().Text3; }, "30", "35", "35",
       true},
      {"slab: the depth", [](Form16& f) { click(f.Command5); }, form62, &Form16::Text4,
       [](drenmak::Program& p) -> model::TextBox& { return p.form62().Text7; }, "45", "40", "40",
       false},
      {"slab: the cover", [](Form16& f) { click(f.Command5); }, form62, &Form16::Text44,
       [](drenmak::Program& p) -> model::TextBox& { return p.form62().Text9; }, "5", "", "", false},
      {"product data: the bar", [](Form16& f) { click(f.Check9); }, form50, &Form16::Text13,
       [](drenmak::Program& p) -> model::TextBox& { return p.form50().Text1; }, "20", "25", "25",
       true},
      // db 20, hef 40, edge 16 (cNa): 1.5 hef 60 cm.
      {"anchor group: the edge distance",
       [](Form16& f) {
         click(f.Command2);
         click(f.Command4);
       },
       form59, &Form16::Text26,
       [](drenmak::Program& p) -> model::TextBox& { return p.form59().Text3; }, "16", "10", "10",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    section();
    c.open(member());
    model::Dialog& d = c.dialog(program);
    ASSERT_TRUE(d.isShown());
    EXPECT_EQ(c.target(program).text(), c.first);
    type(member().*c.source, c.typed);
    EXPECT_EQ(c.target(program).text(), c.followed);
    test_support::close(member());
    EXPECT_EQ(d.isLoaded(), !c.closes);
    if (d.isLoaded()) code([&] { d.unload(); });
    messages();
  }
}

// The hooked bar follows: its length goes with the bar it was worked out for, and a blank f'c
// refuses the next "Cal" with the dialog's own message. fy 4000, f'c 250, db 20, ties 10 at 15
// with two legs, four bars: Ldh 42 cm.
TEST_F(ConcreteHandOvers, TheHookedBarRefusesAnEmptiedValue) {
  section();
  click(member().Check12);
  drenmak::Form61& hook = program.form61();
  type(hook.Text5, "4");
  click(hook.Command1);
  ASSERT_EQ(hook.Text8.text(), "42");
  type(member().Text2, "");
  EXPECT_EQ(hook.Text8.text(), "");
  click(hook.Command1);
  EXPECT_EQ(messages(), Strings{drenmak::Form61::kInputErrorText});
  EXPECT_EQ(hook.Text8.text(), "");
}

// What a dialog beside the calculator worked out for a value typed over in it is not handed
// back: the calculator's value stands.
TEST_F(ConcreteHandOvers, NothingIsHandedBackForATypedOverValue) {
  struct Case {
    const char* name;
    std::function<void(ConcreteHandOvers&)> road;
    std::function<std::string(Form16&)> handedBack;
    const char* shown;
  };
  const Case cases[] = {
      // b 30 typed 40, db 20: the term is worked out, and "Use" hands nothing.
      {"confinement term",
       [](ConcreteHandOvers& t) {
         click(t.member().Check13);
         drenmak::Form63& term = t.program.form63();
         type(term.Text3, "40");
         click(term.Command1);
         click(term.Command2);
       },
       [](Form16& f) { return f.Text62.text(); }, ""},
      // A bar of 16 typed over the 20: the product's bond stresses stay out of the frame.
      {"product data",
       [](ConcreteHandOvers& t) {
         click(t.member().Check9);
         drenmak::Form50& product = t.program.form50();
         type(product.Text1, "16");
         click(product.Command1);
         click(product.Command2);
       },
       [](Form16& f) { return f.Text23.text(); }, "14"},
      // The anchor group with a cNa typed over: its ratios stay out of the frame.
      {"anchor group",
       [](ConcreteHandOvers& t) {
         click(t.member().Command2);
         click(t.member().Command4);
         drenmak::Form59& group = t.program.form59();
         type(group.Text5, "20");
         click(group.Command1);
       },
       [](Form16& f) { return f.Text53.text(); }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    section();
    c.road(*this);
    EXPECT_EQ(c.handedBack(member()), c.shown);
    test_support::close(member());
    messages();
  }
}

// The anchor group's ratios were worked out far from the edge (a breakout ratio of 1); a new
// edge distance of 16 cm drops them, and the frame shows one anchor there again: the breakout
// area (16 + 60) x 120 of 120^2 and psi ed,N 0.78 give 0.6333 x 0.78 x 154000 = 76076 N, 7.61 t,
// where the group's ratio kept would give 0.78 x 154000 = 120120 N, 12.01 t.
TEST_F(ConcreteHandOvers, TheGroupsRatiosGoWithTheEdgeDistance) {
  section();
  click(member().Check11);
  click(member().Command2);
  ASSERT_EQ(member().Text26.text(), "80");
  click(member().Command4);
  drenmak::Form59& group = program.form59();
  type(group.Text1, "4");
  click(group.Command1);
  messages();
  ASSERT_EQ(member().Text52.number(), 1);
  ASSERT_EQ(member().Text53.number(), 4);
  type(member().Text26, "16");
  EXPECT_EQ(member().Text51.number(), 0);
  EXPECT_EQ(member().Text52.number(), 0);
  EXPECT_EQ(member().Text53.number(), 0);
  EXPECT_EQ(member().Text54.text(), "7.61");
  EXPECT_EQ(member().Text27.text(), "1.94");
  // The group, left loaded, offers the anchor's areas at the new edge.
  EXPECT_EQ(group.Text3.text(), "16");
  EXPECT_EQ(group.Text4.text(), "9120");
}

// The product data handed back belong to the bar they were looked up for: another bar drops
// them, and the frame takes its own bond stresses again.
TEST_F(ConcreteHandOvers, TheProductDataGoWithTheBar) {
  section();
  click(member().Check9);
  click(program.form50().Command2);
  ASSERT_EQ(member().Text23.text(), "75");
  ASSERT_EQ(member().Text24.text(), "108");
  ASSERT_FALSE(member().Frame5.enabled());
  type(member().Text13, "25");
  // The dry concrete chose the location inside the structure: its own stresses 21 and 70.
  EXPECT_EQ(member().Check9.value(), 0);
  EXPECT_EQ(member().Text23.text(), "21");
  EXPECT_EQ(member().Text24.text(), "70");
  EXPECT_TRUE(member().Frame5.enabled());
}

// A dialog's own closing clears the box that opened it, also after a value handed to it was
// typed over there: no design is handed back, only the box goes. The product dialog closes
// without data for the 9 mm bar typed over, and the frame takes its own data again.
TEST_F(ConcreteHandOvers, ClosingClearsTheBoxThatOpenedItAfterATypedOverValue) {
  struct Case {
    const char* name;
    model::CheckBox Form16::*box;
    std::function<model::Dialog&(drenmak::Program&)> dialog;
    std::function<model::TextBox&(drenmak::Program&)> typed;
    const char* text;
    const char* handed;  // the calculator's value, handed again at the next opening
  };
  const Case cases[] = {
      {"hooked bar", &Form16::Check12,
       [](drenmak::Program& p) -> model::Dialog& { return p.form61(); },
       [](drenmak::Program& p) -> model::TextBox& { return p.form61().Text2; }, "300", "250"},
      {"product data", &Form16::Check9,
       [](drenmak::Program& p) -> model::Dialog& { return p.form50(); },
       [](drenmak::Program& p) -> model::TextBox& { return p.form50().Text1; }, "9", "20"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    section();
    model::CheckBox& box = member().*c.box;
    click(box);
    ASSERT_TRUE(c.dialog(program).isShown());
    type(c.typed(program), c.text);
    test_support::close(c.dialog(program));
    EXPECT_EQ(box.value(), 0);
    EXPECT_FALSE(c.dialog(program).isLoaded());
    EXPECT_TRUE(member().Frame4.enabled());
    // Ticked again, it opens afresh with the calculator's values.
    click(box);
    EXPECT_EQ(c.typed(program).text(), c.handed);
    test_support::close(member());
    messages();
  }
}

// The composite beam asked for the modulus: closing the calculator opened for it hands Ec and
// f'c back into the beam; opened from the menu, or with the modulus-only box the beam ticked
// cleared, it was not working for the beam and hands nothing.
TEST_F(ConcreteHandOvers, EcGoesBackOnlyToTheBeamThatAskedForIt) {
  struct Case {
    const char* name;
    bool fromTheBeam;
    bool clickTheModulusBox;
    bool handedBack;
  };
  for (const Case& c : {Case{"asked", true, false, true}, Case{"from the menu", false, true, false},
                        Case{"box cleared", true, true, false}}) {
    SCOPED_TRACE(c.name);
    drenmak::Form22& beam = program.form22();
    code([&] { beam.show(); });
    if (c.fromTheBeam)
      click(beam.Command5);
    else
      code([&] { member().show(); });
    ASSERT_TRUE(member().isShown());
    if (c.clickTheModulusBox) click(member().Check3);
    // The whole calculation needs the section; the lengths went with the modulus-only box.
    if (!member().Check3.checked()) {
      type(member().Text3, "30");
      type(member().Text4, "45");
      type(member().Text5, "10");
    }
    type(member().Text2, "300");
    platform.inputAnswers.push_back("15");
    click(member().Command1);
    const std::string Ec = member().Text22.text();
    ASSERT_FALSE(Ec.empty());
    test_support::close(member());
    EXPECT_EQ(beam.Text9.text(), c.handedBack ? Ec : "250000");
    EXPECT_EQ(beam.Text13.text(), c.handedBack ? "300" : "210");
    test_support::close(beam);
    messages();
  }
}

}  // namespace
