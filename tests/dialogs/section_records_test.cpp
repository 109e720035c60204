/*
 * Pins down the exact text that a section's properties become for five export targets, and the
 * file name that text is saved under. The block tests share one fixture record whose fields are
 * strings. They pass it through exportBlock with a target and a unit flag, then compare the
 * resulting lines character by character, so spacing and number format count as much as the
 * values. File names are tested separately through exportFileName, which also depends on the
 * target.
 */
#include "sections/section_records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using drenmak::sections::exportBlock;
using drenmak::sections::exportFileName;
using drenmak::sections::ExportTarget;
using drenmak::sections::SectionRecord;

using Lines = std::vector<std::string>;

// Every value differs from the others, so a value written under the wrong keyword shows; some
// carry the blanks a typed field can hold.
SectionRecord section() {
  // Lengths are in cm, areas in cm2, moduli in cm3 and inertias in cm4. The expected lines below
  // repeat these digits, so a value changed here must change there too.
  return {.name = " B1 built-up ",
          .label = "BU1 ",
          .material = " ST37",
          .A = " 45.6",
          .Ix = "1234.56",
          .Iy = "321.5",
          .Sx = "123.4",
          .Sy = "56.7",
          .rx = "5.2",
          .ry = "2.65",
          .Asx = "20.1",
          .Asy = "12.3",
          .J = "12.34",
          .D = "30",
          .B = "20 ",
          .Zx = "140.2",
          .Zy = "88.8"};
}

// This target converts the strings to numbers, so trailing zeros and exponents follow number
// formatting, not the typed text. After area, torsion and the two inertias come the shear areas,
// Asy (12.3) before Asx (20.1). Material, Sx, Sy, rx and ry do not appear.
TEST(SectionRecords, SectionFileIsInMetresAsNumbersWhateverTheUnits) {
  // 30 cm -> 0.3 m; 45.6 cm2 -> 0.00456 m2; 12.34 and 1234.56 cm4 -> 1.234E-07 and
  // 1.23456E-05 m4; 140.2 cm3 -> 0.0001402 m3, 88.8 cm3 -> 8.88E-05 m3.
  const Lines expected = {"$ B1 built-up", "BU1 g 0.3 0.2 0.0 0.0 0.0",
                          "0.00456 1.234E-07 1.23456E-05 3.215E-06 0.00123 0.00201",
                          "0.0001402 8.88E-05 0.0 0.0 0.0 0.0"};
  EXPECT_EQ(exportBlock(ExportTarget::ProperFile, section(), false), expected);
  // The unit flag must make no difference for this target.
  EXPECT_EQ(exportBlock(ExportTarget::ProperFile, section(), true), expected);
}

