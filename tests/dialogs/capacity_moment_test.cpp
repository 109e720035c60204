#include "shared/capacity_moment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "beam_connections/beam_connection.h"
#include "beam_connections/bfp_wizard.h"
#include "beam_connections/continuity_plate.h"
#include "beam_connections/end_plate.h"
#include "beam_connections/wufw_wizard.h"
#include "bolts/bearing_bolts.h"
#include "bolts/slip_critical.h"
#include "members/section_check.h"
#include "model/application.h"
#include "model/numbers.h"
#include "model/user.h"
#include "shared/capacity_design.h"
#include "shared/gravity_load.h"
#include "shared/profile_picker.h"
#include "shared/shear_estimate_chooser.h"
#include "support/user_steps.h"

using test_support::click;
using test_support::type;

namespace {

using drenmak::CapacityInputs;
using drenmak::CapacityResults;
using drenmak::Form3;
using model::roundHalfEven;
using model::str;
using Strings = std::vector<std::string>;

// As a result is written: rounded half to even to two decimals, then number-to-text.
std::string r2(double x) { return str(roundHalfEven(x, 2)); }

const std::string kMinSpliceWarning = " 23 ton <--  برش تير از ضابطه جديد مبحث دهم کمتر شده است";

// ---- the calculation

TEST(PeakStrengthFactor, HeldBetweenOnePointOneAndOnePointTwo) {
  struct Case {
    double Fy, Fu;
    const char* cpr;
  };
  for (const Case& c : {Case{2400, 3600, "1.2"}, Case{3000, 4000, "1.17"}, Case{3500, 4000, "1.1"},
                        Case{2400, 2400, "1.1"}, Case{2400, 3360, "1.2"}})
    EXPECT_EQ(r2(drenmak::peakStrengthFactor(c.Fy, c.Fu)), c.cpr) << c.Fy << " " << c.Fu;
}

TEST(HingeShearMoment, IsTheHingeShearTimesItsDistance) {
  // 2 x 1 x 1.2 x 1000 x 1.2 x 2400 x 50 / (500 - 100) = 864000 kgf.cm.
  EXPECT_EQ(r2(*drenmak::hingeShearMoment(1, 1.2, 1000, 1.2, 2400, 50, 500)), "864000");
  // Allowable mode: 2 x 0.66 x 1.1 x 200 x 1.15 x 2400 x 50 / 400 = 100188.
  EXPECT_EQ(r2(*drenmak::hingeShearMoment(0.66, 1.1, 200, 1.15, 2400, 50, 500)), "100188");
}

TEST(HingeShearMoment, NoLengthBetweenTheHingesGivesNone) {
  struct Case {
    double L1, Ln;
  };
  // A blank span, hinges that meet, hinges that overlap.
  for (const Case& c : {Case{50, 0}, Case{50, 100}, Case{50, 80}})
    EXPECT_EQ(drenmak::hingeShearMoment(1, 1.2, 1000, 1.2, 2400, c.L1, c.Ln), std::nullopt)
        << c.L1 << " " << c.Ln;
}

CapacityInputs ultimateBeam() {
  CapacityInputs in;
  in.ultimate = true;
  in.S = 1000;
  in.Fy = 2400;
  in.Ry = 1.2;
  in.alpha = 0.66;  // not used in ultimate mode
  in.Cpr = 1.2;
  in.Ln = 500;
  in.hb = 30;
  return in;
}

// What each caller receives, as written.
struct Written {
  std::string faceMoment;     // beam connection "M=", BFP "Mu=": Mf / 100000
  std::string seatShear;      // beam connection "P=": V1 (/ 1.5 in ultimate mode)
  std::string shearG;         // bolt checks, WUF-W, end plate "Vu=": VuG / 1000
  std::string shearVw;        // BFP "Vu=": VuVw / 1000
  std::string hingeMoment;    // WUF-W "Mu=": Mpr / 100000
  std::string plasticMoment;  // WUF-W Text30: Mp / 100000
  std::string webMoment;      // WUF-W Text28: Mweb / 100000
  std::string minSplice;      // WUF-W Text32: Vmin / 1000
  std::string flangeForce;    // BFP "Tu=": 100 (Mf / 100000) / hb
  std::string wufwFactor;     // WUF-W Text16
  bool warns;                 // Vu below the minimum splice shear
};

Written written(const CapacityInputs& in, const CapacityResults& r) {
  return {r2(r.Mf / 100000),
          r2(in.ultimate ? r.V1 / 1.5 : r.V1),
          r2(r.VuG / 1000),
          r2(r.VuVw / 1000),
          r2(r.Mpr / 100000),
          r2(r.Mp / 100000),
          r2(r.Mweb / 100000),
          r2(r.Vmin / 1000),
          r2(100 * (r.Mf / 100000) / in.hb),
          r.wufwFactor ? r2(*r.wufwFactor) : "none",
          r.VuG < r.Vmin};
}

void expectWritten(const Written& got, const Written& want) {
  EXPECT_EQ(got.faceMoment, want.faceMoment);
  EXPECT_EQ(got.seatShear, want.seatShear);
  EXPECT_EQ(got.shearG, want.shearG);
  EXPECT_EQ(got.shearVw, want.shearVw);
  EXPECT_EQ(got.hingeMoment, want.hingeMoment);
  EXPECT_EQ(got.plasticMoment, want.plasticMoment);
  EXPECT_EQ(got.webMoment, want.webMoment);
  EXPECT_EQ(got.minSplice, want.minSplice);
  EXPECT_EQ(got.flangeForce, want.flangeForce);
  EXPECT_EQ(got.wufwFactor, want.wufwFactor);
  EXPECT_EQ(got.warns, want.warns);
}

struct CapacityCase {
  const char* name;
  std::function<void(CapacityInputs&)> data;
  Written want;
};

const CapacityCase kCapacityCases[] = {
    // The gravity-shear set-up: hinge at the face, a gravity shear of 5000 kgf. Mpr = 1.2 x 1.2
    // x 2400 x 1000 = 3456000 kgf.cm; Vu = 5000 + 2 x 3456000 / 500 = 18824 kgf. Mf adds G as
    // it stands; Vh = 13824, so P = 13.824 / 1.5.
    {"gravity shear at the face",
     [](CapacityInputs& in) { in.G = 5000; },
     {"34.61", "9.22", "18.82", "13.82", "34.56", "24", "0", "0", "115.37", "1.17", false}},
    // No gravity terms: Mf = Mpr = 34.56 ton.m; V1 = 13.824 ton, so P = 9.216 -> 9.22.
    {"capacity terms only",
     [](CapacityInputs&) {},
     {"34.56", "9.22", "13.82", "13.82", "34.56", "24", "0", "0", "115.2", "1.17", false}},
    // Hinge 50 cm from the face with its auto moment, Mw 1 ton.m and Vw 2000 kgf:
    // Mf = 3456000 + 100000 + 864000 + 2000 x 50 = 4520000; Lh = 400; the hinge terms
    // 2 Mpr / Lh = 17280 and 2 Vw L1 / Lh = 500; V1 = (2000 + 17780) / 1000 = 19.78.
    {"hinge away from the face",
     [](CapacityInputs& in) {
       in.L1 = 50;
       in.G = 864000;
       in.Mw = 100000;
       in.Vw = 2000;
     },
     {"45.2", "13.19", "881.78", "19.78", "34.56", "24", "0", "0", "150.67", "1.17", false}},
    // IPE 300 data: Vmin = 0.45 x 2400 x 30 x 0.71 = 23004 kgf; the web between the flanges
    // 0.71 x 27.86^3 / 12 = 1279.4415 cm4 carries 3456000 x 1279.4415 / 8356 = 529170.6 kgf.cm.
    {"web share and minimum splice shear",
     [](CapacityInputs& in) {
       in.G = 5000;
       in.tw = 0.71;
       in.tf = 1.07;
       in.Ix = 8356;
     },
     {"34.61", "9.22", "18.82", "13.82", "34.56", "24", "5.29", "23", "115.37", "1.17", true}},
    // The 1401 intermediate frame sets the WUF-W factor to 1 whatever Cpr is.
    {"1401 intermediate frame",
     [](CapacityInputs& in) {
       in.frame1401 = true;
       in.Cpr = 1.1;
     },
     {"31.68", "8.45", "12.67", "12.67", "31.68", "24", "0", "0", "105.6", "1", false}},
    // A blank span drops every shear term: Vu is 0 even with G, P is Vw alone.
    {"blank span",
     [](CapacityInputs& in) {
       in.Ln = 0;
       in.G = 5000;
       in.Vw = 1500;
     },
     {"34.61", "1", "0", "0", "34.56", "24", "0", "0", "115.37", "1.17", false}},
    // Allowable mode: alpha = 0.66 on Mf and the shear, not on Mpr. S = 200, Ry 1.15, Cpr 1.1:
    // Mf = 0.66 x 1.1 x 1.15 x 2400 x 200 = 400752; Mpr = 607200; Vh = 2 x 400752 / 400 =
    // 2003.76, written undivided; Vu = 2 x 607200 / 400 = 3036.
    {"allowable mode",
     [](CapacityInputs& in) {
       in.ultimate = false;
       in.S = 200;
       in.Ry = 1.15;
       in.Cpr = 1.1;
       in.L1 = 50;
     },
     {"4.01", "2", "3.04", "3.04", "6.07", "4.8", "0", "0", "13.36", "1.27", false}},
};

TEST(CapacityDesign, WorkedExamples) {
  for (const CapacityCase& c : kCapacityCases) {
    SCOPED_TRACE(c.name);
    CapacityInputs in = ultimateBeam();
    c.data(in);
    const std::optional<CapacityResults> r = drenmak::capacityDesign(in);
    ASSERT_TRUE(r.has_value());
    expectWritten(written(in, *r), c.want);
  }
}

TEST(CapacityDesign, NothingIsComputedWithoutSectionDepthOrHingeLength) {
  struct Case {
    const char* name;
    std::function<void(CapacityInputs&)> data;
  };
  for (const Case& c : {Case{"no section modulus", [](CapacityInputs& in) { in.S = 0; }},
                        Case{"no beam depth", [](CapacityInputs& in) { in.hb = 0; }},
                        Case{"hinges meet", [](CapacityInputs& in) { in.L1 = 250; }},
                        Case{"hinges overlap", [](CapacityInputs& in) { in.L1 = 300; }}}) {
    CapacityInputs in = ultimateBeam();
    c.data(in);
    EXPECT_EQ(drenmak::capacityDesign(in), std::nullopt) << c.name;
  }
}

TEST(CapacityDesign, NoWufwFactorWithoutCprUnlessThe1401FrameFixesIt) {
  CapacityInputs in = ultimateBeam();
  in.Cpr = 0;
  std::optional<CapacityResults> r = drenmak::capacityDesign(in);
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->wufwFactor, std::nullopt);
  in.frame1401 = true;
  r = drenmak::capacityDesign(in);
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->wufwFactor, 1);
}

