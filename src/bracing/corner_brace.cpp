#include "bracing/corner_brace.h"

#include <cmath>

#include "app/main_menu.h"
#include "app/sketch.h"
#include "bolts/bearing_bolts.h"
#include "bracing/brace_angle.h"
#include "bracing/corner_beam_forces.h"
#include "bracing/corner_gusset_calc.h"
#include "bracing/sheet_forces.h"
#include "members/compressive_stress.h"
#include "shared/bolt_check_chooser.h"
#include "shared/connection_forces.h"
#include "shared/profile_picker.h"

namespace drenmak {

namespace {

constexpr const char* kBasePicture = "Form6.Picture3";
constexpr const char* kGeneralPicture = "Form6.Picture4";
constexpr int kPicTop = 120, kPicHeight = 4700, kDrawingTop = 1500, kDrawingHeight = 3100;
constexpr int kNotesTop = kPicTop + kPicHeight + 120, kNotesHeight = 2400;

// The gusset in the corner under a beam and beside a column, the brace coming in at an angle;
// A and B are its edges on the column and on the beam.
void registerGeneralPicture() {
  Sketch s(100, 80);
  const model::Color steel = model::kLightGrey;
  s.fill(4, 4, 96, 16, steel);   // beam
  s.fill(4, 16, 16, 78, steel);  // column
  s.line(16, 16, 62, 16, model::kRed);
  s.line(62, 16, 70, 28);
  s.line(70, 28, 44, 58);
  s.line(44, 58, 28, 66);
  s.line(28, 66, 16, 66);
  s.line(16, 66, 16, 16, model::kRed);
  s.line(52, 30, 90, 70, model::kDarkGrey);  // brace axis
  s.line(58, 26, 96, 66);
  s.line(46, 34, 84, 74);
  s.text(36, 17, "B", 7);
  s.text(17, 38, "A", 7);
  s.text(6, 6, "Hb", 7);
  s.text(6, 70, "Hc", 7);
  registerPicture(kGeneralPicture, s);
}

// The gusset on a column base: the base plate under the brace, the column beside it.
void registerBasePicture() {
  Sketch s(100, 80);
  const model::Color steel = model::kLightGrey;
  s.fill(4, 4, 16, 70, steel);   // column
  s.fill(4, 70, 96, 76, steel);  // base plate
  s.line(16, 22, 16, 70, model::kRed);
  s.line(16, 70, 66, 70, model::kRed);
  s.line(16, 22, 30, 22);
  s.line(30, 22, 66, 56);
  s.line(66, 56, 66, 70);
  s.line(40, 48, 90, 8, model::kDarkGrey);  // brace axis
  s.line(34, 42, 84, 2);
  s.line(46, 54, 96, 14);
  s.text(36, 64, "B", 7);
  s.text(18, 40, "A", 7);
  s.text(6, 40, "Hc", 7);
  registerPicture(kBasePicture, s);
}

}  // namespace

// ---- design geometry

model::Props Form6::inputFrame() {
  return model::Props{.caption = "Inputs"}.at(120, 120, kIn.width(), kIn.height(kInRows));
}

model::Props Form6::electrode(int place, const char* caption) {
  return model::Props{.caption = caption}
      .at(kIn.noteLeft() + place * 900, kIn.top(3) + 30, 840, kIn.boxHeight)
      .inside(Frame1);
}

model::Props Form6::modeBox(int row, const char* caption, model::Color fore) {
  model::Props p = kIn.box(row, caption, kIn.fieldLeft()).inside(Frame1);
  p.width = kIn.width() - kIn.margin - p.left;
  p.fore = fore;
  return p;
}

model::Props Form6::beamForcesFrame() {
  return model::Props{.caption = "Beam Forces"}
      .at(kIn.margin, kIn.top(18), 5300, 2 * 375)
      .inside(Frame1);
}

model::Props Form6::corner(int place, const char* caption) {
  return model::Props{.caption = caption, .rightToLeft = true}
      .at(120 + place * 1700, 300, 1600, kIn.boxHeight)
      .disabled()
      .inside(Frame3);
}

model::Props Form6::beamFcButton() {
  return model::Props{.caption = "Beam Fc"}.at(3600, 240, 1200, 375).disabled().inside(Frame3);
}

model::Props Form6::aid(int place, const char* caption) {
  return model::Props{.caption = caption}
      .at(kIn.margin + place * 1340, kIn.top(20), 1260, 375)
      .inside(Frame1);
}

model::Props Form6::calculateButton() {
  return model::Props{.caption = "Calculate"}
      .at(kIn.margin, kIn.top(21), kIn.width() - 2 * kIn.margin, 375)
      .inside(Frame1);
}

model::Props Form6::outputFrame() {
  return model::Props{.caption = "Outputs"}.at(kOutLeft, 120, kOut.width(), kOut.height(kOutRows));
}

model::Props Form6::generalFrame() {
  // Opaque, so that it hides the square-plate outputs beneath it.
  return model::Props{.caption = "Outputs", .back = model::kButtonFace}
      .at(0, 0, kOut.width(), kOut.height(kOutRows))
      .hidden()
      .inside(Frame2);
}

model::Props Form6::out2(int row) {
  return kOut.field(row, "").withBack(model::kGrey).inside(Frame2);
}

model::Props Form6::out4(int row) {
  return kOut.field(row, "").withBack(model::kGrey).inside(Frame4);
}

// Two forces to a row: caption, field and "ton" each.
model::Props Form6::force(model::Frame& frame, int row, int place) {
  return model::Props{.back = model::kGrey}
      .at(kOut.margin + 600 + place * 2400, kOut.top(row), 900, kOut.fieldHeight)
      .inside(frame);
}

model::Props Form6::boltButton(model::Frame& frame, int row, int place, const char* caption) {
  // Enabled by the calculation that gives the forces they hand on.
  return model::Props{.caption = caption}
      .at(kOut.margin + place * 2400, kOut.top(row), 1500, 375)
      .disabled()
      .inside(frame);
}

model::Props Form6::stressPicture() {
  return model::Props{}.at(kPicLeft, kPicTop, kPicWidth, kPicHeight);
}

model::Props Form6::inPicture(int row, const char* caption) {
  return model::Props{.caption = caption, .alignment = 1}
      .at(60, 105 + row * 375, 1800, 255)
      .inside(Picture1);
}

model::Props Form6::pictureField(int row) {
  return model::Props{.back = model::kGrey}.at(1920, 60 + row * 375, 1000, 315).inside(Picture1);
}

model::Props Form6::pictureNote() {
  return model::Props{
      .caption = "طول و بعد جوش مهاربند طوري محاسبه شده است که مهاربند قطر ورق را رد نکند",
      .rightToLeft = true}
      .at(120, 840, kPicWidth - 240, 540)
      .inside(Picture1);
}

model::Props Form6::baseDrawing() {
  return model::Props{.picture = kBasePicture}
      .at(0, kDrawingTop, kPicWidth - 60, kDrawingHeight)
      .hidden()
      .inside(Picture1);
}

model::Props Form6::generalDrawing() {
  return model::Props{.picture = kGeneralPicture}
      .at(kPicLeft, kPicTop + kDrawingTop, kPicWidth, kDrawingHeight)
      .hidden();
}

model::Props Form6::notesPicture() {
  return model::Props{}.at(kPicLeft, kNotesTop, kPicWidth, kNotesHeight);
}

// The window's bounds sit in the blanks of the note, lower bound on the right.
model::Props Form6::windowField(int place, const char* text) {
  return model::Props{.text = text}.at(place == 0 ? 1500 : 600, 60, 500, 315).inside(Picture2);
}

std::vector<std::pair<int, model::Props>> Form6::inputCaptions() {
  const char* captions[] = {"Fy=", "A(one) =",     "Q=", "Fue=", "B=",  "Hc=", "",         "Ry=",
                            "tf=", "Alpha (Deg)=", "E=", "Pt=",  "Pc=", "D1=", "D2(max)=", "k="};
  std::vector<std::pair<int, model::Props>> v;
  for (int row = 0; row < 16; ++row)
    if (*captions[row] != 0) v.push_back({row, kIn.caption(row, captions[row]).inside(Frame1)});
  return v;
}

std::vector<std::pair<int, model::Props>> Form6::inputUnits() {
  const std::pair<int, const char*> units[] = {
      {0, "kgf/cm2"},  {1, "cm2"},  {3, "kgf/cm2"}, {4, "cm"},  {5, "cm"}, {8, "mm"},
      {10, "kgf/cm2"}, {11, "ton"}, {12, "ton"},    {13, "mm"}, {14, "mm"}};
  std::vector<std::pair<int, model::Props>> v;
  for (const auto& [row, unit] : units) v.push_back({row, kIn.unit(row, unit).inside(Frame1)});
  return v;
}

std::vector<std::pair<int, model::Props>> Form6::inputNotes() {
  const std::pair<int, const char*> notes[] = {{2, "ضريب جوش"},
                                               {4, "بعد مهاربند"},
                                               {5, "بعد ستون"},
                                               {6, "بعد تير"},
                                               {7, "ضريب مقاومت مورد انتظار"},
                                               {8, "ضخامت بال مهاربند"},
                                               {9, "زاويه با افق"},
                                               {11, "کشش"},
                                               {12, "فشار"},
                                               {13, "بعد جوش مهاربند"},
                                               {14, "حداکثر بعد جوش ورق"}};
  std::vector<std::pair<int, model::Props>> v;
  for (const auto& [row, note] : notes) {
    model::Props p = kIn.note(row, note, true).inside(Frame1);
    if (row == 2 || row == 3) p.left += 900;  // beside the 1401 box and the electrodes
    if (row == 2) p.width -= 900;
    v.push_back({row, p});
  }
  return v;
}

// An output frame's labels: per row a caption (index row), a unit (20 + row) and a note
// (40 + row), then the heading (60) and the captions (61..64) and units (65..68) of the forces.
std::vector<std::pair<int, model::Props>> Form6::outputLabels(model::Frame& frame,
                                                              const std::vector<OutputRow>& rows,
                                                              int forceRow, const char* heading) {
  std::vector<std::pair<int, model::Props>> v;
  for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
    v.push_back({row, kOut.caption(row, rows[row].caption).inside(frame)});
    v.push_back({20 + row, kOut.unit(row, rows[row].unit).inside(frame)});
    if (*rows[row].note != 0)
      v.push_back({40 + row, kOut.note(row, rows[row].note, true).inside(frame)});
  }
  model::Props title = kOut.note(forceRow - 1, heading, true).inside(frame);
  title.left = kOut.margin;
  title.width = kOut.width() - 2 * kOut.margin;
  v.push_back({60, title});
  const char* forces[] = {"Hc=", "Vc=", "Hb=", "Vb="};
  for (int i = 0; i < 4; ++i) {
    const int row = forceRow + i / 2, left = kOut.margin + (i % 2) * 2400;
    v.push_back({61 + i, model::Props{.caption = forces[i], .alignment = 1}
                             .at(left, kOut.labelTop(row), 540, 255)
                             .inside(frame)});
    v.push_back({65 + i, model::Props{.caption = "ton"}
                             .at(left + 1560, kOut.labelTop(row), 500, 255)
                             .inside(frame)});
  }
  return v;
}

