#pragma once
// The link of an eccentrically braced frame: plastic shear and moment (reduced for an axial
// force above 0.15 Py), the shear and flexural length limits, the link's stiffness, its type,
// its yield rotation and the rotation it reaches under a storey rotation, and the spacing of
// its web stiffeners. Ultimate-strength design.

#include <string>

namespace drenmak {

struct LinkInput {
  double db = 0, tf = 0, tw = 0;  // cm
  double Ix = 0, Zx = 0, As = 0;  // cm4, cm3, cm2
  double E = 0, G = 0, Fy = 0;    // kgf/cm2
  double e = 0;                   // link length, cm; 0 takes the shear limit es
  double Pu = 0, Vu = 0;          // ton
  double L = 0;                   // length relating storey and link rotation, cm
  double theta = 0;               // storey rotation as the field reads, rad; 0: the limit's
};

enum class LinkRefusal { None, InputError, AxialOverCapacity, RhoOver };

// A required input that is 0, a negative axial force or a section without a web (db - 2 tf not
// above 0) is an input error; then Pu above Py, then ρ' above 3.8.
LinkRefusal checkLink(const LinkInput& in);

enum class LinkType { Shear, Intermediate, Flexural };

struct LinkResult {
  double r = 0;    // Pu / Py
  double Vp = 0;   // kgf
  double Mp = 0;   // kgf.cm
  double rho = 0;  // ρ'
  double es = 0, eb = 0, e = 0;
  double Ks = 0, Kb = 0, Ke = 0;
  double Mpv = 0;  // kgf.cm
  LinkType type = LinkType::Shear;
  double thetaY = 0;  // yield rotation
  double deltaY = 0;  // yield displacement, cm
  double theta = 0;   // storey rotation used (the flexural link's after its 4-decimal step)
  double gamma = 0;   // link rotation
  std::string limitText;
  bool exceeded = false;
  bool stiffeners = false;     // stiffeners at the spacing S
  double S = 0;                // cm
  bool endStiffeners = false;  // and/or one 1.5 bf from each end; neither: "Not Need !"
};

// Expects an input that checkLink passed.
LinkResult linkBeam(const LinkInput& in);

// Stiffener spacing (cm) for a link rotation gamma, between its values at 0.08 and 0.02.
double stiffenerSpacing(double gamma, double tw, double db);

}  // namespace drenmak
