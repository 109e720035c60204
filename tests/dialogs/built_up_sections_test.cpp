#include <gtest/gtest.h>

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/main_menu.h"
#include "app/section_tables.h"
#include "db/sectiondb.h"
#include "model/application.h"
#include "model/errors.h"
#include "model/user.h"
#include "sections/export_target.h"
#include "sections/profile_family_picker.h"
#include "sections/section_builder.h"
#include "sections/section_type_menu.h"
#include "support/table_records.h"

namespace {

using drenmak::Form45;
using drenmak::Form46;
using drenmak::Form47;
using model::Dialog;
using table_records::profile;
using table_records::Record;
using table_records::texts;

// Every column differs from the others, so a cell copied into the wrong field shows.
const Record kIpe200 =
    profile("200", {200, 100, 5.6, 8.5, 12, 20.5, 159, 28.5, 1943, 142.4, 123.4, 56});
const Record kUnp100 = profile("100", {100, 55, 6, 8.5, 8.5, 16, 68, 13.5, 206, 29.3, 41.2, 8.49});
const Record kBox = profile("300", {200, 10, 96, 12000, 6500});

class BuiltUpSections : public ::testing::Test {
 protected:
  BuiltUpSections() {
    platform.tables = [this](const std::string& database, const std::string& table) {
      opened.push_back(database + ":" + table);
      auto it = tables.find(table);
      if (it == tables.end()) throw model::HandlerStop("no table " + table);
      return drenmak::tableRecords(
          std::make_unique<db::MemoryTable>(it->second.first, it->second.second));
    };
    for (const char* t : {"ipe", "inp", "ipb", "ipbi", "CPE", "CPB"}) tables[t] = {13, {kIpe200}};
    tables["navdani"] = {13, {kUnp100}};
    tables["box"] = {6, {kBox}};
    program.start();
    click(program.form4().Command16);
  }

  static void click(model::Control& c) { ASSERT_EQ(model::user::click(c), std::nullopt); }

  model::CommandButton& arrangement(int code) {
    Form47& m = program.form47();
    model::CommandButton* b[] = {&m.Command1, &m.Command2, &m.Command3, &m.Command4, &m.Command5,
                                 &m.Command6, &m.Command7, &m.Command8, &m.Command9};
    return *b[code - 1];
  }
  // Buttons of the picker in the order INP, IPE, IPB, IPBi, CPE, CPB, UNP, I+U, BOX.
  std::vector<model::CommandButton*> families() {
    Form45& p = program.form45();
    return {&p.Command2, &p.Command1, &p.Command3, &p.Command6, &p.Command8,
            &p.Command9, &p.Command4, &p.Command7, &p.Command5};
  }
  std::string enabledFamilies() {
    std::string s;
    for (auto* b : families()) s += b->enabled() ? 'x' : '.';
    return s;
  }
  void pickRow(int row = 0) { ASSERT_EQ(model::user::cell(builder().GRID, row, 0), std::nullopt); }
  // Types th, bh, tv, bv and c (mm; "" leaves a field as it is), then "Check" and "Calculate".
  void calculate(const std::array<const char*, 5>& typed) {
    Form46& b = builder();
    model::TextBox* fields[] = {&b.Text1, &b.Text2, &b.Text3, &b.Text4, &b.Text18};
    for (int i = 0; i < 5; ++i)
      if (*typed[i]) {
        ASSERT_EQ(model::user::type(*fields[i], typed[i]), std::nullopt);
      }
    click(b.command2);
    EXPECT_TRUE(platform.messages.empty());
    ASSERT_TRUE(b.command3.enabled());
    click(b.command3);
  }
  Form46& builder() { return program.form46(); }

