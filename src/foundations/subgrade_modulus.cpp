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
  onLoad = [this] { writtenG.clear(); };
  // G is Cal G's result and Cal Ks's input: a G that Cal G wrote goes with the soil data it came
  // from, a G the user typed stays.
  for (model::TextBox* t : {&Text1, &Text2, &Text4})
    t->onChange = [this] {
      if (!writtenG.empty() && Text6.text() == writtenG) Text6.setText("");
      writtenG.clear();
    };
  calculation({.button = &Command1,
               .results = {&Text8},
               .positive = {&Text1, &Text2, &Text4},
               .inputs = {&Text1, &Text2, &Text4}});
  calculation({.button = &Command2,
               .results = {&Text7},
               .positive = {&Text6, &Text5},
               .inputs = {&Text6, &Text5, &Text3}});
}

void formKS::calG() {
  if (Text4.number() > 1) {
    app().msgBox(kRatioText);
    return;
  }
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
  writtenG = Text6.text();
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
