/*
 * Tests the dialog in which a steel profile is picked for a calculator. A request reads a table
 * into the grid and shows the picker, a click on a row copies cells into its text boxes, and "Ok"
 * passes these to the calculator that asked, so the tests keep to that order. Most of them use
 * small tables held in memory, which makes faults such as empty fields easy to set up; a second
 * group reads the bundled database. The functions that derive values from a profile, such as
 * moduli and radii, are tested directly near the end.
 */
#include "shared/profile_picker.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/section_tables.h"
#include "beam_connections/beam_connection.h"
#include "beam_connections/continuity_plate.h"
#include "bracing/brace_connection.h"
#include "bracing/corner_brace.h"
#include "bracing/link_beam.h"
#include "bracing/v_brace.h"
#include "db/sectiondb.h"
#include "floors/composite_beam.h"
#include "floors/floor_vibration.h"
#include "members/beam_check.h"
#include "members/compressive_stress.h"
#include "members/section_check.h"
#include "model/application.h"
#include "model/drawing.h"
#include "model/errors.h"
#include "model/numbers.h"
#include "model/user.h"
#include "shared/capacity_moment.h"
#include "shared/connection_forces.h"
#include "shared/flange_force.h"
#include "shared/profile_values.h"
#include "shared/shear_capacity.h"
#include "support/table_records.h"

namespace {

using drenmak::Form13;
using drenmak::ProfilePicture;
using drenmak::requestProfile;
namespace fs = std::filesystem;

using table_records::profile;
using table_records::Record;
using table_records::texts;

// The titles are an ordinary first record of the table, so profiles start at record and grid row
// 1. Positions count from 0: the name is 0, h is 1, F is 8 and Sy is 12.
const Record kTitle =
    texts({"IPE", "h", "b", "s", "t", "r2", "c", "h-2c", "F", "Ix", "Iy", "Sx", "Sy"});
// Every column differs from the others, so a cell copied from the wrong column shows.
const Record kIpe200 =
    profile("IPE 200", {200, 100, 5.6, 8.5, 12, 20.5, 159, 28.5, 1943, 142.4, 194.3, 28.47});
// A second profile that differs from IPE 200 in nearly every column, so a value taken from the
// wrong row shows too.
const Record kIpe220 =
    profile("IPE 220", {220, 110, 5.9, 9.2, 12, 21.2, 177.6, 33.4, 2772, 204.9, 252, 37.25});

// One table held in memory. The column count is kept apart from the records, so a table without
// records can still have 13 columns.
struct TableData {
  int fieldCount = 13;
  std::vector<Record> records;
};

class LoadJournal : public model::Observer {
 public:
  void dialogLoaded(model::Dialog& d) override { loads.push_back(d.name()); }
  // The loads of the named dialogs, in order.
  std::vector<std::string> of(const std::vector<std::string>& names) const {
    std::vector<std::string> out;
    for (const auto& l : loads)
      if (std::find(names.begin(), names.end(), l) != names.end()) out.push_back(l);
    return out;
  }
  std::vector<std::string> loads;
};

// Replaces the section database with the map of tables below. Tests change the map and then make a
// request; the picker, its grid and its hidden fields live in the one program of the test and so
// carry over from one request to the next.
class ProfilePicker : public ::testing::Test {
 protected:
  ProfilePicker() {
    // The map is read at the time of each request, so a table added or replaced after construction
    // is what the next request sees.
    platform.tables = [this](const std::string& database, const std::string& table) {
      // Noted before the lookup, so a request for an unknown table is recorded as well.
      opened.push_back(database + ":" + table);
      auto it = tables.find(table);
      // An unknown name has to stop the request. Returning an empty table would look like the
      // valid case in which a table simply has no records.
      if (it == tables.end()) throw model::HandlerStop("no table " + table);
      return drenmak::tableRecords(
          std::make_unique<db::MemoryTable>(it->second.fieldCount, it->second.records));
    };
    tables["ipe"] = {13, {kTitle, kIpe200, kIpe220}};
  }

  Form13& picker() { return program.form13(); }

  // The request as a caller's "Stahl" button makes it; false when it was stopped.
  bool request(const std::string& table, ProfilePicture picture = ProfilePicture::ISection,
               int columns = 16, int lastColumn = 12) {
    // Program::act returns false when the request is stopped, for instance by a faulty table, and
    // the stop then appears as a message on the platform.
    return program.act([&] { requestProfile(program, table, picture, columns, lastColumn); });
  }

