#pragma once
// Block-shear rupture of a bolted plate with one or two bolt rows loaded along the rows: the areas
// of the tearing block and its two nominal strengths (shear rupture or shear yielding, each with
// the tension rupture term).

namespace drenmak {

struct BlockShearInputs {
  double Fy = 0, Fu = 0;  // plate, kgf/cm2
  double Nb = 0;          // bolts over all rows
  double Nr = 0;          // rows, 1 or 2
  double dh = 0;          // hole diameter, mm
  double g = 0;           // gauge between the rows, cm
  double p = 0;           // pitch along a row, cm
  double e1 = 0;          // end distance along the load, cm
  double e2 = 0;          // edge distance of a row, cm
  double U = 0;           // tension-stress factor
  double tp = 0;          // plate thickness, cm
};

struct BlockShearResults {
  double Agv = 0, Anv = 0, Ant = 0;  // cm2
  double Rn1 = 0;                    // shear rupture with tension rupture, kgf
  double Rn2 = 0;                    // shear yielding with tension rupture, kgf
  double Rn = 0;                     // the smaller
};

// The bolt spacings a hole diameter suggests (cm): 3 d between bolts and rows, 1.5 d to the end
// and the edge, with d taken as dh less 3 mm from 24 mm up, else less 2 mm.
struct HoleSpacings {
  double g, p, e1, e2;
};
HoleSpacings spacingsForHole(double dh);

// The hole of a bolt of diameter d (mm): 2 mm larger below 24 mm, else 3 mm.
double holeForBolt(double d);

// Throws model::NonFinite when the inputs give no finite result.
BlockShearResults blockShear(const BlockShearInputs& in);

}  // namespace drenmak
