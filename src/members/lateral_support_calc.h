#pragma once
// The bracing of a beam: the limiting unbraced lengths of a rolled I-beam with the spacing and
// strength of its seismic lateral braces, and the area of an inclined point brace.

#include "members/i_shape_check.h"

namespace drenmak {

// A rolled I-beam, lengths in cm and stresses in kgf/cm2.
struct UnbracedLengthInput {
  double ht = 0, tf = 0, Sx = 0, Zx = 0, Fy = 0, E = 0, ry = 0, Iy = 0;
  double Ry = 0;  // of the chosen rule set; edition 1392 ignores it
  RuleSet rules = RuleSet::Iran1392;
  Ductility ductility = Ductility::High;
};

struct UnbracedLength {
  double Lb = 0;   // seismic brace spacing, cm
  double Pbu = 0;  // seismic brace strength, kgf
  double Lr = 0, Lp = 0;
};

// False when any of the eight section inputs is 0 (the dialog then reports and shows zeros).
bool unbracedInputsGiven(const UnbracedLengthInput& in);

// Throws model::NonFinite for an Ry of 0, ht equal to tf, or a negative E / Fy or Iy ho / Sx:
// those have no length to show.
UnbracedLength unbracedLength(const UnbracedLengthInput& in);

// Brace inclined at theta degrees to the horizontal, under a beam moment Mr (ton.m) with depth
// ho (cm) between flanges, braces Lb (cm) apart, brace length L (cm).
struct BraceAreaInput {
  double ho = 0, Mr = 0, Lb = 0, L = 0, theta = 0, E = 0;
};

bool braceInputsGiven(const BraceAreaInput& in);

// Required brace area, cm2. Throws model::NonFinite where no finite area results.
double requiredBraceArea(const BraceAreaInput& in);

// Length of a brace from a beam of the given depth at theta degrees; 0 outside 0 < theta < 90.
double braceLength(double depth, double theta);

// The brace length handed over with a beam is always taken at 45 degrees.
double braceLengthAt45(double depth);

// Plastic moment Zx Ry Fy in ton.m, rounded to 2 decimals.
double beamMoment(double Zx, double Ry, double Fy);

}  // namespace drenmak
