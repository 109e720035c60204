#include "bolts/bearing_calc.h"

#include "model/application.h"
#include "model/numbers.h"

namespace drenmak {

namespace {

using model::checkedDiv;
using model::intPart;

struct Stresses {
  double Fnv, Fnt;
};

// The combined-stress reduction at a count k: each stress loses what the other action uses of
// its own strength, and never exceeds its unreduced value. The reduction written with the
// resistance factor included (1.3 Fnt - Fnt / (phi Fnv) frv, and its mirror).
Stresses reduced(double k, double v, double T, double Ab, double phiFnv, double phiFnt) {
  double Fnt = (1.3 - checkedDiv(1000 * v, k * (Ab * phiFnv))) * phiFnt;
  double Fnv = (1.3 - checkedDiv(1000 * T, k * (Ab * phiFnt))) * phiFnv;
  if (Fnv > phiFnv) Fnv = phiFnv;
  if (Fnt > phiFnt) Fnt = phiFnt;
  return {Fnv, Fnt};
}

// The same, not below 0: the stresses of a checked count.
Stresses checked(double N, double v, double T, double Ab, double phiFnv, double phiFnt) {
  Stresses s = reduced(N, v, T, Ab, phiFnv, phiFnt);
  if (s.Fnt < 0) s.Fnt = 0;
  if (s.Fnv < 0) s.Fnv = 0;
  return s;
}

// The count that carries both actions: the larger of the two single-action estimates first, then,
// when either stress is used above 30 %, one more bolt at a time until the count needed at the
// candidate is not above it. Without that search the stresses stay unreduced.
struct Sizing {
  double N;
  bool searched;
};

Sizing sizedCount(double v, double T, double Ab, double phiFnv, double phiFnt) {
  const double nv = checkedDiv(1000 * v, Ab * phiFnv);
  const double nt = checkedDiv(1000 * T, Ab * phiFnt);
  const double N0 = intPart(nt > nv ? nt : nv) + 1;
  const double frv = checkedDiv(1000 * v, Ab * N0);
  const double frt = checkedDiv(1000 * T, Ab * N0);
  if (!(frv > 0.3 * phiFnv || frt > 0.3 * phiFnt)) return {N0, false};

  model::StepBound bound(kCountSearchText, kCountSearchBound);
  double k = N0, r = N0 + 1;
  while (r > k) {
    bound.step();
    const Stresses s = reduced(k, v, T, Ab, phiFnv, phiFnt);
    const double rt = intPart(checkedDiv(1000 * T, Ab * s.Fnt)) + 1;
    const double rv = intPart(checkedDiv(1000 * v, Ab * s.Fnv)) + 1;
    r = rt > rv ? rt : rv;
    if (k < r) k = k + 1;
  }
  // The count needed at the last candidate, not the candidate itself.
  return {r, true};
}

}  // namespace

BearingResults bearingBolts(const BearingInputs& in) {
  const double Ab = in.d * (in.d * 3.1416) / 400;
  const double phiFnv = in.Fub * (in.Q3 * in.Q1);
  const double phiFnt = in.Fub * (in.Q2 * in.Q1);
  const double v = checkedDiv(in.Vu, in.ns);
  const double T = in.T;

  BearingResults r;
  Stresses s{phiFnv, phiFnt};
  if (in.N != 0) {
    r.N = in.N;
    s = checked(r.N, v, T, Ab, phiFnv, phiFnt);
  } else {
    const Sizing sized = sizedCount(v, T, Ab, phiFnv, phiFnt);
    r.N = sized.N;
    if (sized.searched) s = checked(r.N, v, T, Ab, phiFnv, phiFnt);
  }
  r.Fnv = s.Fnv;
  r.Fnt = s.Fnt;

  // Tear-out over the clear distance against bearing on 2.4 d t Fup (d in cm).
  const double tearOut = 1.2 * in.lc * in.t * in.Fup;
  const double bearing = 0.24 * in.d * in.t * in.Fup;
  const double Rb = tearOut > bearing ? bearing : tearOut;
  r.Vnu = checkedDiv(in.ns * v, r.N);
  r.QRn = Rb * (in.bfp ? 0.9 : 0.75) / 1000;

  const double Rv1 = r.N * (Ab * r.Fnv) / 1000;
  r.Rt = r.N * (Ab * r.Fnt) / 1000;
  r.Rv = in.ns * Rv1;
  r.tooFew = r.Rt < T || Rv1 < v;
  r.holeFails = r.Vnu > r.QRn;
  // Nothing is written unless every result is a number.
  for (double x : {r.Fnv, r.Fnt, r.N, r.Rv, r.Rt, r.QRn, r.Vnu, Rv1}) model::finite(x);
  return r;
}

double edgeFactor(bool shearedEdge, bool edition1401) {
  if (shearedEdge) return 2;
  return edition1401 ? 1.5 : 1.75;
}

double evenCount(double N) { return 2 * intPart(N / 2) != N ? N + 1 : N; }

SplicePosition splicePosition(double N, double d1, double d2, double H) {
  const bool odd = 2 * intPart(N / 2) != N;
  const double L = odd ? intPart(N / 2) * d1 + 2 * d2 + 10 * H : d1 * (N / 2 - 1) + 2 * d2 + 10 * H;
  return {model::roundHalfEven(L / 10, 0), model::roundHalfEven(2 * (L - 5 * H) / 10, 0)};
}

std::string handedDiameter(const std::string& comboText) {
  return model::str(model::val(comboText));
}

}  // namespace drenmak
