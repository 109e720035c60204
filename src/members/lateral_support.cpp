#include "members/lateral_support.h"

#include "app/sketch.h"
#include "members/compressive_stress.h"
#include "members/lateral_support_calc.h"

namespace drenmak {

namespace {

constexpr model::Color kSteel = 0x808080;
constexpr model::Color kInk = 0x804000;  // dark blue

// A beam under a deck slab, braced from its lower flange up to the slab.
Sketch brace() {
  Sketch s(260, 120);
  s.fill(10, 10, 250, 26, 0xC0C0C0);  // slab
  s.fill(150, 26, 190, 30, kSteel);   // top flange
  s.fill(168, 30, 172, 96, kSteel);   // web
  s.fill(150, 96, 190, 100, kSteel);  // lower flange
  s.line(168, 98, 98, 28, kInk);      // the brace
  s.line(200, 28, 200, 98, kInk);
  s.text(204, 56, "ho", 8, kInk);
  s.line(224, 26, 224, 100, kInk);
  s.text(228, 56, "d", 8, kInk);
  s.text(112, 70, "L", 8, kInk);
  s.text(130, 86, "Teta", 8, kInk);
  return s;
}

}  // namespace

Form71::Form71(Program& program)
    : Form(program, "Form71",
           {.caption = "Lateral Support",
            .width = kRows.width(),
            .height = kRows.top(9) + 1800 + kRows.margin}) {
  registerPicture(kBracePicture, brace());
  Command1.onClick = [this] { calculateArea(); };
  Text5.onChange = [this] { angleChange(); };
  Command2.onClick = [this] { check(); };
  // The angle recomputes L at once; L typed over it is an input like the others.
  calculation({.button = &Command1,
               .results = {&Text7},
               .states = {&Command2},
               .positive = {&Text3, &Text4, &Text6, &Text9},
               // Not read: these reach it through the values they write, or serve other buttons.
               .unread = {&Text1, &Text8}});
}

void Form71::calculateArea() {
  const BraceAreaInput in{.ho = Text3.number(),
                          .Mr = Text2.number(),
                          .Lb = Text4.number(),
                          .L = Text6.number(),
                          .theta = Text5.number(),
                          .E = Text9.number()};
  if (!braceInputsGiven(in)) {
    app().msgBox(kInputErrorText);
    return;
  }
  Text7.setRounded(requiredBraceArea(in), 2);
  Command2.setEnabled(true);
}

void Form71::angleChange() { Text6.setRounded(braceLength(Text8.number(), Text5.number()), 2); }

// The brace is a single member of length L with both length factors 1; the compressive stress
// dialog hides what only a built-up member needs, follows the brace until it closes with this
// dialog, and shows the strength in a message.
void Form71::check() {
  Form11& f = app().form11();
  f.showForSingle(*this, Form11::Caller::LateralSupport,
                  {handedNumber(f.Text1, [this] { return Text7.number(); }), fixed(f.Text5, "1"),
                   fixed(f.Text6, "1"), handedNumber(f.Text7, [this] { return Text6.number(); })});
}

}  // namespace drenmak
