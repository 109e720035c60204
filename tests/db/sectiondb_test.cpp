/*
 * Checks the section database in two parts: the figures it holds and the way db::openTable and
 * db::locateDatabase behave. The data tests read the file named by kDb through readAll, which
 * copies a whole table into rows with the title record at index 0, so loops over real records
 * start at 1. The parameterised suite applies general rules to the tables in kTables, while the
 * figure tests use find to compare single records with reference values. The error, SmallDb and
 * LocateDatabase tests build their own files in a TempDir and leave the real database unchanged.
 */
#include "db/sectiondb.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string kDb = DRENMAK_SECTION_DB;

// A fresh directory, removed again at the end of the test.
class TempDir {
 public:
  TempDir() {
    // mkdtemp overwrites the six X characters in place, so the pattern has to be a mutable string
    // and holds the real path only after the call.
    std::string pattern = (fs::temp_directory_path() / "sectiondb-test-XXXXXX").string();
    // A constructor cannot use the ASSERT macros, which return a value-less result from the
    // function, so failure is thrown instead.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TempDir() {
    // The error_code overload keeps a failed removal from throwing out of the destructor, which
    // would end the whole test program.
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Changes the working directory of the whole process and puts it back on destruction. Declare it
// after the TempDir it enters: locals are destroyed in reverse order, so the directory is left
// before it is removed.
class CurrentDir {
 public:
  explicit CurrentDir(const fs::path& dir) : saved_(fs::current_path()) { fs::current_path(dir); }
  ~CurrentDir() { fs::current_path(saved_); }

 private:
  fs::path saved_;
};

// Runs statements on a database file, creating the file if needed. The ASSERT macros return only
// from this helper, so a caller carries on after a failure here.
void sql(const fs::path& file, const std::string& statements) {
  sqlite3* handle = nullptr;
  ASSERT_EQ(sqlite3_open(file.string().c_str(), &handle), SQLITE_OK);
  char* message = nullptr;
  const int rc = sqlite3_exec(handle, statements.c_str(), nullptr, nullptr, &message);
  // The message belongs to SQLite and is copied before it is freed. The result code is asserted
  // last, so the handle is closed even when a statement fails.
  const std::string text = message ? message : "";
  sqlite3_free(message);
  sqlite3_close(handle);
  ASSERT_EQ(rc, SQLITE_OK) << text;
}

// Gives null both for an empty cell and for a cell of the other type. The pointer goes into v, so
// one taken from a temporary is good only within the same expression.
const std::string* text(const std::optional<db::Value>& v) {
  return v ? std::get_if<std::string>(&*v) : nullptr;
}
const double* number(const std::optional<db::Value>& v) {
  return v ? std::get_if<double>(&*v) : nullptr;
}

// All records of a table, title record first.
std::vector<std::vector<std::optional<db::Value>>> readAll(const std::string& table) {
  auto t = db::openTable(kDb, table);
  std::vector<std::vector<std::optional<db::Value>>> rows;
  for (t->moveFirst(); !t->eof(); t->moveNext()) {
    std::vector<std::optional<db::Value>> row;
    for (int i = 0; i < t->fieldCount(); ++i) row.push_back(t->field(i));
    rows.push_back(row);
  }
  return rows;
}

// The field count also selects the rules to apply: 6 means the box table, whose columns are all
// numeric, and 13 or more means a profile table with a text designation in column 0.
struct TableCase {
  const char* table;
  int fields;
  std::size_t records;  // title record included
  const char* heading;  // title text of column 0
};

const TableCase kTables[] = {
    {"ipe", 13, 19, "IPE"},   {"inp", 13, 22, "INP"},     {"ipb", 13, 25, "IPB"},
    {"ipbi", 13, 25, "IPBi"}, {"navdani", 14, 34, "UNP"}, {"box", 6, 249, "a"},
    {"CPE", 13, 19, "CPE"},   {"CPB", 13, 25, "CPB"},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TableCase. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const TableCase& tc, std::ostream* os) { *os << tc.table; }

class EveryTable : public ::testing::TestWithParam<TableCase> {};

TEST_P(EveryTable, TitleRecordFirstThenCompleteNumericRecords) {
  const TableCase& tc = GetParam();
  auto t = db::openTable(kDb, tc.table);
  EXPECT_EQ(t->fieldCount(), tc.fields);
  EXPECT_EQ(t->recordCount(), tc.records);

  const auto rows = readAll(tc.table);
  // Fatal, because the checks below index rows[0] and the records after it.
  ASSERT_EQ(rows.size(), tc.records);
  for (int i = 0; i < tc.fields; ++i) {
    const std::string* heading = text(rows[0][i]);
    ASSERT_NE(heading, nullptr) << "title field " << i;
    // A heading must read as 0 where a cell is parsed as a number, so the title row is never
    // taken for a profile.
    EXPECT_FALSE(std::isdigit(static_cast<unsigned char>(heading->front()))) << *heading;
  }
  EXPECT_EQ(*text(rows[0][0]), tc.heading);

  const bool profile = tc.fields >= 13;
  std::set<std::string> designations;
  for (std::size_t r = 1; r < rows.size(); ++r) {
    for (int i = 0; i < tc.fields; ++i) {
      // Checked apart from the type, so that an empty cell is reported differently from one
      // holding text where a number belongs.
      ASSERT_TRUE(rows[r][i].has_value()) << "record " << r << " field " << i;
      if (profile && i == 0) {
        const std::string* name = text(rows[r][0]);
        ASSERT_NE(name, nullptr) << "record " << r;
        // The counterpart of the heading rule: a designation such as "200 UPE" parses as 200,
        // never as 0.
        EXPECT_TRUE(name->front() >= '1' && name->front() <= '9') << *name;
        // find returns the first match, so a repeated designation would hide the later record.
        EXPECT_TRUE(designations.insert(*name).second) << "repeated " << *name;
      } else {
        const double* value = number(rows[r][i]);
        ASSERT_NE(value, nullptr) << "record " << r << " field " << i;
        EXPECT_GT(*value, 0) << "record " << r << " field " << i;
      }
    }
  }
}

// Column mix-ups show as broken relations between the columns.
TEST_P(EveryTable, ColumnsHangTogether) {
  const TableCase& tc = GetParam();
  const auto rows = readAll(tc.table);
  for (std::size_t r = 1; r < rows.size(); ++r) {
    // Dereferences without a check, so it is only for numeric columns; column 0 of a profile is
    // text and must not go through it.
    auto at = [&](int i) { return *number(rows[r][i]); };
    SCOPED_TRACE("record " + std::to_string(r));
    if (tc.fields == 6) {
      // Outer sides a and b and wall s are in mm. Two walls must leave a hollow between them,
      // hence 2s < b.
      const double a = at(0), b = at(1), s = at(2);
      EXPECT_GE(a, b);
      EXPECT_LT(2 * s, b);
      EXPECT_GE(at(4), at(5));  // Ix about the axis across the depth a
      // Dividing by 100 turns mm2 into cm2. The area must stay below that of the full rectangle:
      // 200x100x8 has 44.8 against 200 x 100 / 100 = 200.
      EXPECT_LT(at(3), a * b / 100);
      continue;
    }
    const double h = at(1), b = at(2), s = at(3), t = at(4), c = at(6);
    // The straight part of the web is the depth less c at both ends: for IPE 200, 200 - 2 x 20.5 =
    // 159.
    EXPECT_NEAR(at(7), h - 2 * c, 1e-9);
    EXPECT_GT(c, t);
    EXPECT_LT(s, b);
    EXPECT_GT(at(9), at(10));
    // h is in mm and Ix in cm4, so h / 20 is half the depth in cm: for IPE 200, 1943 / 10 = 194.3.
    // The tolerance is 1% of the tabulated value, which leaves room for rounded figures.
    EXPECT_NEAR(at(11), at(9) / (h / 20), 0.01 * at(11));  // Sx = Ix / (h/2)
    // A channel is not symmetric about its weak axis, so Iy / (b/2) does not give its Sy. Its
    // table has the centroid in field 13 instead, a column the other profile tables lack.
    if (std::string(tc.table) != "navdani") {
      EXPECT_NEAR(at(12), at(10) / (b / 20), 0.01 * at(12));  // Sy = Iy / (b/2)
    } else {
      // The centroid e (cm) lies between the web's middle and the middle of the flanges.
      EXPECT_GT(at(13), s / 20);
      // For UPN 80 the centroid 1.45 lies below 45 / 20 = 2.25.
      EXPECT_LT(at(13), b / 20);
    }
  }
}

// The table name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(SectionDb, EveryTable, ::testing::ValuesIn(kTables),
                         [](const auto& p) { return std::string(p.param.table); });

// The record whose first field is `key` (designation), or whose first three fields are the box
// sizes a, b, s.
std::vector<std::optional<db::Value>> find(const std::string& table, const std::string& key,
                                           std::vector<double> box = {}) {
  const auto rows = readAll(table);
  for (std::size_t r = 1; r < rows.size(); ++r) {
    // With box sizes given, key serves only the failure message. Sizes are compared exactly,
    // without a tolerance.
    if (box.empty() ? (*text(rows[r][0]) == key)
                    : (*number(rows[r][0]) == box[0] && *number(rows[r][1]) == box[1] &&
                       *number(rows[r][2]) == box[2])) {
      return rows[r];
    }
  }
  // The function returns a value, so it cannot use a fatal assertion. It records the failure and
  // returns an empty record, which callers must test for before indexing.
  ADD_FAILURE() << table << ": no record " << key;
  return {};
}

// Maps a field position to its expected value. Positions left out are not compared.
struct Figure {
  const char* table;
  const char* designation;
  std::map<int, double> fields;
};

// The CPE and CPB records are half as deep again as the profile they are cut from, with c
// unchanged: 200 becomes 300 and 300 - 2 x 20.5 = 259; 300 becomes 450 and 450 - 2 x 46 = 358.
const Figure kFigures[] = {
    // IPE 200 as tabulated; c = t + r = 8.5 + 12.
    {"ipe",
     "200",
     {{1, 200},
      {2, 100},
      {3, 5.6},
      {4, 8.5},
      {5, 12},
      {6, 20.5},
      {7, 159},
      {8, 28.48},
      {9, 1943},
      {10, 142.4},
      {11, 194.3},
      {12, 28.47}}},
    // HEB 300; c = 19 + 27.
    {"ipb",
     "300",
     {{1, 300},
      {2, 300},
      {3, 11},
      {4, 19},
      {5, 27},
      {6, 46},
      {7, 208},
      {8, 149.08},
      {9, 25170},
      {10, 8563},
      {11, 1678},
      {12, 570.9}}},
    // HEA 300 keeps its nominal depth in the designation.
    {"ipbi", "300", {{1, 290}, {8, 112.53}, {9, 18260}, {10, 6310}}},
    // IPN 200: c = 11.3 + 0.14 (90/4 - 7.5/2 - 7.5) + 7.5 sqrt(1 + 0.14^2) = 20.448 -> 20.4.
    {"inp", "200", {{5, 7.5}, {6, 20.4}, {7, 159.2}, {8, 33.4}, {9, 2140}, {10, 117}}},
    // UPN 80 with the area of the channel tables; d = 47 as printed; e as in DIN 1026-1.
    {"navdani",
     "80",
     {{1, 80}, {2, 45}, {6, 16.5}, {7, 47}, {8, 11}, {9, 106}, {10, 19.4}, {13, 1.45}}},
    {"navdani",
     "200 UPE",
     {{1, 200}, {2, 80}, {5, 13}, {6, 24}, {7, 152}, {8, 29}, {9, 1909}, {13, 2.56}}},
    // Catalogue centroids of rows the older centroid table lacks.
    {"navdani", "300", {{8, 58.8}, {13, 2.7}}},
    {"navdani", "400", {{8, 91.5}, {13, 2.65}}},
    {"navdani", "220 UPE", {{8, 33.9}, {13, 2.7}}},
    {"navdani", "400 UPE", {{8, 91.9}, {13, 2.98}}},
    {"navdani", "50", {{1, 50}, {2, 38}, {6, 14.5}, {7, 21}, {8, 7.12}, {9, 26.4}}},
    // From IPE 200: F = 28.48 - 0.5 * 200 * 5.6 / 100 = 22.88; tees of 50 mm with their
    // centroid 9.70 mm from the outer face (flange 850 mm2, stem 232.4 mm2, fillets 61.8 mm2),
    // so 90.30 mm from the parent's axis and 140.30 mm after the cut:
    // Ix = 1943e4 - 5.6 * 100^3 / 12 + 2 * 1144 * (140.30^2 - 90.30^2) = 4534e4 mm4;
    // Iy = 142.4 - 100 * 5.6^3 / 12 / 1e4 = 142.25; Sx = 4534.3 / 15; Sy = 142.25 / 5.
    {"CPE",
     "300",
     {{1, 300},
      {2, 100},
      {6, 20.5},
      {7, 259},
      {8, 22.88},
      {9, 4534},
      {10, 142.3},
      {11, 302.3},
      {12, 28.45}}},
    // From HEB 300: F = 149.08 - 0.5 * 300 * 11 / 100; Iy = 8563 - 150 * 11^3 / 12 / 1e4.
    {"CPB", "450", {{1, 450}, {2, 300}, {7, 358}, {8, 132.58}, {10, 8561}}},
};

TEST(SectionDbFigures, MatchTheReferenceTables) {
  for (const Figure& f : kFigures) {
    const auto record = find(f.table, f.designation);
    ASSERT_FALSE(record.empty());
    for (const auto& [position, expected] : f.fields) {
      const double* value = number(record[position]);
      ASSERT_NE(value, nullptr);
      // Compared exactly, so the database must hold the very decimals written in kFigures; a value
      // with more digits, such as 142.25 for 142.3, fails.
      EXPECT_EQ(*value, expected) << f.table << " " << f.designation << " field " << position;
    }
  }
}

TEST(SectionDbFigures, BoxFromHollowSectionTables) {
  // RHS 200x100x8 and SHS 100x100x5.
  const auto rhs = find("box", "200x100x8", {200, 100, 8});
  ASSERT_FALSE(rhs.empty());
  EXPECT_EQ(*number(rhs[3]), 44.8);
  EXPECT_EQ(*number(rhs[4]), 2234);
  EXPECT_EQ(*number(rhs[5]), 739);
  const auto shs = find("box", "100x100x5", {100, 100, 5});
  ASSERT_FALSE(shs.empty());
  EXPECT_EQ(*number(shs[3]), 18.7);
  // A square section has the same Ix and Iy, which is why ColumnsHangTogether allows them to be
  // equal for boxes.
  EXPECT_EQ(*number(shs[4]), 279);
  EXPECT_EQ(*number(shs[5]), 279);
}

// The channel tables look a channel up by its area compared exactly, so every channel they know
// must carry exactly that area.
TEST(SectionDbFigures, ChannelAreasAreTheChannelTableKeys) {
  const std::pair<const char*, double> keys[] = {
      {"50", 7.12},      {"60", 6.46},      {"65", 9.03},      {"80", 11},        {"100", 13.5},
      {"120", 17},       {"140", 20.4},     {"160", 24},       {"180", 28},       {"200", 32.2},
      {"220", 37.4},     {"240", 42.3},     {"260", 48.3},     {"280", 53.3},     {"80 UPE", 10.1},
      {"100 UPE", 12.5}, {"120 UPE", 15.4}, {"140 UPE", 18.4}, {"160 UPE", 21.7}, {"180 UPE", 25.1},
      {"200 UPE", 29},
  };
  const auto rows = readAll("navdani");
  for (const auto& [designation, area] : keys) {
    // Counts over the whole table: 0 means the area is absent or differs in some digit, and 2
    // would make a lookup by area ambiguous.
    int matches = 0;
    for (std::size_t r = 1; r < rows.size(); ++r) {
      if (*number(rows[r][8]) == area) {
        ++matches;
        EXPECT_EQ(*text(rows[r][0]), designation) << "area " << area;
      }
    }
    EXPECT_EQ(matches, 1) << "area " << area;
  }
}

TEST(SectionDbErrors, MissingFileIsNamedAndNotCreated) {
  TempDir dir;
  const fs::path missing = dir.path() / "htil.mdb";
  try {
    db::openTable(missing.string(), "ipe");
    FAIL() << "no error";
  } catch (const db::Error& e) {
    EXPECT_NE(std::string(e.what()).find(missing.string()), std::string::npos) << e.what();
  }
  // sqlite3_open creates a missing file by default, so throwing an error is not enough: the path
  // must still be free afterwards.
  EXPECT_FALSE(fs::exists(missing));
}

TEST(SectionDbErrors, MissingTableIsNamed) {
  // The second name contains a quote that would close a quoted identifier and start a statement of
  // its own if it were pasted into SQL unescaped.
  for (const std::string table : {"nosuch", "ipe\"; DROP TABLE ipe; --", ""}) {
    try {
      db::openTable(kDb, table);
      ADD_FAILURE() << "no error for " << table;
    } catch (const db::Error& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find("\"" + table + "\""), std::string::npos) << message;
      EXPECT_NE(message.find(kDb), std::string::npos) << message;
    }
  }
  // Shows that the table named in the DROP statement still has its title record and 18 profiles.
  EXPECT_EQ(db::openTable(kDb, "ipe")->recordCount(), 19u);
}

