#pragma once
// The beam web under a concentrated force: local yielding, crippling and shear, and the flexure
// of a beam that carries a chevron brace. Forces in ton, lengths in cm, stresses in kgf/cm2.

#include <optional>

namespace drenmak {

// Where the force comes from, which picks the formulas: a gusset at a beam-column corner, a
// mid-span gusset of a V or inverted-V brace, or a plate girder from the section check.
enum class BeamRoad { Corner, Chevron, SectionCheck };

struct WebShearCoefficient {
  double Cv = 0;
  double F = 0;  // the shear factor after the pass (0 becomes 0.9 in ultimate mode)
};

// The shear coefficient of a web of slenderness lambda (already rounded to 2 decimals) on the
// corner and chevron roads; `F` is the shear factor as it stands.
WebShearCoefficient webShearCoefficient(bool ultimate, bool edition1401, double lambda, double E,
                                        double Fy, double F);

// Required web thickness against local yielding (closed formula).
double localYieldingThickness(BeamRoad road, bool ultimate, double V, double Fy, double k,
                              double lb);

// Crippling capacity (kgf) of a web of thickness t.
double cripplingCapacity(BeamRoad road, bool ultimate, double t, double E, double Fy, double lb,
                         double d, double tf);

struct WebCheckInput {
  BeamRoad road = BeamRoad::SectionCheck;
  bool ultimate = true;  // the section-check road always works in ultimate mode
  bool edition1401 = false;
  double E = 0, Fy = 0, lb = 0, k = 0, tf = 0, d = 0;
  double V = 0;   // the concentrated force (ton)
  double Vf = 0;  // the force whose half is the least crippling and shear demand (ton)
  double Vg = 0;  // gravity shear (ton)
  double F = 0;   // the shear factor as it stands
  double sectionCv = 0, sectionQv = 0;  // the section check's Cv and Qv (section-check road)
};

struct WebCheckResult {
  double tw1 = 0;    // local yielding and crippling
  double tw2 = 0;    // shear
  double Cv = 0;     // of the last shear pass
  double F = 0;      // the shear factor after the check
  double shear = 0;  // the beam-end shear that the web shear check carries (ton)
  // False on the section-check road when the section check gave no Cv.Qv (0): no shear check.
  bool shearChecked = true;
};

// nullopt when any of E, Fy, lb, k, V, d and tf is 0 (nothing to check). Both searches are
// bounded and stop the handler with a message when no thickness reaches the demand; a formula
// without a finite value stops it as an input error.
std::optional<WebCheckResult> checkWeb(const WebCheckInput& in);

// Required over available moment of a beam with a point load P (ton) at the middle of a simply
// supported span L (m) plus a gravity moment Mg (kg.m); Z in cm3.
double flexureRatio(bool ultimate, double Z, double Fy, double Mg, double P, double L);

}  // namespace drenmak