std::vector<std::pair<int, model::Props>> Form6::squareLabels() {
  return outputLabels(Frame2,
                      {{"Fw=", "k/c2", ""},
                       {"D1=", "mm", "بعد جوش مهاربند"},
                       {"Lw=", "cm", "طول جوش مهاربند"},
                       {"L1=", "cm", "عرض ورق"},
                       {"L2=", "cm", "ارتفاع ورق"},
                       {"W=", "cm", "عرض ويتمور"},
                       {"L=", "cm", "طول ستون فرضي"},
                       {"fa=", "k/c2", "تنش موجود در ورق"},
                       {"t=", "cm", "ضخامت ورق"},
                       {"D2=", "mm", "بعد جوش ورق به تير و ستون"}},
                      kSquareForceRow, "نيروهاي اتصال به تير (کف ستون) و ستون");
}

std::vector<std::pair<int, model::Props>> Form6::generalLabels() {
  return outputLabels(Frame4,
                      {{"L1=", "cm", ""},
                       {"L2=", "cm", ""},
                       {"L3=", "cm", ""},
                       {"L4=", "cm", ""},
                       {"L5=", "cm", ""},
                       {"L6=", "cm", ""},
                       {"A=", "cm", ""},
                       {"B=", "cm", ""},
                       {"Lb=", "cm", "طول جوش مهار "},
                       {"t=", "cm", "ضخامت ورق"},
                       {"Mb=", "T.m", ""},
                       {"Mc=", "T.m", ""},
                       {"D2=", "mm", ""}},
                      kGeneralForceRow, "نيروهاي اتصال به تير (کف ستون) و ستون ");
}

