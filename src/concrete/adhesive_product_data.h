#pragma once
// Built-in design data of two adhesive mortars for post-installed bars: bond stresses in cracked
// and uncracked concrete (kgf/cm2) by bar diameter, and the seismic reduction factor by drilling
// method.

#include <optional>

namespace drenmak {

enum class Adhesive { Hy200, Re100 };

struct AdhesiveData {
  // Empty where the tables give nothing.
  std::optional<double> tauCr, tauUncr, seismic;
  // Core drilling of a bar below 16 mm: no seismic factor is published.
  bool seismicMissing = false;
  // A diameter above the tables (HIT-HY 200 beyond 32 mm): nothing is looked up.
  bool notAvailable = false;
};

// `d`: bar diameter, mm.
AdhesiveData adhesiveData(Adhesive product, bool dryConcrete, bool hammerDrilled, double d);

// Strength reduction factor that goes with the product and the moisture condition.
double adhesivePhi(Adhesive product, bool dryConcrete);

}  // namespace drenmak
