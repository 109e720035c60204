#include "shared/profile_values.h"

#include <array>
#include <utility>

#include "model/numbers.h"

namespace drenmak {

double profileDepth(double h) { return h / 10; }

SectionModuli sectionModuli(double h, double Ix) {
  SectionModuli m;
  m.hc = profileDepth(h);
  m.S = model::checkedDiv(Ix, m.hc / 2);
  m.Z = model::finite(1.13 * m.S);
  return m;
}

double braceWeldSize(double t) { return t <= 6 ? model::intPart(t - 2) : model::intPart(t); }

double gyrationRadius(double Iy, double F) { return model::checkedSqrt(model::checkedDiv(Iy, F)); }

std::optional<std::string> channelGyrationRadius(double area) {
  // The texts keep their trailing zeros: they are written into the field as they stand.
  static constexpr std::array<std::pair<double, const char*>, 21> kTable{{
      {7.12, "0.84"}, {6.46, "1.25"}, {9.03, "1.33"}, {11, "1.47"},   {13.5, "1.59"},
      {17, "1.75"},   {20.4, "1.89"}, {24, "2.02"},   {28, "2.14"},   {32.2, "2.30"},
      {37.4, "2.42"}, {42.3, "2.56"}, {48.3, "2.74"}, {53.3, "2.90"}, {10.1, "1.59"},
      {12.5, "1.75"}, {15.4, "1.90"}, {18.4, "2.07"}, {21.7, "2.22"}, {25.1, "2.39"},
      {29, "2.54"},
  }};
  for (const auto& [f, r] : kTable)
    if (f == area) return std::string(r);
  return std::nullopt;
}

}  // namespace drenmak
