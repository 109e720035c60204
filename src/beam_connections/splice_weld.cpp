#include "beam_connections/splice_weld.h"

#include "app/sketch.h"
#include "beam_connections/splice_weld_calc.h"
#include "model/numbers.h"

namespace drenmak {

namespace {

constexpr model::Color kPlate = 0xE0E0E0;
constexpr model::Color kWeld = 0x0000C0;
constexpr model::Color kInk = 0x804000;  // dark blue

// The splice plate over the joint, welded along its two legs b and across its end d.
Sketch weld() {
  Sketch s(160, 200);
  s.line(80, 10, 80, 190);  // the joint
  s.fill(30, 40, 130, 160, kPlate);
  s.box(30, 40, 130, 160);
  for (double x : {30.0, 130.0}) s.line(x, 40, x, 160, kWeld);
  for (double y : {40.0, 160.0}) {
    s.line(30, y, 80, y, kWeld);
    s.line(80, y, 130, y, kWeld);
  }
  s.text(48, 26, "b", 8, kInk);
  s.text(136, 96, "d", 8, kInk);
  return s;
}

}  // namespace

model::Props Form74::electrodes() {
  model::Props p = kRows.field(2, "");
  p.back = model::kYellow;
  p.list = {"E60", "E70"};
  p.style = 2;
  return p;
}

model::Props Form74::edition() {
  // Beside Q, at the free end of its right-aligned note.
  return model::Props{.caption = "401"}.at(kRows.noteLeft() + kRows.gap, kRows.top(5) + 30, 720,
                                           kRows.boxHeight);
}

model::Props Form74::besideEdition(model::Props note) {
  const model::Props box = edition();
  const int left = box.left + box.width + kRows.gap;
  note.width -= left - note.left;
  note.left = left;
  return note;
}

model::Props Form74::result(int row) { return kRows.field(row, "").withBack(model::kGrey); }

model::Props Form74::hiddenField(int place, const char* text) {
  return model::Props{.text = text, .visible = false}.at(kRows.margin + place * 660, kRows.top(10),
                                                         600, kRows.fieldHeight);
}

model::Props Form74::picture() {
  return model::Props{.back = model::kWhite, .picture = kWeldPicture}.at(
      kRows.width(), kRows.top(0), kPictureWidth, kRows.top(kRowCount) - kRows.top(0) - 90);
}

Form74::Form74(Program& program)
    : Form(program, "Form74",
           {.caption = "Weld Design (LRFD)",
            .width = kRows.width() + kPictureWidth + kRows.margin,
            .height = kRows.height(kRowCount)}) {
  registerPicture(kWeldPicture, weld());
  onLoad = [this] {
    web_.reset();
    Combo2.setListIndex(0);
  };
  Combo2.onClick = [this] { Text3[1].setText(Combo2.listIndex() == 0 ? "4200" : "4900"); };
  Check1.onClick = [this] { Text6[1].setText(Check1.checked() ? "1.0" : "0.75"); };
  Command1.onClick = [this] { calculate(); };
  Text10.onChange = [this] { modeChanged(); };
  calculation({.button = &Command1,
               .results = {&Text15, &Text16, &Text11, &Text12, &Text5},
               .positive = {&Text2, &Text3[1], &Text1, &Text8, &Text4},
               // Not read: these reach it through the values they write, or serve other buttons.
               .unread = {&Check1, &Combo2}});
}

// The wizard writes phi only for the web; a plate checked in the flange mode after a web check
// would otherwise keep the web's 0.6. b is half the plate's width for the web and half its
// length for the flange: one given for the other mode is no b here.
void Form74::modeChanged() {
  const bool web = Text10.number() == 1;
  if (!web) Text9.setText("0.9");
  if (web_ && *web_ != web) Text1.setText("");
  web_ = web;
}

void Form74::calculate() {
  const SpliceWeldInputs in{.Fy = Text2.number(),
                            .Fue = Text3[1].number(),
                            .Q = Text6[1].number(),
                            .Pu = Text7.number(),
                            .np = Text13.number(),
                            .b = Text1.number(),
                            .d = Text8.number(),
                            .aw = Text4.number(),
                            .Mw = Text14.number(),
                            .phi = Text9.number(),
                            .web = Text10.number() == 1};
  if (spliceWeldRefused(in)) {
    app().msgBox(kInputErrorText);
    return;
  }
  if (in.Pu < 0 || in.np < 0) {
    app().msgBox(kNegativeText);
    return;
  }
  const SpliceWeldResults r = spliceWeld(in);
  const char* message = r.t < 0.6 ? kThinPlateText : kThinPlate2mmText;
  const auto colour = [&] { Text12.setBackColor(r.DC > 1 ? model::kLightYellow : model::kGrey); };
  if (in.web) {
    Text5.setRounded(r.t, 2);
    Text12.setRounded(r.DC, 2);
    Text15.setRounded(r.x, 2);
    Text16.setRounded(r.T / 100, 2);
    Text11.setRounded(r.Ip, 2);
    colour();
    if (r.weldTooBig) app().msgBox(message);
  } else {
    Text12.setRounded(r.DC, 2);
    Text5.setRounded(r.t, 2);
    if (r.weldTooBig) app().msgBox(message);
    colour();
  }
}

}  // namespace drenmak
