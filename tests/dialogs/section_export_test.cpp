/*
 * Drives the section builder's export through simulated clicks and a scripted save dialog, then
 * compares the written files byte for byte. A run fills in the result fields, ticks "CSI2000",
 * picks a program on the picker form and saves; the answer to the dialog is queued before the
 * click that opens it. The tests cover refusals, appending, file naming and units, cancelling,
 * unwritable targets and the picker's effect on the builder. The working directory is state of the
 * whole process, so each run moves into a temporary directory and goes back when it ends.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "model/application.h"
#include "model/user.h"
#include "sections/export_target.h"
#include "sections/section_builder.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using drenmak::Form46;
using drenmak::Form48;

using test_support::readFile;

struct TempDir : test_support::TempDir {
  TempDir() : test_support::TempDir("section_export") {}
};

// A save dialog that leaves the working directory where the user browsed to, as some do.
class WanderingSaveDialog : public model::HeadlessPlatform {
 public:
  std::string moveTo;
  // The move comes before the answer, so a cancelled dialog changes the directory too. An empty
  // moveTo leaves it alone.
  std::optional<std::string> saveDialog(const model::SaveRequest& r) override {
    if (!moveTo.empty()) setCurrentDirectory(moveTo);
    return HeadlessPlatform::saveDialog(r);
  }
};

// The results of an IPE 200 with plates 10 x 120 and 8 x 150 mm, as "Calculate" writes them.
constexpr const char* kEtabs9Cm =
    "FRAMESECTION \"BU1\" Material \"STEEL\" Shape \"General\" D 22 B 12 Area 76.48 Torsion "
    "18.29 i33 5041 i22 431.68 as2 35.2 as3 34.17 s33 458.27 s22 71.95 z33 517.85 z22 115.11 "
    "r33 8.12 r22 2.38";

// One run of the program with the builder open, in a working directory of its own.
struct ExportRun {
  // The members, program included, are built before this body runs, so `before` already holds the
  // old directory when the process moves.
  ExportRun() {
    fs::current_path(start.path);
    program.startupDirectory = start.path.string();
    // EXPECT, because gtest's fatal ASSERT macros return from the function and cannot be used in a
    // constructor.
    EXPECT_TRUE(program.act([&] { b.show(); }));
  }
  // Runs before the members are destroyed, so the process has left start.path by the time its
  // TempDir goes.
  ~ExportRun() { fs::current_path(before); }

  // An empty optional means the click went through. A failed ASSERT ends only this helper; the
  // calling test carries on.
  static void click(model::Control& c) { ASSERT_EQ(model::user::click(c), std::nullopt); }
  void write(model::TextBox& t, const std::string& text) {
    ASSERT_TRUE(program.act([&] { t.setText(text); }));
  }
  // Types the results in instead of calculating them, so the export is tested apart from the
  // formulas. The values are in cm: depth 22 is the 200 mm profile plus two 10 mm plates.
  void computed() {
    const std::pair<model::TextBox*, const char*> results[] = {
        {&b.Text19, "76.48"},  {&b.Text22, "5041"},  {&b.Text20, "431.68"}, {&b.Text21, "458.27"},
        {&b.Text33, "71.95"},  {&b.Text31, "8.12"},  {&b.Text32, "2.38"},   {&b.Text36, "34.17"},
        {&b.Text34, "35.2"},   {&b.Text35, "18.29"}, {&b.Text45, "22"},     {&b.Text46, "12"},
        {&b.Text49, "517.85"}, {&b.Text50, "115.11"}};
    for (auto [field, text] : results) write(*field, text);
    write(b.Text44, "IPE200 PL");
    write(b.Text47, "BU1");
  }
  // "CSI2000" ticked afresh, then the box of one program on the picker.
  void target(model::CheckBox& box) {
    // A box still ticked from an earlier target is unticked first, since it is the ticking that
    // opens the picker.
    if (b.Check6.value() == 1) click(b.Check6);
    click(b.Check6);
    ASSERT_TRUE(picker.isShown());
    click(box);
  }
  // std::nullopt plays the user cancelling. The answer has to be queued first because the dialog
  // opens within the click.
  void save(const std::optional<std::string>& answer) {
    platform.saveAnswers.push_back(answer);
    click(b.command4);
  }

  fs::path before = fs::current_path();
  TempDir start, elsewhere;
  // Declared ahead of program, which is built on it: members are constructed in this order and
  // destroyed in reverse.
  WanderingSaveDialog platform;
  drenmak::Program program{platform, "."};
  Form46& b = program.form46();
  Form48& picker = program.form48();
};

TEST(SectionExport, RefusesBeforeTheSaveDialogWithItsMessage) {
  struct Case {
    const char* what;
    std::function<void(ExportRun&)> setUp;
    const char* message;
    const char* title;
  };
  // Each row spoils one thing in an otherwise filled-in builder. Texts and titles are compared
  // exactly, so their odd spaces count.
  const Case cases[] = {
      {"no program", [](ExportRun&) {}, " Please choose CSI2000 Softwares !", "Notice "},
      {"both programs",
       [](ExportRun& r) {
         r.target(r.picker.Check4);
         ASSERT_TRUE(r.program.act([&] { r.b.Check5.setValue(1); }));
       },
       " PPlease choose CSI2000 Softwares !", "Notice "},
      {"no label",
       [](ExportRun& r) {
         r.target(r.picker.Check4);
         r.write(r.b.Text47, "");
       },
       "Please input name2 for section label  !", "Notice"},
      {"a label of blanks",
       [](ExportRun& r) {
         r.target(r.picker.Check4);
         r.write(r.b.Text47, "  ");
       },
       "Please input name2 for section label  !", "Notice"},
      {"no version picked",
       [](ExportRun& r) {
         // Ticks "CSI2000" but leaves the picker open with no box chosen.
         r.click(r.b.Check6);
         ASSERT_TRUE(r.picker.isShown());
       },
       "Please choose a CSI 2000 version !", "Notice"},
      {"results never computed",
       [](ExportRun& r) {
         // One blank result among the fourteen is enough for the refusal.
         r.target(r.picker.Check2);
         r.write(r.b.Text35, " ");
       },
       "Please calculate the section before saving it !", "Notice"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExportRun r;
    r.computed();
    c.setUp(r);
    // Drops whatever the set-up raised, so the count below covers the save alone.
    r.platform.messages.clear();
    r.save("refused");
    ASSERT_EQ(r.platform.messages.size(), 1u);
    EXPECT_EQ(r.platform.messages[0].text, c.message);
    EXPECT_EQ(r.platform.messages[0].title, c.title);
    // The queued answer was never asked for, which shows that the refusal came before the dialog.
    EXPECT_TRUE(r.platform.saveRequests.empty());
    EXPECT_TRUE(fs::is_empty(r.start.path));
  }
}

TEST(SectionExport, EachSaveAppendsOneBlockAndKeepsWhatTheFileHeld) {
  ExportRun r;
  r.computed();
  r.target(r.picker.Check4);
  r.click(r.b.Check8);  // cm
  { std::ofstream(r.elsewhere.path / "model.txt", std::ios::binary) << "$ earlier\r\n"; }
  // The answer has no extension, yet the block lands in model.txt, after the line already there.
  r.save((r.elsewhere.path / "model").string());
  r.write(r.b.Text44, "second");
  r.save((r.elsewhere.path / "model").string());
  EXPECT_EQ(readFile(r.elsewhere.path / "model.txt"), std::string("$ earlier\r\n$ IPE200 PL\r\n") +
                                                          kEtabs9Cm + "\r\n$ second\r\n" +
                                                          kEtabs9Cm + "\r\n");
  EXPECT_TRUE(r.platform.messages.empty());
  ASSERT_EQ(r.platform.saveRequests.size(), 2u);
  // Appending is the point: no question about replacing the file.
  EXPECT_FALSE(r.platform.saveRequests[0].confirmOverwrite);
  EXPECT_EQ(r.platform.saveRequests[0].defaultName, "");
  // The next dialog offers the previous answer as it was given, without the added .txt.
  EXPECT_EQ(r.platform.saveRequests[1].defaultName, (r.elsewhere.path / "model").string());
}

TEST(SectionExport, TheSectionFileKeepsTheChosenNameAndOtherProgramsGetTxt) {
  ExportRun r;
  r.computed();
  r.target(r.picker.Check3);
  r.save((r.start.path / "props").string());
  // This format is in metres: 76.48 cm2 becomes 0.007648, 5041 cm4 becomes 5.041E-05 and 517.85
  // cm3 becomes 0.00051785.
  EXPECT_EQ(readFile(r.start.path / "props"),
            "$ IPE200 PL\r\nBU1 g 0.22 0.12 0.0 0.0 0.0\r\n"
            "0.007648 1.829E-07 5.041E-05 4.3168E-06 0.00352 0.003417\r\n"
            "0.00051785 0.00011511 0.0 0.0 0.0 0.0\r\n");
  // Leaving the section file for SAP90: the picker's boxes are cleared with "CSI2000".
  r.click(r.b.Check6);
  // "CSI2000" had to be cleared first, as having both programs ticked is refused.
  ASSERT_TRUE(r.program.act([&] { r.b.Check5.setValue(1); }));
  r.save((r.start.path / "props").string());
  // The same answer now gains .txt, so the section file is left alone. The cm figures stay as
  // typed, with the conversion to metres as an exponent: 76.48e-4.
  EXPECT_EQ(readFile(r.start.path / "props.txt"),
            "c IPE200 PL\r\n"
            "BU1 A=76.48e-4 I=5041e-8,431.68e-8 AS=35.2e-4,34.17e-4 J=18.29e-8 T=22e-2,12e-2 \r\n");
}

TEST(SectionExport, CancelWritesNothingAndEveryDialogReturnsToTheStartUpDirectory) {
  ExportRun r;
  r.platform.moveTo = r.elsewhere.path.string();
  r.computed();
  r.target(r.picker.Check1);
  r.save(std::nullopt);
  EXPECT_EQ(fs::current_path(), r.start.path);
  // A relative name resolves against the directory the dialog moved to, so the file must be
  // written before the start-up directory is restored.
  r.save("relative");  // where the dialog left the user
  EXPECT_EQ(fs::current_path(), r.start.path);
  EXPECT_TRUE(fs::exists(r.elsewhere.path / "relative.txt"));
  const std::string once = readFile(r.elsewhere.path / "relative.txt");
  r.save(std::nullopt);
  EXPECT_EQ(r.platform.saveRequests.back().defaultName, "relative");
  EXPECT_EQ(fs::current_path(), r.start.path);
  EXPECT_EQ(readFile(r.elsewhere.path / "relative.txt"), once);
  // A builder loaded afresh offers no name.
  ASSERT_TRUE(r.program.act([&] { r.b.unload(); }));
  ASSERT_TRUE(r.program.act([&] { r.b.show(); }));
  // The fresh builder needs results and a target again, or the save would be refused before
  // reaching the dialog.
  r.computed();
  r.target(r.picker.Check4);
  r.save(std::nullopt);
  EXPECT_EQ(r.platform.saveRequests.back().defaultName, "");
}

TEST(SectionExport, AFileThatCannotBeWrittenIsNamedAndTheDirectoryStillRestored) {
  ExportRun r;
  r.platform.moveTo = r.elsewhere.path.string();
  r.computed();
  r.target(r.picker.Check4);
  // A directory already holding the final name, .txt included, makes opening the file fail on any
  // platform.
  fs::create_directory(r.elsewhere.path / "taken.txt");
  r.save((r.elsewhere.path / "taken").string());
  ASSERT_EQ(r.platform.messages.size(), 1u);
  EXPECT_NE(r.platform.messages[0].text.find((r.elsewhere.path / "taken.txt").string()),
            std::string::npos)
      << r.platform.messages[0].text;
  EXPECT_EQ(fs::current_path(), r.start.path);
  EXPECT_TRUE(fs::is_directory(r.elsewhere.path / "taken.txt"));
  EXPECT_TRUE(fs::is_empty(r.elsewhere.path / "taken.txt"));
}

TEST(SectionExport, EachPickerBoxClosesThePickerAndMarksItsProgram) {
  struct Case {
    // A pointer to member lets the table name a box before any form exists; it is bound to the
    // run's picker below.
    model::CheckBox Form48::*box;
    const char* tag;
    bool unitsEnabled, material;
  };
  const Case cases[] = {
      {&Form48::Check1, "Etabs vr 16.xx", true, true},
      {&Form48::Check2, "Sap vr 19.xx", true, true},
      {&Form48::Check4, "Etabs vr 9.xx", true, false},
      {&Form48::Check3, "CSI 2000 proper file", false, false},
  };
  // One run serves all rows, so each pick must also undo the one before. Check3, the only row that
  // disables Check8, comes last, so no later round has to click a disabled box.
  ExportRun r;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    r.click(r.b.Check8);
    r.target(r.picker.*c.box);
    EXPECT_FALSE(r.picker.isShown());
    EXPECT_TRUE(r.b.Label61.visible());
    EXPECT_EQ(r.b.Label61.caption(), c.tag);
    EXPECT_EQ(r.b.Check8.enabled(), c.unitsEnabled);
    if (!c.unitsEnabled) {
      EXPECT_EQ(r.b.Check8.value(), 0);
    }
    EXPECT_EQ(r.b.Label95.visible(), c.material);
    EXPECT_EQ(r.b.Text54.visible(), c.material);
    // Only the picked box is ticked.
    for (model::CheckBox* other :
         {&r.picker.Check1, &r.picker.Check2, &r.picker.Check3, &r.picker.Check4})
      EXPECT_EQ(other->value(), other == &(r.picker.*c.box) ? 1 : 0) << other->name();
  }
  // Leaving the section file gives the units back; clearing "CSI2000" hides the tag.
  r.click(r.b.Check6);
  EXPECT_TRUE(r.b.Check8.enabled());
  EXPECT_FALSE(r.b.Label61.visible());
  EXPECT_FALSE(r.b.Text54.visible());
  for (model::CheckBox* box :
       {&r.picker.Check1, &r.picker.Check2, &r.picker.Check3, &r.picker.Check4})
    EXPECT_EQ(box->value(), 0) << box->name();
}

}  // namespace
