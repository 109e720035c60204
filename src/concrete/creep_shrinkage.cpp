/*
 * Lays out the creep and shrinkage form and runs its calculation. The static helpers place fields
 * and labels by row inside three frames set side by side. The button leads to calculate, which
 * checks the inputs, obtains both sets of factors, checks those as well and only then fills the
 * result fields, so a refused input writes no partial results.
 */
#include "concrete/creep_shrinkage.h"

#include <initializer_list>

#include "app/main_menu.h"
#include "concrete/creep_shrinkage_calc.h"

namespace drenmak {

namespace {
constexpr int kFrameGap = 120;
}

model::Props Form23::frame(int column, const char* caption, int rows) {
  // Column 0 starts at one gap, and each further column is one frame width plus one gap to the
  // right; the form width in the constructor counts the same way.
  return model::Props{.caption = caption}.at(kFrameGap + column * (kRow.width() + kFrameGap),
                                             kFrameTop, kRow.width(), kRow.height(rows));
}

model::Props Form23::result(model::Frame& frame, int row) {
  return kRow.field(row, "").withBack(model::kGrey).inside(frame);
}

Form23::Labels Form23::symbols(model::Frame& frame, std::initializer_list<const char*> captions) {
  Labels labels;
  int row = 0;
  for (const char* c : captions) {
    labels.push_back({row, kRow.caption(row, c).inside(frame)});
    ++row;
  }
  return labels;
}

// A blank description leaves its row without a label.
Form23::Labels Form23::descriptions(model::Frame& frame,
                                    std::initializer_list<const char*> captions) {
  Labels labels;
  int row = 0;
  for (const char* c : captions) {
    // The row still advances past a blank, so the descriptions below it stay level with their
    // fields.
    if (*c != '\0') labels.push_back({row, kRow.note(row, c, true).inside(frame)});
    ++row;
  }
  return labels;
}

Form23::Form23(Program& program)
    : Form(program, "Form23",
           {.caption = "Creep & Shrinkage - ACI 209",
            .width = kFrameGap + 3 * (kRow.width() + kFrameGap),
            .height = kFrameTop + kRow.height(kOutputRows) + kFrameGap}) {
  Command1.onClick = [this] { calculate(); };
  onUnload = [this] { app().form4().show(); };
  // Slump, thickness and cement content; the other inputs are checked by the calculation.
  calculation({.button = &Command1,
               .results = {&Text8, &Text9, &Text10, &Text11, &Text12, &Text13, &Text14, &Text15,
                           &Text16, &Text17, &Text18, &Text19, &Text20, &Text21, &Text22, &Text23},
               .positive = {&Text5, &Text6, &Text7}});
}

// A zero input, one that no concrete has (negative, a percentage above 100) or a slab so thick
// that a factor falls to 0 shows a message and leaves no result.
void Form23::calculate() {
  const CreepInputs in{.H = Text1.number(),
                       .A = Text2.number(),
                       .F = Text3.number(),
                       .L = Text4.number(),
                       .S = Text5.number(),
                       .d = Text6.number()};
  const double B = Text7.number();
  // physicalCreepInputs accepts zeros except for the age, so zeros are refused here. The age must
  // be positive because creepFactors raises it to a negative power.
  if (in.H == 0 || in.A == 0 || in.F == 0 || in.L == 0 || in.S == 0 || in.d == 0 || B <= 0 ||
      !physicalCreepInputs(in)) {
    app().msgBox(kInputErrorText);
    return;
  }
  const CreepFactors c = creepFactors(in);
  const ShrinkageFactors s = shrinkageFactors(in, B);
  // Shrinkage gives out first: at d = 100 its factor is 1.193 - 1.27 = -0.077, while the creep one
  // is still 0.33.
  if (c.Kd <= 0 || s.Kd <= 0) {
    app().msgBox(kThicknessOutOfRangeText);
    return;
  }
  // Done before the first field is written, on the products and the values derived from them.
  for (double x : {c.gammaCr, c.Cu, s.lambdaSh, s.epsSh}) model::finite(x);
  Text8.setRounded(c.Kh, 2);
  Text9.setRounded(c.Kac, 2);
  Text10.setRounded(c.Kf, 2);
  Text11.setRounded(c.Kto, 2);
  Text12.setRounded(c.Ks, 2);
  Text13.setRounded(c.Kd, 2);
  Text14.setRounded(c.gammaCr, 2);
  Text15.setRounded(c.Cu, 2);
  Text16.setRounded(s.Kh, 2);
  Text17.setRounded(s.Kac, 2);
  Text18.setRounded(s.Kf, 2);
  Text19.setRounded(s.KB, 2);
  Text20.setRounded(s.Ks, 2);
  Text21.setRounded(s.Kd, 2);
  Text22.setRounded(s.lambdaSh, 2);
  // Five decimals, because the strain is 0.00078 times the product: two would show 0.
  Text23.setRounded(s.epsSh, 5);
}

}  // namespace drenmak
