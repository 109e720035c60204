#pragma once
// Properties of the nine built-up sections of the section builder, and the geometry check that
// must pass before they are computed. Plain functions, so that the builder and the tests share
// them.

#include <optional>
#include <string>

#include "foundations/footing_calc.h"

namespace drenmak::sections {

// What the property computation reads. Lengths in mm as typed, areas and inertias in cm.
struct SectionInput {
  int code = 0;                           // arrangement 1 to 9
  double th = 0, bh = 0, tv = 0, bv = 0;  // horizontal and vertical plates
  double h = 0, b = 0, s = 0, t = 0;      // the profile (the channel of arrangements 6, 8, 9)
  double F = 0, Ixp = 0, Iyp = 0;         // cm2, cm4 of one profile
  std::optional<double> e;                // cm: the channel's catalogue centroid, when known
  double Sx = 0;                          // cm3 of the profile, as its field holds it
  double h2 = 0, b2 = 0, s2 = 0, t2 = 0;  // the second profile (arrangements 4 to 6)
  double F2 = 0, Ix2 = 0, Iy2 = 0;        // cm2, cm4 of the second profile
  double Sx2 = 0, Sy2 = 0;                // cm3 of the second profile: twice the table's values
  double aB = 0, bB = 0, sB = 0;          // box: outer depth, outer width, wall (arrangement 7)
  double FB = 0, IxB = 0, IyB = 0;        // box: cm2, cm4 from the table
  double c = 0;                           // spacing of the profiles
  bool userData = false;                  // properties from the dimensions (arrangements 1, 2, 7)
  bool onePlate = false;                  // one vertical plate (arrangement 1)
  bool boxPlate = false;                  // vertical plates at the flange tips (or toes)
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

// Arrangements 4 and 5 (two upright I profiles tied by a lying one, 5 with cover plates) and 6
// (an I profile between two channels).
SectionProperties secondProfileProperties(const SectionInput& in);

// Arrangement 7, the box.
SectionProperties boxProperties(const SectionInput& in);

// Arrangements 8 (channels back to back) and 9 (channels face to face).
SectionProperties channelPairProperties(const SectionInput& in);

// The arrangement of in.code; every result 0 for a code outside 1 to 9.
SectionProperties sectionProperties(const SectionInput& in);

// Distance (cm) of the input channel's centroid from the back of its web: its catalogue value
// when the input carries one, else the tabulated one for a tabulated area, else worked out from
// the channel as two flanges and a web.
double channelCentroidOf(const SectionInput& in);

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