TEST(SectionDbErrors, FileThatIsNoDatabaseIsNamed) {
  TempDir dir;
  const fs::path file = dir.path() / "htil.mdb";
  // The temporary stream is closed at the end of the statement, so the text is on disk before the
  // file is opened. SQLite normally notices a foreign format only on the first read, not on
  // opening.
  std::ofstream(file) << "Standard Jet DB, not a SQLite file at all, padded to a page size......."
                         "...................................................................";
  try {
    db::openTable(file.string(), "ipe");
    FAIL() << "no error";
  } catch (const db::Error& e) {
    EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
  }
}

// GoogleTest builds a new fixture for each test, so every test gets its own directory and
// database.
class SmallDb : public ::testing::Test {
 protected:
  void SetUp() override {
    file_ = dir_.path() / "small.mdb";
    // The rowids are inserted as 3, 1, 2 so that insertion order and rowid order differ. Column y
    // has no declared type and so can hold an integer, a text and NULL.
    sql(file_,
        "CREATE TABLE empty (a TEXT, b REAL);"
        "CREATE TABLE Mixed (name TEXT, x REAL, y);"
        "INSERT INTO Mixed (rowid, name, x, y) VALUES (3, 'third', 3.5, NULL);"
        "INSERT INTO Mixed (rowid, name, x, y) VALUES (1, 'first', 1.25, 7);"
        "INSERT INTO Mixed (rowid, name, x, y) VALUES (2, '', NULL, 'text');");
  }
  TempDir dir_;
  fs::path file_;
};

