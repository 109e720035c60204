#include "sections/section_properties.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/errors.h"
#include "model/numbers.h"

namespace {

using drenmak::sections::channelCentroidOf;
using drenmak::sections::checkGeometry;
using drenmak::sections::GeometryInput;
using drenmak::sections::iShapeProperties;
using drenmak::sections::SectionInput;
using drenmak::sections::SectionProperties;
using drenmak::sections::sectionProperties;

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
      // The box plates outside the flange tips, arm (b + tv)/2 = 5.4: Iy = 100 + 288 + 0.614
      // + 28.8*5.4^2; B = max(10 + 2*0.8, 12). Sx over D/2 = 11, the cover plates standing out
      // beyond the box plates. Closed, Z is summed from the parts: Zx = 1.13*2000/10 + 12*1*21 +
      // 2*0.8*18^2/4 = 226 + 252 + 129.6; Zy = 1.6*100/5 + 2*1*12^2/4 + 2*0.8*18*5.4
      // = 32 + 72 + 155.52.
      {"plates at the flange tips",
       with(base(1),
            [](SectionInput& i) {
              i.boxPlate = true;
              i.bv = 180;
            }),
       {"72.8", "5425.6", "1229.34", "493.24", "204.89", "8.63", "4.11", "36.67", "40.8", "22.11",
        "22", "12", "607.6", "259.52"}},
      // F = 2*10*1 + 18*0.6 = 30.8 replaces the field's 20.
      {"user data",
       with(base(1), [](SectionInput& i) { i.userData = true; }),
       {"80.4", "5292.4", "456.36", "481.13", "76.06", "8.11", "2.38", "36.67", "37.6", "21.42",
        "22", "12", "543.67", "121.69"}},
      // th > 0 switches the closed-section factor 150*h/20 on without "Join Profil". Zy sums
      // A |x|: 20*30 + 2*1*12^2/4 + 2*0.8*16*(30 + 0.6 + 0.8)/2 = 600 + 72 + 401.92.
      {"two profiles",
       with(base(2), [](SectionInput& i) { i.c = 300; }),
       {"89.6", "7194.13", "15799.51", "654.01", "789.98", "8.96", "13.28", "53.33", "49.6", "4408",
        "22", "40", "739.03", "1073.92"}},
      {"two profiles, plates at the flange tips",
       with(base(2),
            [](SectionInput& i) {
              i.c = 300;
              i.boxPlate = true;
              i.bv = 180;
            }),
       // Sx over D/2 = 11: the cover plates stand out beyond the 18 cm box plates. The box
       // plates against the outer tips, arm (30 + 10 + 0.8)/2 = 20.4 in Iy as in Zy:
       // Iy = 200 + 2*20*15^2 + 288 + 2*(0.8^3*18/12 + 14.4*20.4^2). Closed, Z is summed from
       // the parts, each I beside the y axis by its area at c/2: Zx = 2*1.13*2000/10 + 12*1*21
       // + 2*0.8*18^2/4 = 452 + 252 + 129.6; Zy = 20*30 + 2*1*12^2/4 + 2*0.8*18*20.4
       // = 600 + 72 + 587.52.
       {"92.8", "7425.6", "21474.94", "675.05", "1032.45", "8.95", "15.21", "53.33", "52.8",
        "4510.4", "22", "41.6", "833.6", "1259.52"}},
      {"two profiles, no horizontal plate",
       with(base(2),
            [](SectionInput& i) {
              i.c = 300;
              i.th = 0;
              i.bh = 0;
            }),
       {"65.6", "4546.13", "15511.51", "454.61", "775.58", "8.32", "15.38", "33.33", "49.6",
        "21.39", "20", "40", "513.71", "1001.92"}},
      // "User Data" is not read for three profiles. Zy = 1.6*100/5 + 20*20 + 72
      // + 2*0.8*16*(20 + 0.6 + 0.8)/2 = 32 + 400 + 72 + 273.92.
      {"three profiles joined",
       with(base(3),
            [](SectionInput& i) {
              i.c = 200;
              i.join = true;
              i.userData = true;
            }),
       {"109.6", "9194.13", "7520.31", "835.83", "501.35", "9.16", "8.28", "70", "61.6", "5602.4",
        "22", "30", "944.49", "777.92"}},
  };
}