  // Fills the picker from "ipe" and clicks the row of IPE 200.
  void chooseIpe200() {
    // Row 1 is the first profile, since row 0 holds the titles. The user steps return an empty
    // optional when they went through, so anything else fails here. A failed ASSERT leaves only
    // this helper, not the test.
    ASSERT_TRUE(request("ipe"));
    ASSERT_EQ(model::user::cell(picker().Grid, 1, 1), std::nullopt);
  }

  // Command2 is the "Ok" button; Command1 is "Cancel".
  void pressOk() { ASSERT_EQ(model::user::click(picker().Command2), std::nullopt); }

  // The calculators that must stay unloaded when a pick is not served. Taking their addresses here
  // must not load them, or the isLoaded checks built on this list would fail.
  std::vector<model::Dialog*> targets() {
    drenmak::Program& p = program;
    return {&p.form37(), &p.form6(), &p.form9(),  &p.form8(),  &p.form3(), &p.form21(),
            &p.form22(), &p.form2(), &p.form34(), &p.form15(), &p.form43()};
  }

  // Declared before the program, which is constructed with it and must be destroyed first.
  model::HeadlessPlatform platform;
  drenmak::Program program{platform, "."};
  std::map<std::string, TableData> tables;
  // One "database:table" entry for each table asked for, in order.
  std::vector<std::string> opened;
};

// ---- the request

TEST_F(ProfilePicker, RequestFillsTheGridRowForRowAndShowsThePicker) {
  ASSERT_TRUE(request("ipe"));
  EXPECT_TRUE(platform.messages.empty());
  Form13& f = picker();
  EXPECT_TRUE(f.isShown());
  EXPECT_EQ(f.caption(), "STAHL PROFILE");
  // A single entry: the request reads its table once, under the bare file name.
  EXPECT_EQ(opened, std::vector<std::string>{"htil.mdb:ipe"});
  EXPECT_EQ(f.Data1.databaseName(), "htil.mdb");
  EXPECT_EQ(f.Data1.recordSource(), "ipe");
  EXPECT_TRUE(f.Picture1.visible());
  EXPECT_FALSE(f.Picture3.visible());

  EXPECT_EQ(f.Grid.width(), 4500);
  EXPECT_EQ(f.Grid.cols(), 16);
  // Columns 0 to lastColumn, here 12, are set to 550. The grid has 16 columns, so 13 to 15 are
  // left over and report -1.
  for (int c = 0; c < 16; ++c) EXPECT_EQ(f.Grid.colWidth(c), c <= 12 ? 550 : -1) << c;
  // The first record stands in the fixed top row.
  ASSERT_EQ(f.Grid.rows(), 3);
  const std::vector<std::vector<std::string>> expected = {
      {"IPE", "h", "b", "s", "t", "r2", "c", "h-2c", "F", "Ix", "Iy", "Sx", "Sy"},
      {"IPE 200", "200", "100", "5.6", "8.5", "12", "20.5", "159", "28.5", "1943", "142.4", "194.3",
       "28.47"},
      {"IPE 220", "220", "110", "5.9", "9.2", "12", "21.2", "177.6", "33.4", "2772", "204.9", "252",
       "37.25"}};
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 13; ++c)
      EXPECT_EQ(f.Grid.textMatrix(r, c), expected[r][c]) << r << "," << c;
    // The three surplus columns exist in the grid but hold no text.
    for (int c = 13; c < 16; ++c) EXPECT_EQ(f.Grid.textMatrix(r, c), "") << r << "," << c;
  }

  // The load handler emptied Text13 to Text17; the other hidden fields keep their design.
  for (model::TextBox* t : {&f.Text13, &f.Text14, &f.Text15, &f.Text16, &f.Text17})
    EXPECT_EQ(t->text(), "") << t->name();
  // An unpicked Text19 therefore holds a word and not a number, which matters to code that later
  // reads it as Iy.
  EXPECT_EQ(f.Text19.text(), "Text19");
  EXPECT_EQ(f.Text21.text(), "Text21");
  EXPECT_EQ(f.Text31.text(), "Text31");
}

