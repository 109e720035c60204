#include "beam_connections/beam_connection.h"

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>

#include "app/connection_menu.h"
#include "app/sketch.h"
#include "beam_connections/angle_connection.h"
#include "beam_connections/connection_export.h"
#include "beam_connections/continuity_plate.h"
#include "beam_connections/flange_plates.h"
#include "beam_connections/seat.h"
#include "bolts/welded_shear_tab.h"
#include "members/beam_check.h"
#include "model/platform.h"
#include "shared/capacity_moment.h"
#include "shared/p_chooser.h"
#include "shared/web_plate_chooser.h"

namespace drenmak {

namespace {

constexpr model::Color kSteel = 0x808080;

// The seat from the side: column on the left, the beam end resting on the seat plate, the
// triangular stiffener under it, the reaction P at e from the column face.
Sketch seat() {
  Sketch s(192, 212);
  s.fill(14, 6, 28, 206, kSteel);          // column flange
  s.box(40, 18, 190, 62, kSteel);          // beam end, a from the column face
  s.fill(40, 56, 190, 62, kSteel);         // its bottom flange
  s.fill(28, 62, 148, 67, model::kBlack);  // seat plate, W wide
  s.line(28, 67, 148, 67);                 // stiffener, L along the column face
  s.line(148, 67, 28, 187);
  s.line(28, 187, 28, 67);
  s.line(28, 67, 88, 127, model::kDarkGrey);  // W sin(theta) across the slope
  s.text(68, 94, "W sinθ", 7);
  s.text(36, 140, "ts", 8);
  s.text(120, 70, "θ", 8);
  s.line(98, 30, 98, 55, model::kBlack);  // P
  s.line(98, 55, 95, 48);
  s.line(98, 55, 101, 48);
  s.text(102, 28, "P", 8);
  s.dimension(28, 10, 98, 10, 3, model::kDarkGrey);  // e
  s.text(60, 0, "e", 8);
  s.line(28, 196, 148, 196, model::kDarkGrey);  // W
  s.line(148, 193, 148, 199, model::kDarkGrey);
  s.text(86, 184, "W", 8);
  s.line(8, 67, 8, 187, model::kDarkGrey);  // L
  s.line(5, 187, 11, 187, model::kDarkGrey);
  s.text(0, 120, "L", 8);
  return s;
}

// The seat weld seen on the column face: the stiffener edge-on under the seat plate, a fillet
// weld of size D on each side along L and returns of 0.2 L under the plate.
Sketch seatWeld() {
  Sketch s(192, 164);
  s.box(20, 10, 172, 156, model::kLightGrey);  // column face
  s.fill(46, 30, 146, 36, kSteel);             // seat plate
  s.fill(93, 36, 99, 136, kSteel);             // stiffener
  s.fill(89, 36, 93, 136, model::kBlack);      // welds along L
  s.fill(99, 36, 103, 136, model::kBlack);
  s.fill(71, 36, 93, 40, model::kBlack);  // returns
  s.fill(99, 36, 121, 40, model::kBlack);
  s.line(71, 46, 89, 46, model::kDarkGrey);
  s.text(62, 48, "0.2 L", 7);
  s.line(60, 96, 89, 96);
  s.text(50, 90, "D", 8);
  s.line(150, 36, 150, 136, model::kDarkGrey);
  s.line(147, 136, 153, 136, model::kDarkGrey);
  s.text(155, 80, "L", 8);
  return s;
}

// The top plate from above, the column face at the top: bA/φ wide at the face over a straight
// part, a taper to bA, then bA wide along the beam flange.
Sketch topPlate() {
  Sketch s(216, 344);
  s.fill(0, 8, 216, 16, kSteel);               // column flange
  s.line(30, 24, 30, 330, model::kLightGrey);  // beam flange edges
  s.line(150, 24, 150, 330, model::kLightGrey);
  const double outline[][2] = {{20, 16},   {160, 16}, {160, 40}, {140, 84},
                               {140, 236}, {40, 236}, {40, 84},  {20, 40}};
  for (int i = 0; i < 8; ++i) {
    const auto& a = outline[i];
    const auto& b = outline[(i + 1) % 8];
    s.line(a[0], a[1], b[0], b[1]);
  }
  s.line(20, 19, 160, 19, model::kDarkGrey);  // bevel at the column
  s.text(24, 23, "bA/φ", 7);
  s.text(45, 132, "bA", 7);
  s.line(165, 16, 165, 40, model::kDarkGrey);  // straight part
  s.line(162, 40, 168, 40, model::kDarkGrey);
  s.line(8, 16, 8, 84, model::kDarkGrey);  // widened end
  s.line(5, 84, 11, 84, model::kDarkGrey);
  s.text(10, 44, "Lbr", 7);
  return s;
}

Sketch formulaPicture(const char* line1, const char* line2 = "") {
  Sketch s(96, 28);
  s.text(2, 1, line1, 6.5);
  if (*line2) s.text(2, 14, line2, 6.5);
  return s;
}

void registerPictures() {
  registerPicture(Form1::kSeatPicture, seat());
  registerPicture(Form1::kSeatWeldPicture, seatWeld());
  registerPicture(Form1::kTopPlatePicture, topPlate());
  registerPicture("beam_connection.t1_triangular",
                  formulaPicture("t1 = W √Fy / 650", "× W/L when W/L ≥ 1"));
  registerPicture("beam_connection.t2_triangular", formulaPicture("t2 = P / (0.6 z Fy W)"));
  registerPicture("beam_connection.t3_triangular",
                  formulaPicture("t3 = P |6e - 2W|", "/ (0.6 Fy W² sin²θ)"));
  registerPicture("beam_connection.t1_chamfered", formulaPicture("t1 = W √Fy / 250"));
  registerPicture("beam_connection.t2_chamfered", formulaPicture("t2 = P /", "(0.9 Fy (W - a))"));
  registerPicture("beam_connection.t3_chamfered",
                  formulaPicture("t3 = P |6e - 2W|", "/ (0.9 Fy W²)"));
}

}  // namespace

// ---- design

model::Props Form1::heading(const char* caption, int left) {
  return model::Props{.caption = caption, .bold = true}.at(left, 60, 4200, 255);
}

model::Props Form1::label(const char* caption, int left, int r, int width, model::Control* in,
                          int pitch) {
  model::Props p{.caption = caption};
  p.at(left, row(r, pitch) + 30, width, 255);
  p.in = in;
  return p;
}

model::Props Form1::persian(const char* caption, int left, int r, int width, model::Control* in,
                            int pitch) {
  model::Props p = label(caption, left, r, width, in, pitch);
  p.rightToLeft = true;
  return p;
}

model::Props Form1::input(const char* text, int left, int r, int width, model::Control* in,
                          int pitch) {
  model::Props p{.text = text};
  p.at(left, row(r, pitch), width, 285);
  p.in = in;
  return p;
}

model::Props Form1::result(int left, int r, int width, model::Control* in, int pitch) {
  return input("", left, r, width, in, pitch).withBack(model::kGrey);
}

model::Props Form1::check(const char* caption, int left, int r, int width, model::Control* in) {
  model::Props p{.caption = caption};
  p.at(left, row(r), width, 285);
  p.in = in;
  return p;
}

model::Props Form1::persianCheck(const char* caption, int left, int r, int width,
                                 model::Control* in, int value) {
  model::Props p = check(caption, left, r, width, in);
  p.value = value;
  p.rightToLeft = true;
  return p;
}

model::Props Form1::button(const char* caption, int left, int r, int width, model::Control* in) {
  model::Props p{.caption = caption};
  p.at(left, row(r) - 30, width, 345);
  p.in = in;
  return p;
}

model::Props Form1::stiffenerBox(const char* caption, int top) {
  return model::Props{.caption = caption, .rightToLeft = true}.at(3720, top, 2880, 285);
}

model::Props Form1::option(const char* caption, int left, int r) {
  return model::Props{.caption = caption}.at(left, row(r), 900, 285).inside(Frame4);
}

model::Props Form1::formula(const char* picture, int r) {
  return model::Props{.back = model::kWhite, .picture = picture}
      .at(3300, row(r, kResultPitch) - 60, 1440, 420)
      .inside(Frame2);
}

model::Props Form1::formulaCaption(const char* caption, int r) {
  model::Props p = persian(caption, 4800, r, 1560, &Frame2, kResultPitch);
  p.fontSize = 7;
  return p;
}

model::Props Form1::onPlate(int left, int top, int width) {
  return model::Props{.back = model::kGrey}.at(left, top, width, 285).inside(Picture9);
}

// ---- behaviour

Form1::Form1(Program& program)
    : Form(program, "Form1", {.caption = "Beam Connections", .width = 13800, .height = 10080}) {
  registerPictures();

  onLoad = [this] {
    Option2.setValue(true);
    Check1.setValue(1);
    Check6.setValue(1);
    Check6.setEnabled(false);
    showTriangularSet();
    Combo2.setListIndex(0);
  };

  onUnload = [this] {
    hiddenForAngles = false;
    Program& p = app();
    // The beam check may have opened this calculator; then it stays in front instead.
    if (!p.form34().visible()) p.form28().show();
    p.form3().unload();
    p.form66().unload();
  };

  Command1.onClick = [this] { calculateSeat(); };
  Command2.onClick = [this] { calculateSeatWeld(); };
  Command3.onClick = [this] {
    Text39.setText("1");
    app().form30().show();
  };
  Command4.onClick = [this] { mCal(); };
  Command5.onClick = [this] {
    calculateFlangePlates();
    checkWebThickness();
  };
  Command6.onClick = [this] { contPlate(); };
  Command7.onClick = [this] { exportResults(); };

  Check1.onClick = [this] { stiffenerClicked(); };
  Check2.onClick = [this] { chamferClicked(); };
  Check4.onClick = [this] { webAnglesClicked(); };
  Check8.onClick = [this] { webPlateClicked(); };
  Check3.onClick = [this] { eccentricityClicked(); };
  Check6.onClick = [this] { modeToForm10(); };
  Check7.onClick = [this] { Text20.setText(Check7.checked() ? "4900" : "4200"); };
  Check9.onClick = [this] {
    const bool edition1401 = Check9.checked();
    Text21.setText(edition1401 ? "1.0" : "0.85");
    Text36.setText(edition1401 ? "1.0" : "0.75");
    Label74.setVisible(edition1401);
  };
  Check10.onClick = [this] { Text14.setText(Check10.checked() ? "1.0" : "0.75"); };
  Option1.onClick = [this] {
    if (Option1.value()) Text20.setText("4200");
  };
  Option2.onClick = [this] {
    if (Option2.value()) Text20.setText("4900");
  };

  // e defaults to the middle of the bearing length W - a.
  auto middleOfBearing = [this] { Text4.setNumber((Text3.number() + Text8.number()) / 2); };
  Text3.onChange = middleOfBearing;
  Text8.onChange = middleOfBearing;
  Text18.onChange = [this] { Text26.setNumber(Text18.number() / 2); };

  // The hidden hand-over code is no input. The continuity plate handed back was sized for the
  // flange plates shown and goes with them.
  calculation({.button = &Command1,
               .results = {&Text6, &Text7, &Text9, &Text10, &Text11, &Text12},
               .positive = {&Text2, &Text3, &Text5[0], &Text8},
               .inputs = {&Text1, &Text2, &Text3, &Text4, &Text5[0], &Text8, &Check1}});
  calculation({.button = &Command2,
               .results = {&Text16, &Text15},
               .positive = {&Text2},
               .inputs = {&Text1, &Text2, &Text4, &Text14, &Combo2}});
  // One press sizes the flange plates and then checks the web for the shear P: the web
  // thickness goes with both, the plates do not read P.
  const std::vector<model::Control*> plateInputs{&Text17, &Text18, &Text26, &Text19[1], &Text21,
                                                 &Text36, &Text20, &Text34, &Text37,    &Text38,
                                                 &Check6, &Check7, &Check5, &Check9};
  calculation({.button = &Command5,
               .results = {&Text29, &Text30, &Text22, &Text23, &Text24, &Text25, &Text33, &Text27,
                           &Text28, &Text31, &Text32, &Text35, &Text40},
               .states = {&Command6, &Label69[3]},
               .positive = {&Text18, &Text19[1], &Text20, &Text34},
               .inputs = plateInputs});
  std::vector<model::Control*> webInputs = plateInputs;
  webInputs.insert(webInputs.end(), {&Text1, &Text13, &Text41});
  calculation({.button = &Command5, .results = {&Text42}, .inputs = webInputs});
}

void Form1::showTriangularSet() {
  for (model::Control* c : std::initializer_list<model::Control*>{
           &Label26, &Label31, &Label33, &Label34, &Label35, &Picture5, &Picture7, &Picture2})
    c->setVisible(true);
  for (model::Control* c : std::initializer_list<model::Control*>{&Label29[0], &Label30, &Label32,
                                                                  &Picture4, &Picture3, &Picture6})
    c->setVisible(false);
}

void Form1::showChamferedSet() {
  for (model::Control* c : std::initializer_list<model::Control*>{
           &Label26, &Label31, &Label33, &Label34, &Label35, &Picture5, &Picture7, &Picture2})
    c->setVisible(false);
  for (model::Control* c : std::initializer_list<model::Control*>{&Label29[0], &Label30, &Label32,
                                                                  &Picture4, &Picture3, &Picture6})
    c->setVisible(true);
}

// The connection-type boxes set each other; a box set to the value it has runs nothing, so
// the chains come to rest.
void Form1::stiffenerClicked() {
  if (Check1.checked()) {
    Check2.setValue(0);
    Check4.setValue(0);
    Check8.setValue(0);
    showTriangularSet();
  }
  if (!Check8.checked() && !Check1.checked()) Check2.setValue(1);
}

void Form1::chamferClicked() {
  if (Check2.checked()) {
    Check1.setValue(0);
    Check4.setValue(0);
    Check8.setValue(0);
    showChamferedSet();
  }
  if (!Check8.checked() && !Check2.checked()) Check1.setValue(1);
}

void Form1::webAnglesClicked() {
  Check1.setValue(0);
  Check2.setValue(0);
  Check8.setValue(0);
  Program& p = app();
  // Hidden, so that the P dialogs serve the angle dialog; its closing shows this one again.
  hide();
  hiddenForAngles = true;
  Form12& angles = p.form12();
  angles.show();
  // The seat shear is at allowable level; in ultimate mode the angles take 1.5 times it. The
  // beam check that opened this calculator gives the depth.
  const bool ultimate = Check6.checked();
  std::vector<model::Application::Handed> values{
      {&angles.Text1,
       [this, ultimate] { return ultimate ? model::str(1.5 * Text1.number()) : Text1.text(); }}};
  if (ultimate) values.push_back(fixed(angles.Check1, "1"));
  const bool fromBeamCheck = p.form34().visible();
  if (!fromBeamCheck) values.push_back(copied(angles.Text6, Text18));
  p.handOver(*this, angles, std::move(values), model::Application::AtClose::Close);
  if (ultimate) angles.Check1.setEnabled(false);
  if (fromBeamCheck)
    p.handOver(p.form34(), angles,
               {handedNumber(angles.Text6, [&p] { return p.form34().Text8.number(); })},
               model::Application::AtClose::Close);
}

void Form1::webPlateClicked() {
  if (!Check8.checked()) return;
  Check4.setValue(0);
  Check2.setValue(0);
  Check1.setValue(0);
  app().form70().show();
}

void Form1::eccentricityClicked() {
  if (!Check3.checked()) {
    Text4.setEnabled(true);
    return;
  }
  Text4.setEnabled(false);
  const double W = Text3.number();
  if (W != 0) {
    Text4.setRounded(0.6 * W, 2);
  } else {
    app().msgBox(kNoWidthText);
    Check3.setValue(0);
  }
}

// The continuity plate's mode goes with its hand-over; its frame shows at once.
void Form1::modeToForm10() { app().form10().Frame1.setVisible(Check6.checked()); }

void Form1::mCal() {
  Form3& f = app().form3();
  f.show();
  std::vector<model::Application::Handed> ultimate;
  if (Check6.checked()) ultimate.push_back(fixed(f.Check1, "1"));
  app().handOver(*this, f, std::move(ultimate), model::Application::AtClose::Close);
}

// Only a tab this calculator asked for (through its web plate chooser) is its web plate: one
// opened by another calculator is none of its business.
void Form1::tieWebPlate(model::Dialog& tab) {
  if (isShown() && app().asked(*this, tab))
    app().tie(*this, tab, model::Application::AtClose::Close);
}

void Form1::webPlateClosed(model::Dialog& tab) {
  if (app().mayHandBack(tab, *this))
    app().handBack(tab, *this, {fixed(Check8, "0"), fixed(Check1, "1")});
}

void Form1::calculateSeat() {
  const std::optional<SeatStiffener> s = seatStiffener({.P = Text1.number(),
                                                        .L = Text2.number(),
                                                        .W = Text3.number(),
                                                        .e = Text4.number(),
                                                        .a = Text8.number(),
                                                        .Fy = Text5[0].number(),
                                                        .triangular = Check1.checked()});
  if (!s) {
    app().msgBox(kInputErrorText);
    return;
  }
  if (Check1.checked() && s->z <= 0) {
    app().msgBox(kSeatRatioText);
    return;
  }
  if (s->t1 < 0 || s->t2 < 0 || s->t3 < 0) {
    app().msgBox(kSeatNegativeText);
    return;
  }
  Text4.setRounded(s->e, 2);
  Text6.setRounded(s->z, 2);
  Text7.setRounded(s->ratio, 2);
  Text9.setRounded(s->t1, 2);
  Text10.setRounded(s->t2, 2);
  Text11.setRounded(s->t3, 2);
  Text12.setRounded(s->angle, 2);
}

void Form1::calculateSeatWeld() {
  const std::optional<SeatWeld> w = seatWeld({.P = Text1.number(),
                                              .L = Text2.number(),
                                              .e = Text4.number(),
                                              .Q = Text14.number(),
                                              .Fue = Combo2.number()});
  // A negative shear gives no weld size.
  if (!w || w->size <= 0) {
    app().msgBox(kWeldInputText);
    return;
  }
  Text16.setRounded(w->Fw, 2);
  Text15.setRounded(w->size, 2);
}

void Form1::calculateFlangePlates() {
  // The plates take the moment either way round.
  const FlangePlateInputs in{.M = std::abs(Text17.number()),
                             .H = Text18.number(),
                             .b = Text26.number(),
                             .Fypl = Text19[1].number(),
                             .Q1 = Text21.number(),
                             .Q2 = Text36.number(),
                             .Fue = Text20.number(),
                             .a = Text34.number(),
                             .S1 = Text37.number(),
                             .S2 = Text38.number(),
                             .ultimate = Check6.checked(),
                             .seismic = Check7.checked(),
                             .publication264 = Check5.checked()};
  const std::optional<FlangePlates> r = flangePlates(in);
  if (!r) {
    app().msgBox(kInputErrorText);
    return;
  }
  // Under the 1401 intermediate-frame rule the two plate lengths must be equal; they are
  // written as calculated and marked instead.
  const model::Color lengths = Label74.visible() ? model::kLightYellow : model::kGrey;
  Text27.setBackColor(lengths);
  Text31.setBackColor(lengths);
  Label68.setCaption(in.publication264 ? kStraightEnd264 : kStraightEnd);

  Text29.setRounded(r->bAQ, 2);
  Text30.setRounded(r->Lbr, 2);
  Text22.setRounded(r->T, 2);
  Text23.setRounded(r->Fw, 2);
  Text24.setRounded(r->Lw, 2);
  Text25.setRounded(r->bA, 2);
  Text33.setRounded(r->bbot, 2);
  Text27.setRounded(r->Ltop, 0);
  Text28.setRounded(r->ttop, 2);
  Text31.setRounded(r->Lbot, 0);
  Text32.setRounded(r->tbot, 2);
  Text26.setRounded(r->b, 2);
  Text35.setRounded(r->bA, 2);
  Command6.setEnabled(true);
}

void Form1::checkWebThickness() {
  const std::optional<double> tw =
      webThickness(std::abs(Text1.number()), Text18.number(), Text13.number(), Text41.number());
  if (!tw) {
    app().msgBox(Text13.number() == 0 ? kWebFyText : kWebErrorText);
    return;
  }
  Text42.setRounded(*tw, 2);
}

// Each value is read leniently and written unrounded; every write runs the field's handler. The
// plate follows the moment, the flange plates and the beam while it stays open, and closes with
// this calculator; its stiffness reads the flange plates here. The span and the moment of
// inertia are the moment dialog's.
void Form1::contPlate() {
  Program& p = app();
  Form10& plate = p.form10();
  Form3& moment = p.form3();
  modeToForm10();
  p.handOver(*this, plate,
             {{&plate.Check2, [this] { return std::string(Check6.checked() ? "1" : "0"); }},
              handedNumber(plate.Text9, [this] { return Text17.number() * 100000; }),
              handedNumber(plate.Text10, [this] { return Text22.number(); }),
              handedNumber(plate.Text12, [this] { return Text28.number(); }),
              handedNumber(plate.Text21, [this] { return Text18.number(); }),
              handedNumber(plate.Text8, [this] { return Text28.number(); }),
              readHere(Text29),
              readHere(Text30),
              readHere(Text35),
              readHere(Text32)},
             model::Application::AtClose::Close);
  p.handOver(moment, plate,
             {handedNumber(plate.Text25, [&moment] { return moment.Text10.number(); }),
              // Only the stiffness needs Ib, and says so without it: the plate is designed all
              // the same.
              {&plate.Text26,
               [&moment] {
                 const std::optional<double> Ib = model::strictNumber(moment.Text17.text());
                 return Ib ? model::str(*Ib) : std::string();
               },
               {&moment.Text17}}},
             model::Application::AtClose::EmptyResults);
  plate.Check2.setEnabled(false);
  plate.show();
}

// Only a design calculated from the data on the screen is written.
void Form1::exportResults() {
  if (Text22.text().empty()) {
    app().msgBox(kNotCalculatedText);
    return;
  }
  model::Platform& platform = app().platform();
  const std::string directory = platform.currentDirectory();
  const std::optional<std::string> chosen = platform.saveDialog(
      {.filter = "*.txt|*.txt", .defaultName = "*.txt", .defaultExtension = "txt"});
  // The section database is looked for in the working directory, which a save dialog may move.
  if (!directory.empty()) platform.setCurrentDirectory(directory);
  if (!chosen || chosen->empty() || std::filesystem::path(*chosen).filename() == "*.txt") return;

  writeConnectionExport(connectionExportPath(*chosen),
                        {Text18.number(), Text26.number(), Text25.number(), Text29.number(),
                         Text30.number(), Text33.number(), Text27.number(), Text28.number(),
                         Text31.number(), Text32.number(), Text34.number()});
  app().msgBox(kDoneText, kDoneTitle, model::Icon::Information);
}

}  // namespace drenmak