void expectShown(const SectionProperties& r, const std::array<const char*, 14>& shown) {
  const double got[] = {r.A,   r.Ix,  r.Iy, r.Sx, r.Sy, r.rx, r.ry,
                        r.Asx, r.Asy, r.J,  r.D,  r.B,  r.Zx, r.Zy};
  for (int i = 0; i < 14; ++i)
    EXPECT_EQ(model::str(model::roundHalfEven(got[i], 2)), shown[i]) << "result " << i;
}

TEST(SectionProperties, WorkedArrangementsOneToThree) {
  for (const PropertyCase& k : propertyCases()) {
    SCOPED_TRACE(k.name);
    expectShown(iShapeProperties(k.in), k.shown);
  }
}

// Two upright profiles h 200, b 100, s 6, t 10 mm (F 20, Ix 2000, Iy 100, Sx 200) tied by a lying
// one h 180, b 100, s 6, t 10 (F 18, Ix 1500, Iy 80, doubled Sx 160 and Sy 30); vertical plates
// 8 x 160 mm. Cover plates 10 x 120 are typed in but count only for arrangement 5.
SectionInput tied(int code) {
  SectionInput in;
  in.code = code;
  in.th = 10, in.bh = 120, in.tv = 8, in.bv = 160;
  in.h = 200, in.b = 100, in.s = 6, in.t = 10;
  in.F = 20, in.Ixp = 2000, in.Iyp = 100, in.Sx = 200;
  in.h2 = 180, in.b2 = 100, in.s2 = 6, in.t2 = 10;
  in.F2 = 18, in.Ix2 = 1500, in.Iy2 = 80, in.Sx2 = 160, in.Sy2 = 30;
  return in;
}

// Two UNP 200 (h 200, b 75, s 8.5, t 11.5 mm, F 32.2 so e = 2.01, Ix 1910, Iy 148, Sx 191) with
// an IPE 200 (b 100, s 5.6, t 8.5, F 28.48, Ix 1943, Iy 142.4, doubled Sx 388.6 and Sy 56.94).
SectionInput between(double c) {
  SectionInput in;
  in.code = 6;
  in.h = 200, in.b = 75, in.s = 8.5, in.t = 11.5;
  in.F = 32.2, in.Ixp = 1910, in.Iyp = 148, in.Sx = 191;
  in.b2 = 100, in.s2 = 5.6, in.t2 = 8.5;
  in.F2 = 28.48, in.Ix2 = 1943, in.Iy2 = 142.4, in.Sx2 = 388.6, in.Sy2 = 56.94;
  in.c = c;
  return in;
}

// Two channels h 100, b 50, s 6, t 8 mm, F 13.5 (e = 1.55), Ix 200, Iy 30, Sx 40, c = 100 mm,
// cover plates 10 x 200 and vertical plates 8 x 80 mm.
SectionInput pair(int code) {
  SectionInput in;
  in.code = code;
  in.th = 10, in.bh = 200, in.tv = 8, in.bv = 80;
  in.h = 100, in.b = 50, in.s = 6, in.t = 8;
  in.F = 13.5, in.Ixp = 200, in.Iyp = 30, in.Sx = 40;
  in.c = 100;
  return in;
}

SectionInput box(bool userData) {
  SectionInput in;
  in.code = 7;
  in.aB = 200, in.bB = 100, in.sB = 10;
  in.FB = 55, in.IxB = 2700, in.IyB = 880;
  in.userData = userData;
  return in;
}