TEST(CapacityDesign, AnInputBeyondRangeIsStopped) {
  CapacityInputs in = ultimateBeam();
  in.S = 1e300;
  in.Fy = 1e300;
  EXPECT_THROW(drenmak::capacityDesign(in), model::NonFinite);
}

// ---- the dialog

std::string databaseDir() {
  return std::filesystem::path(DRENMAK_SECTION_DB).parent_path().string();
}

// Rows of the bundled "ipe" table (the title record is row 0).
constexpr int kIpe200Row = 7, kIpe300Row = 11;

// Public, so that the tables of cases can drive it.
class CapacityMoment : public ::testing::Test {
 public:
  Form3& f() { return program.form3(); }

  // Runs code as another dialog's handler would.
  void code(const std::function<void()>& fn) { ASSERT_TRUE(program.act(fn)); }
  void show() {
    code([&] { f().show(); });
  }
  // Shown as a button of `caller` shows it: `caller` asked for it.
  void shownBy(model::Dialog& caller) {
    program.run(caller, [&] { f().show(); });
  }
  // The mode box as the openers tick it (the user cannot: the load disables it).
  void ultimate(bool on = true) {
    code([&] { f().Check1.setValue(on ? 1 : 0); });
  }

  Strings messages() {
    Strings out;
    for (const auto& m : platform.messages) {
      EXPECT_EQ(m.title, "Drenmak") << m.text;
      out.push_back(m.text);
    }
    platform.messages.clear();
    return out;
  }