// Metre output keeps the typed digits and appends a power of ten, so nothing is rounded: e-2 for
// lengths, e-4 for areas, e-6 for moduli and e-8 for inertias, as in 45.6 becoming 45.6e-4. Axis
// 33 takes the x values and 22 the y values, but as2 takes Asy and as3 Asx.
TEST(SectionRecords, TextModelBlocksInCentimetresAndMetres) {
  struct Case {
    ExportTarget target;
    bool cm;
    // One string per output line. Adjacent literals join into one line and only a comma starts the
    // next, so a blank at the end of a piece, as in the Sap90 lines, is part of the expected text.
    Lines lines;
  };
  const Case cases[] = {
      {ExportTarget::Etabs9,
       true,
       {"$ B1 built-up",
        "FRAMESECTION \"BU1\" Material \"STEEL\" Shape \"General\" D 30 B 20 Area 45.6 Torsion "
        "12.34 i33 1234.56 i22 321.5 as2 12.3 as3 20.1 s33 123.4 s22 56.7 z33 140.2 z22 88.8 "
        "r33 5.2 r22 2.65"}},
      {ExportTarget::Etabs9,
       false,
       {"$ B1 built-up",
        "FRAMESECTION \"BU1\" Material \"STEEL\" Shape \"General\" D 30e-2 B 20e-2 Area 45.6e-4 "
        "Torsion 12.34e-8 i33 1234.56e-8 i22 321.5e-8 as2 12.3e-4 as3 20.1e-4 s33 123.4e-6 s22 "
        "56.7e-6 z33 140.2e-6 z22 88.8e-6 r33 5.2e-2 r22 2.65e-2"}},
      {ExportTarget::Etabs16,
       true,
       {"$ B1 built-up",
        "FRAMESECTION \"BU1\" MATERIAL \"ST37\" SHAPE \"General\" D 50 B 50 AREA 45.6 AS2 12.3 "
        "AS3 20.1 I33 1234.56 I22 321.5 S33POS 123.4 S33NEG 123.4 S22POS 56.7 S22NEG 56.7 R33 "
        "5.2 R22 2.65 Z33 140.2 Z22 88.8 TORSION 12.34"}},
      {ExportTarget::Etabs16,
       false,
       {"$ B1 built-up",
        "FRAMESECTION \"BU1\" MATERIAL \"ST37\" SHAPE \"General\" D 0.5 B 0.5 AREA 45.6e-4 AS2 "
        "12.3e-4 AS3 20.1e-4 I33 1234.56e-8 I22 321.5e-8 S33POS 123.4e-6 S33NEG 123.4e-6 S22POS "
        "56.7e-6 S22NEG 56.7e-6 R33 5.2e-2 R22 2.65e-2 Z33 140.2e-6 Z22 88.8e-6 TORSION "
        "12.34e-8"}},
      {ExportTarget::Sap2000,
       true,
       {"; B1 built-up",
        "SectionName=BU1 Material=ST37 Shape=General t3=30 t2=20 Area=45.6 TorsConst=12.34 "
        "i33=1234.56 i22=321.5 I23=0 as2=12.3 as3=20.1 s33=123.4 s22=56.7 z33=140.2 z22=88.8 "
        "r33=5.2 r22=2.65 EccV2=0 ConcCol=No ConcBeam=No Color=Cyan _",
        "TotalWt=0 TotalMass=0 FromFile=No AMod=1 A2Mod=1 A3Mod=1 JMod=1 I2Mod=1 I3Mod=1 MMod=1 "
        "WMod=1"}},
      {ExportTarget::Sap2000,
       false,
       {"; B1 built-up",
        "SectionName=BU1 Material=ST37 Shape=General t3=30e-2 t2=20e-2 Area=45.6e-4 "
        "TorsConst=12.34e-8 i33=1234.56e-8 i22=321.5e-8 I23=0 as2=12.3e-4 as3=20.1e-4 "
        "s33=123.4e-6 s22=56.7e-6 z33=140.2e-6 z22=88.8e-6 r33=5.2e-2 r22=2.65e-2 EccV2=0 "
        "ConcCol=No ConcBeam=No Color=Cyan _",
        "TotalWt=0 TotalMass=0 FromFile=No AMod=1 A2Mod=1 A3Mod=1 JMod=1 I2Mod=1 I3Mod=1 MMod=1 "
        "WMod=1"}},
      {ExportTarget::Sap90,
       true,
       {"c B1 built-up", "BU1 A=45.6 I=1234.56,321.5 AS=12.3,20.1 J=12.34 T=30,20 "}},
      {ExportTarget::Sap90,
       false,
       {"c B1 built-up",
        "BU1 A=45.6e-4 I=1234.56e-8,321.5e-8 AS=12.3e-4,20.1e-4 J=12.34e-8 T=30e-2,20e-2 "}},
  };
  for (const Case& c : cases) {
    // Doubling the target leaves room for the flag, so each pair gets its own number: odd means
    // centimetres, even metres.
    SCOPED_TRACE(static_cast<int>(c.target) * 2 + c.cm);
    EXPECT_EQ(exportBlock(c.target, section(), c.cm), c.lines);
  }
}

TEST(SectionRecords, AnEmptyNameLeavesTheMarkerAndOneBlank) {
  SectionRecord s = section();
  // Blanks instead of an empty string, so the name must be trimmed before it counts as empty.
  s.name = "  ";
  const std::pair<ExportTarget, const char*> markers[] = {{ExportTarget::ProperFile, "$ "},
                                                          {ExportTarget::Etabs9, "$ "},
                                                          {ExportTarget::Etabs16, "$ "},
                                                          {ExportTarget::Sap2000, "; "},
                                                          {ExportTarget::Sap90, "c "}};
  for (const auto& [target, comment] : markers)
    EXPECT_EQ(exportBlock(target, s, true).front(), comment) << comment;
}

TEST(SectionRecords, FileNameGetsTxtUnlessItsOwnExtensionIsTxt) {
  struct Case {
    const char* chosen;
    ExportTarget target;
    const char* written;
  };
  // Only the last extension of the file itself counts, in either case: sec.txt.bak still gains
  // .txt, and a folder called old.txt does not stop it being added. ProperFile names are trimmed
  // but gain nothing, and a blank name stays empty instead of becoming a bare .txt.
  const Case cases[] = {
      {" /d/sec ", ExportTarget::Etabs9, "/d/sec.txt"},
      {"/d/sec.txt", ExportTarget::Sap90, "/d/sec.txt"},
      {"/d/sec.TXT", ExportTarget::Sap2000, "/d/sec.TXT"},
      {"/d/sec.txt.bak", ExportTarget::Etabs16, "/d/sec.txt.bak.txt"},
      {"/d/old.txt/sec", ExportTarget::Etabs9, "/d/old.txt/sec.txt"},
      {"/d/sec", ExportTarget::ProperFile, "/d/sec"},
      {" /d/sec.pro ", ExportTarget::ProperFile, "/d/sec.pro"},
      {"   ", ExportTarget::Sap90, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(exportFileName(c.chosen, c.target), c.written) << c.chosen;
}

}  // namespace