std::vector<PropertyCase> moreCases() {
  return {
      // xv = (18 + 1.2 + 0.8)/2 = 10; B = 18 + 9.4 + 1.2 = 28.6; Zx = 2*200 + 30 + 0.8*16^2/2,
      // each vertical plate by tv bv^2/4. The lying I counts once in Zy: 20*18.6 + 2*0.8*16*10 +
      // 1.13*1500/9 = 372 + 256 + 188.333.
      {"tied, plates by the webs",
       tied(4),
       {"83.6", "4626.13", "7720.97", "462.61", "539.93", "7.44", "9.61", "50.8", "41.33", "29.35",
        "20", "28.6", "532.4", "816.33"}},
      // xv = (18 + 0.6 + 10 + 0.8)/2 = 14.7; Sx over D/2 = 10, the profiles' flanges beyond the
      // 16 cm box plates; B adds 2 tv. Zy = 372 + 25.6*14.7 + 188.333.
      {"tied, plates at the flange tips",
       with(tied(4), [](SectionInput& i) { i.boxPlate = true; }),
       {"83.6", "4626.13", "10692.87", "462.61", "708.14", "7.44", "11.31", "50.8", "41.33",
        "29.35", "20", "30.2", "532.4", "936.65"}},
      // W counts 2 tv even by the webs; J takes 150 h / 20 = 150 unasked.
      // Zy = 372 + 2*(12^2/4 + 0.8*16*10) + 188.333.
      {"tied, cover plates",
       tied(5),
       {"107.6", "7274.13", "8008.97", "661.28", "530.4", "8.22", "8.63", "69.23", "41.33",
        "5602.4", "22", "30.2", "784.4", "888.33"}},
      // A cover plate wider than W = 30.2 sets B and Sy; Sx over D/2 = 11.
      // Zy = 372 + 2*(40^2/4 + 0.8*16*14.7) + 188.333.
      {"tied, wide cover plates at the tips",
       with(tied(5),
            [](SectionInput& i) {
              i.boxPlate = true;
              i.bh = 400;
            }),
       {"163.6", "13452.8", "21359.54", "1222.98", "1067.98", "9.07", "11.43", "116.27", "41.33",
        "8402.4", "22", "40", "1372.4", "1736.65"}},
      // Joined: c = 100 + 2*75; kJ = 150 h / 180; B = c + 2 tv, both plates outside the webs,
      // so Sy = 11808.1/13.3. The I counts once:
      // Zx = 2*191 + 1.13*1943/10 + 1*12*21 + 0.8*15^2/2 = 382 + 219.559 + 252 + 90;
      // Zy = 2*32.2*(12.5 - 2.01) + 1.6*142.4/5 + 2*(12^2/4 + 0.8*15*12.9)
      //    = 675.556 + 45.568 + 381.6.
      {"I between channels, joined",
       with(between(250),
            [](SectionInput& i) {
              i.join = true;
              i.th = 10, i.bh = 120, i.tv = 8, i.bv = 150;
            }),
       {"140.88", "8861", "11808.1", "805.55", "887.83", "7.93", "9.16", "48.75", "58.13", "686.86",
        "22", "26.6", "943.56", "1102.72"}},
      // Zx = 2*191 + 219.559; Zy = 2*32.2*(15 - 2.01) + 45.568.
      {"I between channels, bare",
       between(300),
       {"92.88", "5763", "11305.26", "576.3", "753.68", "7.88", "11.03", "28.75", "37.97", "28.09",
        "20", "30", "601.56", "882.12"}},
      // Asx = 2*10*1 over the walls of width b, Asy = 2*20*1 over those of depth a.
      {"box from its dimensions",
       box(true),
       {"56", "2778.67", "898.67", "277.87", "179.73", "7.04", "4.01", "20", "40", "2088.64", "20",
        "10", "352", "212"}},
      // The table's A, Ix and Iy; everything else from a, b and s.
      {"box from the table",
       box(false),
       {"55", "2700", "880", "270", "176", "7.01", "4", "20", "40", "2088.64", "20", "10", "352",
        "212"}},
      {"channels back to back",
       pair(8),
       {"79.8", "1681.6", "3013.18", "280.27", "301.32", "4.59", "6.14", "46.67", "24.8", "2068.69",
        "12", "20", "325.6", "453.65"}},
      {"channels back to back, no cover plates",
       with(pair(8), [](SectionInput& i) { i.th = i.bh = 0; }),
       {"39.8", "468.27", "1679.85", "93.65", "167.99", "3.43", "6.5", "13.33", "24.8", "7.35",
        "10", "20", "105.6", "253.65"}},
      // Webs touching leave no closed cell: kJ = 1 with the cover plates on.
      {"channels back to back, joined",
       with(pair(8),
            [](SectionInput& i) {
              i.join = true;
              i.c = 0;
            }),
       {"79.8", "1681.6", "1471.68", "280.27", "147.17", "4.59", "4.29", "46.67", "24.8", "20.69",
        "12", "20", "325.6", "254.65"}},
      // Box plates at the toes: dv = xv = 5 + 5 + 0.4; W = 2 b + c + 2 tv = 21.6; Sx over D/2 = 6,
      // the cover plates standing out beyond the 10 cm box plates.
      {"channels back to back, box plates",
       with(pair(8),
            [](SectionInput& i) {
              i.boxPlate = true;
              i.bv = 100;
            }),
       {"83", "1746.67", "4283.11", "291.11", "396.58", "4.59", "7.18", "46.67", "28", "2136.96",
        "12", "21.6", "340", "543.25"}},
      // Not a tabulated area: e = (8*2.5 + 5.04*0.3) / 13.04 = 1.6497 from the shape.
      {"channels back to back, untabulated area",
       with(pair(8), [](SectionInput& i) { i.F = 13.6; }),
       {"80", "1681.6", "3057.56", "280.27", "305.76", "4.58", "6.18", "46.67", "24.8", "2068.69",
        "12", "20", "325.6", "457.67"}},
      // Each channel on its side of the y axis: Zy = 2*13.5*(5 - 1.55) + 2*1*20^2/4
      // + 2*0.8*8*(5 + 0.4) = 93.15 + 200 + 69.12; joined without cover plates 93.15 + 69.12;
      // the untabulated area 2*13.6*(5 - 1.6497) + 269.12.
      {"channels face to face",
       pair(9),
       {"79.8", "1681.6", "2088.63", "280.27", "208.86", "4.59", "5.12", "46.67", "24.8", "2068.69",
        "12", "20", "336.32", "362.27"}},
      // Touching toes close the section: kJ = 150 h / 15 without cover plates; W = 2 tv + c.
      {"channels face to face, joined, no cover plates",
       with(pair(9),
            [](SectionInput& i) {
              i.join = true;
              i.th = i.bh = 0;
            }),
       {"39.8", "468.27", "755.3", "93.65", "130.22", "3.43", "4.36", "13.33", "24.8", "735.36",
        "10", "11.6", "112.38", "162.27"}},
      {"channels face to face, untabulated area",
       with(pair(9), [](SectionInput& i) { i.F = 13.6; }),
       {"80", "1681.6", "2072.57", "280.27", "207.26", "4.58", "5.09", "46.67", "24.8", "2068.69",
        "12", "20", "336.32", "360.25"}},
  };
}