  // "Stahl", a row of the grid and "Ok".
  void pickProfile(int row) {
    click(f().Command2);
    drenmak::Form13& picker = program.form13();
    ASSERT_TRUE(picker.isShown());
    ASSERT_EQ(model::user::cell(picker.Grid, row, 1), std::nullopt);
    click(picker.Command2);
    ASSERT_FALSE(picker.isLoaded());
  }

  model::HeadlessPlatform platform;
  drenmak::Program program{platform, databaseDir()};
};

TEST_F(CapacityMoment, OpensWithTheDesignDefaults) {
  show();
  EXPECT_EQ(f().caption(), "M Calculate");
  struct Field {
    model::TextBox* field;
    const char* text;
  };
  for (const Field& c :
       {Field{&f().Text1, ""}, Field{&f().Text2, "2400"}, Field{&f().Text12, ""},
        Field{&f().Text8, "3600"}, Field{&f().Text3, "1.15"}, Field{&f().Text4, "0.66"},
        Field{&f().Text5, "1.1"}, Field{&f().Text10, "500"}, Field{&f().Text9, "50"},
        Field{&f().Text6, ""}, Field{&f().Text7, ""}, Field{&f().Text15, ""}}) {
    EXPECT_EQ(c.field->text(), c.text) << c.field->name();
    EXPECT_TRUE(c.field->visible()) << c.field->name();
  }
  for (const Field& c :
       {Field{&f().Text11, "Text11"}, Field{&f().Text13, "Text13"}, Field{&f().Text14, "text14"},
        Field{&f().Text16, "Text16"}, Field{&f().Text17, "Text17"}}) {
    EXPECT_EQ(c.field->text(), c.text) << c.field->name();
    EXPECT_FALSE(c.field->visible()) << c.field->name();
  }
  EXPECT_EQ(f().Text6.backColor(), model::kGrey);
  EXPECT_EQ(f().Text15.backColor(), model::kGrey);

  EXPECT_EQ(f().Label1.caption(), "S (Section Module) =");
  EXPECT_EQ(f().Label16.caption(), "L1=");
  EXPECT_EQ(f().Label8.caption(), "Vo.L1=");
  EXPECT_EQ(f().Label10[0].caption(), "Kgf.cm");
  EXPECT_EQ(f().Label9.caption(), "Mw=");
  EXPECT_EQ(f().Label22.caption(), "Vw=");
  EXPECT_EQ(f().Label13.caption(), "(Wg.L1^2/2) , Wg=بارثقلي");
  EXPECT_EQ(f().Label5[1].caption(), "alpha (ضريب تنش مجاز خمشي)=");
  EXPECT_EQ(f().Label5[4].caption(), "براي قاب خمشي ويژه");
  EXPECT_EQ(f().Check1.caption(), "مقاومت نهايي 92 و 01  ");
  EXPECT_EQ(f().Check3.caption(), "قاب خمشي متوسط ويرايش 1401");
  EXPECT_EQ(f().Check2.caption(), "محاسبه خودکار");
  EXPECT_EQ(f().Label21.caption(), "----->");
  EXPECT_EQ(f().Command2.caption(), "Stahl");
  EXPECT_EQ(f().Command4.caption(), "PG");
  EXPECT_EQ(f().Command3.caption(), "Gravity Cal");
  EXPECT_EQ(f().Command1.caption(), "Calculate..");
  for (model::Label* l : {&f().Label5[4], &f().Label6, &f().Label7})
    EXPECT_TRUE(l->visible()) << l->displayName();

  // The load: Fu waits for the ultimate mode; the mode is the opener's, in a clear box, and
  // with no opener it is the user's.
  EXPECT_FALSE(f().Text8.enabled());
  EXPECT_EQ(f().Check1.value(), 0);
  EXPECT_TRUE(f().Check1.enabled());
  EXPECT_TRUE(f().Text4.enabled());
  EXPECT_TRUE(messages().empty());
}

