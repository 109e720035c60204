#pragma once
// The welded plate at the end of a brace of two back-to-back channels: the length of the four
// fillet welds of the brace, the plate size, and the plate thickness checked for yield across
// its width and for buckling on the Whitmore section; and, for an eccentric brace, the weld and
// size of the lower plate. Ultimate-strength design throughout.

namespace drenmak {

// Design tension of the brace (ton): both channels yielding at the expected stress.
double braceTension(double A, double Fy, double Ry);

struct BracePlateInput {
  double A = 0;    // area of one channel, cm2
  double Fy = 0;   // kgf/cm2
  double Q = 0;    // weld inspection factor
  double Fue = 0;  // electrode strength, kgf/cm2
  double wb = 0;   // brace depth, cm
  double Pt = 0;   // design tension, ton
  double D1 = 0;   // brace weld size, whole mm
  double tf = 0;   // flange thickness of the channel, mm
  double S = 0;    // end spacing of the brace on the plate, cm
};

enum class BracePlateCheck { Ok, InputError, WeldTooLarge };

// A required input that is 0 or negative (a negative spacing too) is an input error; then a
// weld larger than the flange it sits on.
BracePlateCheck checkBracePlate(const BracePlateInput& in);

// Weld length of the brace to the plate (cm), four fillet welds of throat 0.707 D1.
double braceWeldLength(const BracePlateInput& in);

// Compressive design stress (kgf/cm2) of a plate strip of thickness t (cm) and free length L (cm)
// with effective length factor k, E = 2040000. A strip without free length does not buckle.
double plateStripStress(double k, double L, double t, double Fy);

// Plate thickness (cm): the first of t0, t0 + 0.1, ... whose Whitmore stress under 0.9 P is at
// most the strip stress capped at Fy; t0 carries the tension across the width B. Throws
// model::SearchBound past 10000 steps.
double plateThickness(const BracePlateInput& in, double Lw, double B);

struct LowerPlateInput {
  double alpha = 0;  // brace angle to the horizontal, degrees
  double Fue = 0, Q = 0;
  double B = 0;   // plate width, cm
  double Pt = 0;  // ton
  double S = 0, wb = 0;
  double Lw = 0;  // the weld length as shown, cm
  bool edition1401 = false;
};

// False for a missing width, a zero weld factor or strength, or an angle outside 0 to 180
// degrees (no weld line along the plate).
bool lowerPlateInputsGiven(const LowerPlateInput& in);

struct LowerPlate {
  double D2 = 0;  // weld size of the plate, cm
  double Hp = 0;  // height of the lower plate, cm
  double Lp = 0;  // length of the lower plate, cm
  double kds = 1;
};
LowerPlate lowerPlate(const LowerPlateInput& in);

}  // namespace drenmak