std::vector<std::pair<int, model::Props>> Form6::notes() {
  auto label = [this](const char* caption, int left, int top, int width, bool rtl) {
    return model::Props{.caption = caption, .rightToLeft = rtl}
        .at(left, top, width, 255)
        .inside(Picture2);
  };
  return {{0, label("براي طراحي زواياي بين", 2100, 105, kPicWidth - 2220, true)},
          {1, label("تا", 1100, 105, 400, true)},
          {2, label("درجه از ورق مربعي (مستطيلي) استفاده  شود", 120, 480, kPicWidth - 240, true)},
          {3, label("ارتفاع ستون", 1200, 1000, 2000, true)},
          {4, label("=Hc", 300, 1000, 800, false)},
          {5, label("ارتفاع تير", 1200, 1400, 2000, true)},
          {6, label("=Hb", 300, 1400, 800, false)}};
}

// ---- handlers

Form6::Form6(Program& program)
    : Form(program, "Form6",
           {.caption = "CBF Corner Brace Connection",
            .width = kPicLeft + kPicWidth + 120,
            .height = 120 + kIn.height(kInRows) + 120}) {
  registerGeneralPicture();
  registerBasePicture();
  onLoad = [this] { load(); };
  onUnload = [this] { app().form4().show(); };
  for (model::TextBox* t : {&Text1, &Text2, &Text27}) t->onChange = [this] { braceTension(); };
  Check2.onClick = [this] { ultimateMode(); };
  Check5.onClick = [this] { Text3.setText(Check5.checked() ? "1.0" : "0.75"); };
  Option1.onClick = [this] {
    if (Option1.value()) Text4.setText("4200");
  };
  Option2.onClick = [this] {
    if (Option2.value()) Text4.setText("4900");
  };
  // Only a box that was ticked clears the other: the other's own click, run by that clearing,
  // then finds itself cleared and leaves the ticked one alone.
  Check3.onClick = [this] {
    if (Check3.checked() && Check4.checked()) Check4.setValue(0);
    cornerChanged();
  };
  Check4.onClick = [this] {
    if (Check4.checked() && Check3.checked()) Check3.setValue(0);
    cornerChanged();
  };
  Check1.onClick = [this] { columnBase(); };
  Text60.onChange = [this] { kEdited_ = true; };
  Command1.onClick = [this] { calculate(); };
  Command2.onClick = [this] { requestProfile(app(), "navdani", ProfilePicture::Channel, 12, 10); };
  Command3.onClick = [this] { pCal(); };
  Command4.onClick = [this] { app().form14().openFor(Form14::Caller::Corner); };
  Command5.onClick = [this] { beamForces(); };
  Command6.onClick = [this] {
    Check2.setValue(1);
    bolts("1");
  };
  Command9.onClick = [this] { bolts("2"); };
  Command10.onClick = [this] { bolts("3"); };
  Command7.onClick = [this] { squareBolts(Text38, Text37); };
  Command8.onClick = [this] { squareBolts(Text39, Text40); };

  const std::vector<model::Control*> results{
      &Text5,  &Text12, &Text11, &Text26, &Text8,  &Text6,  &Text14, &Text16, &Text13,
      &Text23, &Text18, &Text19, &Text37, &Text38, &Text39, &Text40, &Text33, &Text34,
      &Text35, &Text41, &Text42, &Text43, &Text44, &Text45, &Text46, &Text47, &Text48,
      &Text49, &Text50, &Text51, &Text52, &Text53, &Text54, &Text55, &Text56, &Text57};
  calculation(
      {.button = &Command1,
       .results = results,
       // The general plate's sketch belongs to its results.
       .states = {&Command5, &Check3, &Check4, &Command7, &Command8, &Command9, &Command10,
                  &Picture4},
       .positive = {&Text1, &Text2, &Text4, &Text7, &Text15, &Text29, &Text20, &Text28},
       // The storey height, the corner boxes and the bolt code serve the hand-overs; the mode box
       // and the steel options reach it through the values they write.
       .unread = {&Text30, &Text61, &Check3, &Check4, &Check2, &Option1, &Option2, &Text9}});
}