TEST_F(CapacityMoment, ModeSwitchTurnsSIntoZAndBack) {
  show();
  type(f().Text1, "100");
  ultimate();
  EXPECT_EQ(f().Text1.text(), "113");
  EXPECT_EQ(f().Label1.caption(), "Z (Plastic Module) =");
  EXPECT_EQ(f().Label16.caption(), "Sh =");
  EXPECT_EQ(f().Label8.caption(), "Vpr.Sh=");
  EXPECT_EQ(f().Label13.caption(), "(Wg.Sh^2/2) , Wg= بارثقلي ضريبدار");
  EXPECT_EQ(f().Label9.caption(), "Mwu=");
  EXPECT_EQ(f().Label22.caption(), "Vwu=");
  for (model::Label* l : {&f().Label5[4], &f().Label6, &f().Label7})
    EXPECT_FALSE(l->visible()) << l->displayName();
  EXPECT_FALSE(f().Label5[1].enabled());
  EXPECT_FALSE(f().Text4.enabled());
  EXPECT_TRUE(f().Text8.enabled());
  EXPECT_EQ(f().Text3.text(), "1.2");
  EXPECT_EQ(f().Text5.text(), "1.2");  // (2400 + 3600) / 4800 = 1.25, held at 1.2

  ultimate(false);
  EXPECT_EQ(f().Text1.text(), "100");
  EXPECT_EQ(f().Label1.caption(), "S (Section Module) =");
  EXPECT_EQ(f().Label16.caption(), "L1 =");
  EXPECT_EQ(f().Label8.caption(), "Vo.L1=");
  EXPECT_EQ(f().Label13.caption(), "(Wg.L1^2/2) , Wg= بارثقلي ");
  EXPECT_EQ(f().Label9.caption(), "Mw=");
  EXPECT_EQ(f().Label22.caption(), "Vw=");
  for (model::Label* l : {&f().Label5[4], &f().Label6, &f().Label7})
    EXPECT_TRUE(l->visible()) << l->displayName();
  EXPECT_TRUE(f().Label5[1].enabled());
  EXPECT_TRUE(f().Text4.enabled());
  EXPECT_FALSE(f().Text8.enabled());
  EXPECT_TRUE(f().Command2.enabled());
  EXPECT_EQ(f().Text3.text(), "1.15");
  EXPECT_EQ(f().Text5.text(), "1.1");

  // Nothing to convert in an empty field.
  type(f().Text1, "");
  ultimate();
  EXPECT_EQ(f().Text1.text(), "");
  EXPECT_TRUE(messages().empty());
}

TEST_F(CapacityMoment, CprFollowsFyAndFuUnlessThe1401FrameHoldsIt) {
  show();
  ultimate();
  struct Case {
    const char *Fy, *Fu;
    bool frame1401;
    const char* cpr;
  };
  for (const Case& c : {Case{"3000", "4000", false, "1.17"}, Case{"3500", "4000", false, "1.1"},
                        Case{"2400", "3600", false, "1.2"}, Case{"3000", "4000", true, "1.1"}}) {
    SCOPED_TRACE(std::string(c.Fy) + " " + c.Fu + (c.frame1401 ? " 1401" : ""));
    if (f().Check3.checked() != c.frame1401) click(f().Check3);
    type(f().Text2, c.Fy);
    type(f().Text8, c.Fu);
    EXPECT_EQ(f().Text5.text(), c.cpr);
  }
  // The 1401 box: ticked holds 1.1, cleared goes back to the formula.
  click(f().Check3);
  EXPECT_EQ(f().Text5.text(), "1.17");
  click(f().Check3);
  EXPECT_EQ(f().Text5.text(), "1.1");
  click(f().Check3);
  // Without Fy there is no formula: Cpr keeps its value.
  type(f().Text5, "1.15");
  type(f().Text2, "");
  type(f().Text8, "4500");
  EXPECT_EQ(f().Text5.text(), "1.15");
  click(f().Check3);
  click(f().Check3);
  EXPECT_EQ(f().Text5.text(), "1.1");
  EXPECT_TRUE(messages().empty());
}

TEST_F(CapacityMoment, AutoBoxWorksOutTheHingeShearMoment) {
  show();
  type(f().Text1, "200");
  click(f().Check2);
  EXPECT_EQ(f().Check2.value(), 1);
  EXPECT_EQ(f().Text6.text(),
            "100188");  // allowable: 2 x 0.66 x 1.1 x 200 x 1.15 x 2400 x 50 / 400
  click(f().Check2);    // cleared by the user: the moment stays
  EXPECT_EQ(f().Text6.text(), "100188");

  type(f().Text1, "1000");
  ultimate();
  click(f().Check2);
  EXPECT_EQ(f().Text1.text(), "1130");
  // 2 x 1 x 1.2 x 1130 x 1.2 x 2400 x 50 / 400 = 976320
  EXPECT_EQ(f().Text6.text(), "976320");
  EXPECT_TRUE(messages().empty());
}

