/*
 * Sizes a bolted plate for a beam flange force and checks the bolt holes in the flange.
 * plateThickness() divides the force by plateCapacity(), while the flange checks work from their
 * own inputs. Nothing is kept between calls.
 */
#include "beam_connections/cover_plate_calc.h"

#include <algorithm>

#include "model/application.h"
#include "model/numbers.h"

namespace drenmak {

namespace {

double holeDiameter(double db, double dd) { return (db + dd) / 10; }

}  // namespace

double plateCapacity(const PlateSizing& in) {
  const bool bfp = in.caller == PlateCaller::Bfp;
  const double phiY = bfp ? 1.0 : 0.9, phiU = bfp ? 0.9 : 0.75;
  // For b = 20, n = 2, db = 20 and dd = 2 this leaves 20 - 2 * 2.2 = 15.6 cm.
  const double bnet = in.b - in.n * holeDiameter(in.db, in.dd);
  return std::min(phiY * in.Fy * in.b, phiU * in.Fu * bnet);
}

double plateThickness(const PlateSizing& in) {
  const double m = plateCapacity(in);
  model::StepBound bound(kLeverArmBoundText, kLeverArmBound);
  // R starts outside the band so that the first pass runs. With Tu = 50, H = 40 and m = 48000 that
  // pass gives tpl = 1.042 and R = 0.975; the second gives 1.015 and R = 1.001, which ends the
  // loop.
  double R = 1.1, T = in.Tu, tpl = 0;
  while (R < 0.98 || R > 1.02) {
    bound.step();
    tpl = model::checkedDiv(1000 * T, m);
    const double reduced = model::checkedDiv(in.Tu * in.H, in.H + tpl);
    const double t = model::checkedDiv(1000 * reduced, m);
    // onePass forces R into the band, so tpl stays at the value for the full Tu.
    R = in.onePass ? 1.0 : model::checkedDiv(t, tpl);
    T = reduced;
  }
  return tpl;
}

FlangeHoleResults flangeHoles(const FlangeHoles& in) {
  FlangeHoleResults r;
  r.phi = in.caller == PlateCaller::Bfp ? 0.9 : 0.75;
  const double dh = holeDiameter(in.db, in.dd);
  const double demand = 1000 * in.Tu;
  const double Ant = 2 * in.tf * (in.g - dh / 2);
  // N / n is the bolts per line: N = 8, n = 2, s = 7 and g = 4 give 7 * 3 + 4 = 25 cm.
  r.Lgv = in.s * (model::checkedDiv(in.N, in.n) - 1) + in.g;
  const double Agv = 2 * in.tf * r.Lgv;
  const double Anv = 2 * in.tf * (r.Lgv - dh * model::checkedDiv(in.N - 1, in.n));
  const double Rn = std::min(0.6 * in.Fu * Anv + in.Fu * Ant, 0.6 * in.Fy * Agv + in.Fu * Ant);
  r.blockShear = r.phi * Rn;
  r.bearing = in.N * in.Fu * in.tf * (in.db / 10) * 2.4 * r.phi;
  r.edgeTearOut = in.N * in.Fu * in.tf * (in.g - dh / 2) * 1.2 * r.phi;
  r.innerTearOut = in.N * in.Fu * in.tf * (in.s - dh) * 1.2 * r.phi;
  r.blockShearShort = r.blockShear < demand;
  r.bearingShort = demand > r.bearing;
  r.edgeShort = demand > r.edgeTearOut;
  r.innerShort = demand > r.innerTearOut;
  r.tearOutShort = demand > std::min(r.edgeTearOut, r.innerTearOut);
  return r;
}

bool holesTooWide(double s, double g, double n, double bf) {
  return bf != 0 && s * (n - 1) + 2 * g > bf;
}

FlangeFracture flangeFracture(double Fy, double Fu, double bf, double tf, double n, double dh) {
  const double Yt = model::checkedDiv(Fy, Fu) > 0.8 ? 1.1 : 1.0;
  FlangeFracture f;
  // dh must be in cm like bf, not in mm like db and dd.
  f.net = Fu * tf * (bf - n * dh) / 1000;
  f.gross = 1.2 * Yt * Fy * bf * tf / 1000;
  f.reduce = f.net < f.gross;
  return f;
}

}  // namespace drenmak
