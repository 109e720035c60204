// The beam connection forces sheet: its design, what "Check" hands the beam check on each brace
// road, and what the "Bolts" buttons hand the bolt-check dispatcher.

#include "shared/connection_forces.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "bolts/bearing_bolts.h"
#include "bracing/corner_brace.h"
#include "bracing/v_brace.h"
#include "members/beam_check.h"
#include "model/application.h"
#include "model/errors.h"
#include "model/numbers.h"
#include "model/user.h"
#include "shared/bolt_check_chooser.h"
#include "shared/connection_forces_calc.h"
#include "support/user_steps.h"

using test_support::click;
using test_support::type;

namespace {

using drenmak::Form31;
using drenmak::Form34;
using drenmak::connection_forces::beamForces;
using drenmak::connection_forces::BeamForcesInput;

std::string r2(double x) { return model::str(model::roundHalfEven(x, 2)); }

// ---- the chevron road's forces

TEST(BeamForces, CasesOfTheCouple) {
  struct Case {
    const char* name;
    BeamForcesInput in;
    const char *e1, *e2, *Vd, *Vx;
  };
  const Case cases[] = {
      // e1 = 30 x 4 / 300, e2 = 30 x 6 / 300; Vd = max(10.4, 6.6); Vx = max(5, 1.2).
      {"worked example",
       {.V1 = 20, .H1 = 4, .V2 = 12, .H2 = 6, .d = 30, .Lb = 300},
       "0.4",
       "0.6",
       "10.4",
       "5"},
      // Vd = max(2, 11) takes the second case; Vx = max(0 + 2 + 1 - 10, 2) takes 2 e2.
      {"second case governs",
       {.V1 = 4, .H1 = 0, .V2 = 20, .H2 = 10, .d = 30, .Lb = 300},
       "0",
       "1",
       "11",
       "2"},
      // The couples are magnitudes; the halves keep their signs: Vd = max(-9.6, -5.4),
      // Vx = max(0.4 - 10 + 0.6 + 6, 1.2).
      {"negative forces",
       {.V1 = -20, .H1 = -4, .V2 = -12, .H2 = -6, .d = 30, .Lb = 300},
       "0.4",
       "0.6",
       "-5.4",
       "1.2"},
      // Negative Lb still gives positive couples.
      {"negative Lb",
       {.V1 = 20, .H1 = 4, .V2 = 12, .H2 = 6, .d = 30, .Lb = -300},
       "0.4",
       "0.6",
       "10.4",
       "5"},
  };
  for (const Case& c : cases) {
    const auto out = beamForces(c.in);
    EXPECT_EQ(r2(out.e1), c.e1) << c.name;
    EXPECT_EQ(r2(out.e2), c.e2) << c.name;
    EXPECT_EQ(r2(out.Vd), c.Vd) << c.name;
    EXPECT_EQ(r2(out.Vx), c.Vx) << c.name;
  }
}

TEST(BeamForces, ZeroLbIsAnInputFault) {
  EXPECT_THROW(beamForces({.V1 = 20, .H1 = 4, .V2 = 12, .H2 = 6, .d = 30, .Lb = 0}),
               model::NonFinite);
  // Even with nothing to divide: there is no couple over no length.
  EXPECT_THROW(beamForces({.Lb = 0}), model::NonFinite);
}

// ---- the dialog

std::string databaseDir() {
  return std::filesystem::path(DRENMAK_SECTION_DB).parent_path().string();
}

class ConnectionForces : public ::testing::Test {
 public:
  Form31& sheet() { return program.form31(); }
  Form34& beam() { return program.form34(); }

