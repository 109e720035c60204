#include "sections/section_properties.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "model/errors.h"
#include "model/numbers.h"

namespace {

using drenmak::sections::checkGeometry;
using drenmak::sections::GeometryInput;
using drenmak::sections::iShapeProperties;
using drenmak::sections::SectionInput;

// One profile h 200, b 100, s 6, t 10 mm with F 20 cm2, Ix 2000, Iy 100 cm4; horizontal plates
// 10 x 120, vertical plates 8 x 160 mm. Expected values worked by hand from the formulas, e.g.
// the first row: A = 20 + 2*12*1 + 2*16*0.8 = 69.6; Ix = 2000 + 2 + 24*10.5^2 + 2*16^3*0.8/12.
SectionInput base(int code) {
  SectionInput in;
  in.code = code;
  in.th = 10, in.bh = 120, in.tv = 8, in.bv = 160;
  in.h = 200, in.b = 100, in.s = 6, in.t = 10;
  in.F = 20, in.Ixp = 2000, in.Iyp = 100;
  return in;
}

struct PropertyCase {
  const char* name;
  SectionInput in;
  // A Ix Iy Sx Sy rx ry Asx Asy J D B Zx Zy, rounded to 2 decimals as shown.
  std::array<const char*, 14> shown;
};

SectionInput with(SectionInput in, void (*edit)(SectionInput&)) {
  edit(in);
  return in;
}

std::vector<PropertyCase> propertyCases() {
  return {
      {"one profile, plates by the web",
       base(1),
       {"69.6", "5194.13", "389.37", "472.19", "64.89", "8.64", "2.37", "36.67", "37.6", "21.42",
        "22", "12", "533.58", "103.83"}},
      {"one plate for the profile",
       with(base(1), [](SectionInput& i) { i.onePlate = true; }),
       {"56.8", "4921.07", "388.68", "447.37", "64.78", "9.31", "2.62", "36.67", "24.8", "18.69",
        "22", "12", "505.53", "103.65"}},
      // Sx over bv/2, lever arm (b - s)/2 + tv/2 for Iy.
      {"plates at the flange tips",
       with(base(1),
            [](SectionInput& i) {
              i.boxPlate = true;
              i.bv = 180;
            }),
       {"72.8", "5425.6", "1138.62", "602.84", "189.77", "8.63", "3.95", "36.67", "40.8", "22.11",
        "22", "12", "681.21", "303.63"}},
      // F = 2*10*1 + 18*0.6 = 30.8 replaces the field's 20.
      {"user data",
       with(base(1), [](SectionInput& i) { i.userData = true; }),
       {"80.4", "5292.4", "456.36", "481.13", "76.06", "8.11", "2.38", "36.67", "37.6", "21.42",
        "22", "12", "543.67", "121.69"}},
      // th > 0 switches the closed-section factor 150*h/20 on without "Join Profil".
      {"two profiles",
       with(base(2), [](SectionInput& i) { i.c = 300; }),
       {"89.6", "7194.13", "15799.51", "654.01", "789.98", "8.96", "13.28", "53.33", "49.6", "4408",
        "22", "40", "739.03", "1263.96"}},
      {"two profiles, plates at the flange tips",
       with(base(2),
            [](SectionInput& i) {
              i.c = 300;
              i.boxPlate = true;
              i.bv = 180;
            }),
       {"92.8", "7425.6", "21651.85", "825.07", "1040.95", "8.95", "15.27", "53.33", "52.8",
        "4510.4", "22", "41.6", "932.33", "1665.53"}},
      {"two profiles, no horizontal plate",
       with(base(2),
            [](SectionInput& i) {
              i.c = 300;
              i.th = 0;
              i.bh = 0;
            }),
       {"65.6", "4546.13", "15511.51", "454.61", "775.58", "8.32", "15.38", "33.33", "49.6",
        "21.39", "20", "40", "513.71", "1240.92"}},
      // "User Data" is not read for three profiles.
      {"three profiles joined",
       with(base(3),
            [](SectionInput& i) {
              i.c = 200;
              i.join = true;
              i.userData = true;
            }),
       {"109.6", "9194.13", "7520.31", "835.83", "501.35", "9.16", "8.28", "70", "61.6", "5602.4",
        "22", "30", "944.49", "802.17"}},
  };
}

TEST(SectionProperties, WorkedArrangementsOneToThree) {
  for (const PropertyCase& k : propertyCases()) {
    SCOPED_TRACE(k.name);
    const auto r = iShapeProperties(k.in);
    const double got[] = {r.A,   r.Ix,  r.Iy, r.Sx, r.Sy, r.rx, r.ry,
                          r.Asx, r.Asy, r.J,  r.D,  r.B,  r.Zx, r.Zy};
    for (int i = 0; i < 14; ++i)
      EXPECT_EQ(model::str(model::roundHalfEven(got[i], 2)), k.shown[i]) << "result " << i;
  }
}

TEST(SectionProperties, ZeroDivisorStopsWithMessage) {
  SectionInput none = base(1);
  none.th = none.bh = none.tv = none.bv = 0;
  none.h = 0;
  EXPECT_THROW(iShapeProperties(none), model::HandlerStop);
  SectionInput box = base(2);
  box.boxPlate = true;
  box.bv = 0;
  EXPECT_THROW(iShapeProperties(box), model::HandlerStop);
}

struct CheckCase {
  const char* name;
  GeometryInput in;
  bool pass;
  const char* message;
  const char* title;
};

GeometryInput geo(int code, void (*edit)(GeometryInput&)) {
  GeometryInput in;
  in.code = code;
  in.h = 200, in.b = 100, in.s = 6, in.t = 10, in.hw = 160;
  edit(in);
  return in;
}

constexpr const char* kInput = "Error in input data ! check 'C' or Plate Data...";

TEST(SectionGeometry, Verdicts) {
  const CheckCase cases[] = {
      {"code 2, spacing below b", geo(2, [](GeometryInput& i) { i.c = 90; }), false, kInput,
       "Notice"},
      {"code 2, profiles touching", geo(2, [](GeometryInput& i) { i.c = 100; }), true, "", ""},
      {"code 2, plate short of c - b", geo(2, [](GeometryInput& i) { i.c = 300, i.bph = 150; }),
       false, " error bplate hor >= c-b ", "notice"},
      {"code 2, plate c - b", geo(2, [](GeometryInput& i) { i.c = 300, i.bph = 200; }), true, "",
       ""},
      {"code 2, joined", geo(2, [](GeometryInput& i) { i.c = 300, i.bph = 150, i.join = true; }),
       true, "", ""},
      {"code 1, plate beyond the flat web",
       geo(1, [](GeometryInput& i) { i.tpv = 8, i.bpv = 170; }), false, kInput, "Notice"},
      {"code 1, plate as high as the flat web",
       geo(1, [](GeometryInput& i) { i.tpv = 8, i.bpv = 160; }), true, "", ""},
      {"code 1, plate width missing", geo(1, [](GeometryInput& i) { i.tpv = 10; }), false, kInput,
       "Notice"},
      {"code 1, box plate missing", geo(1, [](GeometryInput& i) { i.boxPlate = true; }), false,
       kInput, "Notice"},
      {"code 1, box plate short of the flanges",
       geo(1, [](GeometryInput& i) { i.boxPlate = true, i.tpv = 8, i.bpv = 170; }), false, kInput,
       "Notice"},
      {"code 1, box plate between the flanges",
       geo(1, [](GeometryInput& i) { i.boxPlate = true, i.tpv = 8, i.bpv = 180; }), true, "", ""},
      {"code 1, tall box plate, wide top plate",
       geo(1, [](GeometryInput& i) { i.boxPlate = true, i.tpv = 8, i.bpv = 220, i.bph = 120; }),
       false, kInput, "Notice"},
      {"code 1, tall box plate, top plate b",
       geo(1, [](GeometryInput& i) { i.boxPlate = true, i.tpv = 8, i.bpv = 220, i.bph = 100; }),
       true, "", ""},
      {"missing profile value", geo(1, [](GeometryInput& i) { i.present = false; }), false, kInput,
       "Notice"},
      {"code 3, plate short", geo(3, [](GeometryInput& i) { i.c = 300, i.bph = 150; }), false,
       " error bplate hor >= b + (c - (2 * b)) ", "notice"},
      {"code 4, hH exactly b - s", geo(4, [](GeometryInput& i) { i.hH = 94, i.bH = 100; }), true,
       "", ""},
      {"code 5, no horizontal plate", geo(5, [](GeometryInput& i) { i.hH = 94, i.bH = 100; }), true,
       "enter plate horizental ", "notice"},
      {"code 6, depths differ", geo(6, [](GeometryInput& i) { i.hH = 180, i.bH = 100, i.c = 400; }),
       false, "error is not  hu=hI ?", "notice"},
      {"code 9, c = 2b - s", geo(9, [](GeometryInput& i) { i.c = 194; }), true, "", ""},
      {"code 9, c below 2b - s", geo(9, [](GeometryInput& i) { i.c = 193; }), false, kInput,
       "Notice"},
  };
  for (const CheckCase& k : cases) {
    SCOPED_TRACE(k.name);
    const auto v = checkGeometry(k.in);
    EXPECT_EQ(v.pass, k.pass);
    EXPECT_EQ(v.message, k.message);
    EXPECT_EQ(v.title, k.title);
  }
}

}  // namespace