// The brace length between the beam's underside and the floor below, along the brace; 0 when
// the storey height or the angle is 0. A blank beam depth reads 0: in column-base mode it is
// hidden and the brace runs from the floor.
double Form6::braceLength() {
  const double H = Text30.number(), alpha = Text10.number(), Hb = Text25.number();
  if (H == 0 || alpha == 0) return 0;
  return (100 * H - Hb) / std::sin(alpha * 3.1416 / 180);
}

// The compressive-stress dialog follows the length while it stays open and closes with this
// dialog; the Pc it hands back goes when the length it was found for changes.
void Form6::pCal() {
  Form11& f = app().form11();
  f.showFor(Form11::Caller::CornerGusset);
  // The channel picked here comes with it, also into a dialog another caller had meanwhile.
  std::vector<model::Application::Handed> values =
      f.keptChannel(Form11::Caller::CornerGusset, Text1);
  // A V brace (not an X brace) buckles out of its plane at 0.8 of its length; an X brace
  // leaves the factors as they stand.
  for (model::TextBox* k : {&f.Text5, &f.Text6})
    values.push_back(
        {k, [this, k] { return Text36.number() == 0 ? std::string("0.8") : k->text(); }});
  values.push_back(
      handedNumber(f.Text7, [this] { return model::roundHalfEven(braceLength(), 0); }));
  values.back().optional = {&Text25};
  app().handOver(*this, f, std::move(values), model::Application::AtClose::Close);
}

