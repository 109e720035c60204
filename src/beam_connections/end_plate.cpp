#include "beam_connections/end_plate.h"

#include "app/connection_menu.h"
#include "app/sketch.h"
#include "beam_connections/end_plate_calc.h"
#include "shared/capacity_moment.h"

namespace drenmak {

namespace {

constexpr model::Color kSteel = 0x808080;
constexpr model::Color kPlate = 0xF0E0D0;
constexpr model::Color kInk = 0x804000;  // dark blue
constexpr model::Color kAqua = 0xFFFF00;
constexpr int kBoxWidth = 2040;

void bolt(Sketch& s, double x, double y) { s.circle(x, y, 3, model::kBlack); }

// A dimension line from (x, y1) down to (x, y2) with its ticks and name.
void vertical(Sketch& s, double x, double y1, double y2, const char* name) {
  s.line(x, y1, x, y2, kInk);
  s.line(x - 3, y1, x + 3, y1, kInk);
  s.line(x - 3, y2, x + 3, y2, kInk);
  s.text(x + 3, (y1 + y2) / 2 - 5, name, 7, kInk);
}

void horizontal(Sketch& s, double x1, double x2, double y, const char* name) {
  s.line(x1, y, x2, y, kInk);
  s.line(x1, y - 3, x1, y + 3, kInk);
  s.line(x2, y - 3, x2, y + 3, kInk);
  s.text((x1 + x2) / 2 - 3, y + 1, name, 7, kInk);
}

// Two end plates seen from the column: on the left one that stops at the bottom flange, on the
// right one that goes on below the beam. Flanges are the dark bands, the web the light one.
Sketch cases() {
  Sketch s(380, 188);
  // Left: top row s below the top edge, d across the top flange, rows at pitch p, the lowest
  // row h above the bottom edge.
  constexpr double l = 60, r = 120, top = 12, bottom = 148;
  s.fill(l, top, r, bottom, kPlate);
  s.box(l, top, r, bottom, model::kBlack);
  s.fill(l, 40, r, 46, kSteel);
  s.fill(87, 46, 93, bottom - 6, 0xC0C0C0);
  s.fill(l, bottom - 6, r, bottom, kSteel);
  for (double y : {26.0, 60.0, 84.0, 108.0, 132.0})
    for (double x : {72.0, 108.0}) bolt(s, x, y);
  vertical(s, 40, top, bottom, "H");
  vertical(s, 128, top, 26, "s");
  vertical(s, 128, 26, 60, "d");
  vertical(s, 128, 84, 108, "p");
  vertical(s, 128, 132, bottom, "h");
  horizontal(s, l, r, 154, "b");

  // Right: the beam between the two flanges, b1 from each flange face to the nearest row.
  constexpr double L = 250, R = 310, T = 4, B = 156;
  s.fill(L, T, R, B, kPlate);
  s.box(L, T, R, B, model::kBlack);
  s.fill(L, 34, R, 40, kSteel);
  s.fill(277, 40, 283, 120, 0xC0C0C0);
  s.fill(L, 120, R, 126, kSteel);
  for (double y : {20.0, 54.0, 80.0, 106.0, 140.0})
    for (double x : {262.0, 298.0}) bolt(s, x, y);
  vertical(s, 230, 34, 126, "Hb");
  vertical(s, 318, 40, 54, "b1");
  vertical(s, 318, 106, 120, "b1");
  vertical(s, 336, 20, 54, "d");
  vertical(s, 336, 106, 140, "d");
  vertical(s, 336, 140, B, "h");
  horizontal(s, L, R, 160, "b");

  s.text(20, 172, "حالت ب (بدون ادامه در زير تير)", 7);
  s.text(210, 172, "حالت الف (با ادامه در زير تير)", 7);
  return s;
}

}  // namespace

model::Props Form19::frame(const char* caption, int left, int top, const RowLayout& l, int rows) {
  return model::Props{.caption = caption}.at(left, top, l.width(), l.height(rows));
}

model::Props Form19::input(int row, const char* text) {
  return kIn.field(row, text).withBack(model::kWhite).inside(Frame1);
}

model::Props Form19::result(int row) {
  return kOut.field(row, "").withBack(model::kGrey).inside(Frame2);
}

model::Props Form19::momentField() {
  model::Props p = kOut.field(2, "").withBack(kAqua).inside(Frame2);
  p.bold = true;
  return p;
}

model::Props Form19::diameterBox() {
  model::Props p = kIn.field(3, "").withBack(model::kYellow).inside(Frame1);
  for (const char* d : kBoltDiameters) p.list.emplace_back(d);
  return p;
}

model::Props Form19::gradeBox() {
  model::Props p = kIn.field(4, "").withBack(model::kYellow).inside(Frame1);
  p.width = kIn.noteLeft() - kIn.fieldLeft() - kIn.gap;
  for (const char* g : kBoltGrades) p.list.emplace_back(g);
  return p;
}

model::Props Form19::vuButton() {
  return model::Props{.caption = "Vu Cal"}
      .at(kIn.fieldLeft(), kIn.top(13), kIn.fieldWidth, kIn.buttonHeight)
      .inside(Frame1);
}

model::Props Form19::plateButton() {
  return model::Props{.caption = "Cal", .enabled = false}
      .at(kOut.fieldLeft(), kOut.top(10), kOut.fieldWidth, kOut.buttonHeight)
      .inside(Frame2);
}

model::Props Form19::box(int row, int place, const char* caption) {
  model::Props p = kIn.box(row, caption, kIn.fieldLeft() + place * (kBoxWidth + kIn.gap));
  p.width = kBoxWidth;
  return p.inside(Frame1);
}

model::Props Form19::option(int row, int place, const char* caption, bool chosen) {
  model::Props p = box(row, place, caption);
  p.value = chosen ? 1 : 0;
  return p;
}

model::Props Form19::picture() {
  return model::Props{.back = model::kWhite, .picture = kPicture}.at(kRightLeft, kMargin,
                                                                     kOut.width(), kPictureHeight);
}

Form19::Form19(Program& program)
    : Form(program, "Form19",
           {.caption = "Extended End Plate (LRFD)",
            .width = kRightLeft + kOut.width() + kMargin,
            .height = kResultTop + kOut.height(kOutRows) + kMargin}) {
  registerPicture(kPicture, cases());
  onLoad = [this] {
    Combo1.setListIndex(0);
    Combo2.setListIndex(0);
    Check1.setValue(1);
  };
  onUnload = [this] {
    // Also when the bolt-check dispatcher opened it. The moment dialog goes with it, so that
    // the next calculator does not find it set up for the end plate's shear.
    Program& p = app();
    p.form28().show();
    p.form3().unload();
  };
  Check1.onClick = [this] { slipCriticalClicked(); };
  Check2.onClick = [this] { seismicClicked(); };
  Combo1.onChange = [this] { pretension_.diameterChanged(); };
  Combo1.onClick = [this] { pretension_.diameterChosen(); };
  Combo2.onClick = [this] { pretension_.gradeChosen(); };
  Combo2.onChange = [this] { gradeTyped(); };
  Command1.onClick = [this] { design(); };
  Command2.onClick = [this] { plateThickness(); };
  Command3.onClick = [this] { vuCal(); };
  Option1.onClick = [this] { pitch(); };
  Option2.onClick = [this] { pitch(); };
  for (model::TextBox* t : {&Text1, &Text20, &Text3, &Text8}) t->onChange = [this] { pitch(); };
  Text7.onChange = [this] { hTyped(); };
  Text9.onChange = [this] { pretension_.FuChanged(); };
  // The plate design reads the moment capacity from the result fields: it waits for the
  // capacity of the inputs on screen.
  calculation(
      {.button = &Command1,
       .results = {&Text15, &Text14, &Text11, &Text10, &Text12, &Text13, &Text22},
       .states = {&Command2},
       .positive = {&Text1, &Combo1, &Text7, &Text8, &Text6, &Text20},
       .inputs = {&Text1, &Text2, &Text3, &Combo1, &Text7, &Text8, &Text6, &Text20, &Text5, &Text9,
                  &Text4, &Text21, &Text23, &Check1, &Check2, &Check3, &Option1, &Option2}});
  calculation({.button = &Command2,
               .results = {&Text16},
               .positive = {&Text6, &Combo1, &Text9, &Text8, &Text18, &Text19},
               .inputs = {&Text6, &Text2, &Combo1, &Text15, &Text9, &Text10, &Text8, &Text5, &Text1,
                          &Text17, &Text18, &Text19}});
}

void Form19::slipCriticalClicked() {
  const bool slip = Check1.checked();
  Text4.setEnabled(slip);
  Text5.setEnabled(!slip);
}

void Form19::seismicClicked() { Text5.setText(Check2.checked() ? "0.675" : "0.563"); }

// Fu by the grade alone; a text that chooses no entry counts as the stronger grade.
void Form19::gradeTyped() {
  if (Combo2.listIndex() != 0)
    Text9.setText("10000");
  else
    Text9.setText(model::val(Combo1.text()) > 24 ? "7250" : "8000");
}

// h is usually the same at both edges and at the flange face, so it is offered for S and b1.
void Form19::hTyped() {
  const std::string h = Text7.text();
  if (model::val(h) > 0) Text8.setText(h);
  if (model::val(h) > 0) Text17.setText(h);
  pitch();
}

void Form19::pitch() {
  const EndPlatePitchInput in{
      .H = Text1.number(),
      .n = Text3.number(),
      .h = Text7.number(),
      .S = Text8.number(),
      .d = Text20.number(),
      .rows = Option1.value() ? EndPlateRows::OneFlangeGap : EndPlateRows::TwoFlangeGaps};
  if (const std::optional<double> p = endPlatePitch(in)) Text23.setRounded(*p, 2);
}

// Ultimate mode, the end plate's Cpr and no span to the first hinge: the set-up then
// finds them in place.
void Form19::vuCal() {
  Form3& f = app().form3();
  f.show();
  app().handOver(*this, f, {fixed(f.Check1, "1"), fixed(f.Text5, "1.4"), fixed(f.Text9, "0")},
                 model::Application::AtClose::Close);
  f.applyGravityShearSetUp(Form3::SetUp::EndPlate);
}

void Form19::design() {
  EndPlateInput in{.H = Text1.number(),
                   .m = Text2.number(),
                   .n = Text3.number(),
                   .M = Combo1.number(),
                   .Q = Text5.number(),
                   .b = Text6.number(),
                   .h = Text7.number(),
                   .S = Text8.number(),
                   .Fu = Text9.number(),
                   .Tb = Text4.number(),
                   .p = Text23.number(),
                   .d = Text20.number()};
  if (const std::optional<EndPlateRefusal> refusal = endPlateRefusal(in)) {
    app().msgBox(*refusal == EndPlateRefusal::MissingInput ? kInputErrorText : kHeightsText);
    return;
  }
  in.Vu = Text21.number();
  in.rows = Option1.value() ? EndPlateRows::OneFlangeGap : EndPlateRows::TwoFlangeGaps;
  in.slipCritical = Check1.checked();
  in.seismic = Check2.checked();
  in.threadsInShear = Check3.checked();
  const EndPlateResult r = endPlateConnection(in);
  if (!in.slipCritical && r.t < 1)
    app().msgBox(model::messageNumber(r.t) + " " + kTensionFactorText);
  Text15.setNumber(r.boltsInTension);
  Text14.setRounded(r.Ksc, 2);
  Text11.setRounded(r.Y, 2);
  Text10.setRounded(r.Mur, 2);
  Text12.setRounded(in.p, 2);
  Text13.setRounded(r.I, 2);
  Text22.setRounded(r.shearRatio, 2);
  Command2.setEnabled(true);
}

void Form19::plateThickness() {
  const EndPlateThicknessInput in{.b = Text6.number(),
                                  .m = Text2.number(),
                                  .M = Combo1.number(),
                                  .NTB = Text15.number(),
                                  .Fu = Text9.number(),
                                  .Mur = Text10.number(),
                                  .S = Text8.number(),
                                  .Q = Text5.number(),
                                  .H = Text1.number(),
                                  .b1 = Text17.number(),
                                  .Hb = Text18.number(),
                                  .Fyp = Text19.number()};
  if (const std::optional<EndPlateRefusal> refusal = endPlateThicknessRefusal(in)) {
    app().msgBox(*refusal == EndPlateRefusal::MissingInput ? kInputErrorText : kBeamDepthText);
    return;
  }
  const EndPlateThickness t = endPlateThickness(in);
  if (t.overloaded) {
    app().msgBox(kOverloadedText);
    Text16.setText("");
    return;
  }
  Text16.setRounded(t.tpl, 2);
}

}  // namespace drenmak
