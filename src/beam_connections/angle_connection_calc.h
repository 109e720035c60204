#pragma once
// A simple shear connection of a beam web to a column by a pair of angles: the angle length
// and thickness that bring the stress ratio to 1, the rotations of the angles, and the two
// fillet welds. Forces in ton, lengths in cm, stresses in kgf/cm2, weld sizes in mm.

namespace drenmak {

struct AngleInputs {
  bool ultimate = false;
  double P = 0;   // beam-end shear
  double T = 0;   // axial force along the beam, tension positive
  double H = 0;   // beam depth
  double k2 = 0;  // least difference 2k between beam depth and angle length
  double a = 0;   // gap between beam end and column
  double L = 0;   // initial angle length
  double b = 0;   // leg width
  double t = 0;   // leg thickness
  double g = 0;   // gauge of the rotation formulas
  double Fy = 0, Fu = 0;
};

// Zero among the required inputs (all but T and g), or a gap that leaves the leg nothing on the
// beam web (a >= b): nothing can be designed.
bool angleInputsMissing(const AngleInputs& in);

// The longest angle the beam takes: H - 2k.
inline double angleLengthLimit(const AngleInputs& in) { return in.H - in.k2; }

struct AngleStress {
  double xbar = 0;  // centroid of weld A from the back of the angle
  double e = 0;     // eccentricity of the shear
  double fb = 0, fv = 0, ft = 0;
  double f = 0;  // the governing stress ratio
};

// The stress ratio of angles of length L and thickness t.
AngleStress angleStress(const AngleInputs& in, double L, double t);

struct AngleDesign {
  double L = 0;   // designed length
  double t = 0;   // required thickness
  double t0 = 0;  // the input thickness
  AngleStress stress;
  bool thickened = false;  // the length reached its limit and the thickness was grown
  double thetaE = 0, thetaY = 0, thetaU = 0;  // existing, yield and ultimate rotations (rad)
};

// Lengthens the angles in 1 cm steps up to the length limit, then thickens them in 0.02 cm
// steps, until the stress ratio is at most 1. Expects inputs that passed angleInputsMissing and
// an initial length within the limit. Both searches are bounded and stop the handler with a
// message past their bound.
AngleDesign designAngle(const AngleInputs& in);

struct WeldInputs {
  bool ultimate = false;
  double Q = 0;    // weld inspection factor
  double Fue = 0;  // electrode strength
  double b = 0, a = 0, t = 0;
  double L = 0, e = 0, xbar = 0;  // of the designed angles
  double P = 0, T = 0;
};

// Zero Q or Fue, no designed length yet, or a gap that leaves no weld return (a >= b).
bool weldInputsMissing(const WeldInputs& in);

struct WeldDesign {
  double Fw = 0;   // weld design stress
  double Ip = 0;   // polar moment of weld A per unit throat (cm4)
  double fwa = 0;  // resultant force per cm of weld A
  double fwb = 0;  // resultant force per cm of weld B
  int DA = 0, DB = 0;
  double limit = 0;  // largest weld size the angle thickness allows
};

// Weld A: the C-shaped weld of the leg on the beam web, about its centroid at e; weld B: the
// welds of the outstanding legs on the column, each angle's half of the shear acting at the
// width b of its outstanding leg.
WeldDesign designWelds(const WeldInputs& in);

// Whole millimetres of a fillet weld carrying f per cm at stress Fw; an exact whole quotient
// still gains a millimetre.
int weldSize(double f, double Fw);

}  // namespace drenmak
