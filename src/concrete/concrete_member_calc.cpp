/*
 * Turns one set of member inputs into strengths, ratios, moduli and lengths. checkMemberInput
 * reports missing inputs, memberRun picks a calculation from the mode boxes, and memberResults
 * carries it out through the steps of Run, which read the same input and fill one shared result.
 * The order of steps matters where one reads another's result: ratioLimit multiplies by the beta1
 * stored before it, and section needs the rupture stress, which it works out itself.
 */
#include "concrete/concrete_member_calc.h"

#include <algorithm>
#include <cmath>

#include "model/numbers.h"

namespace drenmak {

using model::checkedDiv;
using model::checkedSqrt;

namespace {

constexpr double kEs = 200000;  // steel modulus in the unit of the SI expressions

// Strengths, sizes, factors and the unit mass: a zero is a missing input, a negative one no
// concrete or steel has.
bool anyMissing(std::initializer_list<double> xs) {
  // Written as !(x > 0) so that a NaN counts as missing too; x <= 0 would let it pass.
  return std::any_of(xs.begin(), xs.end(), [](double x) { return !(x > 0); });
}

bool allSet(std::initializer_list<double> xs) { return !anyMissing(xs); }

// The parts every calculation shares, in the order of the method.
struct Run {
  // Both members are references: the steps write straight into the caller's results, so both
  // objects must outlive the Run.
  const MemberInput& in;
  MemberResults& r;
  double fyPrime() const { return checkedDiv(in.fy, in.g); }

  void beta1() {
    if (in.method == ConcreteMethod::Aci2019) {
      // 0.85 up to fc = 280, then 0.05 less for every 70 more: 350 gives 0.80. From 560 on the
      // floor of 0.65 below takes over.
      r.beta1 = in.fc > 280 ? 0.85 - 0.05 * (in.fc - 280) / 70 : 0.85;
      r.beta1 = std::max(r.beta1, 0.65);
    } else {
      r.beta1 = 0.97 - 0.00025 * in.fc;
    }
  }

  // 2019: balanced ratio, the tension-controlled strain limit and the ratio limit; 1392: the
  // balanced ratio with the material factors is the limit.
  void ratioLimit() {
    const double fy = fyPrime();
    // With ecu = 0.003, fy = 4000 and g = 10 the second quotient is 600 / (600 + 400) = 0.6.
    const double ratio = checkedDiv(in.fc, in.fy) * checkedDiv(in.ecu * kEs, in.ecu * kEs + fy);
    if (in.method == ConcreteMethod::Aci2019) {
      r.rhob = 0.85 * r.beta1 * ratio;
      r.etlim = 0.003 + fy / kEs;
      // Puts etlim in place of the yield strain: with the same numbers etlim is 0.005 and the
      // limit is 1000 / 1600 = 0.625 of rhob.
      r.rhomax = r.rhob * checkedDiv(in.ecu * kEs + fy, (in.ecu + r.etlim) * kEs);
    } else {
      r.rhomax = 0.85 * r.beta1 * checkedDiv(in.phic, in.phis) * ratio;
    }
  }

  void shear() {
    if (in.method == ConcreteMethod::Aci2019) {
      r.vc = 0.75 * 0.53 * checkedSqrt(in.fc);
      // The strength factor of vc applies to the stirrups' share as well.
      r.vr = 0.75 * (0.53 + 2.2) * checkedSqrt(in.fc);
    } else {
      // The root is taken of fc / g and the result scaled back by g: fc = 250, g = 10, phic = 0.65
      // give 10 * 0.2 * 0.65 * 5 = 6.5.
      r.vc = in.g * 0.2 * in.phic * checkedSqrt(checkedDiv(in.fc, in.g));
      r.vr = 0.25 * in.phic * in.fc;
    }
  }

  void modulus() {
    if (in.method == ConcreteMethod::Aci2019) {
      r.Ec = in.approximateEc ? 15100 * checkedSqrt(in.fc)
                              : 0.14 * model::finite(std::pow(in.wc, 1.5)) * checkedSqrt(in.fc);
    } else {
      // Relative to a unit weight of 23: wc = 2300 with g = 10 gives 23 / 23 = 1, which leaves Ec
      // unscaled.
      const double density = checkedDiv(in.wc, 10 * in.g) / 23;
      r.Ec = in.g * (3300 * checkedSqrt(checkedDiv(in.fc, in.g)) + 6900) *
             model::finite(std::pow(density, 1.5));
    }
  }

  void rupture() { r.fr = in.g * 0.62 * checkedSqrt(checkedDiv(in.fc, in.g)); }

  BarInput bar() const {
    return {.method = in.method,
            .fy = in.fy,
            .fc = in.fc,
            .db = in.db,
            .g = in.g,
            .phic = in.phic,
            .phis = in.phis,
            .confinement = in.confinement};
  }

  void tension() {
    r.tension = tensionLengths(bar());
    r.lengthsComputed = true;
  }