  void code(const std::function<void()>& fn) { ASSERT_TRUE(program.act(fn)); }
  // What a filler does before its own writes: show the calculator, then the sheet as its act.
  void openFrom(model::Dialog& calculator) {
    code([&] {
      calculator.show();
      program.run(calculator, [&] { sheet().show(); });
    });
  }
  // The chevron filler's part that matters here: the second rows and the "Bolts" buttons.
  void fillChevron(const char* V1, const char* H1, const char* V2, const char* H2, const char* Lb,
                   const char* span) {
    code([&] {
      Form31& s = sheet();
      s.Text6.setText(V1);
      s.Text9.setText(H1);
      s.Text8.setText(V2);
      s.Text5.setText(H2);
      s.Text7.setText(Lb);
      s.Text12.setText(span);
      s.Text13.setText("0");  // the brace calculator's beam depth, as it hands it
      for (model::Control* c :
           {static_cast<model::Control*>(&s.Text8), static_cast<model::Control*>(&s.Text9),
            static_cast<model::Control*>(&s.Command2), static_cast<model::Control*>(&s.Command3)})
        c->setVisible(true);
    });
  }

  model::HeadlessPlatform platform;
  drenmak::Program program{platform, databaseDir()};
};

TEST_F(ConnectionForces, DesignAndLoadCaption) {
  code([&] { sheet().show(); });
  EXPECT_EQ(sheet().caption(), "Beam Connection Forces");
  EXPECT_EQ(sheet().Frame1.caption(), "Outputs");
  // Opened by no brace calculator, it reads none.
  EXPECT_EQ(sheet().Label3.caption(), "Hct max=");
  EXPECT_FALSE(program.form6().isLoaded());
  EXPECT_EQ(sheet().Label1.caption(), "Vbt max =");
  EXPECT_EQ(sheet().Label7[0].caption(), "Vtb max=");
  EXPECT_EQ(sheet().Label6[0].caption(), "Htc max=");
  EXPECT_EQ(sheet().Text1.backColor(), model::kGrey);
  EXPECT_EQ(sheet().Text7.backColor(), model::kWhite);
  for (model::Control* c : std::initializer_list<model::Control*>{
           &sheet().Text8, &sheet().Text9, &sheet().Label6[1], &sheet().Label7[1],
           &sheet().Label5[7], &sheet().Label5[8], &sheet().Command2, &sheet().Command3,
           &sheet().Text10, &sheet().Text11})
    EXPECT_FALSE(c->visible()) << c->displayName();
  EXPECT_EQ(sheet().Text10.text(), "Text10");
}

TEST_F(ConnectionForces, CornerGussetMakesItTheMinimum) {
  openFrom(program.form6());
  EXPECT_EQ(sheet().Label3.caption(), "Hct min=");
}

// The corner road has no sketch: the sheet closes up to its outputs; the chevron road, on the
// same open sheet, brings the sketch and the width back.
TEST_F(ConnectionForces, OnlyTheChevronRoadLeavesRoomForTheSketch) {
  openFrom(program.form6());
  const int width = sheet().width(), outputs = sheet().Frame1.left();
  code([&] { sheet().showSketch(false); });
  EXPECT_FALSE(sheet().Picture1.visible());
  EXPECT_FALSE(sheet().Picture2.visible());
  EXPECT_EQ(sheet().Frame1.left(), sheet().Picture1.left());
  EXPECT_EQ(sheet().width(), width - (outputs - sheet().Picture1.left()));
  EXPECT_EQ(sheet().width() - sheet().Frame1.left() - sheet().Frame1.width(),
            width - outputs - sheet().Frame1.width());  // the same margin on the right
  code([&] { sheet().showSketch(true); });
  EXPECT_TRUE(sheet().Picture1.visible());
  EXPECT_TRUE(sheet().Picture2.visible());
  EXPECT_EQ(sheet().Frame1.left(), outputs);
  EXPECT_EQ(sheet().width(), width);
}

TEST_F(ConnectionForces, ClosingStartsTheNextShowFromTheDesign) {
  openFrom(program.form9());
  fillChevron("20", "4", "12", "6", "300", "6");
  ASSERT_EQ(model::user::close(sheet()), std::nullopt);
  EXPECT_FALSE(sheet().isLoaded());
  EXPECT_TRUE(program.form9().isShown());
  code([&] { sheet().show(); });
  EXPECT_FALSE(sheet().Command2.visible());
  EXPECT_FALSE(sheet().Text8.visible());
  EXPECT_EQ(sheet().Text6.text(), "");
}

TEST_F(ConnectionForces, BoltsHandEachCaseToTheDispatcher) {
  struct Case {
    bool first;
    const char *tension, *shear;
  };
  for (const Case& c : {Case{true, "20", "-4"}, Case{false, "12", "6.5"}}) {
    SCOPED_TRACE(c.first ? "first case frame" : "second case frame");
    openFrom(program.form9());
    fillChevron("20", "-4", "12", "6.5", "300", "6");
    click(c.first ? sheet().Command2 : sheet().Command3);
    drenmak::Form18& dispatcher = program.form18();
    EXPECT_TRUE(dispatcher.isShown());
    EXPECT_FALSE(dispatcher.Option2.enabled());
    EXPECT_EQ(sheet().Text11.text(), c.tension);
    EXPECT_EQ(sheet().Text10.text(), c.shear);
    EXPECT_TRUE(sheet().isShown());
    code([&] {
      dispatcher.unload();
      sheet().unload();
    });
  }
}

TEST_F(ConnectionForces, CheckOnTheCornerRoadStopsAfterTheHorizontalForce) {
  openFrom(program.form6());
  code([&] {
    sheet().Text6.setText("25");
    sheet().Text9.setText("-14.38");
    sheet().Text7.setText("40");
  });
  click(sheet().Command1);
  ASSERT_TRUE(beam().isShown());
  EXPECT_EQ(beam().Text3[0].text(), "40");
  EXPECT_EQ(beam().Text6.text(), "25");
  EXPECT_EQ(beam().Text12.text(), "-14.38");
  EXPECT_FALSE(beam().Check1.visible());
  EXPECT_FALSE(beam().Text13.visible());
  EXPECT_FALSE(beam().Label7[6].visible());
  EXPECT_EQ(beam().Text17.text(), "Text17");
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(ConnectionForces, CheckOnTheChevronRoadHandsTheCouples) {
  openFrom(program.form9());
  fillChevron("20", "4", "12", "6", "300", "6.5");
  click(sheet().Command1);
  ASSERT_TRUE(beam().isShown());
  EXPECT_EQ(beam().Text3[0].text(), "300");
  // With no beam depth the couples vanish: Vd = max(10, 6), Vx = max(10 - 6, 0).
  EXPECT_EQ(beam().Text6.text(), "10");
  EXPECT_EQ(beam().Text17.text(), "4");
  EXPECT_EQ(beam().Text18.text(), "10");
  EXPECT_EQ(beam().Text19.text(), "20");
  EXPECT_EQ(beam().Text16.text(), "6.5");
  for (model::Control* c : std::initializer_list<model::Control*>{
           &beam().Label11[4], &beam().Label11[7], &beam().Label8[5], &beam().Label7[6],
           &beam().Label7[7], &beam().Check1, &beam().Text13, &beam().Text14})
    EXPECT_TRUE(c->visible()) << c->displayName();
  // The chevron calculator's ultimate box is ticked: the plastic modulus.
  EXPECT_EQ(beam().Label7[6].caption(), "Z=");
  EXPECT_EQ(beam().Label11[4].caption(), "اساس مقطع پلاستيک");
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(ConnectionForces, ZeroLbOnTheChevronRoadHandsNothingOver) {
  openFrom(program.form9());
  fillChevron("20", "4", "12", "6", "0", "6");
  click(sheet().Command1);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, model::Application::kNonFiniteText);
  EXPECT_FALSE(beam().isLoaded());
  EXPECT_TRUE(sheet().isShown());
}

}  // namespace