TEST(SectionProperties, WorkedArrangementsFourToNine) {
  for (const PropertyCase& k : moreCases()) {
    SCOPED_TRACE(k.name);
    expectShown(sectionProperties(k.in), k.shown);
  }
}

SectionInput channel(double F, double h, double b, double s, double t,
                     std::optional<double> e = std::nullopt) {
  SectionInput in;
  in.F = F, in.h = h, in.b = b, in.s = s, in.t = t, in.e = e;
  return in;
}

TEST(SectionProperties, ChannelCentroidFromTheRowElseTableElseShape) {
  // The row's catalogue value first, whatever the area.
  EXPECT_EQ(channelCentroidOf(channel(33.9, 220, 85, 6.5, 12, 2.7)), 2.7);
  EXPECT_EQ(channelCentroidOf(channel(29, 200, 80, 6, 11, 2.5)), 2.5);
  EXPECT_EQ(channelCentroidOf(channel(29, 200, 80, 6, 11)), 2.56);
  EXPECT_EQ(channelCentroidOf(channel(6.46, 0, 0, 0, 0)), 0.91);
  // UPE 220 (h 220, b 85, s 6.5, t 12) without its row: 2*8.5*1.2 at 4.25 and 19.6*0.65 at 0.325.
  EXPECT_NEAR(channelCentroidOf(channel(33.9, 220, 85, 6.5, 12)),
              (20.4 * 4.25 + 12.74 * 0.325) / 33.14, 1e-12);
  EXPECT_EQ(channelCentroidOf(channel(29.5, 0, 0, 0, 0)), 0);
}

