#include "members/compressive_stress.h"

#include "app/sketch.h"
#include "bracing/corner_brace.h"
#include "bracing/v_brace.h"
#include "members/channel_tables.h"
#include "members/compressive_stress_calc.h"
#include "members/effective_length.h"
#include "members/lateral_support.h"

namespace drenmak {

namespace {

// Geometry of the design, twips.
constexpr int kTop = 240, kPitch = 480, kRowHeight = 315;
constexpr int kCaptionLeft = 120, kCaptionWidth = 1000;
constexpr int kFieldLeft = 1200, kFieldWidth = 1100;
constexpr int kNoteLeft = 2400, kNoteWidth = 1500;
constexpr int kResultCaptionLeft = 4100, kResultCaptionWidth = 1400;
constexpr int kResultLeft = 5600, kResultWidth = 1100;
// The built-up rows start below 6750, the height callers shorten the dialog to.
constexpr int kLowerTop = 6780, kLowerPitch = 450, kLowerLeft = 3400;

int rowTop(int row) { return kTop + row * kPitch; }
int lowerTop(int row) { return kLowerTop + row * kLowerPitch; }

// The chevron gusset's ultimate box; it ticks it and nothing clears it.
bool gussetUltimate(Form9& f) { return f.Check2.checked(); }

constexpr const char* kPairPicture = "Form11.Picture1";

// Two channels toe to toe, the gap C between the flange tips, as the built-up rows name them.
void registerPairPicture() {
  Sketch s(120, 90);
  const model::Color steel = model::kLightGrey;
  // Left channel: web on the left, flanges to the right.
  s.fill(20, 10, 26, 80, steel);
  s.fill(26, 10, 55, 16, steel);
  s.fill(26, 74, 55, 80, steel);
  // Right channel, mirrored.
  s.fill(94, 10, 100, 80, steel);
  s.fill(65, 10, 94, 16, steel);
  s.fill(65, 74, 94, 80, steel);
  s.line(20, 4, 55, 4);
  s.text(34, -4, "b", 8);
  s.line(55, 86, 65, 86);
  s.text(57, 80, "C", 8);
  s.line(12, 10, 12, 80);
  s.text(2, 40, "h", 8);
  s.line(20, 50, 32, 50, model::kRed);
  s.text(24, 52, "ey", 8, model::kRed);
  s.line(60, 6, 60, 84, model::kDarkGrey);
  registerPicture(kPairPicture, s);
}

}  // namespace

Form11::Form11(Program& program)
    : Form(program, "Form11", {.caption = "Fa Calculation", .width = 6900, .height = 8600}) {
  registerPairPicture();
  sharedByCallers();
  onLoad = [this] {
    caller_ = loadingFor_;
    if (caller_ == Caller::ChevronGusset) {
      Text5.setText("0.8");
      Text6.setText("0.8");
    }
  };
  onActivate = [this] { activated(); };
  // A result is valid only while the dialog keeps the focus, as its activation empties it:
  // gone as soon as another dialog is active, it never shows beside an "Ok" that will not hand it.
  onDeactivate = [this] { emptyAllResults(); };
  onUnload = [this] { caller_ = Caller::Any; };
  Check1.onClick = [this] { modeClicked(); };
  Text15.onChange = [this] { centroidLookup(); };
  // The centroid is looked up by area: a channel of the same depth handed in still brings its
  // own. A single member (no channel depth) has none.
  Text1.onChange = [this] {
    if (!Text15.text().empty()) centroidLookup();
  };
  Command1.onClick = [this] { calculate(); };
  Command2.onClick = [this] { handBack(); };
  // The built-up member's own inputs (C, b, ri) may stay blank for a single member.
  calculation({.button = &Command1,
               .results = {&Text10, &Text11, &Text12, &Text13, &Text14, &Text19},
               .states = {&Command2},
               .positive = {&Text1, &Text2, &Text3, &Text7, &Text17, &Text16},
               // Not read: these reach it through the values they write, or serve other buttons.
               .unread = {&Text15, &Text8}});
}

// The mode is the caller's: a gusset calculator's ultimate box ticks this one and locks it, a
// single member is worked in ultimate mode; opened by no calculator, the box is cleared.
void Form11::activated() {
  for (model::TextBox* t : {&Text10, &Text11, &Text12, &Text13, &Text14, &Text19}) t->setText("");
  Command2.setEnabled(false);
  Program& a = app();
  if ((caller_ == Caller::CornerGusset && a.form6().Check2.checked()) ||
      (caller_ == Caller::ChevronGusset && gussetUltimate(a.form9()))) {
    Check1.setValue(1);
    Check1.setEnabled(false);
  } else {
    Check1.setValue(singleMember() ? 1 : 0);
  }
}

void Form11::modeClicked() {
  const bool ultimate = Check1.value() == 1;
  Text18.setEnabled(ultimate);
  Label10[0].setCaption(ultimate ? "Fcre(kgf/cm2)=" : "Fa(kgf/cm2)=");
  Text17.setText(ultimate ? "2040000" : "2100000");
}

void Form11::centroidLookup() {
  if (const auto ey = channelCentroid(Text1.number()))
    Text21.setNumber(*ey);
  else
    Text21.setText("");
}

void Form11::calculate() {
  CompressiveInputs in;
  in.A = Text1.number();
  in.Ix = Text2.number();
  in.Iy = Text3.number();
  in.C = Text4.number();
  in.Kx = Text5.number();
  in.Ky = Text6.number();
  in.L = Text7.number();
  in.b = Text9.number();
  in.E = Text17.number();
  in.Ry = Text18.number();
  in.ri = Text20.number();
  in.ey = Text21.number();
  Program& a = app();
  // Without its caller on the screen there is no yield stress, and the input test reports it.
  if (model::Dialog* by = dialogOf(caller_); by && by->visible()) in.Fy = Text16.number();
  in.builtUp = !singleMember();
  in.ultimate = Check1.value() == 1;

  const CompressiveResults r = compressiveStress(in);
  if (r.status == CompressiveResults::Status::InputError) {
    a.msgBox(kInputErrorText);
    return;
  }
  if (r.status == CompressiveResults::Status::Slenderness) a.msgBox(kSlendernessText);

  Text10.setRounded(r.rx, 2);
  Text11.setRounded(r.ry, 2);
  Text12.setRounded(r.slendernessX, 2);
  Text13.setRounded(r.slendernessY, 2);
  if (r.stress) {
    Text14.setRounded(*r.stress, 2);
  } else {
    // No stress belongs to this input: nothing is shown and nothing can be handed back.
    Text14.setText("");
  }
  if (r.stitch != 0) Text19.setRounded(r.stitch, 2);
  if (r.stress) {
    lastArea_ = in.A;
    lastStress_ = *r.stress;
  }
  Command2.setEnabled(r.stress.has_value());
}

void Form11::showFor(Caller caller) {
  loadingFor_ = caller;
  show();
  loadingFor_ = Caller::Any;
  caller_ = caller;
  tieToGusset();
}

// The dialog of each caller.
model::Dialog* Form11::dialogOf(Caller caller) {
  Program& a = app();
  switch (caller) {
    case Caller::CornerGusset:
      return &a.form6();
    case Caller::ChevronGusset:
      return &a.form9();
    case Caller::EffectiveLength:
      return &a.form5();
    case Caller::LateralSupport:
      return &a.form71();
    case Caller::Any:
      break;
  }
  return nullptr;
}

// A gusset calculator that fills or shows this dialog without handing it anything is tied to it
// here: "Ok" hands the stress back to that opening only, and the dialog closes with it.
void Form11::tieToGusset() {
  if (caller_ == Caller::CornerGusset || caller_ == Caller::ChevronGusset)
    app().tie(*dialogOf(caller_), *this, model::Application::AtClose::Close);
}

void Form11::showForSingle(Form& caller, Caller as,
                           std::vector<model::Application::Handed> values) {
  showFor(as);
  setGeometry(left(), top(), width(), 6750);
  for (model::Control* c : std::initializer_list<model::Control*>{&Label4, &Text4, &Label11[0],
                                                                  &Text19, &Label18, &Picture1})
    c->setVisible(false);
  Label11[3].setCaption(" طول ستون");
  Check1.setEnabled(false);
  for (model::TextBox* t : {&Text9, &Text20, &Text21, &Text15}) t->setEnabled(false);
  std::vector<model::Application::Handed> all{fixed(Check1, "1"), fixed(Text18, "1"),
                                              fixed(Text9, ""),   fixed(Text20, ""),
                                              fixed(Text21, ""),  fixed(Text15, "")};
  all.insert(all.end(), values.begin(), values.end());
  app().handOver(caller, *this, std::move(all), model::Application::AtClose::Close);
}

bool Form11::holdFor(Caller caller) {
  if (isLoaded())
    if (const model::Dialog* by = app().callerOf(*this); by && by != dialogOf(caller)) return false;
  loadingFor_ = caller;
  touch();
  loadingFor_ = Caller::Any;
  caller_ = caller;
  tieToGusset();
  return true;
}

void Form11::keepChannel(Caller caller,
                         std::vector<std::pair<model::TextBox*, std::string>> texts) {
  model::Dialog& by = *dialogOf(caller);
  std::erase_if(channels_,
                [&](const Channel& c) { return c.caller == caller || !c.gusset.alive(); });
  channels_.push_back({caller, {&by, by.loads()}, std::move(texts)});
}

std::vector<model::Application::Handed> Form11::keptChannel(Caller caller, model::TextBox& area) {
  std::vector<model::Application::Handed> values;
  for (const Channel& c : channels_) {
    if (c.caller != caller || !c.gusset.alive() || c.texts.empty()) continue;
    const std::string picked = c.texts.front().second;
    for (const auto& [target, text] : c.texts)
      values.push_back({target, [&area, picked, text = text] {
                          return area.text() == picked ? text : std::string();
                        }});
  }
  return values;
}

void Form11::handBack() {
  Program& a = app();
  const int mode = Check1.value();
  if (caller_ == Caller::CornerGusset && a.form6().visible()) {
    toForm6(mode);
  } else if (caller_ == Caller::ChevronGusset && a.form9().visible()) {
    // The chevron gusset takes the stress itself, as shown.
    if (a.handBack(*this, a.form9(),
                   {copied(a.form9().Text17, Text14), fixed(a.form9().Check2, model::str(mode))}))
      a.form9().Check2.setEnabled(false);
  } else if (caller_ == Caller::LateralSupport && a.form71().visible()) {
    const double force = model::roundHalfEven(Text1.number() * Text14.number() * 0.9 / 1000, 2);
    a.msgBox(model::str(force) + "  ton  " + "حداکثر نيروي قابل تحمل");
  }
  unload();
}

// The corner gusset: the pair's capacity as Pc, and its mode box set as this dialog's, locked.
// The capacity is worked out from the last stress, which goes with the stress shown.
void Form11::toForm6(int mode) {
  Form6& f = app().form6();
  if (app().handBack(*this, f,
                     {{&f.Text17,
                       [this, mode] {
                         Text14.text();
                         return model::str(model::roundHalfEven(
                             channelPairCapacity(lastArea_, lastStress_, mode == 1), 2));
                       }},
                      fixed(f.Check2, model::str(mode))}))
    f.Check2.setEnabled(false);
}

// Design geometry.

model::Props Form11::captionAt(int row, const char* text) {
  return model::Props{.caption = text}.at(kCaptionLeft, rowTop(row) + 30, kCaptionWidth, 255);
}

model::Props Form11::fieldAt(int row, const char* text) {
  return model::Props{.text = text, .back = model::kLightYellow}.at(kFieldLeft, rowTop(row),
                                                                    kFieldWidth, kRowHeight);
}

model::Props Form11::unitAt(int row, const char* text) {
  return model::Props{.caption = text}.at(kNoteLeft, rowTop(row) + 30, kNoteWidth, 255);
}

model::Props Form11::noteAt(int row, const char* text) {
  model::Props p{.caption = text};
  p.alignment = 1;
  p.rightToLeft = true;
  return p.at(kNoteLeft, rowTop(row) + 30, kNoteWidth, 255);
}

model::Props Form11::boxAt(int row, const char* text) {
  model::Props p{.caption = text};
  p.rightToLeft = true;
  return p.at(kCaptionLeft, rowTop(row), kNoteLeft + kNoteWidth - kCaptionLeft, kRowHeight);
}

model::Props Form11::hiddenField() {
  return model::Props{.visible = false}.at(kResultLeft, rowTop(10), kResultWidth, kRowHeight);
}

model::Props Form11::resultCaptionAt(int row, const char* text) {
  return model::Props{.caption = text}.at(kResultCaptionLeft, rowTop(row) + 30, kResultCaptionWidth,
                                          255);
}

model::Props Form11::resultAt(int row) {
  return model::Props{.locked = true, .back = model::kGrey}.at(kResultLeft, rowTop(row),
                                                               kResultWidth, kRowHeight);
}

model::Props Form11::stitchCaption() {
  model::Props p{.caption = "حداکثر فاصله لقمه ها   (cm)", .fore = 0xFF0000};
  p.rightToLeft = true;
  return p.at(kResultCaptionLeft, rowTop(5) + 30, kResultLeft + kResultWidth - kResultCaptionLeft,
              255);
}

model::Props Form11::buttonAt(int row, const char* text) {
  return model::Props{.caption = text}.at(kResultCaptionLeft, rowTop(row),
                                          kResultLeft + kResultWidth - kResultCaptionLeft, 400);
}

model::Props Form11::pictureProps() {
  return model::Props{.picture = kPairPicture}.at(kCaptionLeft, kLowerTop,
                                                  kLowerLeft - 2 * kCaptionLeft, 1800);
}

model::Props Form11::lowerCaptionAt(int row, const char* text) {
  return model::Props{.caption = text}.at(kLowerLeft, lowerTop(row) + 30, 600, 255);
}

model::Props Form11::lowerFieldAt(int row) {
  return model::Props{.back = model::kLightYellow}.at(kLowerLeft + 650, lowerTop(row), kFieldWidth,
                                                      kRowHeight);
}

model::Props Form11::lowerUnitAt(int row) {
  return model::Props{.caption = "cm"}.at(kLowerLeft + 650 + kFieldWidth + 60, lowerTop(row) + 30,
                                          400, 255);
}

}  // namespace drenmak
