#pragma once
// The member calculation of the concrete member calculator: input checks, the choice of
// calculation from the mode boxes, and the section, shear, modulus and length results of one
// run under the 2019 or the 1392 method. Stresses in kgf/cm2, b, d, d' in cm, As in cm2, wc in
// kg/m3, moments in kgf.cm, lengths in mm.

#include <functional>
#include <string>

#include "concrete/development_length.h"

namespace drenmak {

struct MemberInput {
  ConcreteMethod method = ConcreteMethod::Aci2019;
  double fy = 0, fc = 0, b = 0, d = 0, As = 0;
  double phi = 0, phic = 0, phis = 0;
  double db = 0, g = 0, wc = 0, ecu = 0, dprime = 0;
  double confinement = 0;      // hand-over field; 0: none given
  bool lengths = false;        // the lengths box
  bool lengthsOnly = false;    // only splice and anchorage lengths
  bool modulusOnly = false;    // only modulus and shear
  bool approximateEc = false;  // Ec = 15100 sqrt(fc), 2019 method
};

// Which fields an input error empties.
enum class MemberInputError {
  None,
  ModulusInputs,  // the modulus-and-shear mode lacks an input: Ec only
  Inputs,         // the section, the lengths and Ec
};
MemberInputError checkMemberInput(const MemberInput& in);

enum class MemberRun { Nothing, Full, LengthsOnly, ModulusAndShear };
MemberRun memberRun(const MemberInput& in);

struct MemberResults {
  double beta1 = 0, rhob = 0, etlim = 0, rhomax = 0, rho = 0;
  double Mr = 0, fr = 0, Mcr = 0, k = 0;
  double vc = 0, vr = 0, Ec = 0;
  bool lengthsComputed = false;  // ld and its family
  TensionLengths tension;
  double ldc = 0;  // 0: not computed
};

// The prompt for the tie spacing of the compression length (2019 method); returns the answer as
// typed. `title` tells the user which spacing is meant.
using TieSpacingPrompt = std::function<std::string(const std::string& title)>;

inline constexpr const char* kTieSpacingPrompt = "s ?  (cm)";
inline constexpr const char* kTieSpacingTitleFull = "(مهار فشاري)فاصله دورگيرها عمود بر طول مهار؟";
inline constexpr const char* kTieSpacingTitleLengths =
    "فاصله دورگيرها در ارتفاع قلاب؟ (مهار فشاري)";

// One run of the chosen calculation, the prompt asked where the method asks it.
MemberResults memberResults(const MemberInput& in, MemberRun run, const TieSpacingPrompt& ask);

// The effective stiffness factor announced after a full run, as its message reads; empty when
// no reinforcement was given.
std::string stiffnessMessage(const MemberInput& in, const MemberResults& r);

}  // namespace drenmak