// With 12 columns and a last column of 10, the grid takes the name to Iy, that is 11 of the 13
// fields. Column 11 exists but stays blank.
TEST_F(ProfilePicker, ChannelRequestShowsTheChannelAndFillsOnlyItsColumns) {
  tables["navdani"] = {
      13,
      {texts({"UNP", "h", "b", "s", "t", "r2", "c", "h-2c", "F", "Ix", "Iy", "Sx", "Sy"}),
       profile("UNP 100", {100, 50, 6, 8.5, 8.5, 16, 68, 13.5, 206, 29.3, 41.2, 8.49})}};
  ASSERT_TRUE(request("navdani", ProfilePicture::Channel, 12, 10));
  Form13& f = picker();
  EXPECT_FALSE(f.Picture1.visible());
  EXPECT_TRUE(f.Picture3.visible());
  EXPECT_EQ(f.Grid.cols(), 12);
  for (int c = 0; c < 12; ++c) EXPECT_EQ(f.Grid.colWidth(c), c <= 10 ? 550 : -1) << c;
  EXPECT_EQ(f.Grid.textMatrix(1, 0), "UNP 100");
  // Position 10 is Iy; the value 206 of Ix stands one column before it.
  EXPECT_EQ(f.Grid.textMatrix(1, 10), "29.3");
  EXPECT_EQ(f.Grid.textMatrix(1, 11), "");  // Sx is not copied
}

TEST_F(ProfilePicker, BothPicturesAreDrawingsOfTheLibrary) {
  for (model::PictureBox* p : {&picker().Picture1, &picker().Picture3}) {
    // A null result means that the library has no drawing under the name, which would leave the
    // box without a picture; an empty list of operations would draw nothing.
    const model::Drawing* d = model::PictureLibrary::instance().find(p->picture());
    ASSERT_NE(d, nullptr) << p->name();
    EXPECT_FALSE(d->ops.empty()) << p->name();
  }
  EXPECT_NE(picker().Picture1.picture(), picker().Picture3.picture());
}

TEST_F(ProfilePicker, RowCountIsTheRecordCount) {
  // The title record counts too, so a count of 1 means titles and no profile, and its last row
  // reads "IPE".
  for (int count : {1, 2, 5}) {
    SCOPED_TRACE(count);
    std::vector<Record> records{kTitle};
    for (int i = 1; i < count; ++i) records.push_back(kIpe200);
    // A new name per round keeps the rounds apart in the table map.
    const std::string name = "t" + std::to_string(count);
    tables[name] = {13, records};
    ASSERT_TRUE(request(name));
    EXPECT_EQ(picker().Grid.rows(), count);
    EXPECT_EQ(picker().Grid.textMatrix(count - 1, 0), count == 1 ? "IPE" : "IPE 200");
  }
}

// An empty table is no error: the request succeeds and the data control names the new table, but
// the grid keeps the three rows of the request before.
TEST_F(ProfilePicker, EmptyTableLeavesTheGridAsItWas) {
  ASSERT_TRUE(request("ipe"));
  tables["none"] = {13, {}};
  ASSERT_TRUE(request("none"));
  EXPECT_TRUE(platform.messages.empty());
  Form13& f = picker();
  EXPECT_TRUE(f.isShown());
  EXPECT_EQ(f.Data1.recordSource(), "none");
  ASSERT_EQ(f.Grid.rows(), 3);
  EXPECT_EQ(f.Grid.textMatrix(0, 0), "IPE");
  EXPECT_EQ(f.Grid.textMatrix(2, 9), "2772");
}

TEST_F(ProfilePicker, AnEmptyFieldStopsTheRequestAndThePickerStaysUnshown) {
  Record broken = kIpe220;
  // Clears r2 of the third record. The message counts records from 1 and columns from 0, hence
  // record 3, column 5.
  broken[5].reset();
  tables["ipe"] = {13, {kTitle, kIpe200, broken}};
  EXPECT_FALSE(request("ipe"));
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text,
            "The table \"ipe\" of the section database \"htil.mdb\" has an empty field (record 3, "
            "column 5).");
  EXPECT_EQ(platform.messages[0].title, "Drenmak");
  EXPECT_FALSE(picker().isShown());
  // The two records before the broken one are sound, yet they are not in the grid either: the
  // table is checked as a whole before the first cell is written.
  EXPECT_EQ(picker().Grid.rows(), 2);  // nothing of the table was written
  EXPECT_EQ(picker().Grid.textMatrix(0, 0), "");
}

