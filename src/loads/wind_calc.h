#pragma once
// Wind pressure on a facade element, the internal pressure or suction that openings cause, and
// the wall post that carries the facade between two supports.

namespace drenmak {

enum class Exposure { Open, Dense, Between };
enum class OpeningKind { Small, Windows, Large };

struct WindInputs {
  double q = 0;   // base wind pressure, kN/m2
  double Z = 0;   // height of the element, m
  double Iw = 0;  // importance factor
  double Ct = 0, Cg = 0, Cp = 0, Cd = 0;
  Exposure exposure = Exposure::Open;
  bool openings = false;
  double Cgi = 0, Cpi = 0;  // used only with openings
};

struct WindPressures {
  double Ce = 0;
  double P = 0, Pi = 0, Pt = 0;  // kgf/m2
};

inline constexpr const char* kWindInputError = "error in input data...!";
inline constexpr const char* kMinimumPressure =
    " حداقل فشار مبناي باد 0.3 کيلونيوتن بر مترمربع است";

// Exposure factor at height Z > 0, each terrain's value bounded below before the mean is taken.
double exposureFactor(Exposure e, double Z);

// The message that refuses the inputs, or null when they can be calculated. A zero Iw and a
// height below the ground are refused with the input-error message as a zero height is.
const char* windInputFault(const WindInputs& in);

// Only for inputs that windInputFault accepts.
WindPressures windPressures(const WindInputs& in);

// Internal pressure coefficient for the kind of openings and their side.
double internalPressureCoefficient(OpeningKind kind, bool facingWind);

struct WallPost {
  double Mu = 0;  // ton.m
  double Zx = 0;  // cm3
};

// A post simply supported at both ends carrying the factored pressure Pt (kgf/m2) on a strip of
// width S over its height h (m).
WallPost wallPost(double Pt, double S, double h);

}  // namespace drenmak
