#include "loads/nonstructural_force.h"

#include "app/nonstructural_menu.h"
#include "app/sketch.h"
#include "loads/nonstructural_calc.h"
#include "loads/seismic_coefficient.h"

namespace drenmak {

namespace {

constexpr const char* kFormulaPicture = "Form41.Picture1";
constexpr const char* kBuildingPicture = "Form41.Picture2";
constexpr model::Color kInk = 0x800000;  // dark blue
// Sketches are drawn one unit to the pixel of their boxes, so that the texts keep their size.
constexpr double kTwipsPerPixel = 15;

Sketch formula(double width, double height) {
  Sketch s(width, height);
  s.text(8, 4, "Vpu = 0.4 ap A (1+S) Wp Ip (1 + 2 z/H) / Rpu", 11, kInk);
  s.text(8, 27, "0.3 A (1+S) Ip Wp  ≤  Vpu  ≤  1.6 A (1+S) Ip Wp", 8, kInk);
  return s;
}

// A building of height H with storeys of height h, a component at height z on its face, and
// the force along the height: growing with (1 + 2 z/H) and held between its two bounds.
Sketch building(double width, double height) {
  Sketch s(width, height);
  const double roof = 34, ground = 334, storey = 60;
  const double left = 38, right = 104;
  s.line(4, ground, 124, ground);
  s.box(left, roof, right, ground);
  for (double y = roof + storey; y < ground; y += storey)
    s.line(left, y, right, y, model::kDarkGrey);
  s.dimension(12, roof, 12, ground, 3, model::kBlack);
  s.text(2, 170, "H", 8);
  s.dimension(26, roof, 26, roof + storey, 3, model::kBlack);
  s.text(29, roof + 22, "h", 8);
  // The component at mid-height of the top storey, and its height z.
  const double z = roof + storey / 2;
  s.fill(right, z - 8, right + 7, z + 8, model::kRed);
  s.dimension(116, z, 116, ground, 3, model::kRed);
  s.text(119, 200, "z", 8, model::kRed);
  // The force: from the axis to its bounded profile.
  const double axis = 136, rawBase = 18, rawRoof = 72, least = 26, most = 60;
  auto rawAt = [&](double y) {
    return axis + rawBase + (ground - y) / (ground - roof) * (rawRoof - rawBase);
  };
  auto yAt = [&](double x) {
    return ground - (x - axis - rawBase) / (rawRoof - rawBase) * (ground - roof);
  };
  s.line(axis, roof, axis, ground);
  s.line(rawAt(ground), ground, rawAt(roof), roof, model::kDarkGrey);
  const double yLeast = yAt(axis + least), yMost = yAt(axis + most);
  s.line(axis + least, ground, axis + least, yLeast, kInk);
  s.line(axis + least, yLeast, axis + most, yMost, kInk);
  s.line(axis + most, yMost, axis + most, roof, kInk);
  for (double y = roof + 15; y < ground; y += 30) {
    const double x = y > yLeast ? axis + least : y < yMost ? axis + most : rawAt(y);
    s.line(axis, y, x - 1, y, kInk);
    s.line(x - 1, y, x - 5, y - 3, kInk);
    s.line(x - 1, y, x - 5, y + 3, kInk);
  }
  s.text(axis - 4, ground + 4, "Vpu(min)", 7, kInk);
  s.text(axis + 8, roof - 16, "Vpu(max)", 7, kInk);
  // The floor acceleration and the component's coefficient at the height z.
  const double f = ground + 40;
  s.text(4, f, "Sah = 0.4 A (1+S) (1 + 2 z/H)", 7.5, kInk);
  s.text(4, f + 24, "Cn = 0.4 ap A (1+S) Ip", 7.5, kInk);
  s.text(24, f + 40, "× (1 + 2 z/H) / Rpu", 7.5, kInk);
  s.text(4, f + 64, "0.3 A (1+S) Ip ≤ Cn ≤ 1.6 A (1+S) Ip", 7.5, kInk);
  return s;
}

}  // namespace

model::Props Form41::formulaPicture() {
  return model::Props{.picture = kFormulaPicture, .border = false}.at(
      kL.margin, kL.margin, width() - 2 * kL.margin, 2 * kL.rowStep - 60);
}

model::Props Form41::buildingPicture() {
  return model::Props{.picture = kBuildingPicture, .border = false}.at(
      kL.width(), kL.top(kTop), kPictureWidth, kL.top(kRows) - kL.top(kTop));
}

void Form41::registerPictures() {
  const model::Props f = formulaPicture(), b = buildingPicture();
  registerPicture(kFormulaPicture, formula(f.width / kTwipsPerPixel, f.height / kTwipsPerPixel));
  registerPicture(kBuildingPicture, building(b.width / kTwipsPerPixel, b.height / kTwipsPerPixel));
}

model::Props Form41::calButton() {
  return model::Props{.caption = "Cal"}.at(kL.unitLeft(), kL.top(kTop) - 30, kL.unitWidth,
                                           kL.buttonHeight);
}

model::Props Form41::combo(int row, std::vector<std::string> list) {
  model::Props p = kL.field(row, "");
  p.list = std::move(list);
  return p;
}

model::Props Form41::kindFrame() {
  return model::Props{}.at(kL.margin, kL.top(kKindRow) - 60, kL.width() - 2 * kL.margin,
                           3 * kL.rowStep + 60);
}

model::Props Form41::kind(int place, const char* text) {
  return {.caption = text,
          .left = kL.margin,
          .top = 60 + place * kL.rowStep,
          .width = kL.width() - 4 * kL.margin,
          .height = kL.boxHeight,
          .rightToLeft = true};
}

model::Props Form41::output(int row) { return kL.field(row, "").withBack(model::kGrey); }

Form41::Form41(Program& program)
    : Form(program, "Form41",
           {.caption = "Non Structural Force (2800 4th)",
            .width = width(),
            .height = kL.height(kRows)}) {
  registerPictures();
  onLoad = [this] { load(); };
  Option1.onClick = [this] {
    Combo2.setListIndex(2);
    Combo3.setListIndex(0);
  };
  Option2.onClick = [this] {
    Combo2.setListIndex(1);
    Combo3.setListIndex(0);
  };
  Text7.onChange = [this] { fillHeight(); };
  Text5.onChange = [this] { fillHeight(); };
  Command1.onClick = [this] { fetchSeismicCoefficient(); };
  Command2.onClick = [this] { calculate(); };
  onUnload = [this] { app().form77().show(); };
  // The roof and storey heights; a component may sit below the base (Z keeps its sign).
  calculation({.button = &Command2,
               .results = {&Text12, &Text11, &Text8, &Text4, &Text9, &Text10},
               .positive = {&Text7, &Text5},
               .unread = {&Option1, &Option2, &Option3}});
}

std::string Form41::inputErrorText() const { return kComponentInputError; }

void Form41::load() {
  for (model::ComboBox* c : {&Combo1, &Combo2, &Combo3}) c->setListIndex(0);
  Option3.setValue(true);
}

// The component sits at mid-height of the top storey unless the user types its height.
void Form41::fillHeight() {
  const double H = Text7.number();
  const double h = Text5.number();
  if (H != 0 && h != 0) Text6.setNumber(H - h / 2);
}

// The seismic coefficient dialog serves this one beside it; the structure and the period do not
// concern a component.
void Form41::fetchSeismicCoefficient() {
  Form26& f = app().form26();
  f.serve(*this);
  f.Frame4.setEnabled(false);
  f.Frame5.setEnabled(false);
}

void Form41::calculate() {
  const ComponentInputs in{.A = Text1.number(),
                           .onePlusS = Text2.number(),
                           .Wp = Text3.number(),
                           .Ip = Combo1.number(),
                           .Rpu = Combo2.number(),
                           .ap = Combo3.number(),
                           .H = Text7.number(),
                           .h = Text5.number(),
                           .Z = Text6.number()};
  if (const char* fault = componentInputFault(in)) {
    app().msgBox(fault);
    return;
  }
  const ComponentForces r = componentForces(in);
  Text12.setRounded(r.Saz, 2);
  Text11.setRounded(r.Cn, 2);
  Text8.setRounded(r.Vpu, 2);
  Text4.setRounded(r.Mu, 2);
  Text9.setRounded(r.Zx, 0);
  Text10.setRounded(r.Sah, 2);
}

}  // namespace drenmak
