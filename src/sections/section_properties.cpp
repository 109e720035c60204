#include "sections/section_properties.h"

#include <cmath>

#include "members/channel_tables.h"
#include "model/errors.h"

namespace drenmak::sections {

namespace {

double divided(double a, double b, const char* what) {
  if (b == 0)
    throw model::HandlerStop(std::string("The section has no ") + what +
                             ": check the profile and plate data.");
  return a / b;
}

double sq(double x) { return x * x; }
double cube(double x) { return x * x * x; }

// The typed lengths in cm.
struct Cm {
  double th, bh, tv, bv, h, b, s, t, c, h2, b2, s2, t2, aB, bB, sB;
  explicit Cm(const SectionInput& in)
      : th(in.th / 10),
        bh(in.bh / 10),
        tv(in.tv / 10),
        bv(in.bv / 10),
        h(in.h / 10),
        b(in.b / 10),
        s(in.s / 10),
        t(in.t / 10),
        c(in.c / 10),
        h2(in.h2 / 10),
        b2(in.b2 / 10),
        s2(in.s2 / 10),
        t2(in.t2 / 10),
        aB(in.aB / 10),
        bB(in.bB / 10),
        sB(in.sB / 10) {}
};

// Two cover plates on the flanges: their own inertia and their distance (h + th) / 2 from x.
double coverPlatesIx(const Cm& m) {
  return 2 * m.bh * cube(m.th) / 12 + 2 * m.bh * m.th * sq((m.h + m.th) / 2);
}

// Two vertical plates at xv from the y axis: their own inertia and the parallel-axis term.
double sidePlatesIy(const Cm& m, double xv) {
  return 2 * (cube(m.tv) * m.bv / 12 + m.tv * m.bv * xv * xv);
}

// A negative inertia (user data that turns the walls inside out) has no radius.
double radius(double I, double A) {
  const double r2 = divided(I, A, "area");
  if (r2 < 0)
    throw model::HandlerStop("The section has a negative moment of inertia: check its data.");
  return std::sqrt(r2);
}

void finish(SectionProperties& r) {
  r.rx = radius(r.Ix, r.A);
  r.ry = radius(r.Iy, r.A);
}

// An open rolled I inside a built-up section: the method's shape factors on its own elastic
// moduli, worked out from its inertias so that no doubled modulus field can count it twice.
double openIZx(double Ix, double h) { return 1.13 * divided(Ix, h / 2, "depth"); }
double openIZy(double Iy, double b) { return 1.6 * divided(Iy, b / 2, "width"); }

}  // namespace

double channelCentroidOf(const SectionInput& in) {
  if (in.e) return *in.e;
  // A channel table without its centroid column, or a channel typed in.
  if (const auto e = channelCentroid(in.F)) return *e;
  // Any other channel, from its own shape; flanges of uniform thickness t, no taper or fillets.
  const double h = in.h / 10, b = in.b / 10, s = in.s / 10, t = in.t / 10;
  const double flanges = 2 * b * t, web = (h - 2 * t) * s;
  const double area = flanges + web;
  return area > 0 ? (flanges * b / 2 + web * s / 2) / area : 0;
}

SectionProperties iShapeProperties(const SectionInput& in) {
  const Cm cm(in);
  const double th = cm.th, bh = cm.bh, tv = cm.tv, bv = cm.bv;
  const double h = cm.h, b = cm.b, s = cm.s, t = cm.t, c = cm.c;
  double F = in.F, Ixp = in.Ixp, Iyp = in.Iyp;
  if (in.userData && in.code != 3) {
    F = 2 * b * t + (h - 2 * t) * s;
    Ixp = 2 * b * t * std::pow((h - t) / 2, 2) + 2 * b * std::pow(t, 3) / 12 +
          std::pow(h - 2 * t, 3) * s / 12;
    Iyp = 2 * std::pow(b, 3) * t / 12 + (h - 2 * t) * std::pow(s, 3) / 12;
  }

  SectionProperties r;
  r.D = h + 2 * th;
  const double flangePlates = coverPlatesIx(cm);
  // Arm of the vertical plates about y, where the dialog draws them: box plates outside the
  // outer flange tips, else against the web (one I: on its axis).
  double xv = 0;
  if (in.code == 1)
    xv = in.boxPlate ? (b + tv) / 2 : 0;
  else
    xv = in.boxPlate ? (c + b + tv) / 2 : (c + s + tv) / 2;
  const double n = in.code == 1 && in.onePlate ? 1 : 2;  // vertical plates
  if (in.code == 1) {
    r.A = F + 2 * bh * th + n * bv * tv;
    r.Ix = Ixp + flangePlates + n * std::pow(bv, 3) * tv / 12;
    r.Iy =
        Iyp + 2 * th * std::pow(bh, 3) / 12 + n * std::pow(tv, 3) * bv / 12 + n * tv * bv * xv * xv;
    if (in.boxPlate) {
      // The extreme fibre is on the cover plates unless the box plates stand out beyond them.
      r.Sx = divided(r.Ix, maxi(r.D, bv) / 2, "depth");
      r.B = maxi(b + 2 * tv, bh);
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
    r.A = m * F + 2 * bh * th + 2 * bv * tv;
    r.Ix = m * Ixp + flangePlates + 2 * std::pow(bv, 3) * tv / 12;
    r.Iy =
        m * Iyp + 2 * F * std::pow(c / 2, 2) + 2 * th * std::pow(bh, 3) / 12 + sidePlatesIy(cm, xv);
    if (in.boxPlate) {
      // As for one profile: the extreme fibre is the farther of the cover and the box plates.
      r.Sx = divided(r.Ix, maxi(r.D, bv) / 2, "depth");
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
  finish(r);
  if (in.code == 1 && !in.boxPlate) {
    // One open I: the method's fixed shape factors, whatever the plates.
    r.Zx = 1.13 * r.Sx;
    r.Zy = 1.6 * r.Sy;
    return r;
  }
  // About y the section is the sum of its parts about the axis of symmetry, which halves the
  // area: an I on the axis by the method's factor, an I beside it wholly on one side with its
  // area at c/2, the plates at their arms. One I's factor on Sy means nothing for a row.
  r.Zy = (in.code == 2 ? 0 : openIZy(Iyp, b)) + (in.code == 1 ? 0 : F * c) + 2 * th * bh * bh / 4 +
         n * tv * bv * xv;
  if (!in.boxPlate) {
    r.Zx = 1.13 * r.Sx;
    return r;
  }
  // Closed by the box plates, about x too.
  const double profiles = in.code == 1 ? 1 : in.code == 2 ? 2 : 3;
  r.Zx = profiles * openIZx(Ixp, h) + bh * th * (h + th) + n * tv * bv * bv / 4;
  return r;
}

SectionProperties secondProfileProperties(const SectionInput& in) {
  Cm m(in);
  SectionProperties r;
  if (in.code == 6) {
    // The channels' webs face outwards, their centroids e inside the outer web faces.
    const double e = channelCentroidOf(in);
    r.D = m.h + 2 * m.th;
    r.A = 2 * in.F + in.F2 + 2 * m.bh * m.th + 2 * m.bv * m.tv;
    r.Ix = 2 * in.Ixp + in.Ix2 + coverPlatesIx(m) + 2 * cube(m.bv) * m.tv / 12;
    r.Iy = 2 * in.Iyp + in.Iy2 + 2 * in.F * sq((m.c - 2 * e) / 2) + 2 * m.th * cube(m.bh) / 12 +
           sidePlatesIy(m, (m.c + m.tv) / 2);
    r.Sx = divided(r.Ix, r.D / 2, "depth");
    // Both vertical plates stand outside the channel webs.
    r.B = maxi(m.c + 2 * m.tv, m.bh);
    r.Sy = divided(r.Iy, r.B / 2, "width");
    r.Asx = 5.0 / 3 * (2 * m.b * m.t + m.th * m.bh);
    r.Asy = 0.84 * (2 * m.h * m.s + 2 * m.bv * m.tv + m.h * m.s2);
    const double J0 =
        (2 * (2 * m.b * cube(m.t) + m.bh * cube(m.th)) + (m.h - 2 * m.t2) * cube(m.s2) +
         2 * m.bv * cube(m.tv) + 2 * (m.h - m.t) * cube(m.s) + 2 * m.b2 * cube(m.t2)) /
        3;
    r.J = (in.join || m.th != 0 ? 150 * m.h / 180 : 1) * J0;
    // The channels' Sx twice and the I once: its modulus fields hold twice its table values.
    r.Zx = 2 * in.Sx + openIZx(in.Ix2, m.h) + m.th * m.bh * (m.h + m.th) + m.tv * sq(m.bv) / 2;
    // Each channel's area at its centroid, the I by its own modulus, the plates at their arms.
    r.Zy = 2 * in.F * (m.c / 2 - e) + openIZy(in.Iy2, m.b2) +
           2 * (m.th * m.bh * m.bh / 4 + m.tv * m.bv * (m.c / 2 + m.tv / 2));
    finish(r);
    return r;
  }

  // Arrangement 4 has no cover plates, whatever the plate fields hold.
  const bool covered = in.code == 5;
  if (!covered) m.th = m.bh = 0;
  const double xv = in.boxPlate ? (m.h2 + m.s + m.b + m.tv) / 2 : (m.h2 + 2 * m.s + m.tv) / 2;
  r.D = m.h + 2 * m.th;
  r.A = 2 * in.F + in.F2 + 2 * m.bh * m.th + 2 * m.bv * m.tv;
  // The lying profile turns its weak axis to x and its strong axis to y.
  r.Ix = 2 * in.Ixp + in.Iy2 + coverPlatesIx(m) + 2 * cube(m.bv) * m.tv / 12;
  r.Iy = 2 * in.Iyp + 2 * in.F * sq((m.h2 + m.s) / 2) + in.Ix2 + 2 * m.th * cube(m.bh) / 12 +
         sidePlatesIy(m, xv);
  r.Sx = divided(r.Ix, (in.boxPlate ? maxi(r.D, m.bv) : r.D) / 2, "depth");
  const double outer = m.h2 + (m.b - m.s) + 2 * (m.s + m.tv);
  if (covered) {
    r.B = maxi(outer, m.bh);
    r.Asx = 0.84 * (m.h2 * m.s2 + 2 * m.th * m.bh) + 4 * m.b * m.t;
  } else {
    r.B = in.boxPlate ? outer : m.h2 + (m.b - m.s) + 2 * m.s;
    r.Asx = m.h2 * m.s2 + 4 * m.b * m.t;
  }
  r.Sy = divided(r.Iy, r.B / 2, "width");
  r.Asy = 5.0 / 3 * (m.h * m.s + m.bv * m.tv);
  const double J0 =
      (2 * (2 * m.b * cube(m.t) + m.bh * cube(m.th)) + 2 * (m.h - 2 * m.t) * cube(m.s) +
       2 * m.bv * cube(m.tv) + m.h2 * cube(m.s2) + 2 * m.b2 * cube(m.t2)) /
      3;
  r.J = covered ? 150 * m.h / 20 * J0 : J0;
  // The lying profile adds its weak-axis modulus to Zx and its strong-axis one to Zy, there by
  // the method's factor on its own inertia: its doubled modulus field would count it twice.
  // Every plate counts, as in A and the inertias: the cover plates (none for arrangement 4) by
  // their area at their arm, each vertical plate by tv bv^2 / 4.
  r.Zx = 2 * in.Sx + in.Sy2 + m.th * m.bh * (m.h + m.th) + m.tv * sq(m.bv) / 2;
  r.Zy =
      in.F * (m.h2 + m.s) + 2 * (m.th * m.bh * m.bh / 4 + m.tv * m.bv * xv) + openIZx(in.Ix2, m.h2);
  finish(r);
  return r;
}

SectionProperties boxProperties(const SectionInput& in) {
  const Cm m(in);
  const double a = m.aB, b = m.bB, s = m.sB;
  SectionProperties r;
  if (in.userData) {
    r.A = 2 * (a * s + (b - 2 * s) * s);
    r.Ix = b * cube(a) / 12 - (b - 2 * s) * cube(a - 2 * s) / 12;
    r.Iy = a * cube(b) / 12 - (a - 2 * s) * cube(b - 2 * s) / 12;
  } else {
    // The table's area and inertias; the moduli, shear areas and J still come from a, b, s.
    r.A = in.FB, r.Ix = in.IxB, r.Iy = in.IyB;
  }
  r.Sx = divided(r.Ix, a / 2, "depth");
  r.Sy = divided(r.Iy, b / 2, "width");
  r.D = a, r.B = b;
  // Shear along x is carried by the two walls of width b, along y by the two of depth a.
  r.Asx = 2 * b * s;
  r.Asy = 2 * a * s;
  r.J = divided(4 * sq((b - s) * (a - s)) * s, 2 * ((b - s) + (a - s)), "wall mid-line");
  r.Zx = b * a * a / 4 - (b - 2 * s) * sq(a / 2 - s);
  r.Zy = a * b * b / 4 - (a - 2 * s) * sq(b / 2 - s);
  finish(r);
  return r;
}

SectionProperties channelPairProperties(const SectionInput& in) {
  const Cm m(in);
  const bool backToBack = in.code == 8;
  const double e = channelCentroidOf(in);
  SectionProperties r;
  r.A = 2 * in.F + 2 * m.bh * m.th + 2 * m.bv * m.tv;
  r.Ix = 2 * in.Ixp + coverPlatesIx(m) + 2 * cube(m.bv) * m.tv / 12;
  r.D = m.h + 2 * m.th;
  r.Sx = divided(r.Ix, r.D / 2, "depth");
  const double own = 2 * in.Iyp + 2 * m.th * cube(m.bh) / 12;
  double xv = 0;  // arm of the vertical plates in Zy
  if (!backToBack) {
    xv = (m.c + m.tv) / 2;
    r.Iy = own + 2 * in.F * sq(m.c / 2 - e) + sidePlatesIy(m, xv);
    r.B = maxi(2 * m.tv + m.c, m.bh);
  } else if (!in.boxPlate) {
    r.Iy = own + 2 * in.F * sq(m.c / 2 + e) + sidePlatesIy(m, (m.c + 2 * m.s + m.tv) / 2);
    r.B = maxi(2 * m.b + m.c, m.bh);
    xv = m.c / 2 + m.s + m.tv / 2;
  } else {
    // The plates close the channels at the toes: their centre lines at c/2 + b + tv/2, as the
    // plastic modulus has them, and the width runs over both plates.
    xv = m.c / 2 + m.b + m.tv / 2;
    r.Iy = own + 2 * in.F * sq(m.c / 2 + e) + sidePlatesIy(m, xv);
    // The extreme fibre is the farther of the cover and the box plates.
    r.Sx = divided(r.Ix, maxi(r.D, m.bv) / 2, "depth");
    r.B = maxi(2 * m.b + m.c + 2 * m.tv, m.bh);
  }
  r.Sy = divided(r.Iy, r.B / 2, "width");
  r.Asy = 2 * (m.h * m.s + m.tv * m.bv);
  r.Asx = 5.0 / 3 * (2 * m.b * m.t + m.bh * m.th);
  const double J0 = (2 * (2 * m.b * cube(m.t) + m.bh * cube(m.th)) +
                     2 * (m.h - 2 * m.t) * cube(m.s) + 2 * m.bv * cube(m.tv)) /
                    3;
  // Back to back, the cover plates close a cell over the gap between the webs; joined webs
  // leave none. Face to face, touching toes close it as the cover plates do.
  const bool closed = backToBack ? !in.join && m.th != 0 : in.join || m.th != 0;
  r.J = (closed ? 150 * m.h / 15 : 1) * J0;
  finish(r);
  if (backToBack)
    r.Zx = 2 * in.Sx + 2 * (m.th * m.bh * (m.th / 2 + m.h / 2) + 2 * m.tv * (m.bv / 2) * m.bv / 4);
  else
    r.Zx = 1.2 * r.Sx;
  // Each channel stands wholly on its side of the y axis (face to face the check keeps c at 2b
  // or more), so Zy is the sum of the parts' areas times their arms.
  const double arm = backToBack ? m.c / 2 + e : m.c / 2 - e;
  r.Zy = 2 * in.F * arm + 2 * m.th * m.bh * m.bh / 4 + 2 * m.tv * m.bv * xv;
  return r;
}

SectionProperties sectionProperties(const SectionInput& in) {
  switch (in.code) {
    case 1:
    case 2:
    case 3:
      return iShapeProperties(in);
    case 4:
    case 5:
    case 6:
      return secondProfileProperties(in);
    case 7:
      return boxProperties(in);
    case 8:
    case 9:
      return channelPairProperties(in);
    default:
      return {};
  }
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
  // Profiles closer than their widths would overlap: face to face, the channels' toes meet at
  // c = 2b.
  if ((code == 2 && in.b > in.c) || (code == 3 && 2 * in.b > in.c) ||
      (code == 6 && 2 * in.b + in.bH > in.c) || (code == 9 && 2 * in.b > in.c))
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
