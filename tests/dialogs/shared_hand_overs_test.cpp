// What the shared dialogs hand over and back follows its source: an emptied value arrives
// empty and the receiver refuses it, a receiver left open follows, and a receiver tied to its
// source closes (or keeps no results) with it.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/program.h"
#include "beam_connections/beam_connection.h"
#include "beam_connections/bfp_wizard.h"
#include "beam_connections/wufw_wizard.h"
#include "bolts/bearing_bolts.h"
#include "bolts/bolted_shear_tab.h"
#include "bolts/slip_critical.h"
#include "bolts/web_splice.h"
#include "bolts/welded_shear_tab.h"
#include "bracing/brace_connection.h"
#include "bracing/corner_brace.h"
#include "bracing/v_brace.h"
#include "column_base/column_splice.h"
#include "members/beam_check.h"
#include "model/platform.h"
#include "shared/bolt_check_chooser.h"
#include "shared/capacity_moment.h"
#include "shared/connection_forces.h"
#include "shared/gravity_load.h"
#include "shared/profile_picker.h"
#include "shared/shear_capacity.h"
#include "shared/web_plate_chooser.h"
#include "support/user_steps.h"

namespace {

using drenmak::Program;
using test_support::click;
using test_support::close;
using test_support::type;

std::string databaseDir() {
  return std::filesystem::path(DRENMAK_SECTION_DB).parent_path().string();
}

class SharedHandOvers : public ::testing::Test {
 protected:
  void code(const std::function<void()>& fn) { ASSERT_TRUE(program.act(fn)); }
  // As the dialog's own calculation would write it.
  void set(model::Control& c, const std::string& text) {
    code([&] { model::setValueOf(c, text); });
  }