  void compression(const TieSpacingPrompt& ask, const char* title) {
    // Only the 2019 method puts the question to the user; under 1392 the spacing is passed as 0.
    const double s = in.method == ConcreteMethod::Aci2019 ? model::val(ask(title)) : 0;
    r.ldc = compressionLength(bar(), s);
  }

  void section() {
    r.rho = checkedDiv(in.As, in.b * in.d);
    if (in.method == ConcreteMethod::Aci2019) {
      // rho * d equals As / b, so the subtracted term is half the stress block depth. For b = 30,
      // d = 50, As = 15, fy = 4000, fc = 250 it is 1000 / 212.5 = 4.7.
      r.Mr = in.phi * in.As * in.fy * (in.d - checkedDiv(0.5 * r.rho * in.d * in.fy, 0.85 * in.fc));
    } else {
      r.Mr = in.phis * in.As * in.fy *
             (in.d - checkedDiv(0.5 * in.phis * in.As * in.fy, 0.85 * in.phic * in.fc * in.b));
    }
    rupture();
    r.Mcr = r.fr * in.b * (in.d + in.dprime) * (in.d + in.dprime) / 6;
    // Without reinforcement k stays 0 instead of being clamped up to 0.25.
    if (r.rho > 0) {
      r.k = (0.1 + 25 * r.rho) * (1.2 - 0.2 * in.b / in.d);
      r.k = std::clamp(r.k, 0.25, 0.5);
    }
  }
};

}  // namespace

MemberInputError checkMemberInput(const MemberInput& in) {
  // Tested first because this mode has its own error value, which empties fewer fields than Inputs
  // does.
  if (in.modulusOnly &&
      anyMissing({in.fy, in.fc, in.phic, in.phis, in.g, in.wc, in.ecu, in.dprime}))
    return MemberInputError::ModulusInputs;
  if (in.lengthsOnly && anyMissing({in.fy, in.fc, in.phic, in.phis, in.g}))
    return MemberInputError::Inputs;
  if (!in.lengthsOnly && !in.modulusOnly &&
      anyMissing({in.fy, in.fc, in.b, in.d, in.phi, in.phic, in.phis, in.g}))
    return MemberInputError::Inputs;
  if (in.lengths && anyMissing({in.db, in.g, in.fy, in.fc, in.phic, in.phis}))
    return MemberInputError::Inputs;
  // Zero steel is accepted here, unlike the other section inputs; only a negative area is refused.
  if (!in.lengthsOnly && !in.modulusOnly && in.As < 0) return MemberInputError::Inputs;
  // A negative confinement term would turn every length negative.
  if (in.lengths && in.confinement < 0) return MemberInputError::Inputs;
  return MemberInputError::None;
}

// The modulus-and-shear box asks for that calculation alone, whatever section data the
// locked-out fields still hold.
MemberRun memberRun(const MemberInput& in) {
  if (allSet({in.fy, in.fc, in.b, in.d, in.phi, in.phic, in.phis, in.g}) && !in.lengthsOnly &&
      !in.modulusOnly)
    return MemberRun::Full;
  // Looks at the lengths box, not at lengthsOnly, and comes after the full run, which therefore
  // wins when its inputs are complete.
  if (allSet({in.fy, in.fc, in.phic, in.phis, in.db, in.g}) && in.lengths)
    return MemberRun::LengthsOnly;
  if (allSet({in.wc, in.fy, in.fc, in.phic, in.phis, in.g}) && in.modulusOnly)
    return MemberRun::ModulusAndShear;
  return MemberRun::Nothing;
}

MemberResults memberResults(const MemberInput& in, MemberRun run, const TieSpacingPrompt& ask) {
  MemberResults r;
  Run c{in, r};
  const bool aci = in.method == ConcreteMethod::Aci2019;
  switch (run) {
    case MemberRun::Nothing:
      break;
    case MemberRun::Full:
      c.beta1();
      c.ratioLimit();
      c.tension();
      c.shear();
      // The 2019 run asks for the spacing only when the lengths box is set. The 1392 run needs no
      // answer, so it computes the compression length regardless.
      if (aci) {
        if (in.lengths) c.compression(ask, kTieSpacingTitleFull);
        c.modulus();
      } else {
        c.modulus();
        c.compression(ask, kTieSpacingTitleFull);
      }
      c.section();
      break;
    case MemberRun::LengthsOnly:
      c.tension();
      c.modulus();
      c.beta1();
      c.ratioLimit();
      c.shear();
      c.compression(ask, kTieSpacingTitleLengths);
      c.rupture();
      break;
    case MemberRun::ModulusAndShear:
      c.shear();
      c.modulus();
      c.beta1();
      c.ratioLimit();
      c.rupture();
      break;
  }
  return r;
}

std::string stiffnessMessage(const MemberInput& in, const MemberResults& r) {
  // rho is set by section alone, so the runs without a section also end here with an empty
  // message.
  if (!(r.rho > 0)) return {};
  const char* text = in.method == ConcreteMethod::Aci2019 ? "Effective Stiffness Factor=0"
                                                          : "effective stiffness factor=0";
  return text + model::spaced(model::roundHalfEven(r.k, 2));
}

}  // namespace drenmak
