#include "sections/section_drawing.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/program.h"
#include "model/application.h"
#include "model/user.h"
#include "sections/profile_family_picker.h"
#include "sections/section_builder.h"

namespace {

using drenmak::Form46;
using drenmak::sections::DrawOptions;
using model::DrawOp;
using Type = model::DrawOp::Type;

constexpr double kEps = 1e-9;

struct Rect {
  double x1, y1, x2, y2;
};

std::vector<Rect> ofType(const model::Drawing& d, Type t) {
  std::vector<Rect> out;
  for (const DrawOp& op : d.ops)
    if (op.type == t) out.push_back({op.x1, op.y1, op.x2, op.y2});
  return out;
}

std::vector<DrawOp> arcs(const model::Drawing& d) {
  std::vector<DrawOp> out;
  for (const DrawOp& op : d.ops)
    if (op.type == Type::Circle) out.push_back(op);
  return out;
}

void expectRect(const Rect& got, const Rect& want, const std::string& what) {
  EXPECT_NEAR(got.x1, want.x1, kEps) << what;
  EXPECT_NEAR(got.y1, want.y1, kEps) << what;
  EXPECT_NEAR(got.x2, want.x2, kEps) << what;
  EXPECT_NEAR(got.y2, want.y2, kEps) << what;
}

class SectionDrawing : public ::testing::Test {
 protected:
  // The builder on its own, as a family pick leaves it.
  SectionDrawing() { program.form46().show(); }

  Form46& builder() { return program.form46(); }
  model::PictureBox& canvas() { return builder().Picture9; }
  const model::Drawing& drawn() { return canvas().drawing(); }

  // Runs "Calculate" for the arrangement with the fields as given.
  void calculate(const char* code) {
    program.form45().Text1.setText(code);
    builder().command3.setEnabled(true);
    ASSERT_EQ(model::user::click(builder().command3), std::nullopt);
    EXPECT_TRUE(platform.messages.empty());
  }
  // UNP 100 (h 100, b 50, s 6, t 8.5, r2 8.5 mm) with its table values.
  void channel() {
    Form46& b = builder();
    b.Text6.setText("100"), b.Text7.setText("50"), b.Text8.setText("6"), b.Text9.setText("8.5");
    b.Text10.setText("8.5"), b.Text11.setText("16");
    b.Text37.setText("13.5"), b.Text38.setText("206"), b.Text39.setText("29.3");
    b.Text51.setText("41.2"), b.Text53.setText("8.49");
  }

