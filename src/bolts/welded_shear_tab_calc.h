#pragma once
// A welded shear tab, single or double: a plate Lp long and bp wide, welded to the column face
// by one straight weld (a2) and to the beam web by a C-shaped weld along its top, free and
// bottom edges (a1), under the factored shear Pu. Lengths in cm, forces in ton, stresses in
// kgf/cm2, weld sizes in mm.

namespace drenmak {

struct WeldedTabInputs {
  double Pu = 0;
  double Fyp = 0;  // plate yield stress
  double Fue = 0;  // electrode strength
  double Lp = 0;   // plate length, along the beam depth
  double bp = 0;   // plate width, from the column face
  double Qw = 0;   // weld factor
  double Qp = 0;   // plate shear factor
  double a = 0;    // strip next to the column not welded to the web
  bool doublePlate = false;
};

// The tests in the order the dialog makes them. Inputs: every required input above 0 (a negative
// size or force has no meaning here and would only turn the signs of the results) and the
// unwelded strip not negative.
bool weldedTabInputsGiven(const WeldedTabInputs& in);
// Longer than the beam is deep; no test without a depth.
bool weldedTabTooLong(const WeldedTabInputs& in, double H);
// Less than 2 cm of the plate laps the web.
bool weldedTabTooNarrow(const WeldedTabInputs& in);

struct WeldedTabResults {
  double Fw = 0;   // weld strength per cm of weld size
  double tp0 = 0;  // plate thickness for shear yielding, cm
  double tp = 0;   // the same, raised to suit the column weld
  bool raised = false;
  double X = 0;    // centroid of the C-shaped weld from its vertical leg, cm
  double Ip = 0;   // polar moment of the C-shaped weld per unit weld size, cm4
  double fw1 = 0;  // force per unit length at the far corner of the C-shaped weld
  double a1 = 0;   // weld to the beam web, mm
  double fw2 = 0;  // force per unit length of the weld to the column
  double a2 = 0;   // weld to the column, mm
};
// For input that passes the three tests. Throws model::NonFinite where no finite result exists.
WeldedTabResults weldedTab(const WeldedTabInputs& in);

}  // namespace drenmak
