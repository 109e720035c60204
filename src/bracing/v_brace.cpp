/*
 * Runs the dialog that sizes the gusset of a V or inverted-V brace and passes its values on to
 * other dialogs. The first half builds control properties from the row layouts kIn and kOut, and
 * the constructor ties the controls to their handlers. calculate() gathers the fields, has them
 * checked, writes the results and only then enables the V box, the beam forces and the bolts. The
 * hand-overs pass closures instead of finished numbers, so a value is worked from the fields as
 * they stand when it is asked for.
 */
#include "bracing/v_brace.h"

#include <cmath>

#include "app/main_menu.h"
#include "app/sketch.h"
#include "bracing/brace_angle.h"
#include "bracing/sheet_forces.h"
#include "bracing/v_beam_forces.h"
#include "bracing/v_gusset_calc.h"
#include "members/compressive_stress.h"
#include "shared/bolt_check_chooser.h"
#include "shared/connection_forces.h"
#include "shared/profile_picker.h"

namespace drenmak {

namespace {

constexpr int kPicTop = 120, kPicHeight = 3900;
// The notes start 120 below the drawing, at 120 + 3900 + 120 = 4140.
constexpr int kNotesTop = kPicTop + kPicHeight + 120, kNotesHeight = 1500;

// The beam with the two braces meeting it at mid-span, from below (inverted V) or from above
// (V), and the gusset between them.
void registerBraces(const char* name, bool fromAbove) {
  Sketch s(100, 80);
  // y grows downwards. The inverted V has its beam at 16 to 24 and braces running down to 76; the
  // V has its beam at 56 to 64 and braces running up to 4.
  const double beamTop = fromAbove ? 56 : 16, beamBottom = beamTop + 8;
  s.fill(4, beamTop, 96, beamBottom, model::kLightGrey);
  const double edge = fromAbove ? beamTop : beamBottom, far = fromAbove ? 4 : 76;
  // The gusset edge away from the beam, 18 units off on the side of the braces: 42 for the
  // inverted V, 38 for the V.
  const double tip = fromAbove ? edge - 18 : edge + 18;
  s.line(34, edge, 66, edge, model::kRed);
  s.line(34, edge, 38, tip);
  s.line(38, tip, 62, tip);
  s.line(62, tip, 66, edge);
  s.line(50, edge, 50, tip, model::kDarkGrey);  // stiffener at mid-span
  s.line(44, tip, 10, far, model::kDarkGrey);
  s.line(56, tip, 90, far, model::kDarkGrey);
  s.text(40, fromAbove ? edge - 12 : edge + 6, "L1", 7);
  s.text(6, fromAbove ? beamTop + 1 : beamTop + 1, "Hb", 7);
  registerPicture(name, s);
}

}  // namespace

// ---- design geometry

model::Props Form9::inputFrame() {
  return model::Props{.caption = "Inputs"}.at(120, 120, kIn.width(), kIn.height(kInRows));
}

model::Props Form9::electrode(int place, const char* caption) {
  // Boxes 840 wide at a pitch of 900 leave 60 between neighbours. They stand in the note column of
  // row 5, the Fue row, which is why inputNotes() has no entry for that row.
  return model::Props{.caption = caption}
      .at(kIn.noteLeft() + place * 900, kIn.top(5) + 30, 840, kIn.boxHeight)
      .inside(Frame1);
}

model::Props Form9::modeBox() {
  model::Props p = kIn.box(13, "مقاومت نهايي 92و01", kIn.fieldLeft()).inside(Frame1);
  // Stretches the box to the frame's right margin. It depends on p.left, so it must follow the
  // call that places the box.
  p.width = kIn.width() - kIn.margin - p.left;
  p.fore = model::kRed;
  return p;
}

model::Props Form9::beamForcesFrame() {
  return model::Props{.caption = "Beam Forces"}
      .at(kIn.margin, kIn.top(14), kIn.width() - 2 * kIn.margin, 2 * 375)
      .inside(Frame1);
}

// Starts disabled, like the button beside it; calculate() enables both once there are results.
model::Props Form9::vBox() {
  return model::Props{.caption = "  V   مهاربند ", .fore = model::kRed, .rightToLeft = true}
      .at(120, 300, 1800, kIn.boxHeight)
      .disabled()
      .inside(Frame3);
}

model::Props Form9::beamForcesButton() {
  return model::Props{.caption = "Beam Forces"}.at(2400, 240, 1500, 375).disabled().inside(Frame3);
}

model::Props Form9::aid(int place, const char* caption) {
  // A pitch of 1560 with a width of 1440 leaves 120 between the buttons.
  return model::Props{.caption = caption}
      .at(kIn.margin + place * 1560, kIn.top(16) + 60, 1440, 375)
      .inside(Frame1);
}

model::Props Form9::calculateButton() {
  return model::Props{.caption = "Calculate"}
      .at(kIn.margin, kIn.top(17) + 60, kIn.width() - 2 * kIn.margin, 375)
      .inside(Frame1);
}

model::Props Form9::outputFrame() {
  return model::Props{.caption = "Outputs"}.at(kOutLeft, 120, kOut.width(), kOut.height(kOutRows));
}

model::Props Form9::out(int row) {
  return kOut.field(row, "").withBack(model::kGrey).inside(Frame2);
}

model::Props Form9::boltsButton() {
  // Sits on row 10, just under the ten result rows 0 to 9 that outputLabels() fills.
  return model::Props{.caption = "Bolts"}
      .at(kOut.fieldLeft(), kOut.top(10) + 60, 1500, 375)
      .disabled()
      .inside(Frame2);
}

model::Props Form9::drawing(const char* picture) {
  // Pictures placed through this share one rectangle, so a visible one can cover another; the
  // Check3 handler switches Picture3 on and off.
  return model::Props{.picture = picture}.at(kPicLeft, kPicTop, kPicWidth, kPicHeight);
}

model::Props Form9::notesPicture() {
  return model::Props{}.at(kPicLeft, kNotesTop, kPicWidth, kNotesHeight);
}

std::vector<std::pair<int, model::Props>> Form9::inputCaptions() {
  // The position in this list is the row, so its order has to follow the input fields. The loop
  // below runs to 13, and a new caption needs that bound raised too.
  const char* captions[] = {"Fy=", "A(one)=", "tf=", "B=", "Q=",    "Fue=", "Alpha=",
                            "Hb=", "Ry=",     "E=",  "k=", "Fcre=", "D="};
  std::vector<std::pair<int, model::Props>> v;
  for (int row = 0; row < 13; ++row)
    v.push_back({row, kIn.caption(row, captions[row]).inside(Frame1)});
  return v;
}

std::vector<std::pair<int, model::Props>> Form9::inputUnits() {
  // Rows 4, 8 and 10 (Q, Ry and k) are plain factors and get no unit. The list mixes mm and cm: tf
  // and D are in mm, B and Hb in cm.
  const std::pair<int, const char*> units[] = {
      {0, "kgf/cm2"}, {1, "cm2"}, {2, "mm"},      {3, "cm"},       {5, "kgf/cm2"},
      {6, "Degree"},  {7, "cm"},  {9, "kgf/cm2"}, {11, "kgf/cm2"}, {12, "mm"}};
  std::vector<std::pair<int, model::Props>> v;
  for (const auto& [row, unit] : units) v.push_back({row, kIn.unit(row, unit).inside(Frame1)});
  return v;
}

std::vector<std::pair<int, model::Props>> Form9::inputNotes() {
  const std::pair<int, const char*> notes[] = {{2, "ضخامت بال"},
                                               {3, "ارتفاع پروفيل"},
                                               {4, "ضريب جوش"},
                                               {6, "زاويه مهاربند با افق"},
                                               {7, "ارتفاع تير "},
                                               {8, "ضريب افزايش مقاومت "},
                                               {12, "بعد جوش مهاربند به ورق"}};
  std::vector<std::pair<int, model::Props>> v;
  for (const auto& [row, note] : notes) {
    model::Props p = kIn.note(row, note, true).inside(Frame1);
    if (row == 4) {  // beside the 1401 box
      // Left and width change by the same amount, so the right edge of the note stays in line with
      // the others.
      p.left += 900;
      p.width -= 900;
    }
    v.push_back({row, p});
  }
  return v;
}

// Per row a caption (index row), a unit (20 + row) and a note (40 + row).
std::vector<std::pair<int, model::Props>> Form9::outputLabels() {
  struct Row {
    const char *caption, *unit, *note;
  };
  const Row rows[] = {{"Fw=", "kgf/cm2 -->", "ظرفيت جوش مهاربند"},
                      {"T=", "ton", ""},
                      {"h=", "cm", "ارتفاع ورق"},
                      {"Lw=", "cm", "طول جوش مهاربند"},
                      {"L1=", "cm", "طول ورق"},
                      {"ev=", "cm", "فاصله تا تير"},
                      {"eh=", "cm", "فاصله تا سخت کننده قائم"},
                      {"fw=", "kgf/cm2", "تنش جوش ورق به تير"},
                      {"a2=", "mm", "بعد جوش ورق به تير"},
                      {"t=", "cm", "ضخامت ورق"}};
  std::vector<std::pair<int, model::Props>> v;
  for (int row = 0; row < 10; ++row) {
    v.push_back({row, kOut.caption(row, rows[row].caption).inside(Frame2)});
    // The offsets 20 and 40 keep the three kinds of label apart as long as there are no more than
    // 20 rows.
    v.push_back({20 + row, kOut.unit(row, rows[row].unit).inside(Frame2)});
    // An empty note makes no label, so index 41, for the T row, does not exist.
    if (*rows[row].note != 0)
      v.push_back({40 + row, kOut.note(row, rows[row].note, true).inside(Frame2)});
  }
  return v;
}

std::vector<std::pair<int, model::Props>> Form9::notes() {
  auto label = [this](int row, const char* caption) {
    return model::Props{.caption = caption, .rightToLeft = true}
        .at(120, 120 + row * 660, kPicWidth - 240, 600)
        .inside(Picture1);
  };
  return {
      {0, label(0, "توجه : اين طراحي صرفا براي زواياي بين 40 تا 50 درجه صحيح است: ورق مستطيلي ")},
      {1, label(1, "رعايت فاصله از قطر ورق و اجراي سخت کننده مياني الزامي است")}};
}

// ---- handlers

Form9::Form9(Program& program)
    : Form(program, "Form9",
           {.caption = "V Brace Connection",
            .width = kPicLeft + kPicWidth + 120,
            .height = 120 + kIn.height(kInRows) + 120}) {
  // drawing() only carries a picture's name; the sketch it stands for is registered here under
  // that name.
  registerBraces(kChevronPicture, false);
  registerBraces(kVPicture, true);
  onLoad = [this] { load(); };
  onUnload = [this] { app().form4().show(); };
  Check2.onClick = [this] { ultimateMode(); };
  // Writes Q but does not lock it, so the user may still type another value. The edition goes to
  // the calculation separately, through gussetInputs().
  Check4.onClick = [this] { Text3.setText(Check4.checked() ? "1.0" : "0.75"); };
  Option1.onClick = [this] {
    // Only the option that ends up chosen may write Fue; without the test, a click event on a
    // cleared option would overwrite it.
    if (Option1.value()) Text4.setText("4200");
  };
  Option2.onClick = [this] {
    if (Option2.value()) Text4.setText("4900");
  };
  Check3.onClick = [this] { Picture3.setVisible(Check3.checked()); };
  Command1.onClick = [this] { calculate(); };
  Command2.onClick = [this] {
    Form14& angle = app().form14();
    // The adjustments come after openFor(), so that they apply to the dialog as opened for this
    // caller.
    angle.openFor(Form14::Caller::Chevron);
    angle.Check1.setVisible(false);
    angle.Label8.setVisible(true);
  };
  Command3.onClick = [this] { requestProfile(app(), "navdani", ProfilePicture::Channel, 13, 12); };
  Command4.onClick = [this] { calFcre(); };
  Command5.onClick = [this] { beamForces(); };
  Command6.onClick = [this] { bolts(); };
  // The same ten fields that calculate() writes; a result added there belongs in this list as
  // well.
  const std::vector<model::Control*> results{&Text5,  &Text8,  &Text12, &Text6,  &Text22,
                                             &Text13, &Text11, &Text26, &Text16, &Text14};
  calculation({.button = &Command1,
               .results = results,
               .states = {&Command5, &Check3, &Command6},
               .positive = {&Text1, &Text2, &Text9, &Text7, &Text4, &Text15, &Text17, &Text20},
               // The V box, the storey and bay and the bolt code serve the hand-overs; the mode box
               // and the steel options reach it through the values they write.
               .unread = {&Check3, &Text23, &Text27, &Text29, &Check2, &Option1, &Option2}});
}

void Form9::load() {
  Option2.setValue(true);
  Check2.setValue(1);
  // The mode box is ticked and then locked, so the user cannot clear it.
  Check2.setEnabled(false);
}

void Form9::ultimateMode() {
  // Writes Ry and E without looking at the state of the box, replacing what was typed in both
  // fields.
  Text10.setText("1.2");
  Text15.setText("2040000");
}

// The brace length between the beam's underside and the floor, along the brace; 0 when the
// storey height, the beam depth or the angle is 0.
double Form9::braceLength() {
  const double H = Text23.number(), Hb = Text21.number(), alpha = Text18.number();
  if (H == 0 || Hb == 0 || alpha == 0) return 0;
  // The storey height is in metres and the beam depth in cm, hence the 100. H = 3.2, Hb = 30 and
  // 45 degrees give 290 / 0.7071, about 410 cm. The zero test on alpha also keeps the sine from
  // being a zero divisor.
  return (100 * H - Hb) / std::sin(alpha * 3.1416 / 180);
}

// The compressive-stress dialog follows the length while it stays open and closes with this
// dialog; the Fcre it hands back goes when the length it was found for changes.
void Form9::calFcre() {
  Form11& f = app().form11();
  // The dialog is claimed for this caller first; the channel and the length are collected and
  // handed over afterwards.
  f.showFor(Form11::Caller::ChevronGusset);
  // The channel picked here comes with it, also into a dialog another caller had meanwhile.
  std::vector<model::Application::Handed> values =
      f.keptChannel(Form11::Caller::ChevronGusset, Text1);
  // The closure works the length out afresh each time it is called, to whole centimetres.
  values.push_back(
      handedNumber(f.Text7, [this] { return model::roundHalfEven(braceLength(), 0); }));
  app().handOver(*this, f, std::move(values), model::Application::AtClose::Close);
}

VGussetInput Form9::gussetInputs() {
  // Designated initialisers have to keep the order in which VGussetInput declares its members.
  // Values go in with the units shown beside the fields, with no conversion here.
  return {.A = Text1.number(),
          .Fy = Text2.number(),
          .Q = Text3.number(),
          .Fue = Text4.number(),
          .B = Text7.number(),
          .Ry = Text10.number(),
          .E = Text15.number(),
          .Fcre = Text17.number(),
          .alpha = Text18.number(),
          .D = Text20.number(),
          .Hb = Text21.number(),
          .tf = Text9.number(),
          .k = Text28.number(),
          .edition1401 = Check4.checked()};
}

void Form9::calculate() {
  const VGussetInput in = gussetInputs();
  // Both refusals return before a result is written or a button enabled, so a refused input
  // changes nothing here.
  switch (vGussetRefusal(in)) {
    case VGussetRefusal::None:
      break;
    case VGussetRefusal::Input:
      app().msgBox(kInputErrorText);
      return;
    case VGussetRefusal::WeldOverFlange:
      app().msgBox(kWeldOverFlangeText);
      return;
  }
  const VGusset g = vGusset(in);
  Text5.setRounded(g.c1 / 4, 2);
  Text8.setRounded(g.L1, 0);
  Text12.setRounded(g.h, 0);
  Text6.setRounded(g.ev, 2);
  Text22.setRounded(g.eh, 2);
  // Two decimals matter beyond display: the thickness check reads this field back. A brace weld of
  // D = 8 mm asks for 0.80 cm, and 0.796 passes because it is written as 0.80.
  Text13.setRounded(g.t, 2);
  Text11.setRounded(g.Lw, 0);
  // Pt is in kgf and the field in ton.
  Text26.setRounded(g.Pt / 1000, 2);
  Text16.setRounded(g.a2, 2);
  Text14.setRounded(g.fw, 0);
  // The plate as written, against the brace weld it carries.
  if (Text13.number() < in.D / 10) app().msgBox(kThinPlateText);
  // A thin plate brings a message but no return, so the results stay and the hand-overs open all
  // the same.
  Command5.setEnabled(true);
  Check3.setEnabled(true);
  // The brace force it hands to the bolt checks is one of the results.
  Command6.setEnabled(true);
}

// The tension brace's forces are not worked from Fcre: only the compression brace's read it.
VBeamForces Form9::beamForcesNow(bool compression) {
  // With compression false the compression brace counts as zero, so only Vt and Ht of the result
  // are meaningful. A = 20, Fy = 2400 and Ry = 1.2 give a tension of 115.2 ton; at 45 degrees Vt
  // is about 81.5 ton, negative when the V box is ticked.
  return vBeamForces({.alpha = Text18.number(),
                      .Ry = Text10.number(),
                      .Fy = Text2.number(),
                      .A = Text1.number(),
                      .Fcre = compression ? Text17.number() : 0,
                      .vBrace = Check3.checked()});
}

// The sheet follows the forces while it stays open (a blank source leaves its force empty) and
// closes with this dialog.
void Form9::beamForces() {
  Form31& sheet = app().form31();
  sheet.show();
  sheet.Frame3.setCaption("Case I - Buckling Case");
  sheet.Frame2.setCaption("Case II - Post Buckling Case");
  sheet.Label1.setCaption("Vbc min=");
  sheet.Label2.setCaption("Vbt max=");
  sheet.Label3.setCaption("Hbc max=");
  sheet.Label4.setCaption("Hbt max=");
  using F = VBeamForces;
  // Makes one closure per force. The inner one copies the flag and the member pointer, because it
  // is called after beamForces() has returned and its locals are gone.
  const auto of = [this](bool compression, double F::*force) {
    return [this, compression, force] { return beamForcesNow(compression).*force; };
  };
  std::vector<model::Application::Handed> values =
      sheetForces(sheet, {of(true, &F::Vc), of(false, &F::Vt), of(true, &F::Hc), of(false, &F::Ht),
                          of(true, &F::Vtop), of(true, &F::Htop), of(true, &F::Hbottom),
                          of(true, &F::Vbottom)});
  // L1 is taken from the result field, so the sheet gets the length already rounded to whole cm.
  values.push_back(handedNumber(sheet.Text7, [this] { return Text8.number(); }));
  values.push_back(handedNumber(sheet.Text12, [this] { return Text27.number(); }));
  values.push_back(copied(sheet.Text13, Text21));
  app().handOver(*this, sheet, std::move(values), model::Application::AtClose::Close);
  // The span row and the picture that the corner calculator hides belong to this road.
  for (model::Control* c : std::initializer_list<model::Control*>{
           &sheet.Label6[0], &sheet.Label6[1], &sheet.Label7[1], &sheet.Label5[7], &sheet.Label5[8],
           &sheet.Text8, &sheet.Text9, &sheet.Command2, &sheet.Command3, &sheet.Text12,
           &sheet.Label10, &sheet.Label5[9]})
    c->setVisible(true);
  sheet.showSketch(true);
}

// The chooser reads the code and T from this dialog when the user confirms it.
void Form9::bolts() {
  // The code must be in the field before the user can confirm the chooser, so it is written before
  // the chooser is shown.
  Text29.setText("1");
  Form18& chooser = app().form18();
  chooser.show();
  // This is the chooser's own Option2, not the steel option of the same name in this dialog.
  chooser.Option2.setEnabled(false);
}

}  // namespace drenmak
