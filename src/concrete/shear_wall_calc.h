#pragma once
// In-plane shear of a reinforced-concrete wall with two layers of horizontal bars: the concrete
// share by the aspect-ratio coefficient alpha, the steel share by the horizontal bar ratio, the
// upper limit of the nominal strength and the least ratio; the amplification of the wall's
// design shear for flexural overstrength and higher modes; and the effective width of the
// flange of a T- or C-shaped wall (Rojas et al.).

#include <optional>

namespace drenmak {

// ---- the wall's shear strength

struct ShearWallInputs {
  double Fyt = 0;          // yield stress of the horizontal bars, kgf/cm2
  double fc = 0;           // f'c, kgf/cm2
  double bw = 0;           // wall thickness, cm
  double s = 0;            // vertical spacing of the horizontal bars, cm
  double hw = 0;           // wall height, m
  double Lw = 0;           // wall length, m
  double Vu = 0;           // factored shear, ton (the demand)
  double db = 0;           // bar diameter, mm (the capacity)
  double phi = 0;          // strength reduction factor
  bool highLimit = false;  // the upper limit 2.65 sqrt(f'c) instead of 2.12 sqrt(f'c)
  bool capacity = false;   // from db to phi Vn; otherwise from Vu to the bars it needs
};

struct ShearWallResults {
  double alpha = 0;
  double phiVn = 0;    // kgf, after the upper limit
  double phiVs = 0;    // kgf
  double dbmin = 0;    // mm, the diameter of the least ratio
  double db = 0;       // mm: the one given (capacity) or the one needed (demand)
  double rho = 0;      // horizontal bar ratio of both layers
  double phiVc = 0;    // kgf
  double phiVmax = 0;  // kgf
  // The nominal strength went past the upper limit and was replaced by it; phiVnUnlimited is
  // what it was before.
  bool limited = false;
  double phiVnUnlimited = 0;     // kgf
  bool raisedToMinimum = false;  // demand: the ratio needed was below the least ratio
};

// The coefficient of the concrete share, from the aspect ratio hw/Lw: 0.8 up to 1.5, 0.53 from
// 2, a straight line between.
double wallAlpha(double r);

// Empty when the input cannot describe a wall: a material value, phi, a dimension or the spacing
// is zero or negative; Vu and db are both zero; the demand has no positive shear; or the
// capacity has a negative bar diameter.
std::optional<ShearWallResults> shearWall(const ShearWallInputs& in);

// ---- the amplification of the wall's design shear

// The flexural overstrength factor (capital omega) from hw/lw.
double wallOverstrength(double r);

// The dynamic amplification factor (small omega) from hw/lw and the storeys above the critical
// section; a dynamic analysis lowers it.
double wallDynamicFactor(double r, double ns, bool dynamicAnalysis);

// A wall of height hw (m) needs at least 0.00028 storeys per mm of height for the factors to
// hold: the least admissible count when ns is below that, else nothing.
std::optional<double> leastStoreys(double ns, double hw);

// The factor on the shear: the product of the two, or 1 when either is not given; at most 3.
double shearAmplification(double overstrength, double dynamicFactor);

// ---- the effective flange width

// Beff (cm) of a flange Lf (cm) long on a web Lw (cm) long, the wall Hw (m) high. Empty when
// any of them is zero or negative.
std::optional<double> effectiveFlangeWidth(double Lf, double Lw, double Hw);

}  // namespace drenmak