TEST_F(ProfilePicker, AFailedRequestKeepsTheRowsOfTheLastOne) {
  ASSERT_TRUE(request("ipe"));
  Record broken = kIpe200;
  // Position 12 is the last column copied, so the check has to reach the end of the range.
  broken[12].reset();
  tables["broken"] = {13, {kTitle, broken}};
  EXPECT_FALSE(request("broken"));
  // Three rows of the good table remain, although the broken one has only two records.
  ASSERT_EQ(picker().Grid.rows(), 3);
  EXPECT_EQ(picker().Grid.textMatrix(1, 0), "IPE 200");
  EXPECT_EQ(picker().Grid.textMatrix(2, 12), "37.25");
}

TEST_F(ProfilePicker, ATableWithTooFewColumnsIsRefusedByName) {
  // The record fits its own table of 6 columns; it is the picker that needs positions 0 to 12.
  tables["box"] = {6, {texts({"a", "b", "s", "F", "Ix", "Iy"})}};
  EXPECT_FALSE(request("box"));
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text,
            "The table \"box\" of the section database \"htil.mdb\" has 6 columns; the profile "
            "picker needs 13.");
  EXPECT_FALSE(picker().isShown());
}

// ---- the grid click

TEST_F(ProfilePicker, GridClickCopiesTheClickedRowIntoTheFields) {
  ASSERT_TRUE(request("ipe"));
  Form13& f = picker();
  struct Case {
    int row, col;
    std::vector<std::string> fields;  // Text15, 16, 17, 14, 19, 13, 21, 31
  };
  // Column 0 is the row's name in the fixed left column: a click there chooses that row too,
  // not the last one the fill left current.
  const std::vector<std::string> ipe200{"200",   "28.5", "1943", "5.6",
                                        "142.4", "100",  "8.5",  "20.5"};
  const std::vector<std::string> ipe220{"220",   "33.4", "2772", "5.9",
                                        "204.9", "110",  "9.2",  "21.2"};
  // The rows alternate, so each click has to change all the fields and values left from the click
  // before cannot pass. Both rows are tried through the name column and through an inner one.
  for (const Case& c :
       {Case{1, 0, ipe200}, Case{2, 4, ipe220}, Case{1, 4, ipe200}, Case{2, 0, ipe220}}) {
    SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.col));
    ASSERT_EQ(model::user::cell(f.Grid, c.row, c.col), std::nullopt);
    std::vector<std::string> got;
    // The positions read, in this order, are 1, 8, 9, 3, 10, 2, 4 and 6. For IPE 200 that gives h
    // 200, F 28.5, Ix 1943, s 5.6, Iy 142.4, b 100, t 8.5 and c 20.5.
    for (model::TextBox* t :
         {&f.Text15, &f.Text16, &f.Text17, &f.Text14, &f.Text19, &f.Text13, &f.Text21, &f.Text31})
      got.push_back(t->text());
    EXPECT_EQ(got, c.fields);
  }
}

// ---- "Ok", "Cancel" and closing

TEST_F(ProfilePicker, OkWithoutDepthOrAreaShowsTheMessageAndCloses) {
  struct Case {
    const char* depth;
    const char* area;
  };
  // One of the two values is not enough, and a depth that is no number counts as missing.
  for (const Case& c : {Case{"", ""}, Case{"200", ""}, Case{"", "28.5"}, Case{"abc", "28.5"}}) {
    SCOPED_TRACE(std::string(c.depth) + "|" + c.area);
    // Cleared in each round, so that the count of one below refers to this "Ok" alone.
    platform.messages.clear();
    // "Ok" unloaded the picker in the round before, so it has to be requested again.
    ASSERT_TRUE(request("ipe"));
    ASSERT_EQ(model::user::type(picker().Text15, c.depth), std::nullopt);
    ASSERT_EQ(model::user::type(picker().Text16, c.area), std::nullopt);
    pressOk();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "erro..! please Select the profile ");
    EXPECT_EQ(platform.messages[0].title, "Drenmak");
    EXPECT_FALSE(picker().isLoaded());
    // Nothing was served: no calculator was even consulted.
    for (model::Dialog* d : targets()) EXPECT_FALSE(d->isLoaded()) << d->name();
  }
}

