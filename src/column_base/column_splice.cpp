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
// weld length L of one side. The scale keeps the proportions of the picture box.
Sketch splice() {
  Sketch s(480, 140);
  s.fill(60, 30, 170, 100, kSteel);
  s.box(60, 30, 170, 100);
  s.fill(72, 22, 158, 30, kPlate);  // x plates
  s.box(72, 22, 158, 30);
  s.fill(72, 100, 158, 108, kPlate);
  s.box(72, 100, 158, 108);
  s.fill(52, 40, 60, 90, kPlate);  // y plates
  s.box(52, 40, 60, 90);
  s.fill(170, 40, 178, 90, kPlate);
  s.box(170, 40, 178, 90);
  s.line(60, 120, 170, 120, kInk);
  s.text(108, 122, "hx", 7, kInk);
  s.line(190, 30, 190, 100, kInk);
  s.text(194, 58, "hy", 7, kInk);
  s.line(72, 14, 158, 14, kInk);
  s.text(108, 3, "Bx", 7, kInk);
  s.line(40, 40, 40, 90, kInk);
  s.text(24, 58, "By", 7, kInk);

  s.fill(300, 5, 360, 135, kSteel);
  s.box(300, 5, 360, 135);
  s.fill(310, 30, 350, 110, kPlate);
  s.box(310, 30, 350, 110);
  for (double x = 290; x < 372; x += 10) s.line(x, 70, x + 6, 70, kInk);  // the joint
  s.line(372, 70, 372, 110, kInk);
  s.text(376, 84, "L", 7, kInk);
  s.text(392, 3, "Column Splice", 7, kInk);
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
    if (backToOpener()) return;
    if (!app().form15().visible()) app().form4().show();
  };
  Combo1.onClick = [this] { Text16.setText(Combo1.listIndex() == 0 ? "4200" : "4900"); };
  Check1.onClick = [this] { Text18.setText(Check1.checked() ? "1.0" : "0.75"); };
  Command1.onClick = [this] { calculate(); };
  Command2.onClick = [this] { bolts("1"); };
  Command3.onClick = [this] { bolts("2"); };
  Command4.onClick = [this] {
    hide();
    app().form15().openedBy(*this);
    app().form15().show();
  };
  calculation(
      {.button = &Command1,
       .results = {&Text8, &Text12, &Text13, &Text14, &Text19, &Text20, &Text21, &Text22, &Text26,
                   &Text27, &Text28, &Text29, &Text30, &Text31, &Text32, &Text33, &Text34},
       // The bolt buttons hand Tx and Ty on.
       .states = {&Command2, &Command3},
       .positive = {&Text10, &Text37, &Text24, &Text9, &Text11, &Text5, &Text6, &Text17, &Text16},
       // The inertias are only shown, and the bolt code only says which force goes on.
       .inputs = {&Text10, &Text37, &Text24, &Text9, &Text11, &Text1, &Text35, &Text2, &Text36,
                  &Text15, &Text5, &Text6, &Text7, &Text23, &Text16, &Text17, &Text18, &Text25}});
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
  Command2.setEnabled(true);
  Command3.setEnabled(true);
}

void Form35::bolts(const char* code) {
  Text38.setText(code);
  openBoltChecks(app());
}

}  // namespace drenmak
