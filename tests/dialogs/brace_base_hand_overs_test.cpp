// The dialogs the brace and base-plate calculators open beside themselves: each follows what it
// was handed while it stays open, and closes (or keeps no results) when its source closes.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/main_menu.h"
#include "bolts/bearing_bolts.h"
#include "bracing/brace_angle.h"
#include "bracing/corner_brace.h"
#include "bracing/v_brace.h"
#include "column_base/base_plate.h"
#include "column_base/base_plate_stiffener.h"
#include "column_base/stiffened_base_plate.h"
#include "members/compressive_stress.h"
#include "members/section_check.h"
#include "model/platform.h"
#include "shared/connection_forces.h"
#include "support/brace_roads.h"
#include "support/messages.h"
#include "support/user_steps.h"

using test_support::click;
using test_support::close;
using test_support::type;

namespace {

// The program is given a directory rather than a file, so the name of the database file is cut
// from the configured path.
std::string databaseDir() {
  return std::filesystem::path(DRENMAK_SECTION_DB).parent_path().string();
}

// Each test gets a fresh platform and program. The methods below are the roads the tests take:
// each shows a source dialog, types what it needs and presses the button that opens the receiver.
// They leave every dialog open, so a test that runs several roads in one program has to call
// closeAll between them.
class BraceAndBaseHandOvers : public ::testing::Test {
 protected:
  // Declared before the program, which is built on it: members are constructed in this order and
  // destroyed in reverse, so the platform outlives the program.
  model::HeadlessPlatform platform;
  drenmak::Program program{platform, databaseDir()};
  // These references are bound once and used for the whole test, also after a dialog was unloaded,
  // when a case still asks the receiver whether it is loaded.
  drenmak::Form6& corner = program.form6();
  drenmak::Form9& chevron = program.form9();
  drenmak::Form36& base = program.form36();
  drenmak::Form38& stiffened = program.form38();
  drenmak::Form11& stress = program.form11();
  drenmak::Form31& sheet = program.form31();
  drenmak::Form24& bolts = program.form24();
  drenmak::Form15& section = program.form15();
  drenmak::Form42& stiffener = program.form42();
  drenmak::Form14& angle = program.form14();

  // Runs a change as the program's own code instead of as a user step, for showing dialogs and
  // writing fields that no user types in. A failed ASSERT returns only from this helper; the
  // calling test records the failure and goes on.
  void code(const std::function<void()>& fn) { ASSERT_TRUE(program.act(fn)); }
  // Every road starts from closed dialogs (the main menu stays, so that the run goes on).
  void closeAll() {
    code([&] {
      for (model::Dialog* d : program.dialogs())
        if (d != &program.form4()) d->unload();
    });
  }

