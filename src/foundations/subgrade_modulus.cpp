#include "foundations/subgrade_modulus.h"

#include "app/foundation_menu.h"
#include "foundations/subgrade_calc.h"
#include "model/numbers.h"

namespace drenmak {

model::Props formKS::greek(int row, const char* letter) {
  model::Props p = kLayout.caption(row, letter);
  p.font = "Symbol";
  return p;
}

// A rule across the dialog through the middle of the row, under the button that sits on it.
model::Props formKS::separator(int row) {
  const int y = kLayout.top(row) + kLayout.buttonHeight / 2;
  return {.x1 = kLayout.margin, .y1 = y, .x2 = kLayout.width() - kLayout.margin, .y2 = y};
}

model::Props formKS::onLine(int row, const char* caption) {
  return model::Props{.caption = caption}.at(kLayout.fieldLeft(), kLayout.top(row),
                                             kLayout.fieldWidth, kLayout.buttonHeight);
}

formKS::formKS(Program& program)
    : Form(program, "formKS",
           {.caption = "Ks.Dyn", .width = kLayout.width(), .height = kLayout.height(kRows)}) {
  Command1.onClick = [this] { calG(); };
  Command2.onClick = [this] { calKs(); };
  onUnload = [this] { app().form54().show(); };
}

void formKS::calG() {
  const std::optional<ShearModuli> m = shearModuli(Text1.number(), Text2.number(), Text4.number());
  if (!m) {
    app().msgBox(kInputErrorText);
    return;
  }
  // Neither is written unless both are numbers.
  model::finite(m->G);
  model::finite(m->G0);
  Text6.setRounded(m->G, 2);
  Text8.setRounded(m->G0, 2);
}

void formKS::calKs() {
  const std::optional<double> Ks = dynamicKs(Text6.number(), Text5.number(), Text3.number());
  if (!Ks) {
    app().msgBox(kInputErrorText);
    return;
  }
  Text7.setRounded(*Ks, 2);
}

}  // namespace drenmak
