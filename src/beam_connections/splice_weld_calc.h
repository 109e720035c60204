#pragma once
// The fillet weld around a beam splice plate, and the least plate thickness. Web mode: a
// C-shaped group (two legs b along the beam, one leg d across it) under the shear with its
// eccentricity and the web moment share, checked elastically. Flange mode: the weld lines carry
// the flange force directly, with the directional strength increase. Lengths in cm, the weld
// size in mm, stresses in kgf/cm2, forces in ton, moments in ton.m.

namespace drenmak {

struct SpliceWeldInputs {
  double Fy = 0;   // plate yield stress
  double Fue = 0;  // electrode strength
  double Q = 0;    // weld inspection factor
  double Pu = 0;   // force on the splice
  double np = 0;   // plates sharing it
  double b = 0;    // each leg along the plate
  double d = 0;    // the leg across
  double aw = 0;   // weld size, mm
  double Mw = 0;   // web moment share (web mode)
  double phi = 0;  // plate yield coefficient
  bool web = false;
};

// True when a required input is 0 (Mw may be).
bool spliceWeldRefused(const SpliceWeldInputs& in);

struct SpliceWeldResults {
  double t = 0;   // least plate thickness, cm
  double DC = 0;  // demand over capacity of the weld
  // web mode only
  double x = 0;   // centroid from the cross leg, cm
  double T = 0;   // moment on the group, ton.cm
  double Ip = 0;  // polar moment per unit throat
  // flange mode only, kgf
  double R1 = 0, R2 = 0;
  bool weldTooBig = false;  // the plate thinner than the weld allows
};
// Throws model::NonFinite where no finite result exists.
SpliceWeldResults spliceWeld(const SpliceWeldInputs& in);

}  // namespace drenmak