// Unlike a missing value, which closes the picker, a negative area keeps it open. In both cases no
// calculator is loaded.
TEST_F(ProfilePicker, ANegativeAreaIsRefusedAndNothingIsServed) {
  chooseIpe200();
  // Typed over the 28.5 of the picked row, so the depth stays valid and only the area can cause
  // the refusal.
  ASSERT_EQ(model::user::type(picker().Text16, "-28.5"), std::nullopt);
  pressOk();
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, "The area F must be positive.");
  EXPECT_EQ(platform.messages[0].title, "Drenmak");
  // Left open with the typed value, to be corrected.
  EXPECT_TRUE(picker().isShown());
  EXPECT_EQ(picker().Text16.text(), "-28.5");
  for (model::Dialog* d : targets()) EXPECT_FALSE(d->isLoaded()) << d->name();
}

// A channel table in which UNP 140 is not the last row. UNP 140: h 140, t 10, c 21, F 20.4, so
// the brace takes A 20.4, d 14, t 10 and D1 10 (t over 6: its whole millimetres); the beam check
// would have taken k 2.1, tf 1, d 14.
class ChannelPick : public ProfilePicker {
 protected:
  // Here the names carry no "UNP", as in the bundled table, and the first record still gives the
  // titles.
  ChannelPick() {
    tables["navdani"] = {
        13,
        {texts({"UNP", "h", "b", "s", "t", "r2", "c", "h-2c", "F", "Ix", "Iy", "Sx", "Sy"}),
         profile("120", {120, 55, 7, 9, 9, 18, 84, 17, 364, 43.2, 60.7, 11.1}),
         profile("140", {140, 60, 7, 10, 10, 21, 98, 20.4, 605, 62.7, 86.4, 14.8}),
         profile("400", {400, 110, 14, 18, 18, 40, 320, 91.9, 20350, 846, 1020, 102})}};
  }
  // Row 0 holds the titles and row 1 the 120; row 3, the 400, is the last.
  static constexpr int kUnp140 = 2;

  // The brace's "Stahl", a click on a cell of the row, "Ok".
  void pickFor(model::Dialog& brace, model::Control& stahl, int row, int col) {
    // The brace must be open before its button can be clicked, and the click must open the picker.
    // If a check fails here, the helper returns and the comparisons in the test fail in turn.
    ASSERT_TRUE(brace.isShown());
    ASSERT_EQ(model::user::click(stahl), std::nullopt);
    ASSERT_TRUE(picker().isShown());
    ASSERT_EQ(model::user::cell(picker().Grid, row, col), std::nullopt);
    pressOk();
  }
  // Area, depth in centimetres, then the two thickness values. For UNP 140 the depth is 140 / 10 =
  // 14.
  std::vector<std::string> braceFields(drenmak::Form6& f) {
    return {f.Text1.text(), f.Text7.text(), f.Text29.text(), f.Text20.text()};
  }
  // Read before and after a pick to show that the beam check was left alone.
  std::vector<std::string> beamFields() {
    drenmak::Form34& b = program.form34();
    return {b.Text4.text(), b.Text5.text(), b.Text8.text(), b.Text13.text()};
  }
  // The corner brace with the beam check open from its forces sheet (beam depth 45).
  void braceWithBeamCheck() {
    ASSERT_TRUE(program.act([&] { program.form6().show(); }));
    drenmak::Form31& sheet = program.form31();
    // As "Beam Fc" opens it.
    ASSERT_TRUE(program.act([&] { program.run(program.form6(), [&] { sheet.show(); }); }));
    // Written by code and not typed; the beam check opened by the next click must receive it.
    ASSERT_TRUE(program.act([&] { sheet.Text13.setText("45"); }));
    ASSERT_EQ(model::user::click(sheet.Command1), std::nullopt);
    ASSERT_TRUE(program.form34().isShown());
    // A marker for the tests: if the pick were served to the beam check, its own depth of 14 would
    // replace this 45.
    ASSERT_EQ(program.form34().Text8.text(), "45");
  }
  const std::vector<std::string> kUnp140Brace{"20.4", "14", "10", "10"};
};

