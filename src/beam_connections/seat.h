#pragma once
// The stiffened seat of a simple beam-to-column connection, in allowable-stress design: the
// thickness of the stiffener under the seat and the fillet welds that hold it to the column.
// Plain functions, so that the numbers can be checked without the dialog.

#include <optional>

namespace drenmak {

struct SeatInputs {
  double P = 0;   // shear on the seat, ton (allowable level)
  double L = 0;   // stiffener length along the column face, cm
  double W = 0;   // seat width (outstand from the column face), cm
  double e = 0;   // offset of P from the column face, cm; 0: the middle of the bearing length
  double a = 0;   // gap between the beam end and the column face, cm
  double Fy = 0;  // yield stress of the stiffener, kgf/cm2
  bool triangular = true;  // plain triangle; otherwise the stiffener has a chamfer
};

struct SeatStiffener {
  double e = 0;      // the eccentricity used, cm
  double z = 0;      // stiffener coefficient
  double ratio = 0;  // W / L
  double t1 = 0;     // thickness for buckling, cm
  double t2 = 0;     // thickness for crippling, cm
  double t3 = 0;     // thickness for combined stress, cm
  double angle = 0;  // degrees between the sloped edge and the seat; 0 for the chamfered plate
};

// nullopt when P, L, W or a is 0. Throws model::NonFinite where the inputs give no finite
// thickness (Fy 0 or negative, W equal to a for the chamfered plate, W / L where z is 0).
std::optional<SeatStiffener> seatStiffener(const SeatInputs& in);

struct SeatWeldInputs {
  double P = 0;    // ton
  double L = 0;    // cm
  double e = 0;    // cm
  double Q = 0;    // weld inspection factor
  double Fue = 0;  // electrode strength, kgf/cm2
};

struct SeatWeld {
  double Fw = 0;    // allowable weld stress, kgf/cm2
  double f = 0;     // resultant force per cm of weld at its most loaded point, kgf/cm
  double size = 0;  // weld size, whole mm
};

// Two fillet welds along the stiffener with returns of 0.2 L. nullopt when P, L, e, Q or Fue
// is 0.
std::optional<SeatWeld> seatWeld(const SeatWeldInputs& in);

}  // namespace drenmak
