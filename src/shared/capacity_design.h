#pragma once
// The capacity-design forces of a moment connection, from the strength of the beam that frames
// into it: the probable maximum moment at the plastic hinge, the shear that goes with it and
// the moment at the column face. Plain functions, so that the numbers can be checked without
// any dialog. Forces in kgf, lengths in cm, moments in kgf.cm.

#include <optional>

namespace drenmak {

// Peak-strength factor Cpr = (Fy + Fu) / (2 Fy), held between 1.1 and 1.2. Fy must not be 0.
double peakStrengthFactor(double Fy, double Fu);

// The moment about the column face of the shear that the two hinge moments produce over the
// hinge-to-hinge length Ln - 2 L1: 2 a Cpr S Ry Fy L1 / (Ln - 2 L1), with a = 1 in ultimate mode
// and alpha in allowable mode. nullopt when the hinges meet or overlap (Ln - 2 L1 not positive,
// as with Ln left blank): there is no such length to carry the shear over.
std::optional<double> hingeShearMoment(double a, double Cpr, double S, double Ry, double Fy,
                                       double L1, double Ln);

struct CapacityInputs {
  bool ultimate = false;   // ultimate-strength design; alpha is then taken as 1
  bool frame1401 = false;  // intermediate moment frame of edition 1401
  double S = 0;            // section modulus S, or plastic modulus Z in ultimate mode, cm3
  double Fy = 0, Ry = 0;   // yield stress kgf/cm2, expected-yield ratio
  double alpha = 0;        // allowable-bending-stress coefficient
  double Cpr = 0;          // peak-strength factor
  double G = 0;            // hinge-shear moment (kgf.cm), or the gravity shear (kgf)
  double Mw = 0;           // gravity-load moment, kgf.cm
  double Ln = 0, L1 = 0;   // clear span, hinge distance from the column face, cm
  double Vw = 0;           // gravity shear at the hinge, kgf
  double hb = 0;           // beam depth, cm
  double tw = 0, tf = 0;   // web and flange thickness, cm
  double Ix = 0;           // moment of inertia, cm4
};

struct CapacityResults {
  double Mf = 0;    // moment at the column face, kgf.cm
  double Mpr = 0;   // probable maximum moment at the hinge, kgf.cm (alpha never applied)
  double Lh = 0;    // hinge-to-hinge length, cm
  double Vh = 0;    // capacity-design shear plus the gravity shear carried to the face, kgf
  double V1 = 0;    // shear at the face for the beam connection, ton
  double VuG = 0;   // shear at the face with the hinge-shear field as its own term, kgf
  double VuVw = 0;  // the same with the gravity shear at the hinge in its place, kgf
  double Mp = 0;    // S Fy, kgf.cm
  double Iweb = 0;  // web between the flanges, cm4
  double Mweb = 0;  // web share of Mpr, kgf.cm
  double Vmin = 0;  // minimum splice shear, kgf
  // Factor on Vu and Mu of the WUF-W connection: 1 for the 1401 intermediate frame, else
  // 1.4 / Cpr; nullopt when Cpr is 0.
  std::optional<double> wufwFactor;
};

// nullopt when nothing can be computed: no section modulus, no beam depth, or the two hinges
// at the same point (Ln = 2 L1 with Ln not 0). A blank span (Ln 0) drops the shear terms. Throws
// model::NonFinite when the inputs give no finite result.
std::optional<CapacityResults> capacityDesign(const CapacityInputs& in);

}  // namespace drenmak
