#pragma once
// Seismic sizing of a doubly symmetric I-section built from a flange width and a clear web
// height: the width-to-thickness limits of flange and web for a rule set and ductility level,
// the thinnest plates that meet them, and the section properties and strength parameters of the
// section (Zx, Sx, Ix, A, Cv with Qv, Lp, Lr, rts, and the seismic brace spacing and force).
// Units: kgf and cm. Arithmetic without a finite result throws model::NonFinite, so nothing
// here ever hands on inf or NaN.

namespace drenmak {

// The rule sets offered by the section check: the steel chapter of the Iranian national
// building regulations in its editions 1392 and 1401, and AISC 341-16.
enum class RuleSet { Iran1392, Iran1401, Aisc341_16 };
enum class Ductility { High, Moderate };

struct IShapeInput {
  double E = 0, Fy = 0;
  double bf = 0;  // whole flange width
  double h = 0;   // web height between the flanges
  double Ca = 0;  // axial load ratio
  double Ry = 0;  // read under edition 1401 and AISC 341-16 only
  RuleSet rules = RuleSet::Iran1392;
  Ductility ductility = Ductility::High;
};

// Width-to-thickness limits, unrounded: flange b/t (b = bf/2) and web h/tw.
struct SlendernessLimits {
  double flange = 0, web = 0;
};
SlendernessLimits iShapeLimits(const IShapeInput& in);

// The web shear coefficient Cv and its factor Qv. AISC 341-16 gives no rule for them here, so
// both are 0 under it: a consumer must treat a zero Cv x Qv as "not given".
struct WebShear {
  double Cv = 0, Qv = 0;
};
WebShear iShapeWebShear(RuleSet rules, double E, double Fy, double h, double tw);

struct IShapeProperties {
  double Zx = 0, Sx = 0, Ix = 0, A = 0;
  double Cv = 0, Qv = 0;
  double Iy = 0, ry = 0, Lp = 0, ho = 0;
  double Lb = 0;   // seismic lateral-brace spacing
  double Pbu = 0;  // seismic brace force, kgf
  double J = 0, rts = 0, Lr = 0;
};

// The plastic modulus Zx of the section bf, h, t, tw (cm3).
double iShapePlasticModulus(double bf, double h, double t, double tw);

// Properties of the section bf, h, t, tw. With `zeroFlangeAllowed` a flange thickness of 0
// leaves Iy, ry, Lp, J, rts and Lr (and so Lb) at 0, as a user clearing the flange field sees;
// otherwise a zero flange has no rts and throws.
IShapeProperties iShapeProperties(const IShapeInput& in, double t, double tw,
                                  bool zeroFlangeAllowed = false);

// The full check: limits, the thicknesses rounded to 0.01 cm, and the properties of the section
// with those thicknesses.
struct IShapeSizing {
  SlendernessLimits limits;
  double t = 0, tw = 0;
  IShapeProperties properties;
};
IShapeSizing sizeIShape(const IShapeInput& in);

}  // namespace drenmak
