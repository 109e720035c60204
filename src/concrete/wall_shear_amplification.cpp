#include "concrete/wall_shear_amplification.h"

#include <optional>
#include <string>

#include "concrete/shear_wall.h"
#include "concrete/shear_wall_calc.h"
#include "model/numbers.h"

namespace drenmak {

model::Props Form69::option(int place, const char* caption) {
  constexpr int kWidth = 1500;
  return {.caption = caption,
          .left = kLayout.fieldLeft() + place * (kWidth + kLayout.gap),
          .top = kLayout.top(2) + 30,
          .width = kWidth,
          .height = kLayout.boxHeight,
          .rightToLeft = true};
}

model::Props Form69::omega(int row, const char* letter) {
  model::Props p = kLayout.caption(row, letter);
  p.font = "Symbol";
  return p;
}

model::Props Form69::note(int row, const char* text) {
  model::Props p = kLayout.unit(row, text);
  p.rightToLeft = true;
  return p;
}

model::Props Form69::button(int place, const char* caption) {
  const int left = place == 0 ? kLayout.fieldLeft() : kLayout.unitLeft();
  return model::Props{.caption = caption}.at(left, kLayout.top(kRows - 1), kLayout.fieldWidth,
                                             kLayout.buttonHeight);
}

Form69::Form69(Program& program)
    : Form(program, "Form69",
           {.caption = "تشديد", .width = kLayout.width(), .height = kLayout.height(kRows)}) {
  onLoad = [this] { Option2.setValue(true); };
  Command1.onClick = [this] { calculate(); };
  Command2.onClick = [this] { amplify(); };
  // The factors may also be typed for "OK": they are the calculation's results, not its inputs.
  calculation({.button = &Command1, .results = {&Text3, &Text4}, .positive = {&Text1, &Text2}});
}

// Left empty rather than "0": a factor of 0 would read as a result, and "OK" takes an empty
// factor as 1 all the same.
void Form69::clearFactors() {
  Text3.setText("");
  Text4.setText("");
}

void Form69::calculate() {
  const double r = Text1.number(), ns = Text2.number();
  if (!(r > 0) || !(ns > 0)) {
    app().msgBox(kInputErrorText);
    clearFactors();
    return;
  }
  const std::optional<double> least = leastStoreys(ns, app().form68().Text8.number());
  if (least) {
    app().msgBox(std::string(kStoreysText) + "  use " + model::messageNumber(*least));
    clearFactors();
    return;
  }
  Text3.setRounded(wallOverstrength(r), 2);
  Text4.setRounded(wallDynamicFactor(r, ns, Option1.value()), 2);
}

// Without the wall's hw / lw the factors belong to no wall: nothing is handed back.
void Form69::amplify() {
  const double overstrength = Text3.number(), dynamicFactor = Text4.number();
  // A negative factor would turn the wall's shear round.
  if (overstrength < 0 || dynamicFactor < 0 || !(Text1.number() > 0)) {
    app().msgBox(kInputErrorText);
    return;
  }
  const double f = shearAmplification(overstrength, dynamicFactor);
  Form68& wall = app().form68();
  const double given = wall.shearToAmplify();
  app().msgBox(model::messageNumber(model::roundHalfEven(f, 2)) + "=" + kFactorText);
  // Worked from the wall's own shear, which it reads: withdrawn, it leaves the field empty rather
  // than go back to the unamplified force.
  const model::Application::Handed amplified{&wall.Text5, [&] {
                                               wall.Text5.text();
                                               return given == 0 ? std::string()
                                                                 : model::str(f * given);
                                             }};
  wall.takeAmplifiedShear(given, [&] { return app().handBack(*this, wall, {amplified}); });
  hide();
}

}  // namespace drenmak