TEST_F(CapacityMoment, AutoBoxRefusesMissingDataAndAMissingHingeLength) {
  struct Case {
    const char* name;
    model::TextBox Form3::*field;
    const char* text;
    const char* message = Form3::kMissingDataText;
  };
  // Hinges that meet or pass each other on a given span are told as such.
  const Case cases[] = {
      {"no S", &Form3::Text1, ""},
      {"no L1", &Form3::Text9, "0"},
      {"no alpha", &Form3::Text4, "abc"},
      {"no Ry", &Form3::Text3, ""},
      {"no Cpr", &Form3::Text5, "0"},
      {"blank span", &Form3::Text10, ""},
      {"hinges meet", &Form3::Text9, "250",
       "Error in input data..!  Ln must be greater than 2 L1 (2 Sh)"},
      {"hinges overlap", &Form3::Text9, "300",
       "Error in input data..!  Ln must be greater than 2 L1 (2 Sh)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    code([&] { f().unload(); });
    show();
    type(f().Text1, "200");
    type(f().*c.field, c.text);
    code([&] { f().Text6.setText("typed"); });
    click(f().Check2);
    EXPECT_EQ(messages(), Strings{c.message});
    EXPECT_EQ(f().Check2.value(), 0);
    EXPECT_EQ(f().Text6.text(), "typed");
  }
  // Fy and a span long enough are all it takes otherwise; an Fy of 0 gives 0.
  type(f().Text9, "50");
  type(f().Text2, "");
  click(f().Check2);
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(f().Text6.text(), "0");
}

TEST_F(CapacityMoment, EveryEditClearsTheHingeShearMoment) {
  show();
  ultimate();
  type(f().Text1, "1000");
  struct Edit {
    model::TextBox* field;
    const char* text;
  };
  for (const Edit& e : {Edit{&f().Text1, "900"}, Edit{&f().Text2, "3000"}, Edit{&f().Text8, "4000"},
                        Edit{&f().Text3, "1.15"}, Edit{&f().Text4, "0.6"}, Edit{&f().Text5, "1.15"},
                        Edit{&f().Text9, "60"}, Edit{&f().Text10, "600"}}) {
    model::TextBox* t = e.field;
    SCOPED_TRACE(t->name());
    click(f().Check2);
    ASSERT_EQ(f().Check2.value(), 1);
    ASSERT_NE(f().Text6.text(), "");
    if (!t->enabled()) code([&] { t->setEnabled(true); });  // alpha waits for allowable mode
    type(*t, e.text);
    EXPECT_EQ(f().Text6.text(), "");
    EXPECT_EQ(f().Check2.value(), 0);
  }
  EXPECT_TRUE(messages().empty());
}

TEST_F(CapacityMoment, SpanSetsTheHingeDistance) {
  struct Case {
    const char* Ln;
    const char* L1;
  };
  show();
  for (const Case& c : {Case{"525", "52"}, Case{"535", "54"}, Case{"600", "60"}, Case{"0", "60"},
                        Case{"-100", "60"}, Case{"", "60"}}) {
    type(f().Text10, c.Ln);
    EXPECT_EQ(f().Text9.text(), c.L1) << c.Ln;
  }
}

// ---- the set-ups other dialogs make

struct SetUpCase {
  const char* name;
  Form3::SetUp kind;
  const char* label8;
  const char* cpr;
  const char* L1;
  bool L1Enabled;
};

const SetUpCase kSetUps[] = {
    {"end plate", Form3::SetUp::EndPlate, "V Gravity (Wu.Ln/2) =", "1.4", "0", false},
    {"WUF-W", Form3::SetUp::Wufw, "V Gravity (Wu.Ln/2) =", "1.2", "0", false},
    {"shear estimate", Form3::SetUp::Short, "V Gravity =", "1.2", "50", true},
};

TEST_F(CapacityMoment, GravityShearSetUps) {
  for (const SetUpCase& c : kSetUps) {
    SCOPED_TRACE(c.name);
    code([&] { f().unload(); });
    show();
    code([&] { f().applyGravityShearSetUp(c.kind); });
    EXPECT_EQ(f().Check1.value(), 1);
    EXPECT_FALSE(f().Check1.enabled());
    EXPECT_EQ(f().Label1.caption(), "Z (Plastic Module) =");
    EXPECT_EQ(f().Label8.caption(), c.label8);
    EXPECT_EQ(f().Label10[0].caption(), "Kg");
    for (model::Control* h : std::initializer_list<model::Control*>{
             &f().Label21, &f().Check2, &f().Label20, &f().Label9, &f().Label10[1], &f().Label13,
             &f().Text7, &f().Label22, &f().Label23, &f().Text15})
      EXPECT_FALSE(h->visible()) << h->displayName();
    EXPECT_TRUE(f().Text6.visible());
    EXPECT_EQ(f().Text5.text(), c.cpr);
    EXPECT_EQ(f().Text9.text(), c.L1);
    EXPECT_EQ(f().Text9.enabled(), c.L1Enabled);
    EXPECT_EQ(f().Label9.enabled(), c.L1Enabled);
    // A new span moves the hinge only where the set-up left it free.
    type(f().Text10, "700");
    EXPECT_EQ(f().Text9.text(), c.L1Enabled ? "70" : "0");
    // Hidden and shown again, it keeps the set-up.
    code([&] {
      f().hide();
      f().show();
    });
    EXPECT_EQ(f().Label8.caption(), c.label8);
    EXPECT_FALSE(f().Text15.visible());
    EXPECT_TRUE(messages().empty());
  }
}

TEST_F(CapacityMoment, TheEndPlateCprHoldsUntilFyOrFuChanges) {
  show();
  code([&] { f().applyGravityShearSetUp(Form3::SetUp::EndPlate); });
  EXPECT_EQ(f().Text5.text(), "1.4");
  type(f().Text8, "4000");  // (2400 + 4000) / 4800 = 1.33, held at 1.2
  EXPECT_EQ(f().Text5.text(), "1.2");
}

// ---- the buttons

TEST_F(CapacityMoment, StahlFillsTheBeamFromThePicker) {
  struct Case {
    bool ultimate;
    const char* modulus;
  };
  // IPE 200: h 200, b 100, s 5.6, t 8.5, c 20.5 mm, Ix 1943 cm4; S = 1943 / 10 = 194.3 and
  // Z = 1.13 S = 219.559.
  for (const Case& c : {Case{true, "219.56"}, Case{false, "194.3"}}) {
    SCOPED_TRACE(c.ultimate ? "ultimate" : "allowable");
    code([&] {
      f().unload();
      program.form10().unload();
    });
    show();
    ultimate(c.ultimate);
    click(f().Command2);
    drenmak::Form13& picker = program.form13();
    ASSERT_TRUE(picker.isShown());
    EXPECT_EQ(picker.Data1.recordSource(), "ipe");
    EXPECT_EQ(picker.Grid.cols(), 16);
    EXPECT_TRUE(picker.Picture1.visible());
    ASSERT_EQ(model::user::cell(picker.Grid, kIpe200Row, 1), std::nullopt);
    click(picker.Command2);
    EXPECT_FALSE(picker.isLoaded());
    EXPECT_EQ(f().Text12.text(), "20");
    EXPECT_FALSE(f().Text12.enabled());
    EXPECT_EQ(f().Text13.text(), "0.85");
    EXPECT_EQ(f().Text14.text(), "10");
    EXPECT_EQ(f().Text16.text(), "15.9");
    EXPECT_EQ(f().Text17.text(), "1943");
    EXPECT_EQ(f().Text11.text(), "0.56");
    EXPECT_EQ(f().Text1.text(), c.modulus);
    // The continuity plate calculator is loaded for its write.
    EXPECT_TRUE(program.form10().isLoaded());
    EXPECT_FALSE(program.form10().isShown());
    EXPECT_TRUE(f().isShown());
    EXPECT_TRUE(messages().empty());
  }
}

TEST_F(CapacityMoment, AProfileClearsAHingeShearMomentOfTheOldBeam) {
  show();
  type(f().Text1, "100");
  click(f().Check2);
  ASSERT_NE(f().Text6.text(), "");
  pickProfile(kIpe200Row);
  EXPECT_EQ(f().Text6.text(), "");
  EXPECT_EQ(f().Check2.value(), 0);
}

TEST_F(CapacityMoment, PgOpensTheSectionCheckWithoutItsColumnSplice) {
  show();
  click(f().Command4);
  EXPECT_TRUE(program.form15().isShown());
  EXPECT_FALSE(program.form15().Command4.enabled());
  EXPECT_TRUE(f().isShown());
  EXPECT_TRUE(messages().empty());
}

TEST_F(CapacityMoment, GravityCalShowsTheGravityDialog) {
  for (bool wufw : {false, true}) {
    SCOPED_TRACE(wufw ? "WUF-W visible" : "alone");
    code([&] {
      for (model::Dialog* d :
           std::initializer_list<model::Dialog*>{&program.form29(), &program.form27(), &f()})
        d->unload();
      if (wufw) program.form27().show();
    });
    show();
    click(f().Command3);
    EXPECT_TRUE(program.form29().isShown());
    // Whether the WUF-W wizard is there decides the splice box: its test loads it.
    EXPECT_TRUE(program.form27().isLoaded());
    EXPECT_EQ(program.form27().isShown(), wufw);
    EXPECT_TRUE(f().isShown());
    EXPECT_TRUE(messages().empty());
  }
}

// ---- "Calculate.."

// A beam typed in: Z 1000 cm3 in ultimate mode (Cpr and Ry 1.2), depth 30 cm.
class Calculate : public CapacityMoment {
 public:
  void typedBeam() {
    ultimate();
    type(f().Text1, "1000");
    type(f().Text12, "30");
  }
  void calculate() { click(f().Command1); }
};

TEST_F(Calculate, InputErrorsWriteNothingAndKeepTheDialogOpen) {
  struct Case {
    const char* name;
    std::function<void(Calculate&)> data;
    const char* message = "Error in input data..! ";
  };
  const char* hinges = "Error in input data..!  Ln must be greater than 2 L1 (2 Sh)";
  const Case cases[] = {
      {"no section modulus", [](Calculate& t) { type(t.f().Text1, ""); }},
      {"negative section modulus", [](Calculate& t) { type(t.f().Text1, "-1000"); }},
      {"no beam depth", [](Calculate& t) { type(t.f().Text12, "x"); }},
      {"negative beam depth", [](Calculate& t) { type(t.f().Text12, "-30"); }},
      {"no Fy", [](Calculate& t) { type(t.f().Text2, "0"); }},
      {"negative Fy", [](Calculate& t) { type(t.f().Text2, "-2400"); }},
      {"hinge behind the column face", [](Calculate& t) { type(t.f().Text9, "-10"); }},
      {"hinges at the same point",
       [](Calculate& t) {
         type(t.f().Text10, "400");
         type(t.f().Text9, "200");
       },
       hinges},
      // Ln 80 with hinges 50 from each face: the seat shear would come out negative.
      {"hinges past each other",
       [](Calculate& t) {
         type(t.f().Text10, "80");
         type(t.f().Text9, "50");
       },
       hinges},
      {"negative span", [](Calculate& t) { type(t.f().Text10, "-500"); }, hinges},
      {"beyond range",
       [](Calculate& t) {
         type(t.f().Text1, "1e300");
         type(t.f().Text2, "1e300");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    code([&] {
      // The continuity plate dialog's load tests the wizards; loaded once beforehand, the
      // moment dialog's load finds it loaded and the wizards stay unloaded.
      program.form10().touch();
      for (model::Dialog* d : std::initializer_list<model::Dialog*>{
               &f(), &program.form17(), &program.form24(), &program.form27(), &program.form32(),
               &program.form19()})
        d->unload();
      program.form17().show();
    });
    show();
    typedBeam();
    c.data(*this);
    messages();
    // The bolt check's own load looks for the wizards; what the calculation consults comes after.
    const std::initializer_list<model::Dialog*> callers = {&program.form24(), &program.form27(),
                                                           &program.form32(), &program.form19()};
    std::vector<bool> before;
    for (model::Dialog* d : callers) before.push_back(d->isLoaded());
    calculate();
    EXPECT_EQ(messages(), Strings{c.message});
    EXPECT_TRUE(f().isShown());
    // Refused before any caller was consulted.
    std::vector<bool> after;
    for (model::Dialog* d : callers) after.push_back(d->isLoaded());
    EXPECT_EQ(after, before);
    EXPECT_FALSE(program.form24().isLoaded());
    EXPECT_FALSE(program.form19().isLoaded());
  }
}

// The beam connection calculator's seat shear from hinges 50 cm from each face of an 80 cm span
// would be negative: refused, and the calculator keeps what it had.
TEST_F(Calculate, ASpanShorterThanTwoHingesHandsNoSeatShear) {
  code([&] { program.form1().show(); });
  click(program.form1().Command4);
  ASSERT_TRUE(f().isShown());
  typedBeam();
  type(f().Text10, "80");
  type(f().Text9, "50");
  const std::string P = program.form1().Text1.text();
  const std::string M = program.form1().Text17.text();
  messages();
  calculate();
  EXPECT_EQ(messages(), Strings{Form3::kHingeSpanText});
  EXPECT_EQ(program.form1().Text1.text(), P);
  EXPECT_EQ(program.form1().Text17.text(), M);
  EXPECT_TRUE(f().isShown());
}

// Only a caller that asked is served; the others on the screen are still consulted in order, a
// consulted caller that is not loaded being loaded hidden.
TEST_F(Calculate, TheFirstVisibleCallerThatAskedIsServed) {
  struct Case {
    Strings shown;
    std::string asker;  // none: shown on its own
    Strings consulted;  // the callers after the beam connection loaded by the tests
  };
  const Case cases[] = {
      {{}, "", {"Form17", "Form24", "Form27", "Form32", "Form19"}},
      {{"Form1"}, "Form1", {}},
      {{"Form1", "Form19"}, "Form1", {"Form19"}},
      {{"Form17"}, "Form17", {"Form17"}},
      {{"Form24"}, "Form24", {"Form17", "Form24"}},
      {{"Form27"}, "Form27", {"Form17", "Form24", "Form27"}},
      {{"Form32"}, "Form32", {"Form17", "Form24", "Form27", "Form32"}},
      {{"Form19"}, "Form19", {"Form17", "Form24", "Form27", "Form32", "Form19"}},
      {{"Form24", "Form19"}, "Form24", {"Form17", "Form24", "Form19"}},
      // The beam connection beside did not ask: the end plate's shear is not its moment.
      {{"Form1", "Form19"}, "Form19", {"Form17", "Form24", "Form27", "Form32", "Form19"}},
      {{"Form1"}, "", {"Form17", "Form24", "Form27", "Form32", "Form19"}},
  };
  const Strings later = {"Form17", "Form24", "Form27", "Form32", "Form19"};
  for (const Case& c : cases) {
    std::string trace;
    for (const auto& s : c.shown) trace += s + " ";
    SCOPED_TRACE(trace);
    code([&] {
      program.form1().unload();
      f().unload();
      for (const auto& n : later) program.find(n)->unload();
      for (const auto& n : c.shown) program.find(n)->show();
      if (c.asker.empty())
        f().show();
      else
        shownBy(*program.find(c.asker));
    });
    typedBeam();
    calculate();
    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(f().isLoaded());
    EXPECT_FALSE(f().isShown());
    auto consulted = [&](const std::string& n) {
      return std::find(c.consulted.begin(), c.consulted.end(), n) != c.consulted.end();
    };
    Strings loaded, expected;
    for (const auto& n : later) {
      if (program.find(n)->isLoaded()) loaded.push_back(n);
      if (consulted(n)) expected.push_back(n);
    }
    EXPECT_EQ(loaded, expected);
    for (const auto& n : c.shown) EXPECT_TRUE(program.find(n)->isShown()) << n;
    if (c.asker != "Form1" && program.form1().isLoaded()) {
      EXPECT_EQ(program.form1().Text17.text(), "");
      EXPECT_EQ(program.form1().Text1.text(), "");
    }
  }
}

// Vu against the minimum splice shear: IPE 300 gives Vmin = 0.45 x 2400 x 30 x 0.71 = 23004 kgf.
TEST_F(Calculate, WufwAndEndPlateWarnOfAShearBelowTheMinimumSpliceShear) {
  struct Case {
    const char* name;
    const char* caller;
    Form3::SetUp setUp;
    const char* gravity;
    bool warns;
  };
  // Z = 1.13 x 8356 / 15 = 629.49; the WUF-W Mpr = 1.2 x 1.2 x 2400 x 629.49 = 2175517 kgf.cm
  // and 2 Mpr / 500 = 8702; the end plate's Cpr 1.4 gives 10152.
  const Case cases[] = {
      {"WUF-W, 5000 kg", "Form27", Form3::SetUp::Wufw, "5000", true},             // 13702
      {"WUF-W, 15000 kg", "Form27", Form3::SetUp::Wufw, "15000", false},          // 23702
      {"end plate, 12000 kg", "Form19", Form3::SetUp::EndPlate, "12000", true},   // 22152
      {"end plate, 13000 kg", "Form19", Form3::SetUp::EndPlate, "13000", false},  // 23152
      {"bolt check", "Form17", Form3::SetUp::Short, "5000", false},
      {"bearing bolts", "Form24", Form3::SetUp::Short, "5000", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    code([&] {
      f().unload();
      for (const char* n : {"Form17", "Form24", "Form27", "Form32", "Form19"})
        program.find(n)->unload();
      program.find(c.caller)->show();
      shownBy(*program.find(c.caller));
      f().applyGravityShearSetUp(c.setUp);
    });
    pickProfile(kIpe300Row);
    EXPECT_EQ(f().Text1.text(), "629.49");
    EXPECT_EQ(f().Text11.text(), "0.71");
    type(f().Text6, c.gravity);
    calculate();
    EXPECT_EQ(messages(), c.warns ? Strings{kMinSpliceWarning} : Strings{});
    EXPECT_FALSE(f().isShown());
  }
}

TEST_F(Calculate, WufwWithoutCprWritesNothingUnlessThe1401FrameFixesTheFactor) {
  code([&] {
    program.form27().show();
    shownBy(program.form27());
    f().applyGravityShearSetUp(Form3::SetUp::Wufw);
  });
  type(f().Text1, "1000");
  type(f().Text12, "30");
  type(f().Text5, "0");
  calculate();
  EXPECT_EQ(messages(), Strings{"Error in input data..! "});
  EXPECT_TRUE(f().isShown());
  // With the 1401 box ticked the factor is 1, and Cpr 0 is the user's to answer for.
  click(f().Check3);
  type(f().Text5, "0");
  calculate();
  EXPECT_TRUE(messages().empty());
  EXPECT_FALSE(f().isShown());
}

// The set-up stays until the dialog is unloaded: opened again by a caller that makes none while
// the end plate is still open (closing the end plate unloads it), it is still there, on the
// screen for the user to see.
TEST_F(Calculate, NothingUndoesTheEndPlateSetUpButAnUnload) {
  code([&] {
    program.form19().show();
    f().show();
    f().applyGravityShearSetUp(Form3::SetUp::EndPlate);
  });
  typedBeam();
  calculate();
  ASSERT_FALSE(f().isShown());
  code([&] {
    program.form1().show();
    f().show();
    f().Check1.setValue(1);
  });
  EXPECT_EQ(f().Label8.caption(), "V Gravity (Wu.Ln/2) =");
  EXPECT_EQ(f().Text5.text(), "1.4");
  EXPECT_FALSE(f().Text9.enabled());
  EXPECT_FALSE(f().Text15.visible());
  // Closing the beam connection calculator unloads it: the next opening starts afresh.
  ASSERT_EQ(model::user::close(program.form1()), std::nullopt);
  EXPECT_FALSE(f().isLoaded());
  code([&] { f().show(); });
  EXPECT_EQ(f().Label8.caption(), "Vo.L1=");
  EXPECT_TRUE(f().Text15.visible());
}

// ---- as the callers open it

TEST_F(Calculate, OpenedByEachCallerThroughStahlAndCalculate) {
  struct Case {
    const char* name;
    std::function<void(CapacityMoment&)> open;
    Strings messages;
  };
  const Case cases[] = {
      {"beam connection, M Cal",
       [](CapacityMoment& t) {
         t.program.form1().show();
         t.shownBy(t.program.form1());
         t.f().Check1.setValue(1);  // its own ultimate box is always ticked
       },
       {}},
      {"BFP, Cal Vu && Mu",
       [](CapacityMoment& t) {
         t.program.form32().show();
         t.shownBy(t.program.form32());
         t.f().Check1.setValue(1);
         t.f().Check1.setEnabled(false);
       },
       {}},
      {"WUF-W, Cal Vu",
       [](CapacityMoment& t) {
         t.program.form27().show();
         t.shownBy(t.program.form27());
         t.f().applyGravityShearSetUp(Form3::SetUp::Wufw);
       },
       {kMinSpliceWarning}},
      {"end plate, Vu Cal",
       [](CapacityMoment& t) {
         t.program.form19().show();
         t.shownBy(t.program.form19());
         t.f().applyGravityShearSetUp(Form3::SetUp::EndPlate);
       },
       {kMinSpliceWarning}},
      {"slip-critical bolts through the shear estimate",
       [](CapacityMoment& t) {
         t.program.form17().show();
         t.program.run(t.program.form17(), [&] { t.program.form20().show(); });
         t.program.run(t.program.form20(), [&] { t.f().show(); });
         t.f().applyGravityShearSetUp(Form3::SetUp::Short);
         t.program.form20().hide();
       },
       {}},
      {"bearing bolts through the shear estimate",
       [](CapacityMoment& t) {
         t.program.form24().show();
         t.program.run(t.program.form24(), [&] { t.program.form20().show(); });
         t.program.run(t.program.form20(), [&] { t.f().show(); });
         t.f().applyGravityShearSetUp(Form3::SetUp::Short);
         t.program.form20().hide();
       },
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    code([&] { c.open(*this); });
    ASSERT_TRUE(f().isShown());
    EXPECT_EQ(f().Check1.value(), 1);
    pickProfile(kIpe300Row);
    EXPECT_EQ(f().Text1.text(), "629.49");
    EXPECT_EQ(f().Text12.text(), "30");
    type(f().Text6, "5000");
    calculate();
    EXPECT_EQ(messages(), c.messages);
    EXPECT_FALSE(f().isShown());
    EXPECT_TRUE(f().isLoaded());
    code([&] {
      for (const char* n :
           {"Form1", "Form3", "Form17", "Form24", "Form27", "Form32", "Form19", "Form20"})
        program.find(n)->unload();
    });
    messages();
  }
}

}  // namespace
