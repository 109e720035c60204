#include "members/channel_tables.h"

#include <array>
#include <utility>

namespace drenmak {

std::optional<double> channelCentroid(double area) {
  // Keyed by area, the only channel property the callers hold at that moment; the keys are
  // distinct, so the order of the rows decides nothing.
  static constexpr std::array<std::pair<double, double>, 21> kTable{{
      {7.12, 1.37}, {6.46, 0.91}, {9.03, 1.42}, {11, 1.45},   {13.5, 1.55}, {17, 1.6},
      {20.4, 1.75}, {24, 1.84},   {28, 1.92},   {32.2, 2.01}, {37.4, 2.14}, {42.3, 2.23},
      {48.3, 2.36}, {53.3, 2.53}, {10.1, 1.82}, {12.5, 1.91}, {15.4, 1.98}, {18.4, 2.17},
      {21.7, 2.27}, {25.1, 2.47}, {29, 2.56},
  }};
  for (const auto& [a, ey] : kTable)
    if (a == area) return ey;
  return std::nullopt;
}

}  // namespace drenmak
