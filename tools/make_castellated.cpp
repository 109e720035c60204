// Derives the castellated-beam tables CPE.csv and CPB.csv from the rolled tables ipe.csv and
// ipb.csv (see data/sections/README.md for the rule).
//
//   make_castellated SECTIONS_DIR           writes CPE.csv and CPB.csv
//   make_castellated --check SECTIONS_DIR   fails when the files differ from what the rule gives

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <numbers>
#include <stdexcept>
#include <string>

#include "section_csv.h"

namespace {

namespace fs = std::filesystem;

// Trailing zeros dropped, so that the derived figures read like the tabulated ones.
std::string plain(double value, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
  std::string text(buf);
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  if (text == "-0") text = "0";
  return text;
}

// Four significant figures, as the catalogue prints section properties.
std::string significant(double value, int digits) {
  const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
  const int decimals = digits - 1 - exponent;
  if (decimals >= 0) return plain(value, decimals);
  const double unit = std::pow(10.0, -decimals);
  return plain(std::round(value / unit) * unit, 0);
}

double field(const sectioncsv::Source& src, std::size_t row, std::size_t col) {
  const auto value = sectioncsv::number(src.records[row][col]);
  if (!value || *value <= 0) {
    throw std::runtime_error("line " + std::to_string(src.lines[row]) + ", column " +
                             std::to_string(col) + ": expected a positive number, found \"" +
                             src.records[row][col] + "\"");
  }
  return *value;
}

// Castellated beam of depth 1.5 h with hexagonal openings of height h; properties of the net
// section through an opening, i.e. the two tees of depth h/4 each.
sectioncsv::Source castellate(const sectioncsv::Source& parent, const std::string& family) {
  if (parent.columns.size() != 13) throw std::runtime_error("expected 13 columns");
  sectioncsv::Source out;
  out.columns = parent.columns;
  out.records.push_back(
      {family, "h", "b", "s", "t", "r2", "c", "h-2c", "F", "Ix", "Iy", "Sx", "Sy"});
  for (std::size_t row = 1; row < parent.records.size(); ++row) {
    const auto& rec = parent.records[row];
    const double nominal = field(parent, row, 0);
    const double h = field(parent, row, 1), b = field(parent, row, 2), s = field(parent, row, 3);
    const double t = field(parent, row, 4), r = field(parent, row, 5), c = field(parent, row, 6);
    const double area = field(parent, row, 8), ix = field(parent, row, 9);
    const double iy = field(parent, row, 10);

    const double teeDepth = h / 4;  // (1.5 h - h) / 2
    if (c > teeDepth) {
      throw std::runtime_error("line " + std::to_string(parent.lines[row]) +
                               ": the opening would cut into the root fillets");
    }
    // Web strip removed at the opening, taken from the parent's middle half (mm, mm2).
    const double strip = h / 2;
    const double netArea = area * 100 - strip * s;
    // Centroid of one tee from its outer face, from the nominal shape: flange, web stem and two
    // root fillets (spandrel area (1 - pi/4) r^2, centroid (10 - 3 pi) / (12 - 3 pi) r from the
    // flange face).
    const double pi = std::numbers::pi;
    const double aFlange = b * t, zFlange = t / 2;
    const double aStem = s * (teeDepth - t), zStem = t + (teeDepth - t) / 2;
    const double aFillets = 2 * (1 - pi / 4) * r * r;
    const double zFillets = t + (10 - 3 * pi) / (12 - 3 * pi) * r;
    const double zTee =
        (aFlange * zFlange + aStem * zStem + aFillets * zFillets) / (aFlange + aStem + aFillets);
    // The parent's Ix less the strip, with both tees moved h/4 further from the axis.
    const double teeArea = netArea / 2;
    const double before = h / 2 - zTee;
    const double after = before + teeDepth;
    const double ixNet =
        ix * 1e4 - s * strip * strip * strip / 12 + 2 * teeArea * (after * after - before * before);
    const double iyNet = iy * 1e4 - strip * s * s * s / 12;
    const double depth = 1.5 * h;

    out.records.push_back({
        plain(1.5 * nominal, 1),
        plain(depth, 1),
        rec[2],
        rec[3],
        rec[4],
        rec[5],
        rec[6],
        plain(depth - 2 * c, 2),
        plain(netArea / 100, 2),
        significant(ixNet / 1e4, 4),
        significant(iyNet / 1e4, 4),
        significant(ixNet / 1e4 / (depth / 20), 4),
        significant(iyNet / 1e4 / (b / 20), 4),
    });
    out.lines.push_back(0);
  }
  return out;
}

std::string slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
  const bool check = argc == 3 && std::string(argv[1]) == "--check";
  if (argc != 2 && !check) {
    std::cerr << "usage: make_castellated [--check] SECTIONS_DIR\n";
    return 2;
  }
  const fs::path dir = argv[argc - 1];
  const std::pair<const char*, const char*> jobs[] = {{"ipe", "CPE"}, {"ipb", "CPB"}};
  bool stale = false;
  for (const auto& [parentName, family] : jobs) {
    const fs::path parentPath = dir / (std::string(parentName) + ".csv");
    const fs::path outPath = dir / (std::string(family) + ".csv");
    std::string text;
    try {
      text = sectioncsv::format(castellate(sectioncsv::read(parentPath), family));
    } catch (const std::exception& e) {
      std::cerr << parentPath.string() << ": " << e.what() << '\n';
      return 1;
    }
    if (check) {
      if (slurp(outPath) != text) {
        std::cerr << outPath.string() << " does not follow from " << parentPath.string()
                  << "; run make_castellated " << dir.string() << '\n';
        stale = true;
      }
      continue;
    }
    std::ofstream out(outPath, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) {
      std::cerr << outPath.string() << ": cannot write\n";
      return 1;
    }
  }
  if (check && !stale) std::cout << "CPE.csv and CPB.csv follow from ipe.csv and ipb.csv\n";
  return stale ? 1 : 0;
}
