#include "bracing/brace_angle.h"

#include <cmath>
#include <functional>
#include <string>

#include "bracing/corner_brace.h"
#include "bracing/v_brace.h"

namespace drenmak {

namespace {

constexpr int kBoxTop = 120 + 3 * 405 + 60, kButtonTop = kBoxTop + 480;

}  // namespace

model::Props Form14::braceBox() {
  return model::Props{.caption = "X مهاربند", .fore = model::kMagenta, .rightToLeft = true}.at(
      kRows.fieldLeft(), kBoxTop, 1500, 285);
}

model::Props Form14::vLabel() {
  return model::Props{.caption = "V مهاربند  ",
                      .visible = false,
                      .fore = model::kRed,
                      .alignment = 2,
                      .rightToLeft = true}
      .at(kRows.fieldLeft() + 1560, kBoxTop + 15, 1300, 255);
}

model::Props Form14::button(int place, const char* caption) {
  return model::Props{.caption = caption}.at(kRows.fieldLeft() + place * kRows.buttonPitch,
                                             kButtonTop, kRows.buttonWidth, 375);
}

Form14::Form14(Program& program)
    : Form(program, "Form14", {.caption = "Alpha Cal", .width = 3780, .height = 2700}) {
  sharedByCallers();
  onLoad = [this] {
    Program& p = app();
    if (forCorner())
      Check1.setValue(1);
    else if (p.form9().visible())
      Check1.setValue(0);
  };
  onUnload = [this] { caller_ = Caller::Any; };
  Check1.onClick = [this] { braceType(); };
  Command1.onClick = [this] { calculate(); };
  Command2.onClick = [this] { handBack(); };
  calculation({.button = &Command1,
               .results = {&Text3},
               .states = {&Check1},
               .positive = {&Text1, &Text2}});
}

// Tied to the dialog that asked: it closes with it, and hands back only into that opening.
void Form14::openFor(Caller caller) {
  if (isLoaded() && caller_ != caller) unload();
  caller_ = caller;
  const bool fresh = !isLoaded();
  show();
  model::Dialog& asking =
      caller == Caller::Corner ? static_cast<model::Dialog&>(app().form6()) : app().form9();
  app().handOver(asking, *this, {}, model::Application::AtClose::Close);
  // The load ticked the brace type before the tie: its corner boxes are set now.
  if (fresh) braceType();
}

// Without a caller named, the corner dialog on the screen is the one served.
bool Form14::forCorner() {
  return caller_ == Caller::Corner || (caller_ == Caller::Any && app().form6().visible());
}

// An X brace has no tension or compression corner; a V brace starts at its tension corner.
void Form14::braceType() {
  if (!forCorner()) return;
  Form6& f = app().form6();
  if (Check1.checked()) {
    app().handBack(*this, f, {fixed(f.Check3, "0"), fixed(f.Check4, "0")});
    f.Check3.setEnabled(false);
    f.Check4.setEnabled(false);
    Label8.setVisible(false);
  } else {
    app().handBack(*this, f, {fixed(f.Check3, "1")});
    Label8.setVisible(true);
  }
}

void Form14::calculate() {
  const double H = Text1.number(), L = Text2.number();
  if (H == 0 || L == 0) {
    app().msgBox(kInputErrorText);
    return;
  }
  const double k = Check1.checked() ? 1 : 0.5;
  Text3.setRounded(std::atan(H / (k * L)) * 180 / 3.1416, 0);
  Check1.setEnabled(false);
}

// An angle of 0 would overwrite the caller's angle with one no brace has: "Ok" waits for "Cal".
// Each value the plain text of the number read.
void Form14::handBack() {
  if (Text3.text().empty()) {
    app().msgBox(kInputErrorText);
    return;
  }
  if (forCorner()) {
    Form6& f = app().form6();
    app().handBack(*this, f,
                   {handedNumber(f.Text10, [this] { return Text3.number(); }),
                    handedNumber(f.Text30, [this] { return Text1.number(); }),
                    {&f.Text36, [this] { return std::string(Check1.checked() ? "1" : "0"); }}});
  } else if (app().form9().visible()) {
    Form9& f = app().form9();
    app().handBack(*this, f,
                   {handedNumber(f.Text18, [this] { return Text3.number(); }),
                    handedNumber(f.Text23, [this] { return Text1.number(); }),
                    handedNumber(f.Text27, [this] { return Text2.number(); })});
  }
  unload();
}

}  // namespace drenmak