// Built-up sections set beside an independent finite-element analysis, worked by hand.
struct FigureCase {
  const char* name;
  SectionInput in;
  double SectionProperties::*field;
  const char* shown;
};

// Two UNP 300 (h 300, b 100, s 10, t 16 mm, F 58.8, Ix 8030, Iy 495, Sx 535) with the catalogue
// e = 2.70 cm of their row, joined: webs back to back (c = 0) or toes touching (c = 2b).
SectionInput unp300(int code, double c) {
  SectionInput in = channel(58.8, 300, 100, 10, 16, 2.7);
  in.code = code;
  in.Ixp = 8030, in.Iyp = 495, in.Sx = 535;
  in.c = c;
  in.join = true;
  return in;
}

// IPE 300 (h 300, b 150, s 7.1, t 10.7 mm, F 53.81, Ix 8356, Iy 603.8) with cover plates
// 12 x 150 and box plates 8 x 278.6 mm (h - 2t) against the flange tips.
SectionInput closedIpe300() {
  SectionInput in;
  in.code = 1;
  in.h = 300, in.b = 150, in.s = 7.1, in.t = 10.7;
  in.F = 53.81, in.Ixp = 8356, in.Iyp = 603.8;
  in.th = 12, in.bh = 150, in.tv = 8, in.bv = 278.6;
  in.boxPlate = true;
  return in;
}

// Two IPE 300 (three for code 3) joined, c = b (2b), cover plates 10 x 300 (10 x 450) and box
// plates 8 x 280 mm against the outer flange tips.
SectionInput closedIpe300Row(int code) {
  SectionInput in = closedIpe300();
  in.code = code;
  in.c = code == 2 ? 150 : 300;
  in.join = true;
  in.th = 10, in.bh = code == 2 ? 300 : 450, in.bv = 280;
  return in;
}

// Two IPE 300 (Sx 557.1) tied by a lying IPE 200 (h 200, b 100, s 5.6, t 8.5 mm, F 28.48, Ix 1943,
// Iy 142.4, its modulus fields doubled to 388.6 and 56.94), vertical plates 8 x 200 mm by the webs.
SectionInput ipe300TiedByIpe200() {
  SectionInput in = closedIpe300();
  in.code = 4;
  in.boxPlate = false;
  in.th = in.bh = 0, in.bv = 200;
  in.Sx = 557.1;
  in.h2 = 200, in.b2 = 100, in.s2 = 5.6, in.t2 = 8.5;
  in.F2 = 28.48, in.Ix2 = 1943, in.Iy2 = 142.4, in.Sx2 = 388.6, in.Sy2 = 56.94;
  return in;
}

