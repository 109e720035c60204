#include "concrete/shear_wall.h"

#include <string>

#include "app/concrete_menu.h"
#include "app/sketch.h"
#include "concrete/effective_flange_width.h"
#include "concrete/shear_wall_calc.h"
#include "concrete/wall_shear_amplification.h"
#include "model/numbers.h"

namespace drenmak {

namespace {

constexpr int kMargin = 120, kRowStep = 405, kGap = 60;
constexpr int kFieldHeight = 315, kLabelHeight = 255, kLabelDrop = 45, kButtonHeight = 375;
constexpr int kFieldWidth = 1000;
// Inputs on the left.
constexpr int kInCaptionWidth = 600, kInUnitWidth = 1000;
constexpr int kInField = kMargin + kInCaptionWidth + kGap;
constexpr int kInUnit = kInField + kFieldWidth + kGap;
// Results in the middle.
constexpr int kOutCaption = kInUnit + kInUnitWidth + kMargin;
constexpr int kOutCaptionWidth = 840, kOutUnitWidth = 420;
constexpr int kOutField = kOutCaption + kOutCaptionWidth + kGap;
constexpr int kOutUnit = kOutField + kFieldWidth + kGap;
// The figure on the right, as high as the rows.
constexpr int kRows = 11;
constexpr int kPictureLeft = kOutUnit + kOutUnitWidth + kMargin;
constexpr int kPictureWidth = 3000;
constexpr int kPictureHeight = (kRows - 1) * kRowStep + kButtonHeight;
constexpr int kWidth = kPictureLeft + kPictureWidth + kMargin;
constexpr int kHeight = kMargin + kPictureHeight + kMargin;
// The row of the limit box, and of the mode box and the two side buttons.
constexpr int kLimitRow = 9, kModeRow = 10;
constexpr int kBoxWidth = 1260;
// The ratio field near the foot of the figure, in twips of the figure.
constexpr int kRatioLeft = 1020, kRatioTop = kPictureHeight - 120 - kFieldHeight;

constexpr int rowTop(int row) { return kMargin + row * kRowStep; }

model::Props label(int left, int row, int width, const char* caption) {
  return model::Props{.caption = caption}.at(left, rowTop(row) + kLabelDrop, width, kLabelHeight);
}

model::Props captionAt(int left, int row, int width, const char* text) {
  model::Props p = label(left, row, width, text);
  p.alignment = 1;
  return p;
}

model::Props persian(int left, int row, int width, const char* text) {
  model::Props p = label(left, row, width, text);
  p.rightToLeft = true;
  return p;
}

// A wall face with its two bar directions and their spacings, a plan of the thickness with the
// two layers, the two ratios, and "rt" at the foot beside the field that shows it. One unit is
// 30 twips of the figure.
Sketch barGrid() {
  Sketch s(kPictureWidth / 30.0, kPictureHeight / 30.0);
  constexpr model::Color kHoriz = 0x0000C0, kVert = 0x404040;
  constexpr double kLeft = 8, kRight = 70, kTop = 14, kBottom = 82;
  s.fill(kLeft, kTop, kRight, kBottom, 0xE8E8E8);
  s.box(kLeft, kTop, kRight, kBottom);
  for (double x = 16; x < kRight; x += 14) s.line(x, kTop + 1, x, kBottom - 1, kVert);
  for (double y = 22; y < kBottom; y += 16) s.line(kLeft + 1, y, kRight - 1, y, kHoriz);
  s.dimension(30, 9, 44, 9, 1, model::kBlack);
  s.text(34, 2, "s1", 8);
  s.dimension(76, 38, 76, 54, 1, model::kBlack);
  s.text(78, 43, "s2", 8);
  s.text(72, 22, "Av,horiz", 7, kHoriz);
  s.text(45, 83, "Av,vert", 7, kVert);
  // The thickness in plan: the vertical bars as dots, the horizontal bars of the two layers.
  constexpr double kPlanTop = 93, kPlanBottom = 103;
  s.box(kLeft, kPlanTop, kRight, kPlanBottom);
  s.line(kLeft + 1, kPlanTop + 2.5, kRight - 1, kPlanTop + 2.5, kHoriz);
  s.line(kLeft + 1, kPlanBottom - 2.5, kRight - 1, kPlanBottom - 2.5, kHoriz);
  for (double x = 16; x < kRight; x += 14) {
    s.circle(x, kPlanTop + 3.5, 0.8, kVert);
    s.circle(x, kPlanBottom - 3.5, 0.8, kVert);
  }
  s.dimension(76, kPlanTop, 76, kPlanBottom, 1, model::kBlack);
  s.text(78, kPlanTop + 2, "h (bw)", 8);
  s.text(6, 110, "ρt = Av,horiz / ((h or bw) s2)", 8);
  s.text(6, 118, "ρℓ = Av,vert / ((h or bw) s1)", 8);
  s.text(kRatioLeft / 30.0 - 24, kRatioTop / 30.0 + 1.5, "ρt", 9);
  return s;
}

}  // namespace

model::Props Form68::input(int row, const char* text) {
  return model::Props{.text = text}.at(kInField, rowTop(row), kFieldWidth, kFieldHeight);
}

model::Props Form68::result(int row) {
  return model::Props{.back = model::kGrey}.at(kOutField, rowTop(row), kFieldWidth, kFieldHeight);
}

model::Props Form68::limitBox() {
  return model::Props{.caption = "2.65 (fc)^0.5"}.at(kInField, rowTop(kLimitRow) + 15, kBoxWidth,
                                                     285);
}

model::Props Form68::modeBox() {
  return model::Props{.caption = "Vn Calc."}.at(kInField, rowTop(kModeRow) + 15, kBoxWidth, 285);
}

model::Props Form68::calButton() {
  return model::Props{.caption = "Cal"}.at(kOutField, rowTop(6) + 60, kFieldWidth, kButtonHeight);
}

model::Props Form68::sideButton(int place, const char* caption) {
  constexpr int kSideWidth = 1200;
  return model::Props{.caption = caption}.at(kOutCaption + place * (kSideWidth + kGap),
                                             rowTop(kModeRow), kSideWidth, kButtonHeight);
}

model::Props Form68::figure() {
  return model::Props{.back = model::kWhite, .picture = kFigure}.at(kPictureLeft, kMargin,
                                                                    kPictureWidth, kPictureHeight);
}

model::Props Form68::ratioField() {
  return model::Props{}.at(kRatioLeft, kRatioTop, kFieldWidth, kFieldHeight).inside(Picture1);
}

Form68::Labels Form68::captions() {
  const char* inputs[] = {"Fyt=", "f'c=", "bw=", "hw=", "Lw=", "Vu=", "db=", "S2=", "Q="};
  const char* outputs[] = {"alfa=", "Q.Vn=", "Q.Vs=", "Q.Vc=", "Q.V.max=", "dbmin="};
  Labels labels;
  for (int row = 0; row < 9; ++row)
    labels.push_back({row, captionAt(kMargin, row, kInCaptionWidth, inputs[row])});
  labels.push_back({9, captionAt(kMargin, kLimitRow, kInCaptionWidth, "Vmax=")});
  for (int row = 0; row < 6; ++row)
    labels.push_back({10 + row, captionAt(kOutCaption, row, kOutCaptionWidth, outputs[row])});
  model::Props equals = model::Props{.caption = "=", .alignment = 1}
                            .at(kRatioLeft - 300, kRatioTop + kLabelDrop, 240, kLabelHeight)
                            .inside(Picture1);
  equals.back = model::kWhite;
  labels.push_back({16, equals});
  return labels;
}

Form68::Labels Form68::units() {
  const char* inputs[] = {"kg/cm2", "kg/cm2", "cm", "m", "m", "ton", "mm", "cm"};
  const char* outputs[] = {"", "ton", "ton", "ton", "ton", "mm"};
  Labels labels;
  for (int row = 0; row < 8; ++row)
    labels.push_back({row, label(kInUnit, row, kInUnitWidth, inputs[row])});
  labels.push_back({8, persian(kInUnit, 8, kInUnitWidth, "ضريب کاهش")});
  // The limit row is free across the results column.
  labels.push_back({9, persian(kInField + kBoxWidth + kGap, kLimitRow,
                               kOutField - kInField - kBoxWidth - 2 * kGap, "مقاومت نهايي")});
  for (int row = 1; row < 6; ++row)
    labels.push_back({9 + row, label(kOutUnit, row, kOutUnitWidth, outputs[row])});
  model::Props layers = model::Props{.caption = "Double Layer"}
                            .at(kRatioLeft + kFieldWidth + kGap, kRatioTop + kLabelDrop,
                                kPictureWidth - kRatioLeft - kFieldWidth - kGap - 60, kLabelHeight)
                            .inside(Picture1);
  layers.back = model::kWhite;
  labels.push_back({16, layers});
  return labels;
}

Form68::Form68(Program& program)
    : Form(program, "Form68", {.caption = "Shear Wall", .width = kWidth, .height = kHeight}) {
  registerPicture(kFigure, barGrid());
  Check2.onClick = [this] {
    switchMode();
    inputChanged();
  };
  Check1.onClick = [this] { inputChanged(); };
  for (model::TextBox* t : {&Text1, &Text2, &Text3, &Text7})
    t->onChange = [this] { inputChanged(); };
  for (model::TextBox* t : {&Text8, &Text9}) t->onChange = [this] { inputChanged(); };
  Command1.onClick = [this] { calculate(); };
  Command2.onClick = [this] { amplify(); };
  Command3.onClick = [this] { app().form72().show(); };
  Text4.onChange = [this] {
    inputChanged();
    if (Text4.number() > 35) app().msgBox(kSpacingText);
  };
  // The amplified shear goes with the hw and lw it was worked out for; typed over, it is the
  // user's own and stays.
  Text5.onChange = [this] {
    inputChanged();
    if (writingShear_) return;
    givenShear_.reset();
    heldBack({.results = {&Text5}});
  };
  // Auxiliary dialogs that are open stay as they are. Opened by the concrete member calculator,
  // the wall goes back to it rather than put the menu over it.
  onUnload = [this] {
    givenShear_.reset();
    writtenDb_.clear();
    if (!backToOpener()) app().form76().show();
  };
  calculation({.button = &Command1,
               .results = {&Text10, &Text11, &Text12, &Text13, &Text14, &Text15, &Text16},
               .positive = {&Text1, &Text2, &Text3, &Text8, &Text9, &Text4}});
}

// The bar diameter is a result when designing and an input when checking: the one the design
// wrote goes with the inputs it came from; one typed or handed in stays.
void Form68::inputChanged() {
  if (!writtenDb_.empty() && Text6.text() == writtenDb_) Text6.setText("");
  writtenDb_.clear();
}

void Form68::switchMode() {
  const bool capacity = Check2.checked();
  Text5.setEnabled(!capacity);
  Text6.setEnabled(capacity);
}

void Form68::calculate() {
  const std::optional<ShearWallResults> r = shearWall({.Fyt = Text1.number(),
                                                       .fc = Text2.number(),
                                                       .bw = Text3.number(),
                                                       .s = Text4.number(),
                                                       .hw = Text8.number(),
                                                       .Lw = Text9.number(),
                                                       .Vu = Text5.number(),
                                                       .db = Text6.number(),
                                                       .phi = Text7.number(),
                                                       .highLimit = Check1.checked(),
                                                       .capacity = Check2.checked()});
  if (!r) {
    app().msgBox(kInputErrorText);
    return;
  }
  // Nothing is announced or written unless every result is a number.
  for (double v : {r->alpha, r->phiVn, r->phiVs, r->dbmin, r->db, r->rho, r->phiVc, r->phiVmax,
                   r->phiVnUnlimited})
    model::finite(v);
  if (Check2.checked()) {
    if (r->limited)
      app().msgBox(std::string(kCapacityLimitText) + " " +
                   "Vn=" + model::messageNumber(model::roundHalfEven(r->phiVnUnlimited / 1000, 2)) +
                   "  " + "ton");
  } else {
    if (r->raisedToMinimum) app().msgBox(kMinimumText);
    if (r->limited) app().msgBox(kDemandLimitText);
  }
  Text11.setForeColor(r->limited ? model::kRed : model::kGreen);
  Text10.setRounded(r->alpha, 2);
  Text11.setRounded(r->phiVn / 1000, 2);
  Text12.setRounded(r->phiVs / 1000, 2);
  Text13.setRounded(r->dbmin, 1);
  Text6.setRounded(r->db, 1);
  if (!Check2.checked()) writtenDb_ = Text6.text();
  Text14.setRounded(r->rho, 4);
  Text15.setRounded(r->phiVc / 1000, 2);
  Text16.setRounded(r->phiVmax / 1000, 2);
}

// The amplification follows hw / lw while it stays open, and closes with this dialog; its
// storey check reads hw here.
void Form68::amplify() {
  Form69& f69 = app().form69();
  f69.show();
  app().handOver(*this, f69,
                 {handedNumber(f69.Text1,
                               [this] {
                                 return model::roundHalfEven(
                                     model::checkedDiv(Text8.number(), Text9.number()), 2);
                               }),
                  readHere(Text8)},
                 model::Application::AtClose::Close);
}

double Form68::shearToAmplify() {
  // Read the field first: it loads the dialog, and an unloaded dialog has forgotten the shear.
  const double shown = Text5.number();
  return givenShear_ ? *givenShear_ : shown;
}

void Form68::takeAmplifiedShear(double given, const std::function<bool()>& handBack) {
  struct Writing {
    bool& flag;
    ~Writing() { flag = false; }
  } writing{writingShear_};
  writingShear_ = true;
  if (!handBack()) return;
  if (given == 0)
    givenShear_.reset();
  else
    givenShear_ = given;
}

}  // namespace drenmak
