#include "beam_connections/angle_connection.h"

#include <array>
#include <utility>

#include "app/sketch.h"
#include "beam_connections/angle_connection_calc.h"
#include "beam_connections/beam_connection.h"
#include "bracing/corner_brace.h"
#include "shared/connection_forces.h"
#include "shared/p_chooser.h"

namespace drenmak {

namespace {

constexpr model::Color kSteel = 0x808080;
constexpr model::Color kWeldColour = 0x0000C0;

constexpr int kNoteHeight = 255;
constexpr int kComboWidth = 1380;
constexpr int kNotePitch = 285;

struct AngleSize {
  const char* item;
  double g, t, b;
};

constexpr std::array<AngleSize, 4> kAngles{{
    {"60x60x6", 4.31, 0.6, 6},
    {"80x80x8", 5.74, 0.8, 8},
    {"100x100x10", 7.18, 1, 10},
    {"120x120x12", 8.6, 1.2, 12},
}};

// The beam end against the column, seen on the web: the leg of the angle on the web with its
// C-shaped weld A, the outstanding leg on the column face with weld B, and the shear at e.
Sketch angles() {
  Sketch s(332, 338);
  s.fill(14, 10, 34, 240, kSteel);            // column flange
  s.fill(52, 20, 322, 30, kSteel);            // beam flanges, a from the column
  s.fill(52, 210, 322, 220, kSteel);          //
  s.line(52, 30, 52, 210, model::kDarkGrey);  // beam end
  s.box(34, 70, 124, 160);                    // the leg on the web, b wide and L long
  s.fill(34, 70, 38, 160, kWeldColour);       // weld B on the column face
  s.fill(52, 67, 124, 70, kWeldColour);       // weld A: returns over the web and the edge
  s.fill(52, 160, 124, 163, kWeldColour);
  s.fill(124, 67, 127, 163, kWeldColour);
  s.text(132, 108, "A", 9, kWeldColour);
  s.text(40, 108, "B", 9, kWeldColour);
  s.dimension(34, 58, 124, 58, 4, model::kDarkGrey);  // b
  s.text(76, 44, "b", 8);
  s.dimension(34, 176, 52, 176, 4, model::kDarkGrey);  // a
  s.text(39, 180, "a", 8);
  s.dimension(150, 70, 150, 160, 4, model::kDarkGrey);  // L
  s.text(156, 108, "L", 8);
  s.dimension(300, 30, 300, 210, 4, model::kDarkGrey);  // H
  s.text(306, 112, "H", 8);
  s.line(220, 90, 220, 140);  // P, at e from the column face
  s.line(220, 140, 216, 130);
  s.line(220, 140, 224, 130);
  s.text(226, 88, "P", 9);
  s.line(34, 150, 220, 150, model::kDarkGrey);
  s.text(180, 152, "e", 8);
  s.line(230, 115, 280, 115);  // T along the beam
  s.line(280, 115, 272, 111);
  s.line(280, 115, 272, 119);
  s.text(264, 96, "T", 9);
  return s;
}

}  // namespace

// ---- design

model::Props Form12::frame(const char* caption, int left, int top, const RowLayout& l, int rows,
                           int extra) {
  return model::Props{.caption = caption}.at(left, top, l.width(), l.height(rows) + extra);
}

model::Props Form12::result(const RowLayout& l, int row, model::Control& in) {
  return l.field(row, "").withBack(model::kGrey).inside(in);
}

model::Props Form12::angleList() {
  model::Props p = kIn.field(2, "");
  p.width = kComboWidth;
  p.style = 2;
  for (const AngleSize& a : kAngles) p.list.emplace_back(a.item);
  return p.inside(Frame1);
}

model::Props Form12::electrodeList() {
  model::Props p = kWeld.field(0, "");
  p.list = {"4200", "4900"};
  return p.inside(Frame2);
}

model::Props Form12::rotationFrame() {
  return model::Props{.caption = "Rotation (Rad)"}
      .at(120, kOut.top(kOutRows), kRot.width(), kRotHeight)
      .inside(Frame3[0]);
}

model::Props Form12::editionBox() {
  model::Props p{.caption = "1401"};
  return p.at(kWeld.unitLeft(), kWeld.top(1) + 15, kWeld.unitWidth, kWeld.boxHeight).inside(Frame2);
}

model::Props Form12::caseFrame() {
  return model::Props{.caption = "Case Selection", .visible = false}.at(kRightLeft, kCaseTop,
                                                                        kOut.width(), kCaseHeight);
}

model::Props Form12::caseOption(int place, const char* caption, int value) {
  const int width = (kOut.width() - 360) / 2;
  return model::Props{.caption = caption, .value = value}
      .at(120 + place * (width + 120), 240, width, 285)
      .inside(Frame4);
}

// The mode box reaches into the note column: its caption is long.
model::Props Form12::modeBox() {
  model::Props p = kIn.box(12, "مقاومت نهايي 92 و 01", kIn.fieldLeft());
  p.width += kIn.noteWidth / 2;
  return p.inside(Frame1);
}

model::Props Form12::picture() {
  return model::Props{.back = model::kWhite, .picture = kPicture}.at(kRightLeft, kPictureTop,
                                                                     kOut.width(), kPictureHeight);
}

model::Props Form12::pictureNote(int line, const char* caption) {
  model::Props p{.caption = caption, .rightToLeft = true};
  p.back = model::kWhite;
  return p.at(120, kPictureHeight - 120 - (3 - line) * kNotePitch, kOut.width() - 240, kNoteHeight)
      .inside(Picture2);
}

// ---- behaviour

Form12::Form12(Program& program)
    : Form(program, "Form12",
           {.caption = "Angle Design",
            .width = kRightLeft + kOut.width() + kFrameLeft,
            .height = kWeldTop + kWeld.height(kWeldRows) + kTop}) {
  registerPicture(kPicture, angles());
  onLoad = [this] { load(); };
  onUnload = [this] { closing(); };
  Check2.onClick = [this] { Text11.setText(Check2.checked() ? "1.0" : "0.75"); };
  Combo1.onClick = [this] { angleChosen(); };
  Command1.onClick = [this] { calculateAngles(); };
  Command2.onClick = [this] { calculateWelds(); };
  Command3.onClick = [this] { pCal(); };
  Option1.onClick = [this] {
    Form31& sheet = app().form31();
    caseChosen(sheet.Text6, sheet.Text9);
  };
  Option2.onClick = [this] {
    Form31& sheet = app().form31();
    caseChosen(sheet.Text8, sheet.Text5);
  };
  calculation(
      {.button = &Command1,
       .results = {&Text25, &Text23, &Text15, &Text27, &Text13, &Text16[0], &Text9, &Text14},
       .states = {&Command2},
       .positive = {&Text6, &Text4, &Text19, &Text7, &Text3, &Text26, &Text5, &Text8},
       .inputs = {&Check1, &Text1, &Text3, &Text8, &Text5, &Text4, &Text6, &Text19, &Text26, &Text7,
                  &Text24, &Text2}});
  // The welds are sized for the angles designed above.
  calculation({.button = &Command2,
               .results = {&Text18, &Text10, &Text17, &Text20, &Text21, &Text22},
               .inputs = {&Check1, &Text11, &Combo2, &Text19, &Text16[0], &Text9, &Text14, &Text1,
                          &Text8, &Text7, &Text24}});
}

void Form12::load() {
  Combo1.setListIndex(0);
  Combo2.setListIndex(0);
  Command2.setEnabled(false);
}

void Form12::angleChosen() {
  const int i = Combo1.listIndex();
  if (i < 0) return;
  const AngleSize& a = kAngles[static_cast<std::size_t>(i)];
  Text2.setNumber(a.g);
  Text7.setNumber(a.t);
  Text19.setNumber(a.b);
  Text5.setText("5");
}

void Form12::caseChosen(model::TextBox& shear, model::TextBox& axial) {
  Text1.setNumber(shear.number());
  Text24.setNumber(axial.number());
}

// The P dialogs deliver to this dialog when the requester flag of the calculator that opened it
// says so.
void Form12::pCal() {
  Program& p = app();
  Form1& calculator = p.form1();
  p.handBack(*this, calculator, {fixed(calculator.Text39, "0")});
  p.form30().show();
}

void Form12::calculateAngles() {
  Program& p = app();
  AngleInputs in;
  in.ultimate = Check1.checked();
  in.P = Text1.number();
  in.k2 = Text3.number();
  in.a = Text8.number();
  in.L = Text5.number();
  in.Fy = Text4.number();
  in.H = Text6.number();
  in.b = Text19.number();
  in.Fu = Text26.number();
  in.t = Text7.number();
  in.T = Text24.number();
  in.g = Text2.number();
  if (angleInputsMissing(in)) {
    p.msgBox(kInputErrorText);
    return;
  }
  Command2.setEnabled(true);
  if (in.L > angleLengthLimit(in)) {
    p.msgBox(kLengthLimitText);
    return;
  }
  const AngleDesign d = designAngle(in);
  if (d.thickened) p.msgBox(kThicknessText);

  Text25.setRounded(d.thetaU, 3);
  Text25.setBackColor(d.thetaU > 0.025 ? model::kLightGreen : model::kRed);
  Text23.setBackColor(d.thetaY > 0.008 ? model::kLightGreen : model::kRed);
  Text15.setNumber(d.t);
  Text15.setBackColor(Text7.number() < Text15.number() ? model::kRed : model::kLightGreen);
  Text23.setRounded(d.thetaY, 3);
  Text27.setRounded(d.thetaE, 3);
  Text13.setRounded(d.stress.f, 2);
  Text16[0].setRounded(d.stress.e, 2);
  Text9.setRounded(d.L, 0);
  Text14.setRounded(d.stress.xbar, 2);
  // The designed length is where the next design starts.
  Text5.setNumber(Text9.number());
}

void Form12::calculateWelds() {
  Program& p = app();
  WeldInputs in;
  in.ultimate = Check1.checked();
  in.Q = Text11.number();
  in.Fue = model::val(Combo2.text());
  in.b = Text19.number();
  in.e = Text16[0].number();
  in.L = Text9.number();
  in.xbar = Text14.number();
  in.P = Text1.number();
  in.a = Text8.number();
  in.t = Text7.number();
  in.T = Text24.number();
  // Without a designed length (the angle design has not run, or stopped at the length test)
  // there is no weld to size.
  if (weldInputsMissing(in)) {
    p.msgBox(kInputErrorText);
    return;
  }
  const WeldDesign w = designWelds(in);
  if (w.DA > w.limit || w.DB > w.limit) p.msgBox(kWeldLimitText);
  Text17.setBackColor(w.DB > w.limit ? model::kRed : model::kLightGreen);
  Text10.setBackColor(w.DA > w.limit ? model::kRed : model::kLightGreen);
  Text18.setRounded(w.Fw, 2);
  Text10.setRounded(w.DA, 2);
  Text17.setRounded(w.DB, 2);
  Text20.setRounded(w.fwa, 2);
  Text21.setRounded(w.fwb, 2);
  Text22.setRounded(w.Ip, 2);
}

// Back to the beam connection calculator with the triangular stiffener, unless the corner
// gusset calculator is on the screen. Reading the calculator's box loads it when it is not
// loaded, and its load ticks the box. Hidden from the web-plate choice, where no stiffener is
// ticked, it comes back as it was.
void Form12::closing() {
  Program& p = app();
  Form1& beam = p.form1();
  const bool hidden = std::exchange(beam.hiddenForAngles, false);
  if (p.form6().visible()) return;
  if (beam.Check1.checked()) {
    beam.show();
    beam.showTriangularSet();
  } else if (hidden) {
    beam.show();
  }
}

}  // namespace drenmak