  model::HeadlessPlatform platform;
  drenmak::Program program{platform, "."};
  std::map<std::string, std::pair<int, std::vector<Record>>> tables;
  std::vector<std::string> opened;
};

TEST_F(BuiltUpSections, EachArrangementSetsUpTheBuilderAndTheFamilies) {
  struct Case {
    int code;
    const char* families;  // INP IPE IPB IPBi CPE CPB UNP I+U BOX
    bool plates, platesOnTop, spacing, box, check1, check2, check4;
  };
  const Case cases[] = {
      {1, "xxxxx....", true, true, false, false, false, false, true},
      {2, "xxxxx....", true, true, true, false, false, true, true},
      {3, "xxxx.....", true, true, true, false, false, true, true},
      {4, "xxxx.....", true, false, false, false, true, false, true},
      {5, "xxxx.....", true, true, false, false, true, false, true},
      {6, ".......x.", true, true, true, false, true, true, false},
      {7, "........x", false, true, false, true, false, false, false},
      {8, "......x..", true, true, true, false, false, true, true},
      {9, "......x..", true, true, true, false, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    builder().Check2.setValue(1);
    click(arrangement(c.code));
    Form46& b = builder();
    EXPECT_EQ(program.form45().Text1.text(), std::to_string(c.code));
    EXPECT_TRUE(program.form45().isShown());
    EXPECT_TRUE(program.form45().isModal());
    EXPECT_FALSE(program.form47().isShown());
    EXPECT_EQ(enabledFamilies(), c.families);
    EXPECT_EQ(b.Picture2.picture(), "sections.arrangement." + std::to_string(c.code));
    EXPECT_EQ(b.Frame7.visible(), c.plates);
    EXPECT_EQ(b.Frame6.visible(), c.box);
    EXPECT_EQ(b.Frame8.visible(), !c.box);
    if (c.code != 7) {
      EXPECT_EQ(b.Text1.enabled(), c.platesOnTop);
    }
    for (model::Control* s :
         std::initializer_list<model::Control*>{&b.Text18, &b.Label18, &b.Label70})
      EXPECT_EQ(s->visible(), c.spacing) << s->name();
    EXPECT_EQ(b.Text18.enabled(), c.spacing);
    EXPECT_EQ(b.Check1.visible(), c.check1);
    EXPECT_EQ(b.Check2.visible(), c.check2);
    if (c.check2) {
      EXPECT_EQ(b.Check2.value(), 0);
    }
    EXPECT_EQ(b.Check4.visible(), c.check4);
    click(program.form45().Image2);
    EXPECT_TRUE(program.form47().isShown());
  }
}

TEST_F(BuiltUpSections, UserDataAndOnePlateFollowTheLastArrangementThatSetThem) {
  EXPECT_FALSE(builder().Check7.visible());
  click(arrangement(2));
  EXPECT_FALSE(builder().Check7.visible());
  click(program.form45().Image2);
  click(arrangement(1));
  EXPECT_TRUE(builder().Check7.visible());
  EXPECT_TRUE(builder().Check3.visible());
  click(program.form45().Image2);
  click(arrangement(2));
  EXPECT_TRUE(builder().Check7.visible());
  click(program.form45().Image2);
  click(arrangement(3));
  EXPECT_FALSE(builder().Check7.visible());
  EXPECT_EQ(builder().Check1.caption(), "Horizental Profile define");
  click(program.form45().Image2);
  click(arrangement(6));
  EXPECT_EQ(builder().Check1.caption(), "U shape profil define else I shape define");
}

TEST_F(BuiltUpSections, BoxArrangementEmptiesThePlateSizes) {
  click(arrangement(4));
  builder().Text1.setText("12");
  builder().Text4.setText("300");
  EXPECT_FALSE(builder().Text1.enabled());
  click(program.form45().Image2);
  click(arrangement(7));
  for (auto* t : {&builder().Text1, &builder().Text2, &builder().Text3, &builder().Text4})
    EXPECT_EQ(t->text(), "") << t->name();
}

TEST_F(BuiltUpSections, AFamilyFillsTheGridFromItsTableAndBringsUpTheBuilder) {
  tables["ipe"] = {13,
                   {kIpe200, profile("220", {220, 110, 5.9, 9.2, 12, 21.2, 177.6, 33.4, 2772, 204.9,
                                             252, 37.25})}};
  click(arrangement(1));
  click(program.form45().Command1);
  Form46& b = builder();
  EXPECT_EQ(opened, std::vector<std::string>{"htil.mdb:ipe"});
  EXPECT_FALSE(program.form45().isShown());
  EXPECT_TRUE(b.isShown());
  EXPECT_EQ(b.GRID.width(), 6200);
  EXPECT_EQ(b.GRID.cols(), 13);
  ASSERT_EQ(b.GRID.rows(), 2);
  for (int c = 0; c < 13; ++c) EXPECT_EQ(b.GRID.colWidth(c), 550);
  EXPECT_EQ(b.GRID.textMatrix(0, 0), "200");
  EXPECT_EQ(b.GRID.textMatrix(0, 12), "56");
  EXPECT_EQ(b.GRID.textMatrix(1, 11), "252");
  EXPECT_EQ(b.Picture1.picture(), "sections.header.ipe");
  EXPECT_TRUE(b.Picture1.visible());
  EXPECT_TRUE(b.Picture4.visible());
  EXPECT_FALSE(b.Picture3.visible());
  EXPECT_FALSE(b.command3.enabled());
  EXPECT_FALSE(b.Frame13.visible());
  EXPECT_FALSE(b.Frame8.enabled());
  EXPECT_FALSE(b.Check2.enabled());

  // The first row is a profile like any other.
  pickRow(0);
  const std::vector<std::string> expected = {"200", "200",  "100",  "5.6",   "8.5",   "12", "20.5",
                                             "159", "28.5", "1943", "142.4", "123.4", "56"};
  model::TextBox* fields[] = {&b.Text5,  &b.Text6,  &b.Text7,  &b.Text8,  &b.Text9,
                              &b.Text10, &b.Text11, &b.Text12, &b.Text37, &b.Text38,
                              &b.Text39, &b.Text51, &b.Text53};
  for (int i = 0; i < 13; ++i) EXPECT_EQ(fields[i]->text(), expected[i]) << fields[i]->name();
  EXPECT_TRUE(b.Check2.enabled());
  EXPECT_EQ(b.GRID.col(), 12);
}

TEST_F(BuiltUpSections, TheBoxFamilyFillsSixColumnsIntoTheBoxFields) {
  click(arrangement(1));
  click(program.form45().Image2);
  EXPECT_TRUE(builder().Check3.visible());
  click(arrangement(4));
  builder().Check1.setValue(1);  // the profile switch does not matter for a box
  click(program.form45().Image2);
  click(arrangement(7));
  click(program.form45().Command5);
  Form46& b = builder();
  EXPECT_EQ(b.GRID.cols(), 6);
  EXPECT_EQ(b.GRID.width(), 4000);
  EXPECT_EQ(b.GRID.colWidth(5), 600);
  EXPECT_EQ(b.Picture3.picture(), "sections.header.box");
  EXPECT_TRUE(b.Picture3.visible());
  EXPECT_FALSE(b.Picture1.visible());
  EXPECT_FALSE(b.Check3.visible());
  pickRow();
  EXPECT_EQ(b.Text13.text(), "300");
  EXPECT_EQ(b.Text14.text(), "200");
  EXPECT_EQ(b.Text15.text(), "10");
  EXPECT_EQ(b.Text16.text(), "96");
  EXPECT_EQ(b.Text17.text(), "12000");
  EXPECT_EQ(b.Text43.text(), "6500");
  // The box writes ticked "User Data"; the pick clears it again.
  EXPECT_EQ(b.Check7.value(), 0);
  EXPECT_EQ(b.Text13.backColor(), model::kWindowBackground);
}

TEST_F(BuiltUpSections, TheLyingProfileTakesTwiceTheSectionModuli) {
  click(arrangement(4));
  click(program.form45().Command1);
  Form46& b = builder();
  b.Check1.setValue(1);
  EXPECT_TRUE(b.Frame10.visible());
  EXPECT_FALSE(b.Frame8.visible());
  EXPECT_FALSE(program.form45().isShown());  // codes 4 and 5 only swap the frames
  pickRow();
  EXPECT_EQ(b.Text23.text(), "200");
  EXPECT_EQ(b.Text42.text(), "142.4");
  EXPECT_EQ(b.Text48.text(), "246.8");
  EXPECT_EQ(b.Text52.text(), "112");
  EXPECT_EQ(b.Text51.text(), "");

  // A blank or wordy cell is left blank instead of stopping the pick.
  b.GRID.setTextMatrix(0, 11, "");
  b.GRID.setTextMatrix(0, 12, "n/a");
  pickRow();
  EXPECT_EQ(b.Text48.text(), "");
  EXPECT_EQ(b.Text52.text(), "");
  EXPECT_TRUE(platform.messages.empty());
}

// Joined, the spacing follows a new flange width (b, then the I's b for code 6) until the join is
// cleared.
TEST_F(BuiltUpSections, JoinRuleWritesTheSpacingAtWhichTheProfilesTouch) {
  struct Case {
    int code;
    const char* b;
    const char* iB;
    const char* c;
    const char* nextB;
    const char* nextC;
  };
  const Case cases[] = {{2, "120", "", "120", "100", "100"},
                        {3, "120", "", "240", "100", "200"},
                        {6, "55", "100", "210", "50", "200"},
                        {8, "120", "", "0", "100", "0"},
                        {9, "60", "", "120", "50", "100"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    click(arrangement(c.code));
    Form46& b = builder();
    b.Text7.setText(c.b);
    b.Text25.setText(c.iB);
    b.Text18.setText("77");
    b.Check2.setValue(1);
    EXPECT_EQ(b.Text18.text(), c.c);
    EXPECT_FALSE(b.Text18.enabled());
    b.Text7.setText(c.nextB);
    EXPECT_EQ(b.Text18.text(), c.nextC);
    b.Check2.setValue(0);
    EXPECT_TRUE(b.Text18.enabled());
    EXPECT_EQ(b.Text18.text(), c.nextC);
    b.Text7.setText(c.b);
    EXPECT_EQ(b.Text18.text(), c.nextC);
    click(program.form45().Image2);
  }
  // A new I between the channels: 110 + 2*50.
  click(arrangement(6));
  Form46& b = builder();
  b.Text7.setText("50");
  b.Text25.setText("100");
  b.Check2.setValue(1);
  b.Text25.setText("110");
  EXPECT_EQ(b.Text18.text(), "210");
}

// UPE 220 beside an IPE 220, joined at 110 + 2*85 = 280; the UNP 220 picked in its place stands
// at 110 + 2*80 = 270, and the check passes the section at that spacing.
TEST_F(BuiltUpSections, AJoinedSectionTakesTheSpacingOfTheRowPickedAfterTheJoin) {
  tables["navdani"] = {
      13,
      {profile("220 UPE", {220, 85, 6.5, 12, 13, 25, 170, 33.9, 2682, 246.4, 243.9, 42.51}),
       profile("220", {220, 80, 9, 12.5, 12.5, 26.5, 167, 37.4, 2690, 197, 245, 33.6})}};
  tables["ipe"] = {
      13, {profile("220", {220, 110, 5.9, 9.2, 12, 21.2, 177.6, 33.37, 2772, 204.9, 252, 37.25})}};
  Form46& b = builder();
  click(arrangement(6));
  click(program.form45().Command7);
  pickRow(0);  // UPE 220
  b.Check1.setValue(1);
  click(program.form45().Command1);
  pickRow(0);  // IPE 220
  click(b.Check2);
  EXPECT_EQ(b.Text18.text(), "280");
  b.Check1.setValue(0);
  click(program.form45().Command4);
  pickRow(1);  // UNP 220
  EXPECT_EQ(b.Text7.text(), "80");
  EXPECT_EQ(b.Text18.text(), "270");
  EXPECT_FALSE(b.Text18.enabled());
  click(b.command2);
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_TRUE(b.command3.enabled());
}

// One Plate first, then BoxPlate: the box has a plate on each side, so IPE 200 (F 28.5) with box
// plates 8 x 183 mm has A = 28.5 + 2*18.3*0.8 = 57.78, not the 43.14 of one plate.
TEST_F(BuiltUpSections, BoxPlateClosesBothSidesWhateverOnePlateSaid) {
  Form46& b = builder();
  click(arrangement(1));
  click(program.form45().Command1);
  pickRow();
  ASSERT_EQ(model::user::type(b.Text3, "8"), std::nullopt);
  ASSERT_EQ(model::user::type(b.Text4, "183"), std::nullopt);
  click(b.Check3);
  click(b.Check4);
  EXPECT_EQ(b.Check3.value(), 0);
  EXPECT_FALSE(b.Check3.enabled());
  click(b.command2);
  click(b.command3);
  EXPECT_EQ(b.Text19.text(), "57.78");
  click(b.Check4);
  EXPECT_TRUE(b.Check3.enabled());
  EXPECT_EQ(b.Check3.value(), 0);
}

TEST_F(BuiltUpSections, ProfileSwitchOfTheChannelArrangementReopensThePicker) {
  click(arrangement(6));
  click(program.form45().Command7);
  Form46& b = builder();
  ASSERT_TRUE(b.isShown());
  b.Check1.setValue(1);
  EXPECT_TRUE(program.form45().isShown());
  EXPECT_EQ(enabledFamilies(), "xxx......");
  EXPECT_TRUE(b.Frame10.visible());
  click(program.form45().Command1);
  EXPECT_TRUE(b.isShown());
  pickRow();
  EXPECT_EQ(b.Text25.text(), "100");
  b.Check1.setValue(0);
  EXPECT_EQ(enabledFamilies(), "......x..");
  EXPECT_TRUE(b.Frame8.visible());
}

TEST_F(BuiltUpSections, UserDataColoursTheGeometryAndLocksTheTableValues) {
  click(arrangement(1));
  click(program.form45().Command1);
  Form46& b = builder();
  b.Check7.setValue(1);
  for (auto* t : {&b.Text13, &b.Text14, &b.Text15, &b.Text6, &b.Text7, &b.Text8, &b.Text9}) {
    EXPECT_EQ(t->backColor(), model::kYellow) << t->name();
  }
  for (auto* t : {&b.Text5, &b.Text10, &b.Text11, &b.Text12, &b.Text37, &b.Text38, &b.Text39,
                  &b.Text51, &b.Text53, &b.Text16, &b.Text17, &b.Text43})
    EXPECT_FALSE(t->enabled()) << t->name();
  EXPECT_TRUE(b.Frame8.enabled());
  EXPECT_TRUE(b.Frame10.enabled());
  pickRow();
  EXPECT_EQ(b.Check7.value(), 0);
  EXPECT_EQ(b.Text6.backColor(), model::kWindowBackground);
  EXPECT_TRUE(b.Text5.enabled());
  EXPECT_FALSE(b.Frame8.enabled());

  b.Check4.setValue(1);
  EXPECT_FALSE(b.Check3.enabled());
  b.Check4.setValue(0);
  EXPECT_TRUE(b.Check3.enabled());
}

TEST_F(BuiltUpSections, ComingBackToTheBuilderKeepsThePickedBox) {
  click(arrangement(7));
  click(program.form45().Command5);
  pickRow();
  builder().hide();
  builder().show();
  EXPECT_EQ(builder().Text13.text(), "300");
  EXPECT_EQ(builder().Text17.text(), "12000");
  EXPECT_EQ(builder().Check7.value(), 0);
}

TEST_F(BuiltUpSections, MissingOrEmptyTablesLeaveNoStaleRows) {
  click(arrangement(1));
  click(program.form45().Command1);
  ASSERT_EQ(builder().GRID.rows(), 1);
  builder().hide();
  program.form47().show();
  click(arrangement(1));
  tables.erase("inp");
  EXPECT_EQ(model::user::click(program.form45().Command2), std::nullopt);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(builder().Picture1.picture(), "sections.header.ipe");
  EXPECT_TRUE(program.form45().isShown());
  tables["ipb"] = {13, {}};
  click(program.form45().Command3);
  EXPECT_EQ(builder().GRID.rows(), 0);
  EXPECT_EQ(builder().Picture1.picture(), "sections.header.ipb");
}

TEST_F(BuiltUpSections, ClosingTheBuilderReturnsToTheMenu) {
  click(arrangement(1));
  click(program.form45().Command1);
  ASSERT_EQ(model::user::close(builder()), std::nullopt);
  EXPECT_FALSE(builder().isLoaded());
  EXPECT_TRUE(program.form47().isShown());
  EXPECT_FALSE(program.form45().isShown());
}

TEST_F(BuiltUpSections, ZoomShowsTheCanvasAtTwoThirdsAndBack) {
  click(arrangement(1));
  click(program.form45().Command1);
  Form46& b = builder();
  b.Frame13.setVisible(true);
  click(b.Command15);
  EXPECT_FALSE(b.Picture9.visible());
  click(b.Command15);
  EXPECT_TRUE(b.Picture9.visible());
  EXPECT_EQ(Form46::max2(3, 3), 3);
  EXPECT_EQ(Form46::max2(5, 2), 5);
  EXPECT_EQ(Form46::max2(2, 5), 5);
}

}  // namespace

namespace {

std::vector<std::string> shown(model::HeadlessPlatform& platform) {
  std::vector<std::string> out;
  for (const auto& m : platform.messages) out.push_back(m.title + ": " + m.text);
  platform.messages.clear();
  return out;
}

const char* const kInputError = "Notice: Error in input data ! check 'C' or Plate Data...";

}  // namespace

TEST_F(BuiltUpSections, CheckRequiresTheValuesEachArrangementNeeds) {
  Form46& b = builder();
  // The box needs a, b, s, F and Ix; its Iy is not asked for.
  click(arrangement(7));
  click(program.form45().Command5);
  pickRow();
  b.Text43.setText("");
  click(b.command2);
  EXPECT_TRUE(shown(platform).empty());
  EXPECT_TRUE(b.command3.enabled());
  b.Text16.setText("");
  EXPECT_FALSE(b.command3.enabled());  // an edit needs a new check
  click(b.command2);
  EXPECT_EQ(shown(platform), std::vector<std::string>{kInputError});
  EXPECT_FALSE(b.command3.enabled());
  ASSERT_EQ(model::user::close(b), std::nullopt);

  // Two upright profiles and a lying one: both profiles must be picked.
  click(arrangement(4));
  click(program.form45().Command1);
  pickRow();
  click(b.command2);
  EXPECT_EQ(shown(platform), std::vector<std::string>{kInputError});
  b.Check1.setValue(1);
  pickRow();
  click(b.command2);
  // Lying IPE 200 against the upright one: 100 <= 159 and 200 >= 100 - 5.6.
  EXPECT_TRUE(shown(platform).empty());
  EXPECT_TRUE(b.command3.enabled());
}

TEST_F(BuiltUpSections, ChannelsOfAnotherDepthThanTheIKeepCalculateOff) {
  Form46& b = builder();
  click(arrangement(6));
  click(program.form45().Command7);
  pickRow();  // UNP 100
  b.Check1.setValue(1);
  click(program.form45().Command1);
  pickRow();  // IPE 200
  b.Text18.setText("400");
  click(b.command2);
  EXPECT_EQ(shown(platform), std::vector<std::string>{"notice: error is not  hu=hI ?"});
  EXPECT_FALSE(b.command3.enabled());
}

// UNP 300 back to back and joined. With its row's catalogue e = 2.70 cm:
// Iy = 2*495 + 2*58.8*2.7^2 = 1847.3. A table without that column, or an area that is no longer
// the row's, leaves the flange-and-web shape: e = (2*10*1.6*5 + 26.8*1*0.5) / 58.8 = 2.949, so
// Iy = 990 + 117.6*8.6965 = 2012.71, and with F = 60: 990 + 120*8.6965 = 2033.58.
TEST_F(BuiltUpSections, TheChannelCentroidComesWithItsRow) {
  Form46& b = builder();
  auto Iy = [&](const char* area) {
    b.Text37.setText(area);
    click(b.command2);
    click(b.command3);
    return b.Text20.text();
  };
  // A table of 13 columns, as an older database has it.
  tables["navdani"] = {
      13, {profile("300", {300, 100, 10, 16, 16, 34, 232, 58.8, 8030, 495, 535, 67.8, 2.7})}};
  click(arrangement(8));
  click(program.form45().Command4);
  pickRow();
  click(b.Check2);
  EXPECT_EQ(Iy("58.8"), "2012.71");
  tables["navdani"].first = 14;
  program.form45().uu();
  pickRow();
  EXPECT_EQ(Iy("58.8"), "1847.3");
  EXPECT_EQ(Iy("60"), "2033.58");
  EXPECT_EQ(Iy("58.8"), "1847.3");
  EXPECT_EQ(b.GRID.cols(), 13);
}

TEST_F(BuiltUpSections, SaveRefusesASectionWhoseDataChangedSinceCalculate) {
  Form46& b = builder();
  click(arrangement(1));
  click(program.form45().Command1);
  pickRow();  // IPE 200
  ASSERT_EQ(model::user::type(b.Text1, "10"), std::nullopt);
  ASSERT_EQ(model::user::type(b.Text2, "120"), std::nullopt);
  click(b.command2);
  click(b.command3);
  ASSERT_NE(b.Text19.text(), "");
  ASSERT_FALSE(b.Picture9.drawing().ops.empty());
  // A thicker plate: the old area and inertias no longer belong to what the fields show.
  ASSERT_EQ(model::user::type(b.Text1, "12"), std::nullopt);
  for (model::TextBox* t : {&b.Text19, &b.Text22, &b.Text20, &b.Text35, &b.Text49})
    EXPECT_EQ(t->text(), "") << t->name();
  EXPECT_TRUE(b.Picture9.drawing().ops.empty());
  // The names and the target of the export are not section data.
  ASSERT_EQ(model::user::type(b.Text47, "BU1"), std::nullopt);
  click(b.Check6);
  click(program.form48().Check4);
  shown(platform);
  platform.saveAnswers.push_back("never.txt");
  click(b.command4);
  EXPECT_EQ(shown(platform),
            std::vector<std::string>{"Notice: Please calculate the section before saving it !"});
  EXPECT_TRUE(platform.saveRequests.empty());
}

TEST_F(BuiltUpSections, CheckRefusesNegativeProfileAndPlateSizes) {
  Form46& b = builder();
  click(arrangement(1));
  click(program.form45().Command1);
  for (auto [field, typed] :
       {std::pair{&b.Text1, "-10"}, {&b.Text2, "-120"}, {&b.Text9, "-8.5"}, {&b.Text18, "-5"}}) {
    SCOPED_TRACE(field->name());
    pickRow();
    ASSERT_EQ(model::user::type(b.Text1, "10"), std::nullopt);
    ASSERT_EQ(model::user::type(b.Text2, "120"), std::nullopt);
    b.Text18.setText("");
    ASSERT_TRUE(program.act([&] { field->setText(typed); }));
    shown(platform);
    click(b.command2);
    EXPECT_EQ(shown(platform), std::vector<std::string>{kInputError});
    EXPECT_FALSE(b.command3.enabled());
  }
}

namespace {

// Rows of the section database (data/sections), as the grid holds them.
const Record kIpe200Row =
    profile("200", {200, 100, 5.6, 8.5, 12, 20.5, 159, 28.48, 1943, 142.4, 194.3, 28.47});
const Record kIpe220Row =
    profile("220", {220, 110, 5.9, 9.2, 12, 21.2, 177.6, 33.37, 2772, 204.9, 252, 37.25});
const Record kIpe300Row =
    profile("300", {300, 150, 7.1, 10.7, 15, 25.7, 248.6, 53.81, 8356, 603.8, 557.1, 80.5});
const Record kIpe400Row =
    profile("400", {400, 180, 8.6, 13.5, 21, 34.5, 331, 84.46, 23130, 1318, 1156, 146.4});
const Record kUpe220Row =
    profile("220 UPE", {220, 85, 6.5, 12, 13, 25, 170, 33.9, 2682, 246.4, 243.9, 42.51, 2.7});
const Record kUpe400Row =
    profile("400 UPE", {400, 115, 13.5, 18, 18, 36, 328, 91.9, 20980, 1045, 1049, 122.6, 2.98});
const Record kUpe100Row =
    profile("100 UPE", {100, 55, 4.5, 7.5, 10, 17.5, 65, 12.5, 206.9, 38.21, 41.37, 10.63, 1.91});
const Record kUnp200Row =
    profile("200", {200, 75, 8.5, 11.5, 11.5, 24.5, 151, 32.2, 1910, 148, 191, 27, 2.01});

// Their rows in the grid: the IPE table, and the channel table.
enum GridRow { kAtIpe200 = 0, kAtIpe220, kAtIpe300, kAtIpe400, kAtUpe220 = 0, kAtUpe400 };

using Field = model::TextBox Form46::*;

struct Arrangement {
  int code;
  int profile;  // IPE row; the channel row for arrangement 6
  int second;   // the lying IPE (4), the IPE between the channels (6); -1: none
  bool boxPlate;
};

struct DrawnCase {
  const char* name;
  Arrangement set;
  std::array<const char*, 5> typed;  // th, bh, tv, bv, c in mm; "" leaves the field empty
  std::vector<std::pair<Field, const char*>> shown;
};

}  // namespace

// Every plate counts where the dialog draws it. Worked by hand from the rows above (cm):
// - Tied (4), Zx = 2 x 557.1 + 56.94 + tv bv^2 / 2 (two plates, tv bv^2 / 4 each):
//   + 160, + 313.6, + 675.
// - I between channels (6), both plates outside the webs: B = c + 2 tv. UPE 220 set, c 350,
//   cover 10 x 350, plates 15 x 150: Iy = 2 x 246.4 + 204.9 + 2 x 33.9 x (17.5 - 2.7)^2
//   + 2 x 35^3 / 12 + 2 x (1.5^3 x 15 / 12 + 22.5 x 18.25^2) = 37690.70, Sy = Iy / 19.
//   UPE 400 set, c 500, cover 15 x 500, plates 20 x 300: Iy = 2090 + 1318 + 183.8 x 22.02^2
//   + 3 x 50^3 / 12 + 2 x (20 + 60 x 26^2) = 204939.02, Sy = Iy / 27.
// - Rows of I without box plates (2, 3): Zy = sum of A |x|: F c for the outer pair,
//   1.6 x 603.8 / 7.5 = 128.81 for a middle I, 2 th bh^2 / 4, 2 tv bv (c + s + tv) / 2:
//   1614.3 + 1215; 1614.3 + 19.2 x 31.51; 53.81 x 60; 128.81 + 3228.6.
// - One I with box plates (1) at (b + tv) / 2 = 8.5: Iy = 603.8 + 2 x 2^3 x 30 / 12
//   + 120 x 8.5^2 = 9313.8, B = 15 + 2 x 2, Zy = 128.81 + 120 x 8.5; 15 x 324 with cover
//   12 x 150: B 18, Zy = 128.81 + 2 x 1.2 x 15^2 / 4 + 97.2 x 8.25.
// - Two I with box plates (2) at (c + b + tv) / 2 = 15.4: A = 107.62 + 60 + 44.8 = 212.42;
//   Iy = 1207.6 + 107.62 x 7.5^2 + 2 x 30^3 / 12 + 2 x (0.8^3 x 28 / 12 + 22.4 x 15.4^2)
//   = 22388.38; Sy = Iy / 15.8; ry = (Iy / A)^0.5.
TEST_F(BuiltUpSections, PlatesCountWhereTheSectionIsDrawn) {
  tables["ipe"] = {13, {kIpe200Row, kIpe220Row, kIpe300Row, kIpe400Row}};
  tables["navdani"] = {14, {kUpe220Row, kUpe400Row}};
  const DrawnCase cases[] = {
      {"tied, web plates 8 x 200",
       {4, kAtIpe300, kAtIpe200, false},
       {"", "", "8", "200", ""},
       {{&Form46::Text49, "1331.14"}}},
      {"tied, box plates 8 x 280",
       {4, kAtIpe300, kAtIpe200, true},
       {"", "", "8", "280", ""},
       {{&Form46::Text49, "1484.74"}}},
      {"tied, box plates 15 x 300",
       {4, kAtIpe300, kAtIpe200, true},
       {"", "", "15", "300", ""},
       {{&Form46::Text49, "1846.14"}}},
      {"UPE 220 | IPE 220 | UPE 220",
       {6, kAtUpe220, kAtIpe220, false},
       {"10", "350", "15", "150", "350"},
       {{&Form46::Text20, "37690.7"}, {&Form46::Text46, "38"}, {&Form46::Text33, "1983.72"}}},
      {"UPE 400 | IPE 400 | UPE 400",
       {6, kAtUpe400, kAtIpe400, false},
       {"15", "500", "20", "300", "500"},
       {{&Form46::Text46, "54"}, {&Form46::Text33, "7590.33"}}},
      {"two IPE 300, cover plates",
       {2, kAtIpe300, -1, false},
       {"12", "450", "", "", "300"},
       {{&Form46::Text50, "2829.3"}, {&Form46::Text55, "2829.3"}, {&Form46::Text56, "2829.3"}}},
      {"two IPE 300, web plates",
       {2, kAtIpe300, -1, false},
       {"", "", "8", "240", "300"},
       {{&Form46::Text50, "2219.29"}}},
      {"two IPE 300, bare",
       {2, kAtIpe300, -1, false},
       {"", "", "", "", "600"},
       {{&Form46::Text50, "3228.6"}}},
      {"three IPE 300, bare",
       {3, kAtIpe300, -1, false},
       {"", "", "", "", "600"},
       {{&Form46::Text50, "3357.41"}}},
      {"IPE 300, box plates 20 x 300",
       {1, kAtIpe300, -1, true},
       {"", "", "20", "300", ""},
       {{&Form46::Text20, "9313.8"},
        {&Form46::Text46, "19"},
        {&Form46::Text33, "980.4"},
        {&Form46::Text50, "1148.81"}}},
      {"IPE 300, box plates 15 x 324, cover plates",
       {1, kAtIpe300, -1, true},
       {"12", "150", "15", "324", ""},
       {{&Form46::Text46, "18"}, {&Form46::Text50, "1065.71"}}},
      {"two IPE 300, box plates",
       {2, kAtIpe300, -1, true},
       {"10", "300", "8", "280", "150"},
       {{&Form46::Text19, "212.42"},
        {&Form46::Text20, "22388.38"},
        {&Form46::Text33, "1416.99"},
        {&Form46::Text32, "10.27"}}},
  };
  Form46& b = builder();
  for (const DrawnCase& k : cases) {
    SCOPED_TRACE(k.name);
    click(arrangement(k.set.code));
    click(k.set.code == 6 ? program.form45().Command7 : program.form45().Command1);
    pickRow(k.set.profile);
    if (k.set.second >= 0) {
      b.Check1.setValue(1);
      if (k.set.code == 6) click(program.form45().Command1);  // the I's families
      pickRow(k.set.second);
    }
    if (k.set.boxPlate) click(b.Check4);
    calculate(k.typed);
    for (auto [field, text] : k.shown) EXPECT_EQ((b.*field).text(), text) << (b.*field).name();
    ASSERT_EQ(model::user::close(b), std::nullopt);
  }
}

// Face to face, the toes of two UPE 220 (b 85) meet at c = 170: below it the flanges overlap.
TEST_F(BuiltUpSections, ChannelsFaceToFaceMayNotOverlap) {
  tables["navdani"] = {14, {kUpe220Row}};
  Form46& b = builder();
  click(arrangement(9));
  click(program.form45().Command4);
  pickRow(0);
  for (auto [c, refused] : {std::pair{"163.5", true}, {"169.9", true}, {"170", false}}) {
    SCOPED_TRACE(c);
    ASSERT_EQ(model::user::type(b.Text18, c), std::nullopt);
    click(b.command2);
    EXPECT_EQ(shown(platform),
              refused ? std::vector<std::string>{kInputError} : std::vector<std::string>{});
    EXPECT_EQ(b.command3.enabled(), !refused);
  }
}

// Face to face each channel stands wholly on its side of the y axis (c >= 2b), so Zy sums the
// parts: 2 F (c/2 - e) + 2 th bh^2 / 4 + 2 tv bv (c/2 + tv/2), e the row's centroid (cm):
// - UPE 220, c 400: 2 x 33.9 x (20 - 2.7) = 1172.94; c 300 under 350 x 10: 67.8 x 12.3
//   + 2 x 35^2 / 4 = 833.94 + 612.5; with 12 x 400 covers and 10 x 200 plates on the backs:
//   1172.94 + 2 x 1.2 x 40^2 / 4 + 2 x 20 x 20.5 = 1172.94 + 960 + 820.
// - UPE 400, c 700: 2 x 91.9 x (35 - 2.98) = 5885.276.
// - UPN 200, c 500, plates 10 x 150 on the backs: 64.4 x 22.99 + 2 x 15 x 25.5 = 1480.556 + 765.
// - UPE 100 joined (c = 2 x 55) under 150 x 10: 2 x 12.5 x (5.5 - 1.91) + 2 x 15^2 / 4
//   = 89.75 + 112.5.
TEST_F(BuiltUpSections, ChannelsFaceToFaceSumTheirPlasticModulusFromTheParts) {
  tables["navdani"] = {14, {kUpe100Row, kUnp200Row, kUpe220Row, kUpe400Row}};
  struct Case {
    const char* name;
    int row;
    std::array<const char*, 5> typed;  // th, bh, tv, bv, c in mm; "" leaves the field empty
    bool join;
    const char* Zy;
  };
  const Case cases[] = {
      {"UPE 220, c 400", 2, {"", "", "", "", "400"}, false, "1172.94"},
      {"UPE 400, c 700", 3, {"", "", "", "", "700"}, false, "5885.28"},
      {"UPN 200, c 500, plates on the backs", 1, {"", "", "10", "150", "500"}, false, "2245.56"},
      {"UPE 100 joined under a cover", 0, {"10", "150", "", "", ""}, true, "202.25"},
      {"UPE 220, c 300 under a cover", 2, {"10", "350", "", "", "300"}, false, "1446.44"},
      {"UPE 220, c 400, covers and plates", 2, {"12", "400", "10", "200", "400"}, false, "2952.94"},
  };
  Form46& b = builder();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    click(arrangement(9));
    click(program.form45().Command4);
    pickRow(k.row);
    if (k.join) click(b.Check2);
    calculate(k.typed);
    for (model::TextBox* z : {&b.Text50, &b.Text55, &b.Text56}) EXPECT_EQ(z->text(), k.Zy);
    ASSERT_EQ(model::user::close(b), std::nullopt);
  }
}