  model::HeadlessPlatform platform;
  Program program{platform, databaseDir()};
};

// ---- the bolt-check dispatcher

struct EmptiedForce {
  const char* name;
  bool slipCritical;
  // The source shown and its fields, as its own buttons and results leave them.
  std::function<model::Dialog&(Program&)> source;
  std::vector<std::pair<const char*, const char*>> fields;
  const char* check;    // the check's field
  const char* shown;    // what it shows once handed
  const char* emptied;  // the source field emptied
};

const EmptiedForce kEmptiedForces[] = {
    {"corner brace Pt, the larger",
     false,
     [](Program& p) -> model::Dialog& { return p.form6(); },
     {{"Text61", "1"}, {"Text17", "10"}, {"Text31", "12.34"}},
     "Text6",
     "12.34",
     "Text31"},
    {"corner brace Vc of its column bolts",
     false,
     [](Program& p) -> model::Dialog& { return p.form6(); },
     {{"Text61", "2"}, {"Text54", "3"}, {"Text55", "-8"}},
     "Text6",
     "8",
     "Text55"},
    {"corner brace Hc of its column bolts",
     false,
     [](Program& p) -> model::Dialog& { return p.form6(); },
     {{"Text61", "2"}, {"Text54", "3"}, {"Text55", "-8"}},
     "Text10",
     "3",
     "Text54"},
    // Allowable mode: 1.5 x 7.25 toward the slip-critical check.
    {"corner brace Vb of its beam bolts",
     true,
     [](Program& p) -> model::Dialog& { return p.form6(); },
     {{"Check2", "0"}, {"Text61", "3"}, {"Text56", "-5.5"}, {"Text57", "7.25"}},
     "Text10",
     "10.875",
     "Text57"},
    {"V brace T",
     false,
     [](Program& p) -> model::Dialog& { return p.form9(); },
     {{"Text29", "1"}, {"Text26", "7.5"}},
     "Text6",
     "7.5",
     "Text26"},
    {"brace connection Pt",
     true,
     [](Program& p) -> model::Dialog& { return p.form37(); },
     {{"Text31", "9"}},
     "Text6",
     "9",
     "Text31"},
    {"column splice Tx",
     false,
     [](Program& p) -> model::Dialog& { return p.form35(); },
     {{"Text38", "1"}, {"Text30", "4"}, {"Text31", "6"}},
     "Text6",
     "4",
     "Text30"},
    {"bolted shear tab N x tuv",
     false,
     [](Program& p) -> model::Dialog& { return p.form49(); },
     {{"Text4", "3"}, {"Text12", "2.5"}, {"Text8", "1.00"}},
     "Text6",
     "7.5",
     "Text4"},
    {"web splice n2 x tuv x n1",
     true,
     [](Program& p) -> model::Dialog& { return p.form44(); },
     {{"Text5", "2"}, {"Text6", "3"}, {"Text8", "1"}, {"Text12", "1.234"}},
     "Text6",
     "7.4",
     "Text12"},
    {"WUF-W wizard Tu",
     false,
     [](Program& p) -> model::Dialog& { return p.form27(); },
     {{"Text8", "45.60"}},
     "Text6",
     "45.6",
     "Text8"},
    {"BFP wizard Tu",
     true,
     [](Program& p) -> model::Dialog& { return p.form32(); },
     {{"Text8", "30"}},
     "Text6",
     "30",
     "Text8"},
};

// Issue list 1: an emptied force reached the check as "0" through the dispatcher, and "Cal"
// sized one bolt for it. The check follows its source and refuses the empty force.
TEST_F(SharedHandOvers, AForceEmptiedAtItsSourceArrivesEmptyAndTheCheckRefusesIt) {
  for (const EmptiedForce& c : kEmptiedForces) {
    SCOPED_TRACE(c.name);
    model::HeadlessPlatform headless;
    Program p{headless, databaseDir()};
    model::Dialog& source = c.source(p);
    ASSERT_TRUE(p.act([&] { source.show(); }));
    for (const auto& [name, text] : c.fields)
      ASSERT_TRUE(p.act([&] { model::setValueOf(*source.find(name), text); }));
    drenmak::Form18& chooser = p.form18();
    // As the source's own bolt button shows it: the chooser serves the calculator that asked.
    ASSERT_TRUE(p.act([&] { p.run(source, [&] { chooser.show(); }); }));
    if (c.slipCritical) click(chooser.Option1);
    click(chooser.Command1);
    model::Dialog& check = c.slipCritical ? static_cast<model::Dialog&>(p.form17()) : p.form24();
    ASSERT_TRUE(check.isShown());
    model::Control& field = *check.find(c.check);
    EXPECT_EQ(model::valueOf(field), c.shown);

    ASSERT_TRUE(p.act([&] { model::setValueOf(*source.find(c.emptied), ""); }));
    EXPECT_EQ(model::valueOf(field), "");
    headless.messages.clear();
    model::Control& cal = *check.find("Command1");
    ASSERT_FALSE(model::user::click(cal));
    ASSERT_EQ(headless.messages.size(), 1u);
    EXPECT_EQ(headless.messages[0].text, drenmak::Form24::kInputErrorText);
    for (model::Control* r : check.calculations()[0].results) {
      if (r->kind() == model::Kind::TextBox) {
        EXPECT_EQ(model::valueOf(*r), r->design().text) << r->displayName();
      }
    }
  }
}

// The sheet's "Bolts" hand the case's forces on and follow them: a refilled case reaches the
// check, an emptied one arrives empty. The code that keeps the V brace's own bolt block out goes
// back to the V brace.
TEST_F(SharedHandOvers, TheForcesSheetsBoltForcesFollowTheCase) {
  drenmak::Form9& chevron = program.form9();
  drenmak::Form31& sheet = program.form31();
  code([&] {
    chevron.show();
    sheet.show();
  });
  set(chevron.Check2, "1");  // ultimate: no factor
  set(sheet.Text6, "20");
  set(sheet.Text9, "-4");
  set(sheet.Text7, "6");
  sheet.Command2.setVisible(true);
  click(sheet.Command2);
  EXPECT_EQ(chevron.Text29.text(), "2");
  click(program.form18().Command1);
  drenmak::Form24& check = program.form24();
  EXPECT_EQ(check.Text6.text(), "4");
  EXPECT_EQ(check.Text10.text(), "20");

  set(sheet.Text9, "-6");
  EXPECT_EQ(check.Text6.text(), "6");
  set(sheet.Text9, "");
  EXPECT_EQ(check.Text6.text(), "");
  EXPECT_EQ(check.Text10.text(), "20");
}

// ---- the forces sheet's beam check

TEST_F(SharedHandOvers, TheBeamCheckFollowsTheSheetAndKeepsNoResultsWhenItCloses) {
  drenmak::Form6& corner = program.form6();
  drenmak::Form31& sheet = program.form31();
  code([&] {
    corner.show();
    program.run(corner, [&] { sheet.show(); });  // as "Beam Fc" opens it
  });
  set(sheet.Text13, "30");  // the corner brace's beam depth, as it hands it
  set(sheet.Text7, "300");
  set(sheet.Text6, "12");
  set(sheet.Text9, "3");
  click(sheet.Command1);
  drenmak::Form34& beam = program.form34();
  ASSERT_TRUE(beam.isShown());
  EXPECT_EQ(beam.Text3[0].text(), "300");
  EXPECT_EQ(beam.Text6.text(), "12");
  EXPECT_EQ(beam.Text8.text(), "30");
  EXPECT_EQ(beam.Text12.text(), "3");

  set(sheet.Text6, "14");
  EXPECT_EQ(beam.Text6.text(), "14");
  set(sheet.Text6, "");
  EXPECT_EQ(beam.Text6.text(), "");
  close(sheet);
  EXPECT_TRUE(beam.isLoaded());
}

// ---- the profile picker

// The web area needs the web thickness, which only a clicked row gives: typed depth and area
// alone hand an empty area, no longer "0". The picker closes with the calculator it serves.
TEST_F(SharedHandOvers, AProfileWithoutItsWebHandsAnEmptyWebAreaAndThePickerClosesWithItsCaller) {
  drenmak::Form2& shear = program.form2();
  code([&] { shear.show(); });
  click(shear.Command2);
  drenmak::Form13& picker = program.form13();
  ASSERT_TRUE(picker.isShown());
  type(picker.Text15, "200");
  type(picker.Text16, "28.5");
  type(picker.Text17, "1943");
  click(picker.Command2);
  EXPECT_FALSE(picker.isLoaded());
  EXPECT_EQ(shear.Text1.text(), "");
  EXPECT_EQ(shear.Text4.text(), "20");

  click(shear.Command2);
  ASSERT_TRUE(picker.isShown());
  close(shear);
  EXPECT_FALSE(picker.isLoaded());
}

// ---- the moment and gravity dialogs

// The gravity dialog follows the moment dialog's span and hinge distance; what it handed back
// goes when they change; it closes with the moment dialog.
TEST_F(SharedHandOvers, TheGravityDialogFollowsTheMomentDialogAndItsLoadsGoWithTheSpan) {
  drenmak::Form3& moment = program.form3();
  drenmak::Form29& gravity = program.form29();
  code([&] { program.form1().show(); });
  click(program.form1().Command4);
  ASSERT_TRUE(moment.isShown());
  click(moment.Command3);
  ASSERT_TRUE(gravity.isShown());
  EXPECT_EQ(gravity.Text7.text(), "5");
  EXPECT_EQ(gravity.Text8.text(), "0.5");
  type(moment.Text10, "600");
  EXPECT_EQ(gravity.Text7.text(), "6");
  EXPECT_EQ(gravity.Text8.text(), "0.6");

  type(gravity.Text6, "2");
  click(gravity.Command1);
  const std::string Vw = gravity.Text10.text();
  ASSERT_FALSE(Vw.empty());
  click(gravity.Command2);
  EXPECT_EQ(moment.Text15.text(), Vw);
  EXPECT_FALSE(moment.Text7.text().empty());
  type(moment.Text10, "700");
  EXPECT_EQ(moment.Text15.text(), "");
  EXPECT_EQ(moment.Text7.text(), "");

  click(moment.Command3);
  ASSERT_TRUE(gravity.isShown());
  close(moment);
  EXPECT_FALSE(gravity.isLoaded());
}

// ---- the web-plate chooser

struct TabCase {
  const char* name;
  bool welded;
  const char* shear;  // the tab's shear field
};

// The shear tabs follow every P (1.5 P, 0 as "0") and H (a plate H - 5 long and a quarter of
// that wide; none for H 5), an emptied P arrives empty, and they close with the calculator.
TEST_F(SharedHandOvers, TheShearTabsFollowTheCalculatorsShear) {
  for (const TabCase& c : {TabCase{"welded", true, "Text1"}, TabCase{"bolted", false, "Text7"}}) {
    SCOPED_TRACE(c.name);
    model::HeadlessPlatform headless;
    Program p{headless, databaseDir()};
    drenmak::Form1& calculator = p.form1();
    ASSERT_TRUE(p.act([&] { calculator.show(); }));
    type(calculator.Text1, "10");
    type(calculator.Text18, "45");
    click(calculator.Check8);
    drenmak::Form70& chooser = p.form70();
    ASSERT_TRUE(chooser.isShown());
    if (!c.welded) click(chooser.Option2);
    click(chooser.Command1);
    model::Dialog& tab = c.welded ? static_cast<model::Dialog&>(p.form66()) : p.form49();
    model::Control& shear = *tab.find(c.shear);
    EXPECT_EQ(model::valueOf(shear), "15");
    if (c.welded) {
      EXPECT_EQ(p.form66().Text4.text(), "40");
      EXPECT_EQ(p.form66().Text8.text(), "10");
    }
    type(calculator.Text1, "12");
    EXPECT_EQ(model::valueOf(shear), "18");
    type(calculator.Text1, "0");
    EXPECT_EQ(model::valueOf(shear), "0");
    type(calculator.Text1, "");
    EXPECT_EQ(model::valueOf(shear), "");
    if (c.welded) {
      struct Plate {
        const char* H;
        const char* Lp;
        const char* bp;
      };
      for (const Plate& plate : {Plate{"5", "", ""}, Plate{"51", "46", "12"}, Plate{"3", "", ""}}) {
        type(calculator.Text18, plate.H);
        EXPECT_EQ(p.form66().Text4.text(), plate.Lp) << plate.H;
        EXPECT_EQ(p.form66().Text8.text(), plate.bp) << plate.H;
      }
    }
    close(calculator);
    EXPECT_FALSE(tab.isLoaded());
  }
}

}  // namespace
