#include "bracing/brace_connection.h"

#include "app/ebf_menu.h"
#include "app/main_menu.h"
#include "app/sketch.h"
#include "shared/bolt_check_chooser.h"
#include "shared/profile_picker.h"

namespace drenmak {

namespace {

constexpr model::Color kSteel = 0xC0C0C0;
constexpr model::Color kWeld = model::kRed;
constexpr model::Color kInk = 0x804000;  // dark blue

// A channel pair seen from the side: its flanges as two lines, its depth wb between them.
void channelEnd(Sketch& s, double x1, double x2, double y1, double y2) {
  s.fill(x1, y1, x2, y1 + 5, 0x808080);
  s.fill(x1, y2 - 5, x2, y2, 0x808080);
  s.line(x1, y1, x1, y2);
}

void span(Sketch& s, double x1, double x2, double y, const char* label) {
  s.line(x1, y, x2, y, kInk);
  s.line(x1, y - 4, x1, y + 4, kInk);
  s.line(x2, y - 4, x2, y + 4, kInk);
  s.text((x1 + x2) / 2 - 6, y - 16, label, 8, kInk);
}

// The middle connection: one plate, the two brace ends welded to it S from its ends... and wb
// apart, so that L = 2 Lw + 2 S + wb and B = wb + 2 S.
Sketch plate() {
  Sketch s(231, 398);
  constexpr double x0 = 15, x1 = 216, y0 = 120, y1 = 230;  // plate
  constexpr double S = 12, wb = 40, Lw = 66;
  s.fill(x0, y0, x1, y1, kSteel);
  s.box(x0, y0, x1, y1);
  const double top = y0 + S, bottom = y1 - S;
  // Left brace end reaches Lw onto the plate, S short of its middle gap.
  const double l2 = x0 + S + Lw, r1 = l2 + wb;
  channelEnd(s, x0 - 10, l2, top, bottom);
  s.line(x0 + S, top + 5, l2, top + 5, kWeld);
  s.line(x0 + S, bottom - 5, l2, bottom - 5, kWeld);
  s.fill(r1, top, x1 + 10, top + 5, 0x808080);
  s.fill(r1, bottom - 5, x1 + 10, bottom, 0x808080);
  s.line(r1, top, r1, bottom);
  s.line(r1, top + 5, x1 - S, top + 5, kWeld);
  s.line(r1, bottom - 5, x1 - S, bottom - 5, kWeld);
  span(s, x0, x1, y0 - 40, "L");
  span(s, x0 + S, l2, y0 - 14, "Lw");
  span(s, l2, r1, y1 + 24, "wb");
  s.line(x1 + 8, y0, x1 + 8, y1, kInk);
  s.text(x1 - 6, (y0 + y1) / 2 - 7, "B", 8, kInk);
  s.text(x0 + 2, y1 + 10, "S", 8, kInk);
  s.text(20, 300, "Pt", 9, model::kRed);
  s.line(20, 320, 80, 320, model::kRed);
  s.line(70, 314, 80, 320, model::kRed);
  s.line(70, 326, 80, 320, model::kRed);
  return s;
}

// The eccentric brace's end: the brace at Alpha under the beam, its plate and the lower plate
// Hp by Lp welded to the beam flange (D2). Drawn in the upper part; the fields take the rest.
Sketch ebfPanel() {
  Sketch s(231, 398);
  s.fill(5, 20, 226, 34, 0x808080);  // beam flange
  s.fill(60, 34, 190, 120, kSteel);  // lower plate
  s.box(60, 34, 190, 120);
  s.line(60, 36, 190, 36, kWeld);
  // The brace at Alpha, ending under the lower plate.
  s.line(20, 240, 140, 120, 0x808080);
  s.line(4, 240, 124, 120, 0x808080);
  s.line(36, 240, 156, 120, 0x808080);
  s.line(20, 240, 90, 240, kInk);
  s.arc(20, 240, 30, 0, 0.785, kInk);
  s.text(54, 218, "Alpha", 8, kInk);
  s.dimension(60, 135, 190, 135, 4, kInk);
  s.text(172, 138, "Lp", 8, kInk);
  s.line(200, 34, 200, 120, kInk);
  s.text(204, 70, "Hp", 8, kInk);
  s.text(100, 2, "D2", 8, kWeld);
  return s;
}

}  // namespace

model::Props Form37::frame(const char* caption, int top, int rows) {
  return model::Props{.caption = caption}.at(kMargin, top, kIn.width(), kIn.height(rows));
}

model::Props Form37::unit(int row, const char* text) { return kIn.unit(row, text).inside(Frame1); }

model::Props Form37::note(int row, const char* text) {
  return kIn.note(row, text, true).inside(Frame1);
}

model::Props Form37::result(int row, model::Color back) {
  return kIn.field(row, "").withBack(back).inside(Frame2);
}

// The mode box reaches across the field and unit columns; the edition box takes the note column.
model::Props Form37::modeBox() {
  model::Props p = kIn.box(10, "مقاومت نهايي 92 و 01", kIn.fieldLeft());
  p.width += 720;
  p.value = 1;
  p.enabled = false;
  return p.inside(Frame1);
}

model::Props Form37::editionBox() {
  return model::Props{.caption = "1401"}
      .at(kIn.noteLeft() + 960, kIn.top(10) + 30, 900, kIn.boxHeight)
      .inside(Frame1);
}

model::Props Form37::electrode(int place, const char* caption) {
  return model::Props{.caption = caption}
      .at(kIn.fieldLeft() + place * (kIn.fieldWidth + kIn.gap), kIn.top(11) + 30, kIn.fieldWidth,
          kIn.boxHeight)
      .inside(Frame1);
}

model::Props Form37::button(int place, const char* caption) {
  return model::Props{.caption = caption}
      .at(place == 0 ? kIn.fieldLeft() : kIn.unitLeft(), kIn.top(12),
          place == 0 ? kIn.fieldWidth : kIn.unitWidth, kIn.buttonHeight)
      .inside(Frame1);
}

model::Props Form37::calculateButton() {
  return model::Props{.caption = "Calculate"}
      .at(kIn.noteLeft() + 120, kIn.top(12), kIn.noteWidth - 120, kIn.buttonHeight)
      .inside(Frame1);
}

model::Props Form37::picture(bool visible, const char* name) {
  return model::Props{.visible = visible, .back = model::kWhite, .picture = name}.at(
      kPictureLeft, kTop, kPan.width(), kHeight - kTop);
}

model::Props Form37::panelResult(int row) {
  return kPan.field(row, "").withBack(model::kGrey).inside(Picture2);
}

Form37::Form37(Program& program)
    : Form(program, "Form37",
           {.caption = "Connection Design",
            .width = kPictureLeft + kPan.width() + kMargin,
            .height = kHeight + kMargin}) {
  registerPicture(kPicture, plate());
  registerPicture(kPanelPicture, ebfPanel());
  onLoad = [this] { Option2.setValue(true); };
  Option1.onClick = [this] {
    if (Option1.value()) Text4.setText("4200");
  };
  Option2.onClick = [this] {
    if (Option2.value()) Text4.setText("4900");
  };
  Check1.onClick = [this] { Text3.setText(Check1.value() == 1 ? "1.0" : "0.75"); };
  Text1.onChange = [this] { updateTension(); };
  // The tension follows Fy and Ry as it follows the area, so that it is never left from an
  // earlier steel; before a channel is given there is nothing to follow.
  Text2.onChange = [this] {
    if (Text1.number() != 0) updateTension();
  };
  Text27.onChange = [this] {
    if (Text1.number() != 0) updateTension();
  };
  Command1.onClick = [this] { calculate(); };
  Text12.onChange = [this] { widthChanged(); };
  Command4.onClick = [this] { weldCal(); };
  Command2.onClick = [this] { requestProfile(app(), "navdani", ProfilePicture::Channel, 12, 10); };
  Command3.onClick = [this] {
    Form18& chooser = app().form18();
    chooser.show();
    chooser.Option2.setEnabled(false);
  };
  onUnload = [this] {
    // The flag is read strictly; anything but the number 1 means the main menu opened it.
    if (model::strictNumber(Text14.text()) == 1.0)
      app().form75().show();
    else
      app().form4().show();
  };
  // The width is a result that the user may overwrite: its change reworks the thickness live.
  const std::vector<model::Control*> plate{&Text5, &Text11, &Text13, &Text12};
  calculation(
      {.button = &Command1,
       .results = plate,
       .states = {&Text12, &Command4},
       .positive = {&Text1, &Text2, &Text4, &Text7, &Text29, &Text20},
       .unread = {&Text14, &Text8, &Check3, &Check1, &Check2, &Option1, &Option2, &Text27}});
  calculation(
      {.button = &Command4,
       .results = {&Text6, &Text9, &Text10},
       .positive = {&Text12},
       .inputs = {&Text8, &Text4, &Text3, &Text12, &Text31, &Text24, &Text7, &Text5, &Check1}});
}

// Without the channel, its steel or Ry there is no tension to hand on: empty, never "0".
void Form37::updateTension() {
  if (Text1.text().empty() || Text2.text().empty() || Text27.text().empty())
    Text31.setText("");
  else
    Text31.setRounded(braceTension(Text1.number(), Text2.number(), Text27.number()), 2);
}

BracePlateInput Form37::input() {
  return {.A = Text1.number(),
          .Fy = Text2.number(),
          .Q = Text3.number(),
          .Fue = Text4.number(),
          .wb = Text7.number(),
          .Pt = Text31.number(),
          .D1 = model::intPart(Text20.number()),
          .tf = Text29.number(),
          .S = Text24.number()};
}

bool Form37::refused(const BracePlateInput& in) {
  switch (checkBracePlate(in)) {
    case BracePlateCheck::InputError:
      app().msgBox(kInputErrorText);
      return true;
    case BracePlateCheck::WeldTooLarge:
      app().msgBox(kWeldSizeText);
      return true;
    case BracePlateCheck::Ok:
      break;
  }
  return false;
}

void Form37::calculate() {
  const BracePlateInput in = input();
  if (refused(in)) return;
  const double Lw = braceWeldLength(in);
  const bool ebf = Picture2.visible();
  const double L = ebf ? Lw + in.S : 2 * Lw + 2 * in.S + in.wb;
  const double B = in.wb + 2 * in.S;
  const double t = plateThickness(in, Lw, B);
  Text5.setNumber(model::intPart(Lw) + 1);
  Text11.setNumber(model::intPart(L) + 1);
  Text12.setRounded(B, 0);  // its change recomputes with the rounded width
  Text13.setRounded(t, 2);
  Text12.setEnabled(true);
  Command4.setEnabled(true);
}

void Form37::widthChanged() {
  // Emptied with the plate it belonged to: nothing to rework.
  if (Text11.text().empty()) return;
  const BracePlateInput in = input();
  if (refused(in)) return;
  double B = Text12.number();
  // A typed negative width has no plate; an empty one stands for the calculated width.
  if (B < 0) {
    Text13.setText("");
    app().msgBox(kInputErrorText);
    return;
  }
  if (B == 0) B = in.wb + 2 * in.S;
  const double Lw = braceWeldLength(in);
  const double t = plateThickness(in, Lw, B);
  Text5.setNumber(model::intPart(Lw) + 1);
  Text13.setRounded(t, 2);
}

// The lower plate of the eccentric brace. Without a width or with an angle that gives no weld
// line the weld size has no value, so these are refused before anything is written.
void Form37::weldCal() {
  const LowerPlateInput in{.alpha = Text8.number(),
                           .Fue = Text4.number(),
                           .Q = Text3.number(),
                           .B = Text12.number(),
                           .Pt = Text31.number(),
                           .S = Text24.number(),
                           .wb = Text7.number(),
                           .Lw = Text5.number(),
                           .edition1401 = Check1.value() == 1};
  if (!lowerPlateInputsGiven(in)) {
    app().msgBox(kInputErrorText);
    return;
  }
  const LowerPlate r = lowerPlate(in);
  Text6.setRounded(r.D2, 2);
  Text9.setRounded(r.Hp, 2);
  Text10.setRounded(r.Lp, 2);
}

}  // namespace drenmak
