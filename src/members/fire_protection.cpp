#include "members/fire_protection.h"

#include "members/fire_calc.h"
#include "members/section_check.h"

namespace drenmak {

namespace {
constexpr int kOptionTop = 300, kOptionStep = 315, kRowStep = 405;
constexpr int kCaptionW = 600, kFieldW = 900, kFieldH = 315, kLabelH = 255;

int rowTop(bool coating, int row) {
  // Below the options of the frame: four coatings, two aggregates.
  return kOptionTop + (coating ? 4 : 2) * kOptionStep + 120 + row * kRowStep;
}
bool isCoatingFrame(model::Frame& in) { return in.name() == "Frame1"; }
}  // namespace

model::Props Form67::material(int place, const char* text) {
  return model::Props{.caption = text, .rightToLeft = true}
      .at(120, kOptionTop + place * kOptionStep, 2880, 285)
      .inside(Frame1);
}

model::Props Form67::aggregate(int place, const char* text) {
  return model::Props{.caption = text, .rightToLeft = true}
      .at(120, kOptionTop + place * kOptionStep, 2880, 285)
      .inside(Frame2);
}

model::Props Form67::caption(model::Frame& in, int row, const char* text) {
  return model::Props{.caption = text, .alignment = 1}
      .at(120, rowTop(isCoatingFrame(in), row) + 45, kCaptionW, kLabelH)
      .inside(in);
}

model::Props Form67::field(model::Frame& in, int row, const char* text) {
  return model::Props{.text = text}
      .at(120 + kCaptionW + 60, rowTop(isCoatingFrame(in), row), kFieldW, kFieldH)
      .inside(in);
}

model::Props Form67::unit(model::Frame& in, int row, const char* text) {
  return model::Props{.caption = text}
      .at(120 + kCaptionW + kFieldW + 120, rowTop(isCoatingFrame(in), row) + 45, 1260, kLabelH)
      .inside(in);
}

Form67::Form67(Program& program)
    : Form(program, "Form67", {.caption = "Fire Protection ", .width = 6600, .height = 4080}) {
  onLoad = [this] {
    for (Kept& k : kept_) k = {};
    Option1.setValue(true);
  };
  onUnload = [this] { handBack(); };
  Option1.onClick = [this] {
    if (Option1.value()) chooseMethod(true);
  };
  Option2.onClick = [this] {
    if (Option2.value()) chooseMethod(false);
  };
  Option3.onClick = [this] { fixedCoating(Option3, 1.15, 0.52); };
  Option4.onClick = [this] { fixedCoating(Option4, 1.05, 0.7); };
  Option5.onClick = [this] {
    densityCoating(Option5, "جرم مخصوص مصالح (کيلوگرم بر متر مکعب)؟", 0.5);
  };
  Option6.onClick = [this] {
    densityCoating(Option6, "جرم مخصوص مصالح(کيلوگرم بر متر مکعب)؟", 1.2);
  };
  Option7.onClick = [this] { Text8.setText(""); };
  Option8.onClick = [this] { Text8.setText(""); };
  // Each rating belongs to its own inputs: a change empties that rating only, so that both can
  // still be worked out and handed back together. R1 also reads the box of the section check,
  // which hands it over.
  for (model::TextBox* t : {&Text1, &Text2, &Text6}) t->onChange = [this] { Text7.setText(""); };
  for (model::TextBox* t : {&Text3, &Text9, &Text4, &Text5, &Text10})
    t->onChange = [this] { Text8.setText(""); };
  // The press empties both ratings; the one not worked out comes back below when it was on the
  // screen until this press.
  Text7.onChange = [this] { keep(Text7, kept_[0]); };
  Text8.onChange = [this] { keep(Text8, kept_[1]); };
  calculation({.button = &Command1, .results = {&Text7}, .inputs = {&Text1, &Text2, &Text6}});
  calculation({.button = &Command1,
               .results = {&Text8},
               .inputs = {&Text3, &Text9, &Text4, &Text5, &Text10, &Option7, &Option8}});
  Command1.onClick = [this] { calculate(); };
}

void Form67::chooseMethod(bool coating) {
  Frame1.setEnabled(coating);
  Frame2.setEnabled(!coating);
}

void Form67::fixedCoating(model::OptionButton& option, double c1, double c2) {
  if (!option.value()) return;
  C1 = c1;
  C2 = c2;
  Text1.setNumber(C1);
  Text2.setNumber(C2);
  Text7.setText("");
}

void Form67::densityCoating(model::OptionButton& option, const char* title, double c2) {
  if (!option.value()) return;
  const double r = model::val(app().inputBox("r ?  (kg/m3)", title));
  // A cancelled or unusable answer keeps the constant as it was.
  if (r > 0) C1 = 320 / r;
  Text1.setRounded(C1, 2);
  C2 = c2;
  Text2.setNumber(C2);
  Text7.setText("");
}

void Form67::keep(model::TextBox& rating, Kept& kept) {
  kept.shown = !rating.text().empty();
  if (kept.shown)
    kept.text = rating.text();
  else
    kept.emptiedAt = app().actions();
}

void Form67::calculate() {
  const bool coating = Option1.value();
  rating_ = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{rating_};
  if (coating)
    coatingRating();
  else
    filledRating();
  model::TextBox& other = coating ? Text8 : Text7;
  const Kept& kept = kept_[coating ? 1 : 0];
  if (kept.emptiedAt == app().actions()) other.setText(kept.text);
}

void Form67::coatingRating() {
  Text7.setText("");
  C1 = Text1.number();
  C2 = Text2.number();
  const double h = Text6.number();
  if (C1 <= 0 || C2 <= 0 || h <= 0) {
    app().msgBox(kInputErrorText);
    return;
  }
  Form15& box = app().form15();
  const auto R1 = coatedBoxRating({.C1 = C1,
                                   .C2 = C2,
                                   .h = h,
                                   .A = box.Text49.number(),
                                   .hb = box.Text11.number(),
                                   .tf = box.Text12.number(),
                                   .b = box.Text48.number()});
  // A box whose fields were cleared has no perimeter to heat.
  if (!R1) {
    app().msgBox(kInputErrorText);
    return;
  }
  Text7.setRounded(*R1, 2);
}

void Form67::filledRating() {
  Text8.setText("");
  const FilledBox in{.fc = Text3.number(),
                     .L = 10 * Text4.number(),
                     .C = 10 * Text5.number(),
                     .K = Text9.number(),
                     .a = Option7.value()   ? 0.06
                          : Option8.value() ? 0.07
                                            : 0,
                     .D = Text10.number()};
  const FilledRating R2 = filledBoxRating(in);
  switch (R2.status) {
    case FilledRating::Status::InputError:
      app().msgBox(kInputErrorText);
      return;
    case FilledRating::Status::TooWide:
      app().msgBox(kTooWideText);
      return;
    case FilledRating::Status::ShortColumn:
      app().msgBox(kShortColumnText);
      return;
    case FilledRating::Status::Ok:
      Text8.setRounded(R2.hours, 2);
      return;
  }
}

// The ratings go back into the box they were worked out for, and only to the section check that
// handed it here.
void Form67::handBack() {
  Form15& box = app().form15();
  // An emptied rating is not read: it goes back for no box.
  const bool r1 = kept_[0].shown && Text7.number() != 0;
  const bool r2 = kept_[1].shown && Text8.number() != 0;
  std::vector<model::Application::Handed> values;
  if (r1) values.push_back(copied(box.Text53, Text7));
  if (r2) values.push_back(copied(box.Text54, Text8));
  if (values.empty() || !app().handBack(*this, box, std::move(values))) return;
  if (r1) box.Text53.setEnabled(true);
  if (r2) box.Text54.setEnabled(true);
}

}  // namespace drenmak