// Only the fields `force` is worked from at the corner ticked: the brace's share reads Pc, r and
// the beam depth (vertical) or the column depth (horizontal); the beam force caps the vertical
// share. The tension corner takes no share, the compression corner no interface force but that
// cap.
CornerBeamForcesInput Form6::beamForcesInput(double CornerBeamForces::*force) {
  using F = CornerBeamForces;
  CornerBeamForcesInput in{.corner = Check3.checked()   ? BraceCorner::Tension
                                     : Check4.checked() ? BraceCorner::Compression
                                                        : BraceCorner::Plain};
  const bool vertical = force == &F::Vbc || force == &F::Vbt || force == &F::V1 || force == &F::V2;
  const bool share = force != &F::Vbt && force != &F::Hbt && in.corner != BraceCorner::Tension;
  const bool interface =
      (force != &F::Vbc && force != &F::Hbc && in.corner != BraceCorner::Compression) ||
      (vertical && share);
  if (share) {
    in.Pc = Text17.number();
    in.r = Text33.number();
    (vertical ? in.Hb : in.Hc) = (vertical ? Text25 : Text24).number();
  }
  if (interface) {
    const bool general = Frame4.visible();
    if (vertical)
      in.Vb = (general ? Text57 : Text40).number();
    else
      in.Hcol = (general ? Text54 : Text37).number();
  }
  return in;
}

