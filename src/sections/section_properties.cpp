#include "sections/section_properties.h"

#include <cmath>

#include "model/errors.h"

namespace drenmak::sections {

namespace {

double divided(double a, double b, const char* what) {
  if (b == 0)
    throw model::HandlerStop(std::string("The section has no ") + what +
                             ": check the profile and plate data.");
  return a / b;
}

}  // namespace

SectionProperties iShapeProperties(const SectionInput& in) {
  const double th = in.th / 10, bh = in.bh / 10, tv = in.tv / 10, bv = in.bv / 10;
  const double h = in.h / 10, b = in.b / 10, s = in.s / 10, t = in.t / 10, c = in.c / 10;
  double F = in.F, Ixp = in.Ixp, Iyp = in.Iyp;
  if (in.userData && in.code != 3) {
    F = 2 * b * t + (h - 2 * t) * s;
    Ixp = 2 * b * t * std::pow((h - t) / 2, 2) + 2 * b * std::pow(t, 3) / 12 +
          std::pow(h - 2 * t, 3) * s / 12;
    Iyp = 2 * std::pow(b, 3) * t / 12 + (h - 2 * t) * std::pow(s, 3) / 12;
  }

  SectionProperties r;
  r.D = h + 2 * th;
  const double flangePlates =
      2 * bh * std::pow(th, 3) / 12 + 2 * bh * th * std::pow((h + th) / 2, 2);
  if (in.code == 1) {
    const double n = in.onePlate ? 1 : 2;
    r.A = F + 2 * bh * th + n * bv * tv;
    r.Ix = Ixp + flangePlates + n * std::pow(bv, 3) * tv / 12;
    r.Iy = Iyp + 2 * th * std::pow(bh, 3) / 12 + n * std::pow(tv, 3) * bv / 12;
    if (in.boxPlate) {
      // The method's own lever arm and width: (b - s)/2 + tv/2, and one plate thickness in B.
      r.Iy += n * tv * bv * std::pow((b - s) / 2 + tv / 2, 2);
      r.Sx = divided(r.Ix, bv / 2, "vertical plate height");
      r.B = maxi(b + tv, bh);
    } else {
      r.Sx = divided(r.Ix, r.D / 2, "depth");
      r.B = maxi(b, bh);
    }
    r.Asx = 5.0 / 3 * (b * t + bh * th);
    r.Asy = h * s + n * tv * bv;
    r.J = (2 * (b * std::pow(t, 3) + bh * std::pow(th, 3)) + (h - 2 * t) * std::pow(s, 3) +
           n * bv * std::pow(tv, 3)) /
          3;
  } else {
    const double m = in.code == 2 ? 2 : 3;  // profiles in the row
    const double xv = in.boxPlate ? (c + s / 2 + tv + b) / 2 : (c + s + tv) / 2;
    r.A = m * F + 2 * bh * th + 2 * bv * tv;
    r.Ix = m * Ixp + flangePlates + 2 * std::pow(bv, 3) * tv / 12;
    r.Iy = m * Iyp + 2 * F * std::pow(c / 2, 2) + 2 * th * std::pow(bh, 3) / 12 +
           2 * (std::pow(tv, 3) * bv / 12 + tv * bv * xv * xv);
    if (in.boxPlate) {
      r.Sx = divided(r.Ix, bv / 2, "vertical plate height");
      r.B = maxi(b + c + 2 * tv, bh);
    } else {
      r.Sx = divided(r.Ix, r.D / 2, "depth");
      r.B = maxi(b + c, bh);
    }
    r.Asx = 5.0 / 3 * (m * b * t + bh * th);
    r.Asy = in.code == 2 ? 2 * (h * s + tv * bv) : 3 * h * s + 2 * tv * bv;
    const double J0 = (2 * (m * b * std::pow(t, 3) + bh * std::pow(th, 3)) +
                       m * (h - 2 * t) * std::pow(s, 3) + 2 * bv * std::pow(tv, 3)) /
                      3;
    const double kJ = in.join || th != 0 ? 150 * h / 20 : 1;
    r.J = kJ * J0;
  }
  r.Sy = divided(r.Iy, r.B / 2, "width");
  r.rx = std::sqrt(divided(r.Ix, r.A, "area"));
  r.ry = std::sqrt(divided(r.Iy, r.A, "area"));
  // The plastic moduli are the method's fixed shape factors, whatever the plates.
  r.Zx = 1.13 * r.Sx;
  r.Zy = 1.6 * r.Sy;
  return r;
}

GeometryVerdict checkGeometry(const GeometryInput& in) {
  const int code = in.code;
  bool pass = in.present;
  if (pass && (code == 1 || code == 2 || code == 3 || code == 4 || code == 5 || code == 8)) {
    const bool tpv = in.tpv != 0, bpv = in.bpv != 0;
    if (in.boxPlate && !(tpv && bpv)) pass = false;
    if (tpv && bpv) {
      if (in.boxPlate) {
        double W = in.b + in.c;  // codes 2 and 3
        if (code == 1) W = in.b;
        if (code == 4 || code == 5) W = in.hH + in.sH + in.b;
        if (code == 8) W = 2 * in.b + in.c;
        if (in.h - 2 * in.t > in.bpv || (in.bpv > in.h && W < in.bph)) pass = false;
      } else if (in.bpv > in.hw) {
        pass = false;
      }
    }
    if (tpv != bpv) pass = false;
  }
  if ((code == 2 && in.b > in.c) || (code == 3 && 2 * in.b > in.c) ||
      (code == 6 && 2 * in.b + in.bH > in.c) || (code == 9 && 2 * in.b - in.s > in.c))
    pass = false;
  if (!pass) return {false, "Error in input data ! check 'C' or Plate Data...", "Notice"};

  const bool open = in.join || in.bph == 0;
  auto fail = [](const char* message, const char* title) {
    return GeometryVerdict{false, message, title};
  };
  switch (code) {
    case 2:
      if (!open && in.bph < in.c - in.b) return fail(" error bplate hor >= c-b ", "notice");
      break;
    case 3:
      if (!open && in.bph < in.b + (in.c - 2 * in.b))
        return fail(" error bplate hor >= b + (c - (2 * b)) ", "notice");
      break;
    case 4:
      if (!(in.bH <= in.hw && in.hH >= in.b - in.s))
        return fail("Error bhor<=h-2c & hhor>=bver-sver ", "Notice");
      break;
    case 5:
      if (in.tph == 0 || in.bph == 0) return {true, "enter plate horizental ", "notice"};
      if (!(in.bph >= in.hH - in.b + in.s && in.bH <= in.hw && in.hH >= in.b - in.s))
        return fail(
            " bplate hor >= hhor - b ver + s ver --and-- (bhor <=hv-2c ) And (hhor >= bv - sv))  ",
            "notice");
      break;
    case 6:
      // A channel and an I of different depth cannot be joined: reported as the error it is,
      // and "Calculate" stays off.
      if (in.h != in.hH) return fail("error is not  hu=hI ?", "notice");
      if (!open && in.bph < in.c - 2 * in.b)
        return fail(" bplate hor >=  (c- (2 * bu)) ", "notice");
      break;
    case 8:
      if (!open && in.bph < in.c) return fail(" bplate hor> c ", "notice");
      break;
    case 9:
      if (!open && in.bph < in.c - 2 * in.b) return fail(" bplate hor >= c - (2 * bu) ", "notice");
      break;
    default:
      break;
  }
  return {};
}

}  // namespace drenmak::sections