TEST_F(ChannelPick, TheBraceTakesItsChannelAndTheBeamCheckBesideItNothing) {
  braceWithBeamCheck();
  // Taken before the pick, while the depth still reads 45.
  const std::vector<std::string> beam = beamFields();
  pickFor(program.form6(), program.form6().Command2, kUnp140, 1);
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(braceFields(program.form6()), kUnp140Brace);
  EXPECT_EQ(beamFields(), beam);
  // The brace's compressive-stress dialog, which the brace holds, takes the channel as well.
  EXPECT_EQ(program.form11().Text1.text(), "20.4");
  EXPECT_EQ(program.form11().Text15.text(), "14");
}

TEST_F(ChannelPick, ANewBraceAfterTheOldOneClosedTakesItsChannel) {
  braceWithBeamCheck();
  // Closing the brace leaves the beam check open, so the second brace meets a beam check that
  // belongs to the first.
  ASSERT_EQ(model::user::close(program.form6()), std::nullopt);
  ASSERT_TRUE(program.form34().isShown());
  const std::vector<std::string> beam = beamFields();
  ASSERT_TRUE(program.act([&] { program.form6().show(); }));
  pickFor(program.form6(), program.form6().Command2, kUnp140, 1);
  EXPECT_EQ(braceFields(program.form6()), kUnp140Brace);
  EXPECT_EQ(beamFields(), beam);
}

TEST_F(ChannelPick, TheNameOfARowChoosesThatRowNotTheLast) {
  ASSERT_TRUE(program.act([&] { program.form6().show(); }));
  // Column 0 is the fixed name column. The last row would have brought the 400 with an area of
  // 91.9.
  pickFor(program.form6(), program.form6().Command2, kUnp140, 0);
  EXPECT_EQ(braceFields(program.form6()), kUnp140Brace);
}

// A request from another calculator while the picker is open for one takes the picker over:
// the first one gets nothing of the later pick.
TEST_F(ChannelPick, ARequestFromAnotherCalculatorTakesThePickerOver) {
  ASSERT_TRUE(program.act([&] { program.form37().show(); }));
  // The picker is now open for Form37 and no row has been chosen; the click on Form6's button
  // comes while that request is pending.
  ASSERT_EQ(model::user::click(program.form37().Command2), std::nullopt);
  ASSERT_TRUE(program.act([&] { program.form6().show(); }));
  pickFor(program.form6(), program.form6().Command2, kUnp140, 1);
  EXPECT_EQ(braceFields(program.form6()), kUnp140Brace);
  // Empty fields show that the later pick was not delivered to the first caller as well.
  EXPECT_EQ(program.form37().Text1.text(), "");
  EXPECT_EQ(program.form37().Text7.text(), "");
}

// UNP 120 typed over without its Ix, which the braces never use: the depth h / 10 = 12 still
// arrives, and the brace calculates with it: Pt = 1.2 x 2400 x 17 x 2 = 97920 kgf, B = 12 + 10
// = 22 cm, t = 97920 / (0.9 x 2400 x 22) = 2.06 cm.
TEST_F(ChannelPick, ADepthArrivesWithoutTheMomentOfInertia) {
  drenmak::Form37& f = program.form37();
  ASSERT_TRUE(program.act([&] { f.show(); }));
  ASSERT_EQ(model::user::click(f.Command2), std::nullopt);
  // Row 1 is the 120 here, unlike the other tests of this fixture.
  ASSERT_EQ(model::user::cell(picker().Grid, 1, 1), std::nullopt);
  // Text17 holds Ix after a click; depth and area stay as the row gave them.
  ASSERT_EQ(model::user::type(picker().Text17, ""), std::nullopt);
  pressOk();
  EXPECT_EQ(f.Text1.text(), "17");
  EXPECT_EQ(f.Text7.text(), "12");
  EXPECT_EQ(f.Text29.text(), "9");
  // A t of 9 is over 6, so the weld size keeps its whole millimetres and equals the thickness.
  EXPECT_EQ(f.Text20.text(), "9");
  ASSERT_EQ(model::user::click(f.Command1), std::nullopt);
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(f.Text12.text(), "22");
  EXPECT_EQ(f.Text13.text(), "2.06");
}

