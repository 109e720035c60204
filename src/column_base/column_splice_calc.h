#pragma once
// The welded splice of a column in ultimate-strength design: two pairs of splice plates, their
// widths and thicknesses for the share of the expected plastic moments (Ry Fy Z) that the plates
// carry, for the shear those moments give over the storey height and for a minimum share of the
// axial force, and the length of the fillet welds of each plate. Forces in kgf, moments in
// kgf.cm, lengths in cm, stresses in kgf/cm2; the storey height in m.

namespace drenmak {

struct ColumnSpliceInputs {
  double Ry = 0, Fy = 0, Fyp = 0;  // expected-yield ratio, column and plate yield stress
  double Zx = 0, Zy = 0;           // column plastic moduli, cm3
  double H = 0;                    // storey height, m
  double Qx = 0, Qy = 0;           // starting shares, which seed the first pass only
  double rx = 0, ry = 0;           // least share of the axial force in one x / y plate
  double hx = 0, hy = 0;           // column outer dimensions along x and y
  double Sx = 0, Sy = 0;           // plate set-backs from each edge of their face
  double aw = 0, Qw = 0, Fue = 0;  // weld size, inspection factor, electrode strength
  double Pu = 0;                   // axial force, ton
};

// Why an input is refused: a required input of 0, a plate with no width (hx not above 2 Sx or
// hy not above 2 Sy), or a weld that carries nothing (aw, Fue or Qw negative), for which no weld
// would ever be long enough.
bool columnSpliceRefused(const ColumnSpliceInputs& in);

struct ColumnSpliceResults {
  double Bx = 0, By = 0;      // plate widths
  double tx = 0, ty = 0;      // shown plate thicknesses: the larger of tension and shear
  double Qx = 0, Qy = 0;      // final shares
  double Mpxd = 0, Mpyd = 0;  // moments the x / y plates carry, kgf.cm
  double Vux = 0, Vuy = 0;    // shears along x and y
  double Tx = 0, Ty = 0;      // force of one x / y plate
  double Fw = 0;              // weld strength per cm, kgf/cm
  double Lx = 0, Ly = 0;      // length of each edge weld of one plate on one side of the joint
  double fwx = 0, fwy = 0;    // weld load per cm
  int passes = 0;             // passes of the thickness iteration
};

inline constexpr long kMaxThicknessPasses = 10000;
inline constexpr const char* kThicknessNotSettledText =
    "The splice plates were not sized: their thicknesses did not settle in 10000 passes. Please "
    "check the input data.";
inline constexpr long kMaxWeldSteps = 100000;
inline constexpr const char* kWeldSearchText =
    "The splice welds were not sized: no weld up to 100000 cm long carries the plate force. "
    "Please check the input data.";

// For input that columnSpliceRefused accepts. Throws model::SearchBound past the bounds above and
// model::NonFinite where a pass gives no finite number.
ColumnSpliceResults columnSplice(const ColumnSpliceInputs& in);

}  // namespace drenmak
