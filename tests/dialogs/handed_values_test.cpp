// A value handed to a dialog left open arrives empty only when a field it is worked from is
// blank: blanking a field that feeds only the other values leaves it standing.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/main_menu.h"
#include "beam_connections/continuity_plate.h"
#include "beam_connections/wufw_wizard.h"
#include "bracing/corner_brace.h"
#include "bracing/v_brace.h"
#include "members/reduced_beam_section.h"
#include "members/section_check.h"
#include "model/platform.h"
#include "shared/connection_forces.h"
#include "support/brace_roads.h"
#include "support/user_steps.h"

using test_support::click;
using test_support::type;

namespace {

class HandedValues : public ::testing::Test {
 protected:
  model::HeadlessPlatform platform;
  drenmak::Program program{platform, "."};
  drenmak::Form6& corner = program.form6();
  drenmak::Form9& chevron = program.form9();
  drenmak::Form31& sheet = program.form31();
  drenmak::Form15& section = program.form15();
  drenmak::Form56& rbs = program.form56();
  drenmak::Form27& wufw = program.form27();
  drenmak::Form10& plate = program.form10();

  void code(const std::function<void()>& fn) { ASSERT_TRUE(program.act(fn)); }

  // 2b 20, h 30: t 1.14, so d = 30 + 2 x 1.14 = 32.28.
  void rbsOpened() {
    code([&] { section.show(); });
    type(section.Text3, "20");
    type(section.Text4, "30");
    click(section.Command1);
    ASSERT_EQ(section.Text5.text(), "1.14");
    click(section.Command7);
  }
  // k 1.2, Mpr 30 ton.m, H 40 cm.
  void continuityPlate() {
    code([&] { wufw.show(); });
    type(wufw.Text16, "1.2");
    type(wufw.Text2, "40");
    code([&] {
      wufw.Text31.setText("30");  // hidden: the moment dialog writes it
      wufw.Command6.setEnabled(true);
    });
    click(wufw.Command6);
  }
};

TEST_F(HandedValues, ABlankFieldEmptiesOnlyTheValuesWorkedFromIt) {
  using Shown = std::vector<std::pair<model::TextBox*, std::string>>;
  struct Case {
    const char* name;
    std::function<void()> open;
    model::Dialog& receiver;
    std::function<void()> blank;
    Shown shown;  // in the receiver, after the blank
  };
  // The corner sheet: Vbc = 50 x 40 / 80 = 25 (under Vb 30), Hbc = 0.3 x 50 x 30 / 80 = 5.625,
  // Hbt = -20; V1 = 25 + 30, H1 = -20 + 5.625 / 0.3, V2 = 30 + 0.3 x 25, H2 = -20 + 5.625.
  // The chevron sheet: Pt = 2 x 10 x 2400 x 1.2 = 57600 kgf; Vt = -Pt sin 45 and Ht = -Pt cos 45
  // are 40.73 ton with no Fcre in them.
  // The cut: a from 0.5 to 0.75 and c from 0.1 to 0.25 of 2b = 20; b from 0.65 to 0.85 of d.
  const std::vector<Case> cases{
      {"corner: the column force blank",
       [&] { test_support::cornerBeamFc(program); },
       sheet,
       [&] { type(corner.Text37, ""); },
       {{&sheet.Text1, "25"},
        {&sheet.Text2, "30"},
        {&sheet.Text3, "5.62"},
        {&sheet.Text4, ""},
        {&sheet.Text6, "55"},
        {&sheet.Text9, ""},
        {&sheet.Text5, ""},
        {&sheet.Text8, "37.5"}}},
      {"corner: the beam force blank",
       [&] { test_support::cornerBeamFc(program); },
       sheet,
       [&] { type(corner.Text40, ""); },
       {{&sheet.Text1, ""},
        {&sheet.Text2, ""},
        {&sheet.Text3, "5.62"},
        {&sheet.Text4, "-20"},
        {&sheet.Text6, ""},
        {&sheet.Text9, "-1.25"},
        {&sheet.Text5, "-14.38"},
        {&sheet.Text8, ""}}},
      // No share of the brace: neither Pc nor the radius is read.
      {"tension corner: the radius blank",
       [&] { test_support::cornerBeamFc(program, &corner.Check3); },
       sheet,
       [&] { code([&] { corner.Text33.setText(""); }); },
       {{&sheet.Text1, "0"},
        {&sheet.Text2, "-30"},
        {&sheet.Text3, "0"},
        {&sheet.Text4, "-20"},
        {&sheet.Text6, "-30"},
        {&sheet.Text9, "-20"},
        {&sheet.Text5, "-20"},
        {&sheet.Text8, "-30"}}},
      // No column force: Hbc = 50 x 30 / 80 = 18.75 whole, Vbc 25 still under the beam's 30.
      {"compression corner: the column force blank",
       [&] { test_support::cornerBeamFc(program, &corner.Check4); },
       sheet,
       [&] { type(corner.Text37, ""); },
       {{&sheet.Text1, "25"},
        {&sheet.Text2, "0"},
        {&sheet.Text3, "18.75"},
        {&sheet.Text4, "0"},
        {&sheet.Text6, "25"},
        {&sheet.Text9, "18.75"},
        {&sheet.Text5, "18.75"},
        {&sheet.Text8, "25"}}},
      {"chevron: Fcre blank",
       [&] { test_support::chevronBeamForces(program); },
       sheet,
       [&] { type(chevron.Text17, ""); },
       {{&sheet.Text1, ""},
        {&sheet.Text2, "-40.73"},
        {&sheet.Text3, ""},
        {&sheet.Text4, "-40.73"},
        {&sheet.Text6, ""},
        {&sheet.Text9, ""},
        {&sheet.Text5, ""},
        {&sheet.Text8, ""}}},
      {"RBS: the web height blank",
       [&] { rbsOpened(); },
       rbs,
       [&] { type(section.Text4, ""); },
       {{&rbs.Text15, "20"},
        {&rbs.Text1, "10"},
        {&rbs.Text3, "15"},
        {&rbs.Text4, ""},
        {&rbs.Text6, ""},
        {&rbs.Text7, "2"},
        {&rbs.Text9, "5"}}},
      {"RBS: the flange thickness blank",
       [&] { rbsOpened(); },
       rbs,
       [&] { type(section.Text5, ""); },
       {{&rbs.Text1, "10"},
        {&rbs.Text3, "15"},
        {&rbs.Text4, ""},
        {&rbs.Text6, ""},
        {&rbs.Text7, "2"},
        {&rbs.Text9, "5"}}},
      // 0.65 x 32.28 = 20.982, 0.85 x 32.28 = 27.438.
      {"RBS: the flange width blank",
       [&] { rbsOpened(); },
       rbs,
       [&] { type(section.Text3, ""); },
       {{&rbs.Text15, ""},
        {&rbs.Text1, ""},
        {&rbs.Text3, ""},
        {&rbs.Text4, "20.98"},
        {&rbs.Text6, "27.44"},
        {&rbs.Text7, ""},
        {&rbs.Text9, ""}}},
      // M = 1.2 x 30 x 100000 needs no depth; T = M / H does.
      {"continuity plate: the depth blank",
       [&] { continuityPlate(); },
       plate,
       [&] { type(wufw.Text2, ""); },
       {{&plate.Text9, "3600000"}, {&plate.Text10, ""}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    code([&] {
      for (model::Dialog* d : program.dialogs())
        if (d != &program.form4()) d->unload();
    });
    c.open();
    ASSERT_TRUE(c.receiver.isShown());
    // Every value arrived: one empty after the blank was emptied by it.
    for (const auto& [field, text] : c.shown) ASSERT_NE(field->text(), "") << field->name();
    c.blank();
    ASSERT_TRUE(c.receiver.isShown());
    for (const auto& [field, text] : c.shown) EXPECT_EQ(field->text(), text) << field->name();
  }
}

}  // namespace