TEST_F(ProfilePicker, CancelAndClosingUnloadWithoutServingAndTheNextRequestStartsAfresh) {
  // Both ways out must behave alike. The cancel round comes first, so the second also shows that a
  // cancelled picker can be requested again.
  for (bool cancel : {true, false}) {
    SCOPED_TRACE(cancel ? "Cancel" : "close");
    chooseIpe200();
    // Shows that the row had been copied, so the design text read below proves a fresh load.
    EXPECT_EQ(picker().Text19.text(), "142.4");
    if (cancel)
      ASSERT_EQ(model::user::click(picker().Command1), std::nullopt);
    else
      ASSERT_EQ(model::user::close(picker()), std::nullopt);
    EXPECT_FALSE(picker().isLoaded());
    EXPECT_TRUE(platform.messages.empty());
    for (model::Dialog* d : targets()) EXPECT_FALSE(d->isLoaded()) << d->name();
    EXPECT_EQ(picker().Text19.text(), "Text19");  // this touch loads it from the design
    // Undoes the load caused by the read above, so that the next round starts with an unloaded
    // picker.
    picker().unload();
  }
}

// ---- the bundled database

class BundledDatabase : public ::testing::Test {
 protected:
  // No table hook is set here, so requests read the real file in the directory given to the
  // program.
  model::HeadlessPlatform platform;
  drenmak::Program program{platform, fs::path(DRENMAK_SECTION_DB).parent_path().string()};
};

TEST_F(BundledDatabase, IpeRequestFillsTheGridFromIpeData) {
  ASSERT_TRUE(
      program.act([&] { requestProfile(program, "ipe", ProfilePicture::ISection, 16, 12); }));
  EXPECT_TRUE(platform.messages.empty());
  Form13& f = program.form13();
  EXPECT_TRUE(f.isShown());
  // The expected count comes from the same file and includes the title record, so it need not be
  // edited when profiles are added.
  EXPECT_EQ(f.Grid.rows(),
            static_cast<int>(db::openTable(DRENMAK_SECTION_DB, "ipe")->recordCount()));
  EXPECT_EQ(f.Grid.textMatrix(0, 0), "IPE");
  // The first profile of the table, IPE 80.
  const std::vector<std::string> ipe80 = {"80",   "80",   "46",    "3.8",   "5.2",   "5",    "10.2",
                                          "59.6", "7.64", "80.14", "8.489", "20.03", "3.691"};
  // Both the name in column 0 and h in column 1 read 80. Column 7 agrees with its title h-2c: 80 -
  // 2 x 10.2 = 59.6.
  for (int c = 0; c < 13; ++c) EXPECT_EQ(f.Grid.textMatrix(1, c), ipe80[c]) << c;
}

TEST_F(BundledDatabase, AMissingTableIsNamedAndThePickerStaysUnshown) {
  EXPECT_FALSE(
      program.act([&] { requestProfile(program, "nosuch", ProfilePicture::ISection, 16, 12); }));
  ASSERT_EQ(platform.messages.size(), 1u);
  // Only the quoted table name is looked for, so the rest of the wording may change.
  EXPECT_NE(platform.messages[0].text.find("\"nosuch\""), std::string::npos)
      << platform.messages[0].text;
  EXPECT_FALSE(program.form13().isShown());
}

TEST(ProfilePickerDatabaseFile, AMissingDatabaseIsNamedAndThePickerStaysUnshown) {
  // Neither the working directory nor the program's directory holds the file.
  const fs::path empty = fs::temp_directory_path() / ("drenmak_picker_" + std::to_string(getpid()));
  // The process id in the name keeps test processes running at the same time out of each other's
  // directory.
  fs::create_directories(empty);
  // The working directory belongs to the whole process, so it has to be remembered and put back
  // for the tests that follow.
  const fs::path before = fs::current_path();
  fs::current_path(empty);
  model::HeadlessPlatform platform;
  drenmak::Program program(platform, empty.string());
  const bool done =
      program.act([&] { requestProfile(program, "ipe", ProfilePicture::ISection, 16, 12); });
  // Restored before the directory is removed and before the first ASSERT, since a failed one would
  // leave the test without doing either.
  fs::current_path(before);
  fs::remove_all(empty);
  EXPECT_FALSE(done);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_NE(platform.messages[0].text.find("\"htil.mdb\""), std::string::npos)
      << platform.messages[0].text;
  EXPECT_FALSE(program.form13().isShown());
}

// ---- derived values