TEST_F(SmallDb, EmptyTableIsAtEofAtOnce) {
  auto t = db::openTable(file_.string(), "empty");
  EXPECT_TRUE(t->eof());
  EXPECT_EQ(t->fieldCount(), 2);
  EXPECT_EQ(t->recordCount(), 0u);
  // Moving in an empty table must leave it at the end, and a valid column index still yields
  // nothing there.
  t->moveFirst();
  t->moveNext();
  EXPECT_TRUE(t->eof());
  EXPECT_FALSE(t->field(0).has_value());
}

TEST_F(SmallDb, RecordsInRowidOrderWithNullAndEmptyAsNothing) {
  auto t = db::openTable(file_.string(), "mixed");  // names match regardless of case
  ASSERT_EQ(t->fieldCount(), 3);
  ASSERT_FALSE(t->eof());
  EXPECT_EQ(*text(t->field(0)), "first");
  EXPECT_EQ(*number(t->field(1)), 1.25);
  EXPECT_EQ(*number(t->field(2)), 7.0);  // integers read as numbers
  // Only fields 0 to 2 exist; an index on either side of them yields nothing instead of failing.
  EXPECT_FALSE(t->field(3).has_value());
  EXPECT_FALSE(t->field(-1).has_value());
  t->moveNext();
  EXPECT_FALSE(t->field(0).has_value());  // ''
  EXPECT_FALSE(t->field(1).has_value());  // NULL
  EXPECT_EQ(*text(t->field(2)), "text");
  t->moveNext();
  EXPECT_EQ(*text(t->field(0)), "third");
  EXPECT_FALSE(t->field(2).has_value());
  t->moveNext();
  EXPECT_TRUE(t->eof());
  // Stepping on from the end stays at the end, and moveFirst must still find its way back from
  // there.
  t->moveNext();
  EXPECT_TRUE(t->eof());
  t->moveFirst();
  EXPECT_EQ(*text(t->field(0)), "first");
}

