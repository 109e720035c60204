#pragma once
// Properties of the built-up sections made of one, two or three I profiles with plates, and the
// geometry check that must pass before they are computed. Plain functions, so that the builder
// and the tests share them.

#include <string>

#include "foundations/footing_calc.h"

namespace drenmak::sections {

// What the property computation reads. Lengths in mm as typed, areas and inertias in cm.
struct SectionInput {
  int code = 0;                           // arrangement 1, 2 or 3
  double th = 0, bh = 0, tv = 0, bv = 0;  // horizontal and vertical plates
  double h = 0, b = 0, s = 0, t = 0;      // the profile
  double F = 0, Ixp = 0, Iyp = 0;         // cm2, cm4 of one profile
  double c = 0;                           // spacing of the profiles
  bool userData = false;                  // F, Ixp, Iyp from h, b, s, t (arrangements 1, 2)
  bool onePlate = false;                  // one vertical plate (arrangement 1)
  bool boxPlate = false;                  // vertical plates at the flange tips
  bool join = false;                      // profiles joined (closed-section torsion)
};

// Results in cm units, unrounded.
struct SectionProperties {
  double A = 0, Ix = 0, Iy = 0, Sx = 0, Sy = 0, rx = 0, ry = 0, Asx = 0, Asy = 0, J = 0, D = 0,
         B = 0, Zx = 0, Zy = 0;
};

// Arrangements 1 to 3. Throws model::HandlerStop naming the zero divisor (area, depth, plate
// height or width) instead of producing an infinite modulus.
SectionProperties iShapeProperties(const SectionInput& in);

// What the geometry check reads; lengths in mm.
struct GeometryInput {
  int code = 0;
  bool present = true;  // every profile value the arrangement needs is non-zero
  double h = 0, b = 0, s = 0, t = 0, hw = 0;  // vertical profile (hw: flat web depth h-2c)
  double hH = 0, bH = 0, sH = 0;              // horizontal profile
  double tph = 0, bph = 0, tpv = 0, bpv = 0, c = 0;
  bool boxPlate = false, join = false;
};

struct GeometryVerdict {
  bool pass = true;     // "Calculate" may run
  std::string message;  // empty: nothing to show
  std::string title;
};

GeometryVerdict checkGeometry(const GeometryInput& in);

}  // namespace drenmak::sections