// The sheet's first four captions name the corner the forces are for.
void Form6::sheetCaptions(Form31& sheet) {
  const bool corner = Check3.checked() || Check4.checked();
  sheet.Label1.setCaption(corner ? "Vbc =" : "Vbt max =");
  sheet.Label2.setCaption(corner ? "Vbt =" : "Vbb max=");
  sheet.Label3.setCaption(corner ? "Hbc =" : "Hct min=");
  sheet.Label4.setCaption(corner ? "Hbt =" : "Hcb max=");
}

// The sheet follows the forces while it stays open (a blank source leaves its force empty) and
// closes with this dialog.
// The sheet left open follows the corner: its forces by the hand-over, its captions here.
void Form6::cornerChanged() {
  if (app().handsOver(*this, app().form31())) sheetCaptions(app().form31());
}

void Form6::beamForces() {
  // The button waits for a calculation of this opening, which gives the radius; a hidden field
  // can still hold nothing.
  if (Text33.number() == 0) {
    app().msgBox(kInputErrorText);
    return;
  }
  Form31& sheet = app().form31();
  sheet.show();
  sheet.Frame2.setCaption("Case I - Buckling Case");
  sheet.Frame3.setCaption("Case II - Post Buckling Case");
  sheet.showSketch(false);
  using F = CornerBeamForces;
  const auto worked = [this](double F::*force) {
    return [this, force] { return cornerBeamForces(beamForcesInput(force)).*force; };
  };
  std::vector<model::Application::Handed> values =
      sheetForces(sheet, {worked(&F::Vbc), worked(&F::Vbt), worked(&F::Hbc), worked(&F::Hbt),
                          worked(&F::V1), worked(&F::H1), worked(&F::H2), worked(&F::V2)});
  values.push_back(
      handedNumber(sheet.Text7, [this] { return (Frame4.visible() ? Text48 : Text26).number(); }));
  values.push_back(copied(sheet.Text13, Text25));
  app().handOver(*this, sheet, std::move(values), model::Application::AtClose::Close);
  for (model::Control* c : std::initializer_list<model::Control*>{
           &sheet.Label6[0], &sheet.Label6[1], &sheet.Label7[1], &sheet.Label5[7], &sheet.Label5[8],
           &sheet.Text8, &sheet.Text9})
    c->setVisible(true);
  // The chevron calculator's bolt buttons and captions are not this road's.
  for (model::Control* c : std::initializer_list<model::Control*>{
           &sheet.Text12, &sheet.Label10, &sheet.Label5[9], &sheet.Command2, &sheet.Command3})
    c->setVisible(false);
  sheetCaptions(sheet);
}

// The chooser reads the code and the forces from this dialog when the user confirms it.
void Form6::bolts(const char* code) {
  Text61.setText(code);
  Form18& chooser = app().form18();
  chooser.show();
  chooser.Option2.setEnabled(false);
}

// Allowable-mode forces would be service loads; the check takes factored ones. It follows
// them while it stays open and keeps no results once this dialog closes.
void Form6::squareBolts(model::TextBox& shear, model::TextBox& tension) {
  Form24& check = app().form24();
  check.show();
  const auto factored = [this](model::TextBox& force) {
    return [this, &force] { return force.number() * (Check2.checked() ? 1 : 1.5); };
  };
  app().handOver(
      *this, check,
      {handedNumber(check.Text6, factored(shear)), handedNumber(check.Text10, factored(tension))},
      model::Application::AtClose::EmptyResults);
  check.Command2.setEnabled(false);
}

