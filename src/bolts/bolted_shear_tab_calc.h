#pragma once
// A single shear tab with one vertical line of N bolts at L from the column face, under the
// factored beam shear Vu: the most stressed bolt by the elastic method, and the plate thickness
// for bolt bearing and end tear-out. Lengths in cm, forces in ton, the bolt diameter in mm.

namespace drenmak {

struct ShearTabInputs {
  double Vu = 0;   // ton
  double N = 0;    // bolts in the line
  double d = 0;    // mm
  double S = 0;    // pitch
  double g = 0;    // end bolt to the plate edge
  double L = 0;    // bolt line to the column face
  double Fup = 0;  // tensile strength of the plate, kgf/cm2
};

enum class ShearTabRefusal {
  None,
  InputError,   // S, L, N or Vu of 0; a count that is not whole; no diameter
  TooFewBolts,  // fewer than two bolts: one bolt has no polar moment to take the torsion
};
ShearTabRefusal shearTabRefusal(const ShearTabInputs& in);

struct ShearTabResults {
  double Ip = 0;    // polar moment of the bolt line, cm4
  double T = 0;     // torsional moment Vu L, kgf.cm
  double fuv = 0;   // resultant stress of the end bolt, kgf/cm2
  double F = 0;     // force of the end bolt, kgf
  double Rb = 0;    // bearing strength of the N bolts per cm of plate, kgf/cm
  double Rmin = 0;  // the smaller of bearing and end tear-out, kgf/cm
  double tpl = 0;   // required plate thickness, cm
};
// For input that shearTabRefusal accepts. Throws model::NonFinite where no finite result exists
// (a plate strength of 0, an edge that leaves no tear-out strength).
ShearTabResults shearTabBoltForce(const ShearTabInputs& in);

// Design strength 0.9 t R of the line at the plate thickness t (cm), ton.
double shearTabStrength(double t, double R);

// Plate height (N - 1) S + 2 g, and whether it exceeds 75 % of the beam depth hb (none
// without a depth).
double shearTabHeight(double N, double S, double g);
bool shearTabTooTall(double height, double hb);

}  // namespace drenmak