// Two UNP 200 (F 32.2, e 2.01, Ix 1910, Iy 148, Sx 191) back to back, c 100 mm, cover plates
// 10 x 300 and box plates 8 x 180 mm across the toes.
SectionInput boxedUnp200() {
  SectionInput in = channel(32.2, 200, 75, 8.5, 11.5, 2.01);
  in.code = 8;
  in.Ixp = 1910, in.Iyp = 148, in.Sx = 191;
  in.c = 100;
  in.th = 10, in.bh = 300, in.tv = 8, in.bv = 180;
  in.boxPlate = true;
  return in;
}

// UNP 200 | IPE 200 | UNP 200 joined (c = 100 + 2*75 mm), cover plates 10 x 250 mm.
SectionInput coveredBetween() {
  SectionInput in = between(250);
  in.join = true;
  in.th = 10, in.bh = 250;
  return in;
}

// RHS 200 x 100 x 10 with its table values F 54.9, Ix 2664, Iy 869.
SectionInput rhs200x100x10() {
  SectionInput in;
  in.code = 7;
  in.aB = 200, in.bB = 100, in.sB = 10;
  in.FB = 54.9, in.IxB = 2664, in.IyB = 869;
  return in;
}

TEST(SectionProperties, FiguresCheckedAgainstAnIndependentAnalysis) {
  using P = SectionProperties;
  const FigureCase cases[] = {
      // Iy = 2*495 + 2*58.8*2.7^2 = 990 + 857.304; Sy over W/2 = 10; Zy = 2*58.8*2.7.
      {"UNP 300 back to back", unp300(8, 0), &P::Iy, "1847.3"},
      {"UNP 300 back to back", unp300(8, 0), &P::Sy, "184.73"},
      {"UNP 300 back to back", unp300(8, 0), &P::Zy, "317.52"},
      // Iy = 990 + 117.6*(10 - 2.7)^2 = 990 + 6266.904.
      {"UNP 300 toe to toe", unp300(9, 200), &P::Iy, "7256.9"},
      // Each channel wholly on its side: Zy = 2*58.8*(10 - 2.7).
      {"UNP 300 toe to toe", unp300(9, 200), &P::Zy, "858.48"},
      // A = 53.81 + 2*15*1.2 + 2*27.86*0.8; Ix = 8356 + 2*15*1.2^3/12 + 36*15.6^2
      // + 2*27.86^3*0.8/12 = 8356 + 4.32 + 8760.96 + 2883.248; Sx over D/2 = 32.4/2.
      {"IPE 300 closed", closedIpe300(), &P::A, "134.39"},
      {"IPE 300 closed", closedIpe300(), &P::Ix, "20004.53"},
      {"IPE 300 closed", closedIpe300(), &P::Sx, "1234.85"},
      // Zx = 1.13*8356/15 + 15*1.2*31.2 + 2*0.8*27.86^2/4 = 629.485 + 561.6 + 310.472.
      {"IPE 300 closed", closedIpe300(), &P::Zx, "1501.56"},
      // Zy = 1.6*603.8/7.5 + 2*1.2*15^2/4 + 2*0.8*27.86*(15 + 0.8)/2 = 128.811 + 135 + 352.15,
      // the box plates outside the flange tips where they are drawn.
      {"IPE 300 closed", closedIpe300(), &P::Zy, "615.96"},
      // Zx = 2*191 + 1.13*1943/10 + 1*25*21 = 382 + 219.559 + 525.
      {"IPE 200 between UNP 200", coveredBetween(), &P::Zx, "1126.56"},
      // Zy = 2*32.2*(12.5 - 2.01) + 1.6*142.4/5 + 2*1*25^2/4 = 675.556 + 45.568 + 312.5.
      {"IPE 200 between UNP 200", coveredBetween(), &P::Zy, "1033.62"},
      // Ix = 2*1910 + 2*30*1^3/12 + 60*10.5^2 + 2*18^3*0.8/12 = 3820 + 5 + 6615 + 777.6; Sx over
      // D/2 = 11, the cover plates beyond the 18 cm box plates.
      {"UNP 200 back to back, box plates", boxedUnp200(), &P::Ix, "11217.6"},
      {"UNP 200 back to back, box plates", boxedUnp200(), &P::Sx, "1019.78"},
      // Closed, each I beside the y axis counts its area at c/2, the box plates at
      // (c + b + tv)/2 = 15.4: Zy = 53.81*15 + 2*1*30^2/4 + 2*0.8*28*15.4 = 807.15 + 450 + 689.92;
      // Zx = 2*1.13*8356/15 + 30*1*31 + 2*0.8*28^2/4 = 1258.971 + 930 + 313.6.
      {"two IPE 300 closed", closedIpe300Row(2), &P::Zy, "1947.07"},
      {"two IPE 300 closed", closedIpe300Row(2), &P::Zx, "2502.57"},
      // The middle I by the method's factor: Zy = 1.6*603.8/7.5 + 53.81*30 + 2*1*45^2/4
      // + 2*0.8*28*22.9 = 128.811 + 1614.3 + 1012.5 + 1025.92;
      // Zx = 3*1.13*8356/15 + 45*1*31 + 313.6 = 1888.456 + 1395 + 313.6.
      {"three IPE 300 closed", closedIpe300Row(3), &P::Zy, "3781.53"},
      {"three IPE 300 closed", closedIpe300Row(3), &P::Zx, "3597.06"},
      // The lying I counts once: Zy = 53.81*20.71 + 2*0.8*20*(20 + 1.42 + 0.8)/2 + 1.13*1943/10
      // = 1114.405 + 355.52 + 219.559.
      {"two IPE 300 tied by IPE 200", ipe300TiedByIpe200(), &P::Zy, "1689.48"},
      {"RHS 200 x 100 x 10", rhs200x100x10(), &P::Asx, "20"},
      {"RHS 200 x 100 x 10", rhs200x100x10(), &P::Asy, "40"},
  };
  for (const FigureCase& k : cases) {
    SCOPED_TRACE(k.name);
    const SectionProperties r = sectionProperties(k.in);
    EXPECT_EQ(model::str(model::roundHalfEven(r.*k.field, 2)), k.shown);
  }
}

