#include "loads/facade_wind.h"

#include "app/nonstructural_menu.h"
#include "app/sketch.h"
#include "loads/wind_post.h"

namespace drenmak {

namespace {

constexpr const char* kFormulaPicture = "Form53.Picture1";
constexpr const char* kBuildingPicture = "Form53.Picture2";
constexpr model::Color kInk = 0x800000;  // dark blue
constexpr model::Color kWindColour = 0xC08000;

// Sketches are drawn one unit to the pixel of their boxes, so that the texts keep their size.
constexpr double kTwipsPerPixel = 15;

Sketch formula(double width, double height) {
  Sketch s(width, height);
  s.text(12, height / 2 - 10, "P = Iw . q . Ce . Ct . Cg . Cp . Cd", 12, kInk);
  return s;
}

// A building in section with the wind from the left: pressure on the windward face, suction on
// the leeward one.
Sketch building(double width, double height) {
  Sketch s(width, height);
  const double ground = height - 12;
  const double left = width * 0.42, right = width * 0.74, roof = 14;
  s.line(8, ground, width - 8, ground);
  s.box(left, roof, right, ground);
  for (double y = roof + 22; y < ground - 8; y += 22) s.line(left, y, right, y, model::kDarkGrey);
  // Wind arrows.
  for (double y = roof + 10; y < ground - 6; y += 18) {
    s.line(8, y, 46, y, kWindColour);
    s.line(46, y, 40, y - 4, kWindColour);
    s.line(46, y, 40, y + 4, kWindColour);
  }
  s.text(8, roof - 12, "Wind", 7, kWindColour);
  // Windward pressure: arrows onto the near face.
  for (double y = roof + 14; y < ground - 6; y += 24) {
    s.line(left - 22, y, left - 2, y, model::kRed);
    s.line(left - 2, y, left - 7, y - 4, model::kRed);
    s.line(left - 2, y, left - 7, y + 4, model::kRed);
  }
  s.text(left - 44, roof - 12, "pressure", 7, model::kRed);
  // Leeward suction: arrows away from the far face.
  for (double y = roof + 14; y < ground - 6; y += 24) {
    s.line(right + 2, y, right + 22, y, kInk);
    s.line(right + 22, y, right + 17, y - 4, kInk);
    s.line(right + 22, y, right + 17, y + 4, kInk);
  }
  s.text(right + 4, roof - 12, "suction", 7, kInk);
  s.text(left + 6, roof + 4, "Cpi", 7, kWindColour);
  return s;
}

}  // namespace

// ---- design

model::Props Form53::inputsFrame() {
  return model::Props{.caption = "Inputs"}.at(kGap, 60, columnWidth(), inputsHeight());
}

model::Props Form53::formulaPicture() {
  return model::Props{.picture = kFormulaPicture, .border = false}
      .at(kL.margin, kL.top(0), columnWidth() - 2 * kL.margin, 2 * kL.rowStep - 60)
      .inside(Frame1);
}

model::Props Form53::importance() {
  model::Props p = kL.field(kFirst, "");
  p.list = {"0.8", "1.0", "1.1", "1.2"};
  return p.inside(Frame1);
}

model::Props Form53::factor(int row, const char* text) {
  return kL.field(row, text).withBack(model::kGrey).inside(Frame1);
}

// An option or check box from the field column to the right of its frame, or the `place`-th
// of `of` boxes sharing that width, counted from the right.
model::Props Form53::box(int row, const char* text, int value, model::Control& frame, int place,
                         int of) {
  const int width = (columnWidth() - kL.margin - kL.fieldLeft()) / of;
  return model::Props{.caption = text,
                      .value = value,
                      .left = kL.fieldLeft() + (of - 1 - place) * width,
                      .top = kL.top(row) + 30,
                      .width = width,
                      .height = kL.boxHeight,
                      .rightToLeft = true}
      .inside(frame);
}

model::Props Form53::heading(int row, const char* text) {
  return model::Props{.caption = text, .rightToLeft = true}.at(
      kL.margin, kL.labelTop(row), columnWidth() - 2 * kL.margin, kL.labelHeight);
}

model::Props Form53::openingFrame() {
  return model::Props{.caption = "Opening"}
      .at(rightLeft(), 60, columnWidth(), openingHeight())
      .disabled();
}

model::Props Form53::outputsFrame() {
  return model::Props{.caption = "Outputs", .back = model::kGrey}.at(
      rightLeft(), outputsTop(), columnWidth(), outputsHeight());
}

model::Props Form53::output(int row, bool bold) {
  model::Props p = kL.field(row, "").withBack(model::kGrey).inside(Frame3);
  p.bold = bold;
  return p;
}

model::Props Form53::buildingPicture() {
  const int top = kL.top(4);
  return model::Props{.picture = kBuildingPicture, .border = false}
      .at(kL.margin, top, columnWidth() - 2 * kL.margin, outputsHeight() - top - 120)
      .inside(Frame3);
}

Form53::Form53(Program& program)
    : Form(program, "Form53",
           {.caption = "Wind Load",
            .width = rightLeft() + columnWidth() + kGap,
            .height = 60 + inputsHeight() + kGap}) {
  const model::Props f = formulaPicture(), b = buildingPicture();
  registerPicture(kFormulaPicture, formula(f.width / kTwipsPerPixel, f.height / kTwipsPerPixel));
  registerPicture(kBuildingPicture, building(b.width / kTwipsPerPixel, b.height / kTwipsPerPixel));

  onLoad = [this] { Combo2.setListIndex(1); };
  for (model::TextBox* t : {&Text1, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9})
    t->onChange = [this] { recalculate(TestSet::B); };
  Text2.onChange = [this] { heightChanged(); };
  for (model::OptionButton* o : {&Option1, &Option2, &Option3})
    o->onClick = [this] { recalculate(TestSet::A); };
  for (model::OptionButton* o : {&Option4, &Option5, &Option6})
    o->onClick = [this] {
      writeCpi();
      recalculate(TestSet::B);
    };
  Check2.onClick = [this] { sideClicked(Check2, Check3); };
  Check3.onClick = [this] { sideClicked(Check3, Check2); };
  // Openings and the importance factor change the pressures: the results follow them too.
  Check1.onClick = [this] {
    Frame2.setEnabled(Check1.checked());
    recalculate(TestSet::B);
  };
  Combo2.onClick = [this] { importanceChanged(); };
  Combo2.onChange = [this] { importanceChanged(); };
  Command1.onClick = [this] { calculate(); };
  Command2.onClick = [this] { handToWallPost(); };
  onUnload = [this] { app().form77().show(); };
}

// ---- handlers

// A zero in the test set is taken for a field still being typed: the results wait silently,
// emptied, since they no longer belong to the inputs on screen.
// Cgi and Cpi count only while the openings are considered.
bool Form53::testSetPasses(TestSet set) {
  for (model::TextBox* t : {&Text2, &Text1, &Text4, &Text5, &Text6, &Text7})
    if (t->number() == 0) return false;
  if (set == TestSet::A || !Check1.checked()) return true;
  if (Text9.number() == 0) return false;
  return set == TestSet::B || Text8.number() != 0;
}

void Form53::recalculate(TestSet set) {
  if (testSetPasses(set))
    calculate();
  else
    clearResults();
}

// An Iw still being typed waits silently, as the test set's fields do.
void Form53::importanceChanged() {
  if (Combo2.number() == 0)
    clearResults();
  else
    recalculate(TestSet::B);
}

void Form53::clearResults() {
  for (model::TextBox* t : {&Text3, &Text10, &Text11, &Text12}) t->setText("");
  Command2.setEnabled(false);
}

void Form53::heightChanged() {
  if (Text2.number() > 60) app().msgBox(kDynamicMethod);
  recalculate(TestSet::B);
}

OpeningKind Form53::openingKind() {
  if (Option4.value()) return OpeningKind::Small;
  if (Option5.value()) return OpeningKind::Windows;
  return OpeningKind::Large;
}

void Form53::writeCpi() {
  Text8.setNumber(internalPressureCoefficient(openingKind(), Check2.checked()));
}

// The two side boxes act as a pair of which exactly one is checked: checking one clears the
// other (whose own handler runs first), and clearing the checked one checks it again.
void Form53::sideClicked(model::CheckBox& clicked, model::CheckBox& other) {
  if (clicked.checked()) other.setValue(0);
  if (!clicked.checked() && !other.checked()) clicked.setValue(1);
  writeCpi();
  recalculate(TestSet::C);
}

WindInputs Form53::inputs() {
  Exposure e = Exposure::Between;
  if (Option1.value())
    e = Exposure::Open;
  else if (Option2.value())
    e = Exposure::Dense;
  return {.q = Text1.number(),
          .Z = Text2.number(),
          .Iw = Combo2.number(),
          .Ct = Text4.number(),
          .Cg = Text5.number(),
          .Cp = Text6.number(),
          .Cd = Text7.number(),
          .exposure = e,
          .openings = Check1.checked(),
          .Cgi = Text9.number(),
          .Cpi = Text8.number()};
}

// Refused inputs clear the results, so that no pressure stays beside inputs it does not belong to.
void Form53::calculate() {
  const WindInputs in = inputs();
  if (const char* fault = windInputFault(in)) {
    clearResults();
    app().msgBox(fault);
    return;
  }
  const WindPressures r = windPressures(in);
  Text3.setRounded(r.Ce, 2);
  Text10.setRounded(r.P, 2);
  Text11.setRounded(r.Pi, 2);
  Text12.setRounded(r.Pt, 2);
  Command2.setEnabled(true);
}

// The post follows the final pressure while it stays open, and closes with this dialog.
void Form53::handToWallPost() {
  Form58& post = app().form58();
  post.show();
  app().handOver(*this, post, {{&post.Text5, [this] { return model::str(Text12.number()); }}},
                 model::Application::AtClose::Close);
}

}  // namespace drenmak
