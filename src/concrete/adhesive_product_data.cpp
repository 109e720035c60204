/*
 * Looks up bond stresses, seismic factor and strength reduction factor for the chosen mortar.
 * HIT-HY 200 goes through diameter ranges and ignores moisture; HIT-RE 100 searches a table and
 * ignores the drilling method. Callers must allow for empty values, which can occur without either
 * flag set.
 */
#include "concrete/adhesive_product_data.h"

#include <array>

namespace drenmak {

namespace {

struct Re100Row {
  double d;
  double dryCr, dryUncr, wetCr, wetUncr;
};

constexpr std::array<Re100Row, 8> kRe100{{
    {10, 33, 88, 29, 78},
    {12, 33, 88, 29, 77},
    {14, 33, 85, 29, 76},
    {16, 33, 83, 28, 72},
    {20, 33, 79, 28, 72},
    {25, 32, 76, 26, 61},
    {28, 30, 74, 23, 57},
    {32, 28, 72, 21, 54},
}};

AdhesiveData hy200(bool hammer, double d) {
  AdhesiveData r;
  if (d < 21) {
    r.tauCr = d == 10 ? 74 : 75;
    if (hammer)
      r.seismic = 0.8;
    else if (d == 16)
      r.seismic = 0.71;
    else if (d == 20)
      r.seismic = 0.77;
    else if (d < 16)
      r.seismicMissing = true;
    r.tauUncr = 108;
    // Unlisted diameters above 9 mm and below 21 mm take the 10 mm stresses: 18 mm gets 74 and
    // 108. At 9 mm or less both are emptied, though hammer drilling keeps its 0.8.
    if (d != 12 && d != 14 && d != 16 && d != 20 && d > 9) {
      r.tauCr = 74;
      r.tauUncr = 108;
    } else if (d < 10) {
      r.tauCr.reset();
      r.tauUncr.reset();
    }
    return r;
  }
  r.tauCr = d == 32 ? 59 : 58;
  if (d == 25)
    r.seismic = hammer ? 0.85 : 0.86;
  else if (d == 28)
    r.seismic = hammer ? 0.9 : 0.78;
  else if (d == 32)
    r.seismic = hammer ? 1 : 0.86;
  else if (d > 32)
    return AdhesiveData{.notAvailable = true};
  r.tauUncr = 108;
  return r;
}

AdhesiveData re100(bool dry, double d) {
  AdhesiveData r;
  for (const Re100Row& row : kRe100) {
    // Exact match, no interpolation: 18 mm leaves both stresses empty yet still gets the 0.9
    // below.
    if (row.d != d) continue;
    r.tauCr = dry ? row.dryCr : row.wetCr;
    r.tauUncr = dry ? row.dryUncr : row.wetUncr;
  }
  r.seismic = 0.9;
  return r;
}

}  // namespace

AdhesiveData adhesiveData(Adhesive product, bool dryConcrete, bool hammerDrilled, double d) {
  return product == Adhesive::Hy200 ? hy200(hammerDrilled, d) : re100(dryConcrete, d);
}

double adhesivePhi(Adhesive product, bool dryConcrete) {
  if (product == Adhesive::Hy200) return dryConcrete ? 0.65 : 0.55;
  return dryConcrete ? 0.55 : 0.45;
}

}  // namespace drenmak
