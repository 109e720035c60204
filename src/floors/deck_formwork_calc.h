#pragma once
// A trapezoidal steel deck acting alone as formwork under wet concrete: its section per metre of
// width, its design moment strength, the equivalent thickness of the floor and the factored
// moment of the wet concrete, the sheet and a construction live load over one, two or three
// spans. Units: cm, kgf/cm2, live load in kg/m2.

namespace drenmak {

struct DeckInputs {
  double Wb = 0, Wt = 0;  // bottom and top flange widths of a rib
  double hr = 0;          // rib height
  double tc = 0;          // concrete over the ribs
  double Sr = 0;          // rib pitch
  double t = 0;           // nominal sheet thickness
  double Fy = 0;          // yield stress of the sheet
  double Ln = 0;          // span
  double LL = 0;          // construction live load
  int spans = 1;          // 1, 2 or 3
};

// True when the deck can be checked: every dimension, the yield stress and the span positive,
// the rib higher than the sheet is thick, and no negative live load.
bool deckInputsGiven(const DeckInputs& in);

// The moments are checked in the span (top flange in compression) and, over two or three spans,
// at the inner support (bottom flange in compression); Mu and PhiMn are those of the larger ratio.
struct DeckCheck {
  double Isec = 0;   // gross moment of inertia per metre of width, cm4
  double PhiMn = 0;  // design moment strength per metre of the effective section, kgf.cm
  double te = 0;     // equivalent concrete thickness, cm
  double Mu = 0;     // factored moment per metre, kgf.cm
  double DCR = 0;    // Mu / PhiMn
};

// Throws model::NonFinite when a value has no finite result.
DeckCheck deckCheck(const DeckInputs& in);

}  // namespace drenmak