  // H 3 m, alpha 45 degrees, beam 40 cm: (300 - 40) / sin 45 = 367.7 cm of brace.
  void cornerPCal() {
    code([&] {
      corner.show();
      corner.Text30.setText("3");  // hidden: the brace angle dialog writes it
    });
    type(corner.Text10, "45");
    type(corner.Text25, "40");
    // The length arrives in stress.Text7 as whole centimetres, so the 367.7 above is expected as
    // 368.
    click(corner.Command3);
  }
  // The same geometry as cornerPCal through the V brace's fields, so the same 368 is expected in
  // stress.Text7 and a beam of 80 again gives 311.
  void chevronCalFcre() {
    code([&] {
      chevron.show();
      chevron.Text23.setText("3");  // hidden: the brace angle dialog writes it
    });
    type(chevron.Text18, "45");
    type(chevron.Text21, "40");
    click(chevron.Command4);
  }
  void cornerBeamFc() { test_support::cornerBeamFc(program); }
  void chevronBeamForces() { test_support::chevronBeamForces(program); }
  // The square plate at 45 degrees with Pc 60: Vc 50.08 and Hc 25.14 at the column.
  void cornerColumnBolts() {
    code([&] { corner.show(); });
    for (const auto& [field, text] :
         std::vector<std::pair<model::TextBox*, const char*>>{{&corner.Text1, "20"},
                                                              {&corner.Text7, "16"},
                                                              {&corner.Text29, "10"},
                                                              {&corner.Text20, "8"},
                                                              {&corner.Text24, "30"},
                                                              {&corner.Text25, "40"},
                                                              {&corner.Text17, "60"},
                                                              {&corner.Text10, "45"}})
      type(*field, text);
    // Calculate comes before the bolts: the forces handed over belong to a calculated plate, and a
    // later change of Pc is expected to empty them.
    click(corner.Command1);
    click(corner.Command7);
  }
  // An H column 30 x 30 under 100 ton: a 50 x 50 plate, fp 40, t 2.5, no uplift.
  void axialPlate() {
    code([&] { base.show(); });
    click(base.Option1);
    type(base.Text8, "30");
    type(base.Text9, "30");
    type(base.Text7, "100");
    // The plate's results must exist before a road goes on to the bolts or the stiffeners. The
    // pressure is 100 ton over 50 x 50, 100000 / 2500 = 40, which the stiffened plate receives in
    // Text10.
    click(base.Command1);
  }
  void baseBolts() {
    axialPlate();
    click(base.Command2);
  }
  // This road does not calculate the plate first; the section check opens from the typed values
  // alone. The flange is 20 here and the other side 30, so a mix-up of the two would show in
  // section.Text3.
  void baseSectionCheck() {
    code([&] { base.show(); });
    click(base.Option1);
    type(base.Text8, "20");
    type(base.Text9, "30");
    type(base.Text7, "100");
    type(base.Text49, "1");
    click(base.Command4);
  }
  void withStiffeners() {
    axialPlate();
    click(base.Command3);
  }
  // A chain of three dialogs: the base plate opens the stiffened plate, which is calculated and
  // then opens the stiffener. It lets a case change the base plate and look at the dialog two
  // steps away.
  void stiffDesign() {
    withStiffeners();
    click(stiffened.Command1);
    click(stiffened.Command2);
  }
};

TEST_F(BraceAndBaseHandOvers, AReceiverLeftOpenFollowsItsSource) {
  struct Case {
    const char* name;
    std::function<void()> open;
    model::Dialog& receiver;
    std::function<void()> change;  // at the source
    // The field of the receiver that the source writes.
    model::TextBox& handed;
    // An empty "after" means that the source has no valid value any more, and the receiver must
    // drop the old one instead of keeping it.
    const char *before, *after;
    // Fields that the receiver worked out from what it was handed, and that must be emptied once
    // that changes. With an empty list only the handed field is checked.
    std::vector<model::TextBox*> results;  // of the receiver
  };
  // A deeper beam: (300 - 80) / sin 45 = 311.1 cm.
  const std::vector<Case> cases{
      {"P - Cal: a deeper beam",
       [&] { cornerPCal(); },
       stress,
       [&] { type(corner.Text25, "80"); },
       stress.Text7,
       "368",
       "311",
       {&stress.Text14}},
      {"P - Cal: the angle emptied",
       [&] { cornerPCal(); },
       stress,
       [&] { type(corner.Text10, ""); },
       stress.Text7,
       "368",
       "",
       {&stress.Text14}},
      // An X brace keeps the dialog's own factors; made a V brace it buckles at 0.8.
      {"P - Cal: an X brace made a V brace",
       [&] {
         // Set before the stress dialog opens, so that it starts as for an X brace with 0.5; the
         // change to 0 then happens while it is open.
         code([&] { corner.Text36.setText("1"); });
         cornerPCal();
       },
       stress,
       [&] { code([&] { corner.Text36.setText("0"); }); },
       stress.Text5,
       "0.5",
       "0.8",
       {&stress.Text14}},
      {"Cal Fcre: a deeper beam",
       [&] { chevronCalFcre(); },
       stress,
       [&] { type(chevron.Text21, "80"); },
       stress.Text7,
       "368",
       "311",
       {&stress.Text14}},
      {"Cal Fcre: the beam depth emptied",
       [&] { chevronCalFcre(); },
       stress,
       [&] { type(chevron.Text21, ""); },
       stress.Text7,
       "368",
       "",
       {&stress.Text14}},
      // The tension corner: no compression share, Vbc 0 where it was 50 x 40 / 80 = 25.
      {"Beam Fc: the tension corner",
       [&] { cornerBeamFc(); },
       sheet,
       [&] { click(corner.Check3); },
       sheet.Text1,
       "25",
       "0",
       {}},
      {"Beam Fc: the gusset's radius emptied",
       [&] { cornerBeamFc(); },
       sheet,
       [&] { code([&] { corner.Text33.setText(""); }); },
       sheet.Text1,
       "25",
       "",
       {}},
      // Vc = 0.3 x 34200 x sin 45 / 1000 = 7.25, turned down under an inverted V.
      {"Beam Forces: an inverted V",
       [&] { chevronBeamForces(); },
       sheet,
       [&] { click(chevron.Check3); },
       sheet.Text1,
       "7.25",
       "-7.25",
       {}},
      {"Beam Forces: the area emptied",
       [&] { chevronBeamForces(); },
       sheet,
       [&] { type(chevron.Text1, ""); },
       sheet.Text2,
       "-40.73",
       "",
       {}},
      {"Col Bolts: a new Pc empties the forces",
       [&] { cornerColumnBolts(); },
       bolts,
       [&] { type(corner.Text17, "70"); },
       bolts.Text6,
       "50.08",
       "",
       {&bolts.Text7, &bolts.Text14}},
      {"Bolt: a new load empties the plate",
       [&] { baseBolts(); },
       bolts,
       [&] { type(base.Text7, "120"); },
       bolts.Text13,
       "2.5",
       "",
       {&bolts.Text7, &bolts.Text14}},
      {"Cal: a wider flange",
       [&] { baseSectionCheck(); },
       section,
       [&] { type(base.Text8, "25"); },
       section.Text3,
       "20",
       "25",
       {&section.Text20}},
      {"With Stiffeners: a wider flange",
       [&] { withStiffeners(); },
       stiffened,
       [&] { type(base.Text8, "25"); },
       stiffened.Text9,
       "30",
       "25",
       {&stiffened.Text4, &stiffened.Text7}},
      {"With Stiffeners: a new load empties the pressure",
       [&] { withStiffeners(); },
       stiffened,
       [&] { type(base.Text7, "120"); },
       stiffened.Text10,
       "40",
       "",
       {&stiffened.Text4}},
      {"Stiff Design: a box plate",
       [&] { stiffDesign(); },
       stiffener,
       [&] { click(stiffened.Check1); },
       stiffener.Text4,
       "2",
       "4",
       {&stiffener.Text7}},
      {"Stiff Design: a new load on the base plate",
       [&] { stiffDesign(); },
       stiffener,
       [&] { type(base.Text7, "120"); },
       stiffener.Text6,
       "50",
       "",
       {&stiffener.Text7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one program, so a dialog left open by the case before could be taken for the
    // one this road should open.
    closeAll();
    c.open();
    ASSERT_TRUE(c.receiver.isShown());
    EXPECT_EQ(c.handed.text(), c.before);
    // The roads stop before the receiver calculates. Without a planted value its results could be
    // empty from the start, and the check below would pass without anything having been cleared.
    code([&] {
      for (model::TextBox* t : c.results) t->setText("1");
    });
    c.change();
    // The receiver has to follow while open; closing it on a change at the source would be a
    // failure too.
    EXPECT_TRUE(c.receiver.isShown());
    EXPECT_EQ(c.handed.text(), c.after);
    for (model::TextBox* t : c.results) EXPECT_EQ(t->text(), "") << t->name();
  }
}

// An aid that serves one dialog closes with it; a bolt check, a calculator of its own, stays
// with no results.
TEST_F(BraceAndBaseHandOvers, WhenTheSourceClosesTheReceiverClosesOrKeepsNoResults) {
  struct Case {
    const char* name;
    std::function<void()> open;
    model::Dialog& source;
    model::Dialog& receiver;
    // True when the receiver is unloaded together with the source; false when it stays loaded and
    // only loses its results.
    bool closes;
    std::vector<model::TextBox*> results;  // of a receiver that stays
  };
  // Builds the road to the angle dialog for either brace. The returned lambda runs long after this
  // call has ended, which works because both parameters are references to dialogs and buttons of
  // the fixture; taken by value, they would be gone by then.
  const auto alphaCal = [&](model::Dialog& brace, model::CommandButton& button) {
    return [&] {
      code([&] { brace.show(); });
      click(button);
    };
  };
  // The last two rows share a road but close different sources: first the stiffened plate, which
  // opened the stiffener, then the base plate one step further back, whose closing must reach
  // through the chain.
  const std::vector<Case> cases{
      {"P - Cal", [&] { cornerPCal(); }, corner, stress, true, {}},
      {"Cal Fcre", [&] { chevronCalFcre(); }, chevron, stress, true, {}},
      {"Beam Fc", [&] { cornerBeamFc(); }, corner, sheet, true, {}},
      {"Beam Forces", [&] { chevronBeamForces(); }, chevron, sheet, true, {}},
      {"Alpha Cal of the corner brace", alphaCal(corner, corner.Command4), corner, angle, true, {}},
      {"Alpha Cal of the V brace", alphaCal(chevron, chevron.Command2), chevron, angle, true, {}},
      {"Col Bolts",
       [&] { cornerColumnBolts(); },
       corner,
       bolts,
       false,
       {&bolts.Text7, &bolts.Text14}},
      {"Bolt of the base plate",
       [&] { baseBolts(); },
       base,
       bolts,
       false,
       {&bolts.Text7, &bolts.Text14}},
      {"Cal of the base plate", [&] { baseSectionCheck(); }, base, section, true, {}},
      {"With Stiffeners", [&] { withStiffeners(); }, base, stiffened, true, {}},
      {"Stiff Design", [&] { stiffDesign(); }, stiffened, stiffener, true, {}},
      {"Stiff Design, the base plate closed", [&] { stiffDesign(); }, base, stiffener, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    closeAll();
    c.open();
    ASSERT_TRUE(c.receiver.isShown());
    code([&] {
      for (model::TextBox* t : c.results) t->setText("1");
    });
    // Closed as a user would close it, unlike closeAll, which unloads from code.
    close(c.source);
    // Asks for loaded rather than shown, so a receiver that is merely hidden does not count as
    // closed.
    EXPECT_EQ(c.receiver.isLoaded(), !c.closes);
    for (model::TextBox* t : c.results) EXPECT_EQ(t->text(), "") << t->name();
  }
}

// A plate that does not lift off hands its anchors a tension of 0; a plate whose results are
// emptied hands none, and the check refuses to size bolts for it.
TEST_F(BraceAndBaseHandOvers, APlateWithoutUpliftHandsNoTensionAndAnEmptiedPlateNothing) {
  baseBolts();
  // "0" is a result, a plate without uplift, while an empty field means that there is no result.
  // The two must stay distinct, because the check below refuses only the empty one.
  EXPECT_EQ(bolts.Text10.text(), "0");
  EXPECT_EQ(bolts.Text13.text(), "2.5");
  // The new load empties the plate's results, and the open bolt check loses both the tension and
  // the thickness with them.
  type(base.Text7, "120");
  EXPECT_EQ(bolts.Text10.text(), "");
  EXPECT_EQ(bolts.Text13.text(), "");
  // Takes away whatever was said on the way here, so that the comparison below sees only the
  // answer to this click.
  test_support::takeMessages(platform);
  click(bolts.Command1);
  // Compares the whole list: exactly one message, and that the refusal.
  EXPECT_EQ(test_support::takeMessages(platform),
            std::vector<std::string>{drenmak::Form24::kInputErrorText});
  EXPECT_EQ(bolts.Text7.text(), "");
}

}  // namespace
