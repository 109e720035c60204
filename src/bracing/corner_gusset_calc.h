#pragma once
// The welded gusset plate of a brace of two channels at a beam-column corner or a column base:
// the general outline (any angle, and the column base) and the rectangular plate used for braces
// near 45 degrees. Plain functions over numbers as read from the corner brace dialog; all
// results unrounded. Lengths cm, forces kgf, stresses kgf/cm2, weld sizes mm.

#include <optional>

#include "bracing/gusset_plate.h"

namespace drenmak {

struct CornerGussetInput {
  double alpha = 0;  // brace angle, degrees
  double A1 = 0;     // area of one channel, cm2
  double Fy = 0, Q = 0, Fue = 0;
  double B = 0;  // brace depth
  double E = 0;
  double Pc = 0, Pt = 0;  // ton
  double Ry = 0;          // the rectangular plate's own tension force uses it
  double D1 = 0;          // brace weld, mm
  double Hc = 0, Hb = 0;  // column and beam depths
  double D2max = 0;       // mm
  double tf = 0;          // brace flange, mm
  double k = 0;
  bool columnBase = false;
  bool edition1401 = false;
};

// The first input check that fails, in the order the dialog reports them.
enum class GussetRefusal { None, Input, BeamDepth, WeldOverFlange, ColumnDepth };

// General outline. ColumnDepth is the one refusal that ends the calculation without enabling
// the interface bolt buttons.
GussetRefusal generalGussetRefusal(const CornerGussetInput& in);

struct GeneralGusset {
  double L1 = 0, L2 = 0, L3 = 0, L4 = 0, L5 = 0, L6 = 0;
  double Ag = 0, Bg = 0;  // column and beam edges ("A=", "B=")
  double Lw = 0;          // brace weld length
  double t = 0;           // plate thickness
  // ea, eb: centroids of the beam and column edge connections, from the column face and from
  // the beam flange; r: the lever radius about the crossing of the member axes.
  double r = 0, ea = 0, eb = 0;
  double Mb = 0, Mc = 0;  // kgf.cm
  double Hcf = 0, Vcf = 0, Hbf = 0, Vbf = 0;
  // The plate weld; none when even D2max does not carry the edge forces.
  std::optional<int> D2;
};

// `a` is the edge offset (already 2 when none was given). In column-base mode Hb counts as 0.
// Throws model::NonFinite for degenerate geometry and model::SearchBound when a search runs
// away.
GeneralGusset generalGusset(const CornerGussetInput& in, double a);

// The rectangular plate. Refusals: Input (a zero input, a brace weld under 1 mm, no positive
// D2max, an angle not strictly between 0 and 90) and WeldOverFlange.
GussetRefusal squareGussetRefusal(const CornerGussetInput& in);

struct SquareGusset {
  double Fw = 0;  // brace weld stress per unit leg
  int D = 0;      // brace weld used, mm
  double Lw = 0, L1 = 0, L2 = 0, W = 0;
  double L = 0, lambda = 0, F = 0, fa = 0;  // of the last buckling candidate
  double t = 0;
  double D2 = 0;
  double r = 0, ea = 0, eb = 0;
  double Hcf = 0, Vcf = 0, Hbf = 0, Vbf = 0;
};

SquareGusset squareGusset(const CornerGussetInput& in);

}  // namespace drenmak
