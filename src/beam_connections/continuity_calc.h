#pragma once
// Continuity plates of a column under a beam flange force, the panel zone web thickness, the
// plates of a built-up box column and the rotational stiffness of a welded flange-plate
// connection. Plain functions, so that the numbers can be checked without the dialog. Lengths in
// cm, forces in kgf, stresses in kgf/cm2.

#include <optional>

namespace drenmak {

struct StiffenerInputs {
  double Bc = 0;       // column flange width
  double twc = 0;      // column web thickness as typed
  double k = 0;        // outer face of the flange to the web toe of its fillet
  double Hc = 0;       // column depth
  double tbc = 0;      // column flange thickness
  double tb = 0;       // thickness of the plate (or beam flange) that delivers the force
  double T = 0;        // flange force
  double Fy = 0;       // yield stress of the column and the stiffeners
  double Hs = 0;       // average storey height
  double bf = 0;       // beam flange width (ultimate mode only)
  double p = 0;        // connection plate thickness the seismic plate keeps up with
  bool boxed = false;  // an H column boxed in by side plates
};

enum class StiffenerInputError { None, Missing, KBelowFlange };

// Missing: Bc, twc, tbc, k, Hc, Fy or Hs reads 0. KBelowFlange: k smaller than tbc.
StiffenerInputError checkStiffenerInputs(const StiffenerInputs& in);

struct AllowableStiffeners {
  bool webWarning = false;     // the web cripples under the force
  bool flangeWarning = false;  // the flange bends under the force
  bool needed = false;         // a stiffener is needed for strength
  double ts = 0;               // stiffener thickness for strength (0 when not needed)
  double ss = 0;               // seismic stiffener thickness
  double governing = 0;        // the larger of the two
  int passes = 0;              // passes of the thickness search
};

struct UltimateStiffeners {
  double R1 = 0, R2 = 0, R3 = 0, R4 = 0;  // flange bending, web yielding, crippling, buckling
  double ts = 0;                          // stiffener thickness for strength (0 when not needed)
  double ss = 0;                          // seismic continuity plate (0 when the flange suffices)
  double treq = 0;  // column flange thickness that would make the seismic plate unnecessary
  // The flange is thinner than treq: the plate stays and the user is told treq. False also
  // when no beam flange width is known: then no flange can be shown to suffice.
  bool tellFlange = false;
  double governing = 0;
  int passes = 0;
};

// Modulus of the allowable-stress column formula's Cc: the value at which its inelastic branch
// meets the elastic branch 10500000 / lambda^2.
inline constexpr double kAllowableE = 2040000;
inline constexpr double kUltimateE = 2000000;

inline constexpr long kMaxStiffenerPasses = 100000;
inline constexpr const char* kStiffenerSearchText =
    "The stiffener thickness was not found: no thickness up to 2000 cm carries the force. "
    "Please check the input data.";

// Both expect inputs that checkStiffenerInputs accepts. They throw model::NonFinite where the
// input gives no finite number (T = 0 in allowable mode, Hc = 2 k, Hc = 2 tbc, a stiffener
// without area) and model::SearchBound past kMaxStiffenerPasses passes.
AllowableStiffeners allowableStiffeners(const StiffenerInputs& in);
UltimateStiffeners ultimateStiffeners(const StiffenerInputs& in);

struct StiffnessInputs {
  // The flange plates of the beam connection calculator.
  double bAQ = 0;   // top plate width at the column
  double Lbr = 0;   // length of the widened end of the top plate
  double bA = 0;    // top plate width
  double tbot = 0;  // bottom plate thickness
  double ttop = 0;  // top plate thickness
  // The column, the beam and the storey.
  double db = 0, Hc = 0, tbc = 0, Hs = 0, Bc = 0, Lb = 0, Ib = 0;
  double tw = 0;  // web thickness: 3 twc for a boxed column
};

struct RotationalStiffness {
  double Ks = 0;             // connection, kgf.cm/rad
  double Kf = 0;             // frame, kgf.cm/rad (0 without a beam length)
  bool rectangular = false;  // the top plate is not widened: its relation does not apply
};

// Throws model::NonFinite where the input gives no finite number (Ib = 0 with Lb > 0, Hs = db or
// 2 db, bA = 0, no plate stiffness at all).
RotationalStiffness rotationalStiffness(const StiffnessInputs& in);

// Column shear (ton) from the beam moment M (kgf.cm) at both sides of the joint. nullopt when
// Hs, Lb, M or Hc is 0; throws model::NonFinite when Lb = Hc.
std::optional<double> columnShear(double Hs, double Lb, double M, double Hc);

struct PanelZoneInputs {
  double Bc = 0, twc = 0, k = 0, Hc = 0, tbc = 0, T = 0, Fy = 0, db = 0;
  double Vu = 0;           // column shear, ton
  bool highAxial = false;  // Pu above the option's share of Pc
  double PuPc = 0;
};

// AxialRatio: the high case is chosen with a ratio that is not above the limit. NoStrength: the
// ratio leaves the panel no shear strength.
enum class PanelZoneError { None, Missing, KBelowFlange, AxialRatio, NoStrength };

struct PanelZone {
  PanelZoneError error = PanelZoneError::None;
  double tw = 0;  // required web thickness
  int passes = 0;
};

inline constexpr long kMaxPanelZonePasses = 100000;
inline constexpr const char* kPanelZoneSearchText =
    "The panel zone web thickness was not found: no thickness up to 10000 cm carries the shear. "
    "Please check the input data.";

// Panel zone deformation left out of the analysis: Pu/Pc above 0.4 is the high case, where
// NoStrength means Pu/Pc of 1.4 or more. A panel shear of 0 or less needs no web: 0.
PanelZone panelZoneNotIncluded(const PanelZoneInputs& in);
// Panel zone deformation in the analysis: Pu/Pc above 0.75 is the high case, where NoStrength
// means Pu/Pc of 1.9 / 1.2 or more. Throws model::SearchBound past kMaxPanelZonePasses passes.
PanelZone panelZoneIncluded(const PanelZoneInputs& in);

struct BoxColumnPlates {
  double tcf = 0;  // wall thickness that does without continuity plates
  double t = 0;    // continuity plate (diaphragm) thickness
};

// nullopt when Fy, T, twc, Bc, Hc or tbc is 0; throws model::NonFinite when Bc = 2 twc or
// Hc = 2 tbc.
std::optional<BoxColumnPlates> boxColumnPlates(double tb, double Fy, double T, double Bc,
                                               double twc, double Hc, double tbc);

}  // namespace drenmak
