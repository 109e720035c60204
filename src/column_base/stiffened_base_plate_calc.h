#pragma once
// The stiffened base plate: the plate moments of its three panels and its thickness, and the
// section of a plate strip with its stiffeners. Plain functions, so that the numbers can be
// checked without the dialogs. Lengths in cm, forces in kgf, stresses in kgf/cm2, plate moments
// in kgf.cm per cm of width.

namespace drenmak {

// Three-edge panel moment coefficient for the side ratio r.
double threeEdgeCoefficient(double r);

struct PanelInputs {
  double a = 0, b = 0;    // sides of the inner panel
  double c = 0, f = 0;    // overhangs beyond the column depth and width
  double d1 = 0, d2 = 0;  // second sides of the panels whose first sides are c and f
  double q = 0;           // bearing pressure
  double Fy = 0;
  bool boxPlate = false;  // every panel supported on four edges
  bool moment = false;    // the column carries a moment
  bool axisX = false;     // the moment about x (else about y)
  bool uplift = false;    // the plate may lift off
};

struct PanelMoments {
  double M1 = 0, M2 = 0, M3 = 0;
  double t = 0;
};

// A non-positive dimension or yield stress gives no plate.
bool panelInputsValid(const PanelInputs& in);

// The three panel moments and the thickness from the largest of them. A corner whose triangle
// centroid falls beyond its diagonal carries no moment.
PanelMoments panelMoments(const PanelInputs& in);

struct StiffenerInputs {
  double B = 0;   // plate strip width
  double tp = 0;  // plate thickness
  double N = 0;   // number of stiffeners
  double h = 0, t = 0;
};

// A non-positive B, tp, N, h or t gives no section.
bool stiffenerInputsValid(const StiffenerInputs& in);

struct StiffenerSection {
  double y = 0;   // elastic axis above the plate's underside
  double I = 0;   // about that axis
  double yp = 0;  // plastic axis above the underside
  double Z = 0;
  double Sx = 0;  // elastic modulus to the stiffener tips, I / (tp + h - y)
};

inline constexpr long kMaxPlasticAxisSteps = 10000000;
inline constexpr const char* kPlasticAxisSearchText =
    "The plastic neutral axis was not found within 100000 cm. Please check the input data.";

// The plastic axis steps up 0.01 cm at a time (added up) until the area above it is no greater
// than the area below. Throws model::SearchBound past kMaxPlasticAxisSteps.
StiffenerSection stiffenerSection(const StiffenerInputs& in);

// The design moment 0.9 Fcr Sx of the strip: the bearing pressure puts the stiffener tips in
// compression, so the section is a tee whose stems yield first at their tips (My = Fy Sx, not
// Fy Z) and may buckle locally there (Fcr below Fy past h / t = 0.84 sqrt(E / Fy)); E = 2040000.
double stiffenerDesignMoment(const StiffenerInputs& in, const StiffenerSection& s, double Fy);

enum class StiffenerState { Sound, Slender, Shear };

// Shear wins over slenderness when both hold; E = 2040000.
StiffenerState stiffenerState(const StiffenerInputs& in, double Fy, double V);

// Fillet weld size in mm (not rounded) from the shear flow V Qp / (2 N I) on each weld line.
double stiffenerWeld(const StiffenerInputs& in, const StiffenerSection& s, double V, double Fue,
                     double Qw);

}  // namespace drenmak