  model::HeadlessPlatform platform;
  drenmak::Program program{platform, "."};
};

// An I 300 deep and 150 wide (tf 10, tw 8, r 15 mm) at (2, 3): 3 cm high, 1.5 cm wide, with root
// arcs of 0.15 cm in the window-text colour from the flange face to the web face.
TEST_F(SectionDrawing, UprightProfileAtOneToTen) {
  drenmak::sections::pic1(canvas(), {.code = 6}, 2, 3, 150, 300, 10, 8, 15, 10, 0, 0, 0, 0, 0);
  const auto lines = ofType(drawn(), Type::Line);
  ASSERT_EQ(lines.size(), 12u);
  double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
  for (const Rect& l : lines) {
    left = std::min({left, l.x1, l.x2}), right = std::max({right, l.x1, l.x2});
    top = std::min({top, l.y1, l.y2}), bottom = std::max({bottom, l.y1, l.y2});
  }
  EXPECT_NEAR(right - left, 1.5, kEps);
  EXPECT_NEAR(bottom - top, 3, kEps);
  EXPECT_NEAR(left, 1.25, kEps);
  EXPECT_NEAR(top, 1.5, kEps);
  // Left web face from just under the top fillet to just over the bottom one.
  expectRect(lines[10], {1.96, 1.5 + 0.1 + 0.15, 1.96, 4.5 - 0.1 - 0.15}, "web face");
  EXPECT_TRUE(ofType(drawn(), Type::FilledBox).empty()) << "arrangement 6's I has no plates";

  const auto a = arcs(drawn());
  ASSERT_EQ(a.size(), 4u);
  // Bottom left fillet: centre (xo - tw/2 - r, yo + d/2 - tf - r), 270 to 360 degrees.
  EXPECT_NEAR(a[0].x1, 2 - 0.04 - 0.15, kEps);
  EXPECT_NEAR(a[0].y1, 3 + 1.5 - 0.1 - 0.15, kEps);
  EXPECT_NEAR(a[0].x2, 0.15, kEps);
  EXPECT_NEAR(a[0].start, 4.71225, kEps);
  EXPECT_NEAR(a[0].end, 6.283, kEps);
  for (const DrawOp& op : a) {
    EXPECT_TRUE(op.arc);
    EXPECT_EQ(op.color, model::kWindowText);
  }
  for (const DrawOp& op : drawn().ops) {
    if (op.type == Type::Line) {
      EXPECT_EQ(op.color, model::kBlack);
    }
  }
}

// Which vertical plates each place gets, and where: against the web, or with "BoxPlate" against
// the flange tips (the overall width the properties count has no gap there). I 200 x 100, web 6,
// plates 10 x 160 mm, at xo = 5, yo = 4.
TEST_F(SectionDrawing, VerticalPlatesByArrangementAndPlace) {
  struct Case {
    int code, nob;
    bool boxPlate, onePlate;
    std::vector<double> lefts;  // left x of each plate, in drawing order
  } cases[] = {
      {1, 0, false, false, {5 - 0.03 - 0.1, 5.03}},
      {1, 0, false, true, {5 - 0.03 - 0.1}},
      {1, 0, true, false, {5 - 0.5 - 0.1, 5.5}},
      {2, 0, false, false, {4.87}},
      {2, 1, true, false, {5.5}},
      {3, 0, false, false, {4.87}},
      {3, 1, false, false, {}},
      {3, 2, false, false, {5.03}},
      {4, 0, true, false, {4.4}},
      {4, 1, false, false, {5.03}},
      {6, 0, false, false, {}},
  };
  for (const Case& c : cases) {
    canvas().clear();
    const DrawOptions o{.code = c.code, .boxPlate = c.boxPlate, .onePlate = c.onePlate};
    drenmak::sections::pic1(canvas(), o, 5, 4, 100, 200, 10, 6, 12, 10, 0, 0, 10, 160, c.nob);
    // Cover plates of no size here are points; the vertical plates are the ones with height.
    std::vector<Rect> plates;
    for (const Rect& r : ofType(drawn(), Type::FilledBox))
      if (r.y2 - r.y1 > kEps) plates.push_back(r);
    const std::string what = "code " + std::to_string(c.code) + " nob " + std::to_string(c.nob);
    ASSERT_EQ(plates.size(), c.lefts.size()) << what;
    for (size_t i = 0; i < plates.size(); ++i)
      expectRect(plates[i], {c.lefts[i], 3.2, c.lefts[i] + 0.1, 4.8}, what);
  }
}

// Cover plates 12 x 300 mm on an I 200 deep: on the profile for arrangement 1, once across the
// row (canvas centre) for 2 and 5, none for 4; a blank thickness leaves a line on the flange.
TEST_F(SectionDrawing, CoverPlatesOnceAndWhereTheComputationHasThem) {
  struct Call {
    int nob;
    double xo;
  };
  struct Case {
    int code;
    std::vector<Call> calls;
    double th;
    std::vector<Rect> plates;
  } cases[] = {
      {1, {{0, 4}}, 12, {{2.5, 1.88, 5.5, 2}, {2.5, 4, 5.5, 4.12}}},
      {2, {{0, 3}, {1, 5}}, 12, {{1.5, 1.88, 4.5, 2}, {1.5, 4, 4.5, 4.12}}},
      {5, {{0, 2}, {1, 4}}, 12, {{1.5, 1.88, 4.5, 2}, {1.5, 4, 4.5, 4.12}}},
      {4, {{0, 2}, {1, 4}}, 12, {}},
      {1, {{0, 4}}, 0, {{2.5, 2, 5.5, 2}, {2.5, 4, 5.5, 4}}},
  };
  for (const Case& c : cases) {
    canvas().clear();
    const DrawOptions o{.code = c.code, .cx = 3, .cy = 3};
    for (const Call& k : c.calls)
      drenmak::sections::pic1(canvas(), o, k.xo, 3, 100, 200, 10, 6, 12, 10, c.th, 300, 0, 0,
                              k.nob);
    // The vertical plates here are 0 x 0: points at the web; only the cover plates have width.
    std::vector<Rect> covers;
    for (const Rect& r : ofType(drawn(), Type::FilledBox))
      if (r.x2 - r.x1 > kEps) covers.push_back(r);
    const std::string what = "code " + std::to_string(c.code);
    ASSERT_EQ(covers.size(), c.plates.size()) << what;
    for (size_t i = 0; i < covers.size(); ++i) expectRect(covers[i], c.plates[i], what);
  }
}

// The lying I: depth along x, its flanges the left and right bars, arcs in fine radians.
TEST_F(SectionDrawing, LyingProfile) {
  drenmak::sections::pic4(canvas(), 3, 3, 100, 200, 10, 6, 12, 10);
  const auto lines = ofType(drawn(), Type::Line);
  ASSERT_EQ(lines.size(), 12u);
  expectRect(lines[0], {2, 3.5, 2, 2.5}, "outer face of the left flange");
  expectRect(lines[5], {4, 3.5, 4, 2.5}, "outer face of the right flange");
  expectRect(lines[10], {2.22, 3.03, 3.78, 3.03}, "lower face of the web");
  const auto a = arcs(drawn());
  ASSERT_EQ(a.size(), 4u);
  EXPECT_NEAR(a[1].x1, 3.78, kEps);
  EXPECT_NEAR(a[1].y1, 2.85, kEps);
  EXPECT_NEAR(a[1].end, 6.2831853, kEps);
}

// Channels: the plate inside the web or across the toes (back to back), on the back of the web
// (toes inwards); navb adds the cover plates about the canvas centre. UNP 100 x 50, web 6.
TEST_F(SectionDrawing, ChannelPlates) {
  struct Case {
    bool boxPlate;
    int nob;
    Rect navdPlate, navbPlate;
  } cases[] = {
      {false, 0, {2.87, 2.6, 2.97, 3.4}, {5.03, 2.6, 5.13, 3.4}},
      {true, 0, {2.43, 2.6, 2.53, 3.4}, {5.47, 2.6, 5.57, 3.4}},
      {true, 1, {3.03, 2.6, 3.13, 3.4}, {4.87, 2.6, 4.97, 3.4}},
  };
  for (const Case& c : cases) {
    canvas().clear();
    const DrawOptions o{.code = 8, .boxPlate = c.boxPlate, .cx = 4, .cy = 3};
    drenmak::sections::navd(canvas(), o, 3, 3, 100, 50, 6, 8.5, 8.5, 10, 80, 10, c.nob);
    drenmak::sections::navb(canvas(), o, 5, 3, 100, 50, 6, 8.5, 8.5, 10, 80, 10, 200, 10, c.nob);
    const auto plates = ofType(drawn(), Type::FilledBox);
    ASSERT_EQ(plates.size(), 4u);
    const std::string what = "nob " + std::to_string(c.nob) + (c.boxPlate ? " box" : "");
    expectRect(plates[0], c.navdPlate, what);
    expectRect(plates[1], c.navbPlate, what);
    expectRect(plates[2], {3, 2.4, 5, 2.5}, what);
    expectRect(plates[3], {3, 3.5, 5, 3.6}, what);
  }
  // Toes of navd at xo + s/2 - b, fillets of radius r on the inner face.
  const auto lines = ofType(drawn(), Type::Line);
  expectRect(lines[0], {3.03 - 0.5, 2.5, 3.03, 2.5}, "top face of navd");
  const auto a = arcs(drawn());
  ASSERT_EQ(a.size(), 4u);
  EXPECT_NEAR(a[0].x1, 2.97 - 0.085, kEps);
  EXPECT_NEAR(a[0].y1, 2.5 + 0.085 + 0.085, kEps);
}

TEST_F(SectionDrawing, BoxOnlyForTheBoxArrangement) {
  drenmak::sections::box7(canvas(), {.code = 8}, 3, 3, 300, 200, 10, 10);
  EXPECT_TRUE(drawn().ops.empty());
  drenmak::sections::box7(canvas(), {.code = 7}, 3, 3, 300, 200, 10, 10);
  const auto boxes = ofType(drawn(), Type::Box);
  ASSERT_EQ(boxes.size(), 2u);
  expectRect(boxes[0], {2, 1.5, 4, 4.5}, "outer");
  expectRect(boxes[1], {2.1, 1.6, 3.9, 4.4}, "inner");
}

// The canvas from r2 and c: (r2 / 10 + 4) x 566 by (c / 10 + 4) x 566 twips in a viewport of
// 3795 x 2535; the bars centre it, a half going to the even twip.
TEST_F(SectionDrawing, CanvasSizeAndScrollBars) {
  struct Case {
    const char *r2, *c;
    int width, height, vMax, vValue, top;
    bool hEnabled;
    int hMax, hValue, left;
  } cases[] = {
      // 5.2 x 566 = 2943.2; 6.05 x 566 = 3424.3; 889 / 2 = 444.5 -> 444; (3795 - 2943) / 2.
      {"12", "20.5", 2943, 3424, 889, 444, -444, false, 32767, 0, 426},
      // 11 x 566 = 6226; lower than the viewport: -271 / 2 = -135.5 -> -136 sits it in the middle.
      {"70", "", 6226, 2264, -271, -136, 136, true, 2431, 1216, -1216},
  };
  Form46& b = builder();
  channel();
  b.Text18.setText("0");
  for (const Case& c : cases) {
    b.Text10.setText(c.r2);
    b.Text11.setText(c.c);
    calculate("8");
    EXPECT_TRUE(b.Frame13.visible());
    EXPECT_EQ(b.Picture9.width(), c.width);
    EXPECT_EQ(b.Picture9.height(), c.height);
    EXPECT_EQ(b.VScroll1.max(), c.vMax);
    EXPECT_EQ(b.VScroll1.value(), c.vValue);
    EXPECT_EQ(b.Picture9.top(), c.top);
    EXPECT_EQ(b.HScroll1.enabled(), c.hEnabled);
    if (c.hEnabled) {
      EXPECT_EQ(b.HScroll1.max(), c.hMax);
      EXPECT_EQ(b.HScroll1.value(), c.hValue);
    }
    EXPECT_EQ(b.Picture9.left(), c.left);
    // Measured in centimetres: the centre of the scale is the centre of the canvas.
    const model::Scale s = drawn().scale;
    EXPECT_NEAR(s.width, c.width * 2.54 / 1440, kEps);
    EXPECT_NEAR(s.height, c.height * 2.54 / 1440, kEps);
  }
  // Scrolling moves the canvas inside the viewport.
  ASSERT_EQ(model::user::scroll(b.HScroll1, 100), std::nullopt);
  EXPECT_EQ(b.Picture9.left(), -100);
}

// Where the builder puts the channels: backs c apart as the properties take c (touching at
// c = 0); toes inwards, joined at c = 2 b the toes meet at the centre.
TEST_F(SectionDrawing, ChannelPairsPlacedAsComputed) {
  struct Case {
    const char *code, *c;
    double navdBack, navbBack;  // x of each channel's web back, from the canvas centre (cm)
  } cases[] = {
      {"8", "0", 0, 0},
      {"8", "20", -0.1, 0.1},
      {"9", "100", 0.5, -0.5},
  };
  Form46& b = builder();
  channel();
  for (const Case& c : cases) {
    b.Text18.setText(c.c);
    calculate(c.code);
    const double cx = drawn().scale.width / 2;
    const auto lines = ofType(drawn(), Type::Line);
    ASSERT_EQ(lines.size(), 16u);
    // navd's edge 4 and navb's edge 3 are the backs of the webs.
    EXPECT_NEAR(lines[3].x1 - cx, c.navdBack, kEps) << c.code << " c " << c.c;
    EXPECT_NEAR(lines[8 + 2].x1 - cx, c.navbBack, kEps) << c.code << " c " << c.c;
    if (std::string(c.code) == "9") {
      // Toes of both channels at the centre line.
      EXPECT_NEAR(lines[1].x1, cx, kEps);
      EXPECT_NEAR(lines[8 + 1].x1, cx, kEps);
    }
  }
}

// Two upright I 200 x 100 (web 5.6) about a lying one 160 deep: the webs touch its flanges, and
// the lying profile is drawn first with the upright profile's root radius.
TEST_F(SectionDrawing, TiedProfilesTouchTheLyingOne) {
  Form46& b = builder();
  b.Text6.setText("200"), b.Text7.setText("100"), b.Text8.setText("5.6"), b.Text9.setText("8.5");
  b.Text10.setText("12"), b.Text11.setText("20.5"), b.Text37.setText("28.48");
  b.Text38.setText("1943"), b.Text39.setText("142.4"), b.Text51.setText("194.3");
  b.Text24.setText("160"), b.Text25.setText("82"), b.Text26.setText("5");
  b.Text27.setText("7.4"), b.Text40.setText("20.09"), b.Text41.setText("869.3");
  b.Text42.setText("68.31"), b.Text48.setText("217.4"), b.Text52.setText("33.32");
  calculate("4");
  const double cx = drawn().scale.width / 2;
  const auto lines = ofType(drawn(), Type::Line);
  ASSERT_EQ(lines.size(), 36u);
  EXPECT_NEAR(lines[5].x1 - cx, 0.8, kEps) << "right flange face of the lying profile";
  // The left upright profile's right web face and the right one's left web face.
  EXPECT_NEAR(lines[12 + 11].x1 - cx, -0.8, kEps);
  EXPECT_NEAR(lines[24 + 10].x1 - cx, 0.8, kEps);
  EXPECT_NEAR(arcs(drawn())[0].x2, 0.12, kEps);
}

// After the zoom hid the canvas, a calculation (the box too) shows its own drawing again.
TEST_F(SectionDrawing, CalculationAfterZoomShowsTheNewDrawing) {
  Form46& b = builder();
  b.Text13.setText("300"), b.Text14.setText("200"), b.Text15.setText("10");
  calculate("7");
  ASSERT_EQ(model::user::click(b.Command15), std::nullopt);
  EXPECT_FALSE(b.Picture9.visible());
  ASSERT_FALSE(b.Picture20.drawing().ops.empty());
  b.Text13.setText("400");
  calculate("7");
  EXPECT_TRUE(b.Picture9.visible());
  EXPECT_TRUE(b.Picture20.drawing().ops.empty());
  const auto boxes = ofType(drawn(), Type::Box);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_NEAR(boxes[0].y2 - boxes[0].y1, 4, kEps);
}

}  // namespace
