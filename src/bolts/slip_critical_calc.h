#pragma once
// A group of pretensioned bolts in a slip-critical joint: the design slip resistance of one bolt,
// reduced for a tension acting with the shear, and the number of bolts for the shear; and the
// least spacing and edge distance of the holes. Forces in ton, pretension in kN, lengths in mm.

#include <optional>

namespace drenmak {

enum class HoleType { Standard, Oversized, LongSlot };

struct SlipInputs {
  double mu = 0, Du = 0, hf = 0, Tb = 0, ns = 0;
  double Vu = 0, Tu = 0;
  HoleType hole = HoleType::Standard;
};

struct SlipResult {
  double Rnv = 0;  // of one bolt at the count N (ton)
  double Ksc = 1;  // tension reduction at the count N
  int N = 0;       // bolts; 0 when the tension leaves no slip resistance
};

// The factor on the slip resistance of one bolt: 1, 0.85 or 0.7.
double holeFactor(HoleType hole);

// nullopt when mu, Du, hf, Tb or ns is not positive or Vu reads 0. The shear is taken by its size,
// whatever its sign; a negative tension (compression) reduces nothing. The count starts where the
// full resistance leads and grows one bolt at a time until the reduced resistance of that many
// bolts carries the shear; past 10000 bolts the handler stops with a message.
std::optional<SlipResult> slipCriticalBolts(const SlipInputs& in);

// A count given (typed, or a layout's bolts): the resistance of one bolt and the tension
// reduction at n bolts, and whether they carry the shear as the search above would find them to
// (no count above n needed). nullopt as above, or for n not above 0.
struct SlipCheck {
  double Rnv = 0;
  double Ksc = 1;
  bool enough = false;
};
std::optional<SlipCheck> slipCriticalCheck(const SlipInputs& in, double n);

// Least centre-to-edge distance (mm) of a hole of diameter d: 2 d at a sheared edge, 1.5 d
// (edition 1401) or 1.75 d at a flame-cut, sawn or rolled edge, plus 3 mm for an oversized hole.
double edgeDistance(double d, bool shearedEdge, bool edition1401, bool oversized);

// Where a WUF-W flange splice bolted with N bolts on each side goes: the count made even, the
// distance of the splice joint from the column and the least length of the splice plate (cm,
// whole numbers), from the spacing d1 and edge distance d2 (mm) and the beam depth hb (cm).
struct FlangeSplice {
  double count = 0;
  double distance = 0;
  double plateLength = 0;
};
FlangeSplice flangeSplice(double N, double d1, double d2, double hb);

}  // namespace drenmak