void Form6::load() {
  Option2.setValue(true);
  Check2.setValue(1);
  Check2.setEnabled(false);
}

void Form6::ultimateMode() {
  Text27.setText("1.2");
  Label44.setCaption("Fcre(kgf/cm2)=");
  Label56.setCaption("تنش ظرفيت جوش");
  braceTension();
  Text15.setText("2040000");
}

// Two channels make the brace. Without the channel, its steel or Ry there is no tension to hand
// on: empty, never "0".
void Form6::braceTension() {
  if (Text1.text().empty() || Text2.text().empty() || Text27.text().empty())
    Text31.setText("");
  else
    Text31.setRounded(2 * Text1.number() * Text2.number() * Text27.number() / 1000, 2);
}

void Form6::columnBase() {
  if (Check1.checked()) {
    if (Command5.enabled()) {
      beamForcesFlag_ = true;
      for (model::Control* c : std::initializer_list<model::Control*>{&Command5, &Check3, &Check4})
        c->setEnabled(false);
    }
    Picture3.setVisible(true);
    Frame4.setVisible(true);
    Picture4.setVisible(false);
    Text25.setVisible(false);
    Label59[1].setVisible(false);
    Label60[1].setVisible(false);
    Text9.setVisible(true);
    Label20.setVisible(true);
    Label21.setVisible(true);
    for (model::TextBox* t : {&Text5, &Text12, &Text11, &Text8, &Text6, &Text14, &Text16, &Text13,
                              &Text23, &Text26, &Text37, &Text38, &Text39, &Text40})
      t->setText("");
    return;
  }
  // Only while a calculation's results show: the lever radius it found is one of them.
  if (beamForcesFlag_ && !Text33.text().empty() && !Command5.enabled()) {
    Command5.setEnabled(true);
    if (Text36.number() == 0) {
      Check3.setEnabled(true);
      Check4.setEnabled(true);
    }
  }
  Picture3.setVisible(false);
  Text9.setVisible(false);
  Label20.setVisible(false);
  Label21.setVisible(false);
  Text25.setVisible(true);
  Label59[1].setVisible(true);
  Label60[1].setVisible(true);
  // The outputs of the design that the next calculation would run; the sketch only beside
  // results.
  const double alpha = Text10.number();
  const bool general = alpha != 0 && (alpha < Text58.number() || alpha > Text59.number());
  Frame4.setVisible(general);
  Picture4.setVisible(general && !Text41.text().empty());
}

CornerGussetInput Form6::inputs() {
  return {.alpha = Text10.number(),
          .A1 = Text1.number(),
          .Fy = Text2.number(),
          .Q = Text3.number(),
          .Fue = Text4.number(),
          .B = Text7.number(),
          .E = Text15.number(),
          .Pc = Text17.number(),
          .Pt = Text31.number(),
          .Ry = Text27.number(),
          .D1 = Text20.number(),
          .Hc = Text24.number(),
          .Hb = Text25.number(),
          .D2max = Text28.number(),
          .tf = Text29.number(),
          .k = Text60.number(),
          .columnBase = Check1.checked(),
          .edition1401 = Check5.checked()};
}

void Form6::calculate() {
  const double low = Text58.number(), high = Text59.number();
  if (high < low || low < 0 || high > 90 || high <= 0) {
    app().msgBox(kWindowText);
    return;
  }
  const double alpha = Text10.number();
  if (Check1.checked() || alpha < low || alpha > high)
    general(inputs());
  else
    square(inputs());
}

