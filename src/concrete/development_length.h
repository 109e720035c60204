#pragma once
// Development and lap splice lengths of a straight bar, in tension and in compression. Stresses
// are in kgf/cm2 and enter the SI expressions divided by g; lengths come out in mm (the unit of
// the bar diameter).

#include <optional>

namespace drenmak {

enum class ConcreteMethod { Aci2019, Aba1392 };

struct BarInput {
  ConcreteMethod method = ConcreteMethod::Aci2019;
  double fy = 0, fc = 0, db = 0, g = 0;
  double phic = 0, phis = 0;  // material factors of the 1392 method
  // (cb + Ktr)/db as handed over; 0 when none was given.
  double confinement = 0;
};

struct TensionLengths {
  double psiS = 0;  // bar size factor
  double K = 0;     // confinement term used
  double ld = 0;    // bottom (and other) bars
  double ldt = 0;   // top bars
  double lob = 0;   // lap splice of column and beam bottom bars
  double lot = 0;   // lap splice of beam top bars
};

// The default confinement term, and the most the expression may take.
inline constexpr double kDefaultConfinement = 1.54;
inline constexpr double kMaxConfinement = 2.5;
// No tension development or lap splice length is shorter, mm.
inline constexpr double kLeastTensionLength = 300;

TensionLengths tensionLengths(const BarInput& in);

// In compression; `tieSpacing` (cm) is read only by the 2019 method, 0 meaning no ties given.
// Never below 200 mm.
double compressionLength(const BarInput& in, double tieSpacing);

// The written forms: tension lengths in whole multiples of 5 cm, the compression length in
// whole cm.
double tensionLengthCm(double mm);
double compressionLengthCm(double mm);

// The confinement term (cb + Ktr)/db of the bars along one face: clear cover to the ties
// `cover`, bar and tie diameters `db`, `dt`, tie spacing `s` (mm), section width `b` (cm),
// `n` bars along the face and `legs` tie legs across the splitting plane. Unlimited; nullopt
// when an input leaves it undefined.
struct ConfinementInput {
  double cover = 0, db = 0, b = 0, n = 0, dt = 0, s = 0, legs = 0;
};
std::optional<double> confinementTerm(const ConfinementInput& in);

}  // namespace drenmak
