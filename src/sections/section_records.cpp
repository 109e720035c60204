/*
 * Turns one section record, whose values are held as text in cm units, into the lines of a
 * structural program's input file. exportBlock picks the writer for the target; each writer builds
 * its lines from the record through joined and items, and value or metres settles the unit. Four
 * formats follow the caller's choice of cm or metres, while the proper file is written in metres
 * regardless. exportFileName separately settles the name of the file those lines go to.
 */
#include "sections/section_records.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <initializer_list>

#include "model/numbers.h"

namespace drenmak::sections {

namespace {

// Each exponent takes a power of cm to the same power of m: 1 cm2 is 1e-4 m2, 1 cm4 is 1e-8 m4.
// Pairing a field with the wrong one shifts its value by powers of ten without any error.
constexpr const char* kLength = "e-2";
constexpr const char* kArea = "e-4";
constexpr const char* kModulus = "e-6";
constexpr const char* kInertia = "e-8";

std::string joined(std::initializer_list<std::string> items) {
  std::string line;
  for (const std::string& item : items) {
    // The test compares addresses, not texts, so repeated items such as "0.0" still get their
    // blank. An empty item gets one too, which sap90 uses to end its line with a blank.
    if (&item != items.begin()) line += ' ';
    line += item;
  }
  return line;
}

// A block in metres keeps the cm digits and scales them with an exponent glued to the text.
std::string value(const std::string& text, const char* power, bool cm) {
  // Nothing is parsed here, so the text must be a plain number with no exponent of its own: "33"
  // as a length becomes "33e-2".
  return cm ? trimmed(text) : trimmed(text) + power;
}

// The CSI 2000 section file: numbers converted to metres, always with a point.
std::string metres(const std::string& text, double factor) {
  // The factor is the number of cm units in one metre unit, so it divides: an area of 50 cm2 over
  // 1e4 gives 0.005 m2.
  return model::str(model::val(trimmed(text)) / factor);
}

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// One keyword and its value; without a field the keyword is a fixed item of its own.
struct Item {
  const char* key;
  // A pointer to the record's member, so one table of items serves any record; null marks a fixed
  // item, whose key is written alone and whose power is never read.
  std::string SectionRecord::*field = nullptr;
  const char* power = "";
};

// The items apart by one blank, each key joined to its value by `glue`.
std::string items(std::initializer_list<Item> list, const SectionRecord& s, bool cm,
                  const char* glue) {
  std::string line;
  for (const Item& i : list) {
    if (!line.empty()) line += ' ';
    line += i.key;
    // The member pointer is read first and then applied to s, so this is the text of the field the
    // item names.
    if (i.field) line += glue + value(s.*i.field, i.power, cm);
  }
  return line;
}

using R = SectionRecord;

std::vector<std::string> properFile(const SectionRecord& s) {
  // The shear areas go in the order Asy, Asx, opposite to the inertias and plastic moduli, which
  // put x first. Swapping either pair would still give a readable file, but with the axes
  // exchanged.
  return {joined({"$", trimmed(s.name)}),
          joined({trimmed(s.label), "g", metres(s.D, 1e2), metres(s.B, 1e2), "0.0", "0.0", "0.0"}),
          joined({metres(s.A, 1e4), metres(s.J, 1e8), metres(s.Ix, 1e8), metres(s.Iy, 1e8),
                  metres(s.Asy, 1e4), metres(s.Asx, 1e4)}),
          joined({metres(s.Zx, 1e6), metres(s.Zy, 1e6), "0.0", "0.0", "0.0", "0.0"})};
}

// The material is always "STEEL" in this format.
std::vector<std::string> etabs9(const SectionRecord& s, bool cm) {
  // The section's x axis is the program's local axis 3 and y its axis 2, so Ix goes to i33 and Iy
  // to i22. Shear area as2 is for force along axis 2, hence Asy.
  return {joined({"$", trimmed(s.name)}),
          joined({"FRAMESECTION", quoted(trimmed(s.label)), "Material", quoted("STEEL"), "Shape",
                  quoted("General"),
                  items({{"D", &R::D, kLength},
                         {"B", &R::B, kLength},
                         {"Area", &R::A, kArea},
                         {"Torsion", &R::J, kInertia},
                         {"i33", &R::Ix, kInertia},
                         {"i22", &R::Iy, kInertia},
                         {"as2", &R::Asy, kArea},
                         {"as3", &R::Asx, kArea},
                         {"s33", &R::Sx, kModulus},
                         {"s22", &R::Sy, kModulus},
                         {"z33", &R::Zx, kModulus},
                         {"z22", &R::Zy, kModulus},
                         {"r33", &R::rx, kLength},
                         {"r22", &R::ry, kLength}},
                        s, cm, " ")})};
}

// D and B are a fixed 50 cm: the section is defined by its properties, not its outline.
std::vector<std::string> etabs16(const SectionRecord& s, bool cm) {
  // Written out directly instead of through value, so the metre form is a plain 0.5 and not 50
  // with an exponent.
  const std::string size = cm ? "50" : "0.5";
  // The elastic moduli are asked for on the positive and negative side of each axis; the record
  // holds one per axis, so Sx and Sy are each written twice.
  return {joined({"$", trimmed(s.name)}),
          joined({"FRAMESECTION", quoted(trimmed(s.label)), "MATERIAL", quoted(trimmed(s.material)),
                  "SHAPE", quoted("General"), "D", size, "B", size,
                  items({{"AREA", &R::A, kArea},
                         {"AS2", &R::Asy, kArea},
                         {"AS3", &R::Asx, kArea},
                         {"I33", &R::Ix, kInertia},
                         {"I22", &R::Iy, kInertia},
                         {"S33POS", &R::Sx, kModulus},
                         {"S33NEG", &R::Sx, kModulus},
                         {"S22POS", &R::Sy, kModulus},
                         {"S22NEG", &R::Sy, kModulus},
                         {"R33", &R::rx, kLength},
                         {"R22", &R::ry, kLength},
                         {"Z33", &R::Zx, kModulus},
                         {"Z22", &R::Zy, kModulus},
                         {"TORSION", &R::J, kInertia}},
                        s, cm, " ")})};
}

// The blank and underscore that end the section line continue it on the next.
std::vector<std::string> sap2000(const SectionRecord& s, bool cm) {
  // The keys carry their own equals sign, so the glue is empty. The item ending in the underscore
  // must stay last, and the line of fixed factors must follow directly, or the continuation
  // breaks.
  return {joined({";", trimmed(s.name)}),
          joined({"SectionName=" + trimmed(s.label), "Material=" + trimmed(s.material),
                  items({{"Shape=General"},
                         {"t3=", &R::D, kLength},
                         {"t2=", &R::B, kLength},
                         {"Area=", &R::A, kArea},
                         {"TorsConst=", &R::J, kInertia},
                         {"i33=", &R::Ix, kInertia},
                         {"i22=", &R::Iy, kInertia},
                         {"I23=0"},
                         {"as2=", &R::Asy, kArea},
                         {"as3=", &R::Asx, kArea},
                         {"s33=", &R::Sx, kModulus},
                         {"s22=", &R::Sy, kModulus},
                         {"z33=", &R::Zx, kModulus},
                         {"z22=", &R::Zy, kModulus},
                         {"r33=", &R::rx, kLength},
                         {"r22=", &R::ry, kLength},
                         {"EccV2=0"},
                         {"ConcCol=No"},
                         {"ConcBeam=No"},
                         {"Color=Cyan _"}},
                        s, cm, "")}),
          "TotalWt=0 TotalMass=0 FromFile=No AMod=1 A2Mod=1 A3Mod=1 JMod=1 I2Mod=1 I3Mod=1 MMod=1 "
          "WMod=1"};
}

// The section line ends with a blank.
std::vector<std::string> sap90(const SectionRecord& s, bool cm) {
  auto v = [cm](const std::string& text, const char* power) { return value(text, power, cm); };
  // Paired values are split by a comma with no blank, x before y except for AS, which takes Asy
  // first. The empty last item is what produces the closing blank.
  return {joined({"c", trimmed(s.name)}),
          joined({trimmed(s.label), "A=" + v(s.A, kArea),
                  "I=" + v(s.Ix, kInertia) + "," + v(s.Iy, kInertia),
                  "AS=" + v(s.Asy, kArea) + "," + v(s.Asx, kArea), "J=" + v(s.J, kInertia),
                  "T=" + v(s.D, kLength) + "," + v(s.B, kLength), ""})};
}

}  // namespace

// Strips blanks only; tabs and line breaks stay. A text of nothing but blanks comes back empty.
std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  // A non-blank character is known to exist here, so the second search cannot fail: "  IPE 20 "
  // has first 2 and last 7, giving the 6 characters "IPE 20".
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The cm flag has no effect on the proper file. A value outside the listed targets gives an empty
// block.
std::vector<std::string> exportBlock(ExportTarget target, const SectionRecord& section, bool cm) {
  switch (target) {
    case ExportTarget::ProperFile:
      return properFile(section);
    case ExportTarget::Etabs9:
      return etabs9(section, cm);
    case ExportTarget::Etabs16:
      return etabs16(section, cm);
    case ExportTarget::Sap2000:
      return sap2000(section, cm);
    case ExportTarget::Sap90:
      return sap90(section, cm);
  }
  return {};
}

std::string exportFileName(const std::string& chosen, ExportTarget target) {
  std::string name = trimmed(chosen);
  // An empty choice stays empty rather than becoming a bare ".txt", and the proper file keeps
  // whatever extension was typed.
  if (name.empty() || target == ExportTarget::ProperFile) return name;
  // Only the part from the last point counts: "frame.v2" becomes "frame.v2.txt", while "FRAME.TXT"
  // is kept with its capitals, because only the copy is lowered for the comparison.
  std::string extension = std::filesystem::path(name).extension().string();
  // Taking the character as unsigned matters for accented letters: std::tolower is undefined for
  // negative values other than EOF.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".txt" ? name : name + ".txt";
}

}  // namespace drenmak::sections
