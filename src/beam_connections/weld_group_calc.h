#pragma once
// Fillet weld groups under a moment and a shear: each arrangement is taken as lines of weld
// with a unit throat; the shear spreads evenly over the whole length, the moment over the
// elastic section modulus of the lines, and the two add as vectors.

namespace drenmak {

enum class WeldArrangement {
  TwoDepthLines = 1,  // two lines of length d, b apart
  TwoWidthLines,      // two lines of length b, d apart
  IShape,             // two lines of length b, d apart, joined at their middle by two of length d
  Rectangle,          // a closed rectangle b x d
};

struct WeldLines {
  double Lw = 0;  // total length, cm
  double S = 0;   // section modulus per unit throat, cm2
};

WeldLines weldLines(WeldArrangement type, double b, double d);

// Design stress of the weld, kgf/cm2: 0.707 Fue Q times 0.45 (ultimate) or 0.3 (allowable).
double filletWeldStress(double Fue, double Q, bool ultimate);

struct WeldGroupInput {
  WeldArrangement type = WeldArrangement::TwoDepthLines;
  double b = 0, d = 0;  // cm
  double V = 0;         // ton
  double M = 0;         // ton.m
  double Fue = 0;       // kgf/cm2
  double Q = 0;         // inspection factor
  bool ultimate = false;
};

// False when b and d are both 0 (the dialog then reports and writes nothing).
bool weldGroupInputsGiven(const WeldGroupInput& in);

// Fillet weld size, mm, unrounded. Throws model::NonFinite where a length, the section modulus
// or the weld stress is 0.
double filletWeldSize(const WeldGroupInput& in);

}  // namespace drenmak
