#include "concrete/slab_reinforcement.h"

#include <utility>

#include "app/concrete_menu.h"
#include "app/sketch.h"
#include "concrete/concrete_member.h"
#include "concrete/slab_reinforcement_calc.h"

namespace drenmak {

namespace {

constexpr double kPictureWidth = 176, kPictureHeight = 100;

// A cut through the strip: the two layers d' from their faces, the depth D to the tension
// layer, the lever arm z between the layers; the moment and the membrane force on its end.
Sketch strip() {
  constexpr model::Color kConcrete = 0xE8E8E8;
  constexpr model::Color kBar = 0x2050A0;
  constexpr model::Color kForce = model::kRed;
  constexpr model::Color kDimension = 0x606060;
  constexpr double kLeft = 26, kRight = 118, kTop = 26, kBottom = 74;
  constexpr double kTopLayer = 34, kBottomLayer = 66;
  Sketch s(kPictureWidth, kPictureHeight);
  s.fill(0, 0, kPictureWidth, kPictureHeight, model::kWhite);
  s.fill(kLeft, kTop, kRight, kBottom, kConcrete);
  s.box(kLeft, kTop, kRight, kBottom);
  for (double y : {kTopLayer, kBottomLayer})
    for (double x = kLeft + 10; x < kRight; x += 16) s.circle(x, y, 3, kBar);
  s.dimension(kLeft, 18, kRight, 18, 3, kDimension);
  s.text(68, 4, "B", 8, kDimension);
  // D from the compression face to the tension layer; the lever arm z and d' on the right.
  s.dimension(14, kTop, 14, kBottomLayer, 3, kDimension);
  s.text(2, 38, "D", 8, kDimension);
  s.dimension(126, kTopLayer, 126, kBottomLayer, 2, kDimension);
  s.text(130, 44, "z", 7, kDimension);
  s.dimension(126, kBottomLayer, 126, kBottom, 2, kDimension);
  s.text(130, 63, "d'", 7, kDimension);
  s.text(kLeft + 4, 78, "As", 8, kBar);
  // The moments turn about the strip's end; the membrane forces pull along it.
  s.arc(kRight, kTop, 12, 0, 3.1416, kForce);
  s.text(134, 8, "m11, m12", 7, kForce);
  // The membrane forces' name under their arrow, clear of d' above it.
  s.line(124, 84, 168, 84, kForce);
  s.line(168, 84, 162, 80, kForce);
  s.line(168, 84, 162, 88, kForce);
  s.text(130, 87, "f11, f12", 7, kForce);
  return s;
}

}  // namespace

model::Props Form62::picture() {
  return model::Props{.back = model::kWhite, .picture = kStripPicture}.at(
      kLayout.margin, kLayout.margin, kLayout.width() - 2 * kLayout.margin, kPictureHeight);
}

Form62::Form62(Program& program)
    : Form(program, "Form62",
           {.caption = "Shell Design",
            .width = kLayout.width(),
            .height = kTop + kLayout.height(kRows)}) {
  registerPicture(kStripPicture, strip());
  onLoad = [this] { load(); };
  Command1.onClick = [this] { calculate(); };
  onUnload = [this] {
    if (!backToOpener()) app().form76().show();
  };
  // Steel strength, depth and strip width; the moments and forces keep their signs.
  calculation(
      {.button = &Command1, .results = {&Text4, &Text10}, .positive = {&Text6, &Text7, &Text8}});
}

// The concrete member calculator's steel and section, which the strip follows while both stay
// open; closing the calculator empties the results. Reaching it loads the calculator hidden, so
// that from the menu its design defaults (Fy 4000, d' 5) come too.
void Form62::load() { followMember(); }

void Form62::followMember() {
  Form16& member = app().form16();
  app().handOver(member, *this,
                 {handedNumber(Text6, [&member] { return member.Text1.number(); }),
                  handedNumber(Text7, [&member] { return member.Text4.number(); }),
                  handedNumber(Text8, [&member] { return member.Text3.number(); }),
                  handedNumber(Text9, [&member] { return member.Text44.number(); })},
                 model::Application::AtClose::EmptyResults);
}

// The colour follows the ratio itself, not its rounded text: a ratio just under 0.0018 that
// shows as 0.0018 is still below the limit.
void Form62::calculate() {
  const SlabInputs in{.Fy = Text6.number(),
                      .D = Text7.number(),
                      .B = Text8.number(),
                      .cover = Text9.number(),
                      .m11 = Text1.number(),
                      .m12 = Text3.number(),
                      .f11 = Text2.number(),
                      .f12 = Text5.number()};
  const std::optional<SlabResults> r = slabReinforcement(in);
  if (!r) {
    app().msgBox(kInputErrorText);
    return;
  }
  // Both shown or neither.
  const double As = model::roundHalfEven(r->As, 2);
  const double ratio = model::roundHalfEven(r->ratio, 4);
  Text4.setNumber(As);
  Text10.setNumber(ratio);
  Text10.setBackColor(ratioOutOfLimits(r->ratio) ? model::kRed : model::kWhite);
}

}  // namespace drenmak
