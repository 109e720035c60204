#include "sections/section_records.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <initializer_list>

#include "model/numbers.h"

namespace drenmak::sections {

namespace {

constexpr const char* kLength = "e-2";
constexpr const char* kArea = "e-4";
constexpr const char* kModulus = "e-6";
constexpr const char* kInertia = "e-8";

std::string joined(std::initializer_list<std::string> items) {
  std::string line;
  for (const std::string& item : items) {
    if (&item != items.begin()) line += ' ';
    line += item;
  }
  return line;
}

// A block in metres keeps the cm digits and scales them with an exponent glued to the text.
struct Values {
  bool cm;
  std::string operator()(const std::string& text, const char* power) const {
    return cm ? trimmed(text) : trimmed(text) + power;
  }
};

// The CSI 2000 section file: numbers converted to metres, always with a point.
std::string metres(const std::string& text, double factor) {
  return model::str(model::val(trimmed(text)) / factor);
}

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

std::vector<std::string> properFile(const SectionRecord& s) {
  return {joined({"$", trimmed(s.name)}),
          joined({trimmed(s.label), "g", metres(s.D, 1e2), metres(s.B, 1e2), "0.0", "0.0", "0.0"}),
          joined({metres(s.A, 1e4), metres(s.J, 1e8), metres(s.Ix, 1e8), metres(s.Iy, 1e8),
                  metres(s.Asy, 1e4), metres(s.Asx, 1e4)}),
          joined({metres(s.Zx, 1e6), metres(s.Zy, 1e6), "0.0", "0.0", "0.0", "0.0"})};
}

std::vector<std::string> etabs9(const SectionRecord& s, bool cm) {
  const Values v{cm};
  return {joined({"$", trimmed(s.name)}), joined({"FRAMESECTION",
                                                  quoted(trimmed(s.label)),
                                                  "Material",
                                                  quoted("STEEL"),
                                                  "Shape",
                                                  quoted("General"),
                                                  "D",
                                                  v(s.D, kLength),
                                                  "B",
                                                  v(s.B, kLength),
                                                  "Area",
                                                  v(s.A, kArea),
                                                  "Torsion",
                                                  v(s.J, kInertia),
                                                  "i33",
                                                  v(s.Ix, kInertia),
                                                  "i22",
                                                  v(s.Iy, kInertia),
                                                  "as2",
                                                  v(s.Asy, kArea),
                                                  "as3",
                                                  v(s.Asx, kArea),
                                                  "s33",
                                                  v(s.Sx, kModulus),
                                                  "s22",
                                                  v(s.Sy, kModulus),
                                                  "z33",
                                                  v(s.Zx, kModulus),
                                                  "z22",
                                                  v(s.Zy, kModulus),
                                                  "r33",
                                                  v(s.rx, kLength),
                                                  "r22",
                                                  v(s.ry, kLength)})};
}

// D and B are a fixed 50 cm: the section is defined by its properties, not its outline.
std::vector<std::string> etabs16(const SectionRecord& s, bool cm) {
  const Values v{cm};
  const std::string size = cm ? "50" : "0.5";
  return {joined({"$", trimmed(s.name)}), joined({"FRAMESECTION",
                                                  quoted(trimmed(s.label)),
                                                  "MATERIAL",
                                                  quoted(trimmed(s.material)),
                                                  "SHAPE",
                                                  quoted("General"),
                                                  "D",
                                                  size,
                                                  "B",
                                                  size,
                                                  "AREA",
                                                  v(s.A, kArea),
                                                  "AS2",
                                                  v(s.Asy, kArea),
                                                  "AS3",
                                                  v(s.Asx, kArea),
                                                  "I33",
                                                  v(s.Ix, kInertia),
                                                  "I22",
                                                  v(s.Iy, kInertia),
                                                  "S33POS",
                                                  v(s.Sx, kModulus),
                                                  "S33NEG",
                                                  v(s.Sx, kModulus),
                                                  "S22POS",
                                                  v(s.Sy, kModulus),
                                                  "S22NEG",
                                                  v(s.Sy, kModulus),
                                                  "R33",
                                                  v(s.rx, kLength),
                                                  "R22",
                                                  v(s.ry, kLength),
                                                  "Z33",
                                                  v(s.Zx, kModulus),
                                                  "Z22",
                                                  v(s.Zy, kModulus),
                                                  "TORSION",
                                                  v(s.J, kInertia)})};
}

std::vector<std::string> sap2000(const SectionRecord& s, bool cm) {
  const Values v{cm};
  return {joined({";", trimmed(s.name)}),
          joined({"SectionName=" + trimmed(s.label),
                  "Material=" + trimmed(s.material),
                  "Shape=General",
                  "t3=" + v(s.D, kLength),
                  "t2=" + v(s.B, kLength),
                  "Area=" + v(s.A, kArea),
                  "TorsConst=" + v(s.J, kInertia),
                  "i33=" + v(s.Ix, kInertia),
                  "i22=" + v(s.Iy, kInertia),
                  "I23=0",
                  "as2=" + v(s.Asy, kArea),
                  "as3=" + v(s.Asx, kArea),
                  "s33=" + v(s.Sx, kModulus),
                  "s22=" + v(s.Sy, kModulus),
                  "z33=" + v(s.Zx, kModulus),
                  "z22=" + v(s.Zy, kModulus),
                  "r33=" + v(s.rx, kLength),
                  "r22=" + v(s.ry, kLength),
                  "EccV2=0",
                  "ConcCol=No",
                  "ConcBeam=No",
                  "Color=Cyan _"}),
          joined({"TotalWt=0", "TotalMass=0", "FromFile=No", "AMod=1", "A2Mod=1", "A3Mod=1",
                  "JMod=1", "I2Mod=1", "I3Mod=1", "MMod=1", "WMod=1"})};
}

std::vector<std::string> sap90(const SectionRecord& s, bool cm) {
  const Values v{cm};
  return {joined({"c", trimmed(s.name)}),
          joined({trimmed(s.label), "A=" + v(s.A, kArea),
                  "I=" + v(s.Ix, kInertia) + "," + v(s.Iy, kInertia),
                  "AS=" + v(s.Asy, kArea) + "," + v(s.Asx, kArea), "J=" + v(s.J, kInertia),
                  "T=" + v(s.D, kLength) + "," + v(s.B, kLength), ""})};
}

}  // namespace

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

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
  if (name.empty() || target == ExportTarget::ProperFile) return name;
  std::string extension = std::filesystem::path(name).extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".txt" ? name : name + ".txt";
}

}  // namespace drenmak::sections