TEST(SectionProperties, ZeroDivisorsOfTheOtherArrangementsStop) {
  SectionInput noPlates = tied(4);
  noPlates.boxPlate = true;
  noPlates.bv = noPlates.h = 0;
  SectionInput flatBox = box(true);
  flatBox.bB = 0;
  SectionInput noWidth = pair(9);
  noWidth.c = noWidth.tv = noWidth.bh = 0;
  // A wall as thick as half of both sides leaves no mid-line perimeter for J.
  SectionInput solid = box(true);
  solid.aB = solid.bB = solid.sB = 100;
  for (const SectionInput& in : {noPlates, flatBox, noWidth, solid})
    EXPECT_THROW(sectionProperties(in), model::HandlerStop) << "code " << in.code;
  SectionProperties none = sectionProperties(SectionInput{});
  EXPECT_EQ(none.A, 0);
}

TEST(SectionProperties, ZeroDivisorStopsWithMessage) {
  SectionInput none = base(1);
  none.th = none.bh = none.tv = none.bv = 0;
  none.h = 0;
  EXPECT_THROW(iShapeProperties(none), model::HandlerStop);
  SectionInput box = base(2);
  box.boxPlate = true;
  box.bv = box.h = box.th = 0;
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
      {"code 9, toes touching at c = 2b", geo(9, [](GeometryInput& i) { i.c = 200; }), true, "",
       ""},
      {"code 9, toes overlapping at c = 2b - s", geo(9, [](GeometryInput& i) { i.c = 194; }), false,
       kInput, "Notice"},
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
