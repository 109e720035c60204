#include "column_base/column_splice_calc.h"

#include "model/application.h"
#include "model/numbers.h"

namespace drenmak {

using model::checkedDiv;

bool columnSpliceRefused(const ColumnSpliceInputs& in) {
  for (double x : {in.Ry, in.Fy, in.Fyp, in.Zx, in.Zy, in.H, in.hx, in.hy, in.Fue, in.Qw, in.aw})
    if (x <= 0) return true;
  if (in.hx - 2 * in.Sx <= 0 || in.hy - 2 * in.Sy <= 0) return true;
  return 0.707 * in.aw * in.Fue * in.Qw * 0.45 <= 0;
}

namespace {

struct PlateForces {
  double Tx = 0, Ty = 0;
};

// One plate of each pair takes its share of the moment over the lever arm of the pair, and at
// least its share of the axial force.
PlateForces plateForces(const ColumnSpliceInputs& in, double Mpx, double Mpy, double Qx, double Qy,
                        double tx, double ty) {
  PlateForces f{checkedDiv((1 - Qx) * Mpx, in.hy + tx), checkedDiv((1 - Qy) * Mpy, in.hx + ty)};
  const double axial = 1000 * in.Pu;
  if (f.Tx < in.rx * axial) f.Tx = in.rx * axial;
  if (f.Ty < in.ry * axial) f.Ty = in.ry * axial;
  return f;
}

// A thickness that stays 0 (a plate with no force) has not grown.
double growth(double now, double before) {
  if (now == 0 && before == 0) return 1;
  return checkedDiv(now, before);
}

// The first edge length from 2 cm up, in steps of 1 cm, at which the weld carries the force.
double weldLength(double T, double B, double Fw) {
  model::StepBound bound(kWeldSearchText, kMaxWeldSteps);
  double L = 2;
  while (checkedDiv(T, B + 2 * L) > Fw) {
    bound.step();
    L += 1;
  }
  return L;
}

}  // namespace

ColumnSpliceResults columnSplice(const ColumnSpliceInputs& in) {
  ColumnSpliceResults r;
  const double Mpx = in.Ry * in.Fy * in.Zx, Mpy = in.Ry * in.Fy * in.Zy;
  r.Bx = in.hx - 2 * in.Sx;
  r.By = in.hy - 2 * in.Sy;
  const double Bx = r.Bx, By = r.By;
  r.Vux = checkedDiv(2 * Mpy, 100 * in.H);
  r.Vuy = checkedDiv(2 * Mpx, 100 * in.H);
  const double tension = 0.9 * in.Fyp;
  const double tvx = checkedDiv(r.Vux, tension * 2 * 0.6 * Bx);
  const double tvy = checkedDiv(r.Vuy, tension * 2 * 0.6 * By);

  double Qx = in.Qx, Qy = in.Qy, tx = 0.1, ty = 0.1;
  double xRatio = 2, yRatio = 2;
  PlateForces f;
  model::StepBound bound(kThicknessNotSettledText, kMaxThicknessPasses);
  while (xRatio > 1.01 || yRatio > 1.01) {
    bound.step();
    f = plateForces(in, Mpx, Mpy, Qx, Qy, tx, ty);
    tx = checkedDiv(f.Tx, tension * Bx);
    ty = checkedDiv(f.Ty, tension * By);
    const double tx0 = tx, ty0 = ty;
    // The shares of the plate group's inertia: the y plates' about x, the x plates' about y.
    const double ownX = 2 * ty * By * By * By / 12, ownY = 2 * tx * Bx * Bx * Bx / 12;
    const double armX = (in.hy + tx) / 2, armY = (in.hx + ty) / 2;
    Qx = checkedDiv(ownX, ownX + 2 * tx * Bx * armX * armX);
    Qy = checkedDiv(ownY, ownY + 2 * ty * By * armY * armY);
    f = plateForces(in, Mpx, Mpy, Qx, Qy, tx, ty);
    tx = checkedDiv(f.Tx, tension * Bx);
    ty = checkedDiv(f.Ty, tension * By);
    xRatio = growth(tx, tx0);
    yRatio = growth(ty, ty0);
  }
  r.passes = static_cast<int>(bound.steps());
  r.tx = tx > tvx ? tx : tvx;
  r.ty = ty > tvy ? ty : tvy;
  r.Qx = Qx;
  r.Qy = Qy;
  r.Mpxd = (1 - Qx) * Mpx;
  r.Mpyd = (1 - Qy) * Mpy;
  r.Tx = f.Tx;
  r.Ty = f.Ty;

  r.Fw = 0.707 * in.aw * in.Fue * in.Qw * 0.45;
  r.Ly = weldLength(r.Ty, By, r.Fw);
  r.fwy = checkedDiv(r.Ty, By + 2 * r.Ly);
  r.Lx = weldLength(r.Tx, Bx, r.Fw);
  r.fwx = checkedDiv(r.Tx, Bx + 2 * r.Lx);
  return r;
}

}  // namespace drenmak