TEST(ProfileValues, BraceWeldSizeDropsTwoMillimetresForThinFlanges) {
  struct Case {
    double t, d1;
  };
  // Up to and including 6 the size is t - 2, above it t, both cut to whole millimetres: 5.5 - 2 =
  // 3.5 gives 3, and 6.5 gives 6.
  for (const Case& c : {Case{5, 3}, Case{6, 4}, Case{6.5, 6}, Case{8, 8}, Case{5.5, 3}})
    EXPECT_EQ(drenmak::braceWeldSize(c.t), c.d1) << c.t;
}

TEST(ProfileValues, SectionModuliOfAnIpe200) {
  // The depth goes in as millimetres and comes out as 20 cm. S = 1943 / (20 / 2) = 194.3, and Z =
  // 1.13 x 194.3 = 219.559.
  const drenmak::SectionModuli m = drenmak::sectionModuli(200, 1943);
  EXPECT_EQ(model::str(m.hc), "20");
  EXPECT_EQ(model::str(m.S), "194.3");
  EXPECT_EQ(model::str(m.Z), "219.559");
  // As the calculators write them.
  EXPECT_EQ(model::str(model::roundHalfEven(m.Z, 2)), "219.56");
  EXPECT_EQ(model::str(model::roundHalfEven(m.Z, 0)), "220");
  EXPECT_EQ(model::str(model::roundHalfEven(m.S, 1)), "194.3");
}

TEST(ProfileValues, NoModuliWithoutADepth) {
  // S divides by half the depth, so a depth of 0 has no finite result and must throw instead of
  // handing on an infinity.
  EXPECT_THROW(drenmak::sectionModuli(0, 1943), model::NonFinite);
}

TEST(ProfileValues, GyrationRadiusRefusesANegativeArea) {
  // sqrt(400 / 25) = 4. A negative area would need the root of a negative number and a zero area a
  // division by zero; both are refused.
  EXPECT_EQ(drenmak::gyrationRadius(400, 25), 4);
  EXPECT_THROW(drenmak::gyrationRadius(142.4, -28.5), model::NonFinite);
  EXPECT_THROW(drenmak::gyrationRadius(142.4, 0), model::NonFinite);
}

// No row picked leaves the hidden Iy at its design text: no radius to hand.
TEST(ProfileValues, NoChannelRadiusWithoutIyOrArea) {
  // Missing values give an empty text here and no exception, unlike gyrationRadius with an area of
  // 0.
  EXPECT_EQ(drenmak::channelGyrationRadius(0, 24), "");
  EXPECT_EQ(drenmak::channelGyrationRadius(85.3, 0), "");
}

// The channel's own radius about its weak axis, sqrt(Iy / F) of the row picked from the bundled
// table, to 2 decimals: UNP 60 sqrt(4.51 / 6.46) = 0.84, UNP 160 sqrt(85.3 / 24) = 1.89, UNP 280
// sqrt(399 / 53.3) = 2.74, UNP 300 sqrt(495 / 58.8) = 2.90, 80 UPE sqrt(25.41 / 10.1) = 1.59.
TEST_F(BundledDatabase, AChannelForAGussetBringsItsOwnRadiusOfGyration) {
  struct Case {
    const char* channel;
    const char* ry;
  };
  // Trailing zeros are dropped in the text, so 2.90 appears as "2.9".
  for (const Case& c : {Case{"60", "0.84"}, Case{"160", "1.89"}, Case{"280", "2.74"},
                        Case{"300", "2.9"}, Case{"80 UPE", "1.59"}}) {
    SCOPED_TRACE(c.channel);
    drenmak::Form9& brace = program.form9();
    ASSERT_TRUE(program.act([&] { brace.show(); }));
    ASSERT_EQ(model::user::click(brace.Command3), std::nullopt);
    Form13& f = program.form13();
    // Starts below the title row.
    int row = 1;
    while (row < f.Grid.rows() && f.Grid.textMatrix(row, 0) != c.channel) ++row;
    // The search stops at rows() when the name is not found; without this check the click below
    // would go to a row that does not exist.
    ASSERT_LT(row, f.Grid.rows());
    ASSERT_EQ(model::user::cell(f.Grid, row, 1), std::nullopt);
    ASSERT_EQ(model::user::click(f.Command2), std::nullopt);
    EXPECT_EQ(program.form11().Text20.text(), c.ry);
    // Closed in each round, so the next channel is picked for a newly shown brace.
    ASSERT_EQ(model::user::close(brace), std::nullopt);
  }
  EXPECT_TRUE(platform.messages.empty());
}

}  // namespace
