#include "beam_connections/end_plate_calc.h"

#include <algorithm>
#include <cmath>

#include "model/errors.h"
#include "model/numbers.h"

namespace drenmak {

namespace {

using model::checkedDiv;
using model::checkedSqrt;

constexpr const char* kNoNeutralAxisText =
    "The neutral axis lies outside the bolt rows: check h, P and d.";
constexpr const char* kTooManyRowsText = "More than 1000 bolt rows.";

double boltArea(double M) { return 3.1416 * (M / 10) * (M / 10) / 4; }

// An overflow stops the design before any result is written.
const EndPlateResult& allFinite(const EndPlateResult& r) {
  for (double x : {r.Y, r.Ksc, r.Mur, r.I, r.shearRatio, r.boltsInTension}) model::finite(x);
  return r;
}

}  // namespace

std::optional<double> endPlatePitch(const EndPlatePitchInput& in) {
  if (in.H == 0 || in.n == 0 || in.h == 0 || in.S == 0) return std::nullopt;
  const double gaps = in.rows == EndPlateRows::OneFlangeGap ? 1 : 2;
  // With one row per flange gap and nothing between them there is no pitch; 0 keeps the design
  // from running on a pitch left over from another row count.
  if (in.n <= 1 || in.n == gaps + 1) return 0.0;
  return (in.H - in.S - in.h - gaps * in.d) / (in.n - (gaps + 1));
}

std::optional<EndPlateRefusal> endPlateRefusal(const EndPlateInput& in) {
  for (double x : {in.H, in.m, in.n, in.M, in.Q, in.b, in.h, in.S, in.p, in.d})
    if (x == 0) return EndPlateRefusal::MissingInput;
  if (in.H - in.S - in.h <= 0) return EndPlateRefusal::Heights;
  return std::nullopt;
}

EndPlateResult endPlateConnection(const EndPlateInput& in) {
  const double m = in.m, n = in.n, b = in.b, h = in.h, p = in.p, d = in.d;
  const bool oneGap = in.rows == EndPlateRows::OneFlangeGap;
  const double Ab = boltArea(in.M);
  const double phi = in.seismic ? 0.9 : 0.75;
  const double cv = in.threadsInShear ? 0.45 : 0.55;
  EndPlateResult r;

  if (in.slipCritical) {
    // Decompression: the pretension of all bolts presses the plate against the column, and
    // the moment that lifts it off is the capacity; half the bolts are taken in tension.
    const double N = n * m;
    const double sigmaP = checkedDiv(100 * in.Tb * N, in.H * b);
    r.Mur = sigmaP * b * in.H * in.H / 6 / 100000;
    r.Y = in.H / 2;
    r.I = checkedDiv(m * Ab * std::pow(n * p, 3), 12 * p);
    const double sigma = checkedDiv(600000 * r.Mur, in.H * in.H * b);
    const double T = 0.5 * b * p * sigma;
    r.Ksc = 1 - checkedDiv(T, 1.13 * 100 * in.Tb);
    if (r.Ksc < 0) r.Ksc = 0.01;
    r.boltsInTension = N / 2;
    const double capacity = 0.5 * m * n * Ab * phi * cv * in.Fu;
    r.shearRatio = checkedDiv(500 * in.Vu, capacity) + checkedDiv(500 * in.Vu, r.Ksc * capacity);
    return allFinite(r);
  }

  if (n > kEndPlateMaxRows) throw model::SearchBound(kTooManyRowsText);
  // Drop rows from the bottom until the neutral axis lies below the lowest row still counted.
  double X = h - p, j = n + 1, Y = in.H;
  for (int k = 1; Y > X; ++k) {
    if (k > n + 1) throw model::SearchBound(kNoNeutralAxisText);
    X += !oneGap && k == 2 ? d : p;
    j -= 1;
    const double A = m * j * Ab;
    const double root = checkedSqrt(A * A + 2 * b * A * (X + d / 2 + (j - 2) * p / 2));
    Y = model::roundHalfEven(checkedDiv(-A + root, b), 2);
  }
  r.Y = Y;

  // Squared distances of the rows above the axis; a row below it starts the sum afresh.
  double sum = 0, g = 0, e = d;
  double i = 1;
  for (; i <= n - 1; ++i) {
    double z;
    if (oneGap) {
      g = i == 1 ? 0 : p;
      z = h + g * (i - 1);
    } else {
      e = i == 1 ? 0 : d;
      g = i < 3 ? 0 : p;
      z = h + e + g * (i - 2);
    }
    if (z - Y < 0)
      sum = 0;
    else
      sum += (z - Y) * (z - Y);
  }
  const double top = oneGap ? h + d + g * (i - 2) - Y : h + 2 * e + g * (i - 3) - Y;
  sum += top * top;
  r.I = b * Y * Y * Y / 3 + m * Ab * sum + 0.79 * m * j * std::pow(Ab / 2, 4);

  const double c = in.H - Y - in.S;
  const double W = checkedDiv(r.I, c);

  // Tension and shear together.
  const double fv = checkedDiv(1000 * in.Vu, m * n * Ab);
  double t = 1.3 - checkedDiv(fv, phi * cv * in.Fu);
  if (t > 1) t = 1;
  if (t < 0) t = 0.01;
  r.t = model::roundHalfEven(t, 2);
  const double Ft = r.t * in.Q * in.Fu;

  r.Mur = model::roundHalfEven(Ft * W / 100000, 2);
  const double ft = model::roundHalfEven(checkedDiv(100000 * r.Mur * c, r.I), 2);

  // Average stress of the bolts in tension, linear from the lowest tension row to the top.
  const double x0 = n - j == 0 ? h - Y : X - Y;
  const double j0 = j;
  double stresses = 0;
  for (double row = j; row > 1; row -= 1) stresses += checkedDiv(ft * (x0 + (row - 2) * p), c);
  stresses += ft;
  const double average = checkedDiv(stresses, j0);

  r.Ksc = 1.3 - checkedDiv(average, Ft);
  if (r.Ksc < 0) r.Ksc = 0.01;
  // Rows below the axis carry shear at full capacity, rows in tension at Ksc of it.
  r.shearRatio = checkedDiv(1000 * in.Vu, phi * cv * in.Fu * Ab * m * ((n - j0) + r.Ksc * j0));
  r.boltsInTension = m * j0;
  return allFinite(r);
}

std::optional<EndPlateRefusal> endPlateThicknessRefusal(const EndPlateThicknessInput& in) {
  for (double x : {in.Mur, in.b, in.M, in.NTB, in.Fu, in.Hb, in.S, in.Fyp})
    if (x == 0) return EndPlateRefusal::MissingInput;
  if (in.Hb > in.H - 2 * in.b1) return EndPlateRefusal::Heights;
  return std::nullopt;
}

EndPlateThickness endPlateThickness(const EndPlateThicknessInput& in) {
  EndPlateThickness r;
  const double M = in.M;
  r.dh = M < 24 ? M + 2 : M + 3;
  r.delta = (in.b - in.m * r.dh / 10) / in.b;
  const double a = in.S + M / 20;    // a'
  const double bl = in.b1 - M / 20;  // b'
  const double Ff = 100000 * in.Mur / in.Hb;
  r.T = Ff / in.NTB;
  r.B = boltArea(M) * in.Q * in.Fu;
  r.beta = checkedDiv(a, bl) * (r.B / r.T - 1);
  // Past the bolts' design tension no plate makes the connection work.
  r.overloaded = r.T > r.B;
  if (r.overloaded) return r;
  // Highly used bolts (beta < delta / (1 + delta)) leave less prying to the plate: alpha' < 1
  // and a larger moment at the flange face.
  r.alpha = 1;
  if (r.beta < 1) r.alpha = std::min(1.0, checkedDiv(r.beta, r.delta * (1 - r.beta)));
  const double spread = 1 + r.delta * r.alpha;
  r.q = checkedDiv(in.b1 * r.T * r.delta * r.alpha, spread * (a - M / 20));
  r.M1 = checkedDiv(bl * r.T, spread);
  r.M2 = a * r.q;
  const double Mmax = r.M1 > r.M2 ? r.M1 : r.M2;
  r.tpl = checkedSqrt(checkedDiv(4 * Mmax, 0.9 * in.Fyp * checkedDiv(in.b, in.m)));
  return r;
}

}  // namespace drenmak
