#pragma once
// The gusset plate of a V or inverted-V brace pair at mid-span, each brace two channels welded
// to the plate by four fillet lines. A vertical stiffener splits the plate at mid-span; each
// half works like a corner gusset between the beam flange and the stiffener. Ultimate mode.
// Lengths cm, forces kgf, stresses kgf/cm2, weld sizes mm; results unrounded unless stated.

namespace drenmak {

struct VGussetInput {
  double A = 0;  // one channel, cm2
  double Fy = 0, Q = 0, Fue = 0;
  double B = 0;  // channel depth
  double Ry = 0, E = 0;
  double Fcre = 0;   // critical stress of the brace
  double alpha = 0;  // brace angle to the horizontal, degrees
  double D = 0;      // brace weld, mm
  double Hb = 0;     // beam depth; a blank depth is taken as 0
  double tf = 0;     // channel flange, mm
  double k = 0;      // effective length factor of the plate
  bool edition1401 = false;
};

// Input: a required input that is 0, any negative input, or a brace at or past the vertical
// (its plate has no outline). WeldOverFlange: the brace weld is larger than the flange.
enum class VGussetRefusal { None, Input, WeldOverFlange };
VGussetRefusal vGussetRefusal(const VGussetInput& in);

struct VGusset {
  double c1 = 0;  // the four brace weld lines, per cm
  double Pt = 0, Pc = 0;
  double Lw = 0;  // each brace weld line
  double L1 = 0, h = 0;
  double ev = 0, eh = 0;  // lever arms, rounded to whole cm
  double W = 0;           // Whitmore width
  double M = 0;           // on the plate-to-beam joint, kgf.cm
  double Lb = 0;          // unbraced length of the plate
  double tb = 0;          // buckling thickness
  double t = 0;           // plate thickness
  double aF = 0;          // plate weld from the joint forces
  int D2 = 0;             // plate weld from the uniform force method
  double fw = 0;          // governing force per cm on the plate welds
  double V = 0;           // unbalanced vertical force of the buckling case on the beam
  double a2 = 0;          // final plate weld
};

inline constexpr long kMaxBucklingSteps = 5000;
inline constexpr const char* kBucklingSearchText =
    "The plate was not sized: no thickness up to 100 cm passes the buckling check. Please check "
    "the input data.";
inline constexpr long kMaxWeldSteps = 1000;
inline constexpr const char* kStiffenerWeldSearchText =
    "The plate weld was not sized: no weld up to 1000 mm carries the force on the stiffener "
    "edge. Please check the input data.";
inline constexpr long kMaxStressSteps = 1000;
inline constexpr const char* kStressSearchText =
    "The plate was not sized: 100 cm over the buckling thickness still does not carry the "
    "stresses at the beam. Please check the input data.";
inline constexpr const char* kBeamWeldSearchText =
    "The plate weld was not sized: 1000 mm over the first size still does not carry the forces "
    "at the beam. Please check the input data.";

// For input that vGussetRefusal accepts. Throws model::SearchBound past the bounds above and
// model::NonFinite where the geometry gives no finite number.
VGusset vGusset(const VGussetInput& in);

}  // namespace drenmak