// A refused input leaves the earlier results and the bolt buttons as they were, so that no
// button hands on forces that no calculation found.
void Form6::general(const CornerGussetInput& in) {
  Picture4.setVisible(!in.columnBase);
  Picture3.setVisible(in.columnBase);
  Frame4.setVisible(true);
  switch (generalGussetRefusal(in)) {
    case GussetRefusal::None:
      break;
    case GussetRefusal::BeamDepth:
      app().msgBox(kBeamDepthText);
      return;
    case GussetRefusal::WeldOverFlange:
      app().msgBox(kWeldOverFlangeText);
      return;
    case GussetRefusal::Input:
    case GussetRefusal::ColumnDepth:
      app().msgBox(kInputErrorText);
      return;
  }
  double a = model::val(app().inputBox("a ?  (cm)", "Input"));
  if (a == 0) a = 2;
  const GeneralGusset g = generalGusset(in, a);

  Text33.setRounded(g.r, 0);
  Text34.setRounded(g.ea, 0);
  Text35.setRounded(g.eb, 0);
  if (!in.columnBase) enableBeamForces();
  for (auto [field, length] : {std::pair{&Text43, g.L3}, std::pair{&Text46, g.L6}}) {
    if (length < 0) app().msgBox(kNegativeText);
    field->setBackColor(length < 0 ? model::kLightYellow : model::kGrey);
  }
  const double lengths[] = {g.L1, g.L2, g.L3, g.L4, g.L5, g.L6, g.Ag, g.Bg, g.Lw};
  model::TextBox* fields[] = {&Text41, &Text42, &Text43, &Text44, &Text45,
                              &Text46, &Text47, &Text48, &Text49};
  for (int i = 0; i < 9; ++i) fields[i]->setRounded(lengths[i], 0);
  Text50.setRounded(g.t, 2);
  Text51.setRounded(g.Mb / 100000, 2);
  Text52.setRounded(g.Mc / 100000, 2);
  Text54.setRounded(g.Hcf / 1000, 2);
  Text55.setRounded(g.Vcf / 1000, 2);
  Text56.setRounded(g.Hbf / 1000, 2);
  Text57.setRounded(g.Vbf / 1000, 2);
  if (g.D2) {
    Text53.setNumber(*g.D2);
  } else {
    // No size up to the largest allowed carries the edges: no size is offered.
    app().msgBox(kPlateWeldText);
    Text53.setText("");
  }
  Command7.setEnabled(true);
  Command8.setEnabled(true);
  Command9.setEnabled(true);
  Command10.setEnabled(true);
}

void Form6::square(CornerGussetInput in) {
  Frame4.setVisible(false);
  Picture4.setVisible(false);
  if (!kEdited_) Text60.setNumber(0.5);  // its change handler sets the flag
  in.k = Text60.number();
  switch (squareGussetRefusal(in)) {
    case GussetRefusal::None:
      break;
    case GussetRefusal::WeldOverFlange:
      app().msgBox(kWeldOverFlangeText);
      return;
    default:
      app().msgBox(kInputErrorText);
      return;
  }
  const SquareGusset s = squareGusset(in);
  Text5.setRounded(s.Fw, 2);
  Text12.setNumber(s.D);
  Text11.setRounded(s.Lw, 0);
  Text26.setRounded(s.L1, 0);
  Text8.setRounded(s.L2, 0);
  Text6.setRounded(s.W, 2);
  Text14.setRounded(s.L, 0);
  Text16.setRounded(s.fa, 2);
  Text13.setRounded(s.t, 2);
  Text23.setRounded(s.D2, 2);
  Text18.setRounded(s.lambda, 0);
  Text19.setRounded(s.F, 2);
  Text37.setRounded(s.Hcf / 1000, 2);
  Text38.setRounded(s.Vcf / 1000, 2);
  Text39.setRounded(s.Hbf / 1000, 2);
  Text40.setRounded(s.Vbf / 1000, 2);
  Text33.setRounded(s.r, 0);
  Text34.setRounded(s.ea, 0);
  Text35.setRounded(s.eb, 0);
  Command7.setEnabled(true);
  Command8.setEnabled(true);
  enableBeamForces();
}

void Form6::enableBeamForces() {
  Command5.setEnabled(true);
  if (Text36.number() == 0) {
    Check3.setEnabled(true);
    Check4.setEnabled(true);
  }
}

}  // namespace drenmak
