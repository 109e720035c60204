#include "column_base/column_splice.h"

#include "app/main_menu.h"
#include "app/sketch.h"
#include "bolts/bolt_rows.h"
#include "column_base/column_splice_calc.h"
#include "members/section_check.h"

namespace drenmak {

namespace {

constexpr model::Color kSteel = 0xC0C0C0;
constexpr model::Color kPlate = 0x80C0FF;  // light orange
constexpr model::Color kInk = 0x804000;    // dark blue

// On the left the column in plan with the x plates on the faces hy apart and the y plates on the
// faces hx apart; on the right the column in elevation with a plate across the joint and the
// weld length L of one side.
Sketch splice() {
  Sketch s(320, 150);
  s.fill(40, 30, 140, 110, kSteel);
  s.box(40, 30, 140, 110);
  s.fill(50, 22, 130, 30, kPlate);  // x plates
  s.box(50, 22, 130, 30);
  s.fill(50, 110, 130, 118, kPlate);
  s.box(50, 110, 130, 118);
  s.fill(32, 42, 40, 98, kPlate);  // y plates
  s.box(32, 42, 40, 98);
  s.fill(140, 42, 148, 98, kPlate);
  s.box(140, 42, 148, 98);
  s.line(40, 130, 140, 130, kInk);
  s.text(84, 132, "hx", 7, kInk);
  s.line(160, 30, 160, 110, kInk);
  s.text(164, 64, "hy", 7, kInk);
  s.line(50, 12, 130, 12, kInk);
  s.text(84, 1, "Bx", 7, kInk);
  s.line(20, 42, 20, 98, kInk);
  s.text(4, 64, "By", 7, kInk);
  s.text(64, 64, "x", 7, kInk);
  s.line(75, 72, 105, 72, kInk);

  s.fill(220, 5, 280, 145, kSteel);
  s.box(220, 5, 280, 145);
  s.fill(230, 35, 270, 115, kPlate);
  s.box(230, 35, 270, 115);
  for (double x = 214; x < 290; x += 10) s.line(x, 75, x + 6, 75, kInk);  // the joint
  s.line(292, 75, 292, 115, kInk);
  s.text(296, 90, "L", 7, kInk);
  s.text(190, 1, "Column Splice", 7, kInk);
  return s;
}

}  // namespace

model::Props Form35::frame(int place, const char* caption) {
  const int left = place == 0 ? kGap : kGap + kIn.width() + kGap;
  return model::Props{.caption = caption}.at(left, kGap, place == 0 ? kIn.width() : kOut.width(),
                                             kIn.height(kRows));
}

// The second field of a row, in the unit column.
model::Props Form35::second(int row, const char* text) {
  return model::Props{.text = text}.at(kIn.unitLeft(), kIn.top(row), kIn.unitWidth - kIn.gap,
                                       kIn.fieldHeight);
}

model::Props Form35::electrodes() {
  model::Props p = kIn.field(13, "");
  p.list = {"E60", "E70"};
  p.style = 2;
  return p;
}

model::Props Form35::editionBox() {
  return model::Props{.caption = "401"}.at(kIn.unitLeft(), kIn.top(16) + 30,
                                           kIn.unitWidth - kIn.gap, kIn.boxHeight);
}

model::Props Form35::button(int row, int place, const char* text) {
  const int left = place == 0 ? kIn.fieldLeft() : kIn.unitLeft();
  return model::Props{.caption = text}.at(left, kIn.top(row), place == 0 ? kIn.fieldWidth : 600,
                                          kIn.buttonHeight);
}

model::Props Form35::result(int row) { return kOut.field(row, "").withBack(model::kGrey); }

model::Props Form35::picture() {
  return model::Props{.back = model::kWhite, .picture = kSplicePicture}.at(
      kGap, kGap + kIn.height(kRows) + kGap, kIn.width() + kGap + kOut.width(), kPictureHeight);
}

Form35::Form35(Program& program)
    : Form(program, "Form35",
           {.caption = "Column Splice (LRFD)",
            .width = kGap + kIn.width() + kGap + kOut.width() + kGap,
            .height = kGap + kIn.height(kRows) + kGap + kPictureHeight + kGap}) {
  registerPicture(kSplicePicture, splice());

  onLoad = [this] { Combo1.setListIndex(1); };
  // While the section check that filled the splice is open, the user goes back to it.
  onUnload = [this] {
    if (!app().form15().visible()) app().form4().show();
  };
  Combo1.onClick = [this] { Text16.setText(Combo1.listIndex() == 0 ? "4200" : "4900"); };
  Check1.onClick = [this] { Text18.setText(Check1.checked() ? "1.0" : "0.75"); };
  Command1.onClick = [this] { calculate(); };
  Command2.onClick = [this] { bolts("1"); };
  Command3.onClick = [this] { bolts("2"); };
  Command4.onClick = [this] {
    hide();
    app().form15().show();
  };
}

void Form35::calculate() {
  const ColumnSpliceInputs in{.Ry = Text15.number(),
                              .Fy = Text10.number(),
                              .Fyp = Text37.number(),
                              .Zx = Text24.number(),
                              .Zy = Text9.number(),
                              .H = Text11.number(),
                              .Qx = Text1.number(),
                              .Qy = Text2.number(),
                              .rx = Text35.number(),
                              .ry = Text36.number(),
                              .hx = Text5.number(),
                              .hy = Text6.number(),
                              .Sx = Text7.number(),
                              .Sy = Text23.number(),
                              .aw = Text17.number(),
                              .Qw = Text18.number(),
                              .Fue = Text16.number(),
                              .Pu = Text25.number()};
  if (columnSpliceRefused(in)) {
    app().msgBox(kInputErrorText);
    return;
  }
  const ColumnSpliceResults r = columnSplice(in);
  // All or nothing: no result is written unless every one is a number.
  for (double x : {r.tx, r.ty, r.Qx, r.Qy, r.Mpxd, r.Mpyd, r.Vux, r.Vuy, r.Tx, r.Ty, r.fwx, r.fwy})
    model::finite(x);
  Text8.setRounded(r.Bx, 0);
  Text12.setRounded(r.tx, 2);
  Text13.setRounded(r.By, 0);
  Text14.setRounded(r.ty, 2);
  Text19.setRounded(2 * r.Lx, 0);
  Text20.setRounded(2 * r.Ly, 0);
  Text21.setRounded(r.Qx, 2);
  Text22.setRounded(r.Qy, 2);
  Text26.setRounded(r.Mpxd / 100000, 2);
  Text27.setRounded(r.Mpyd / 100000, 2);
  Text28.setRounded(r.Vux / 1000, 2);
  Text29.setRounded(r.Vuy / 1000, 2);
  Text30.setRounded(r.Tx / 1000, 2);
  Text31.setRounded(r.Ty / 1000, 2);
  Text32.setRounded(r.Fw, 2);
  Text33.setRounded(r.fwx, 2);
  Text34.setRounded(r.fwy, 2);
}

void Form35::bolts(const char* code) {
  Text38.setText(code);
  openBoltChecks(app());
}

}  // namespace drenmak
