#pragma once
// Development length in tension of standard hooked bars, single or bundled (ACI 318-19
// 25.4.3, SI form with the constant 23), with the side-cover, concrete-strength and
// confining-reinforcement factors; the confinement comes from the ties over the hook.

namespace drenmak {

inline constexpr const char* kHookedBarInputError = "error in input data..!";
inline constexpr const char* kHookedBarTooLarge = "db > 34 . .!";

enum class Bundle { Single = 0, Two = 1, Three = 2, Four = 3 };

struct HookedBarInputs {
  double fy = 0, fc = 0;  // kgf/cm2
  double db = 0;          // hooked bar, mm
  double s = 0;           // tie spacing, cm
  double ndb = 0;         // hooked bars developed
  double ndh = 0;         // tie legs
  double cover = 0;       // side cover, mm
  double dh = 0;          // tie diameter, mm
  Bundle bundle = Bundle::Single;
};

struct HookedBarResults {
  double Ath = 0;    // confining tie legs, mm2
  double Ahs04 = 0;  // 0.4 times the hooked bars' area, mm2
  double dbm = 0;    // equivalent bundle diameter, mm
  double ldh = 0;    // mm, after the lower limits
  double Smax = 0;   // largest tie spacing 8 db, cm
  double psiR = 0, psiO = 0, psiC = 0;
};

// The message that refuses the inputs (a zero input, a bar above 34 mm), or null.
const char* refuseHookedBar(const HookedBarInputs& in);

// The ties within 15 db of the hook: floor(15 db / (10 s)) + 1.
double tiesOverHook(double db, double s);

// For `ties` ties over the hook; the inputs must not be refused.
HookedBarResults hookedBar(const HookedBarInputs& in, double ties);

// The fewest bars a bundle has; fewer bars than that cannot make it up.
int barsInBundle(Bundle b);

}  // namespace drenmak