// The same file, whatever links the temporary directory's path goes through.
::testing::AssertionResult same(const std::string& found, const fs::path& expected) {
  std::error_code ec;
  // An empty string stands for "not found". With ec given, a path that does not exist counts as a
  // mismatch instead of throwing.
  if (!found.empty() && fs::equivalent(found, expected, ec)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "found \"" << found << "\", expected " << expected;
}

TEST(LocateDatabase, CurrentDirectoryFirstThenBesideTheProgram) {
  TempDir base;
  const fs::path cwd = base.path() / "work", exe = base.path() / "bin";
  fs::create_directories(cwd);
  fs::create_directories(exe);
  // Declared after base, so the old working directory is restored before the tree is deleted. The
  // steps below build on each other: no file, one beside the program, a directory in the way, then
  // both files.
  CurrentDir inside(cwd);

  EXPECT_EQ(db::locateDatabase("htil.mdb", exe.string()), "");

  std::ofstream(exe / "htil.mdb") << "x";
  EXPECT_TRUE(same(db::locateDatabase("htil.mdb", exe.string()), exe / "htil.mdb"));

  fs::create_directory(cwd / "htil.mdb");  // a directory of that name is not the database
  EXPECT_TRUE(same(db::locateDatabase("htil.mdb", exe.string()), exe / "htil.mdb"));
  // The directory has to go before a file of the same name can be created in its place.
  fs::remove(cwd / "htil.mdb");

  std::ofstream(cwd / "htil.mdb") << "x";
  EXPECT_TRUE(same(db::locateDatabase("htil.mdb", exe.string()), cwd / "htil.mdb"));
  EXPECT_TRUE(same(db::locateDatabase("htil.mdb", ""), cwd / "htil.mdb"));
}

}  // namespace
