#include "members/beam_check.h"

#include <initializer_list>
#include <numbers>

#include "app/main_menu.h"
#include "app/sketch.h"
#include "beam_connections/angle_connection.h"
#include "bracing/corner_brace.h"
#include "bracing/v_brace.h"
#include "members/section_check.h"
#include "shared/connection_forces.h"
#include "shared/gravity_load.h"
#include "shared/profile_picker.h"

namespace drenmak {

namespace {

constexpr model::Color kSteel = 0x808080, kWeb = 0xE8E8E8, kInk = 0x804000;
constexpr double kPi = std::numbers::pi;

// A beam in elevation from x1 to x2, its top flange's upper face at `top`, depth d (pixels),
// with a bearing plate lb wide under the force Vtf centred at `at`.
void loadedBeam(Sketch& s, double x1, double x2, double top, double d, double at) {
  constexpr double tf = 8, lb = 50;
  s.fill(x1, top + tf, x2, top + d - tf, kWeb);
  s.fill(x1, top, x2, top + tf, kSteel);
  s.fill(x1, top + d - tf, x2, top + d, kSteel);
  s.fill(at - lb / 2, top - 7, at + lb / 2, top, 0x404040);
  for (double x : {at - 17, at, at + 17}) s.arrow(x, top - 36, x, top - 8, 6, 0.45, model::kRed);
  s.text(at + lb / 2 + 4, top - 40, "Vtf", 8, model::kRed);
  s.dimension(at - lb / 2, top - 42, at + lb / 2, top - 42, 3, kInk);
  s.text(at - lb / 2 - 16, top - 49, "lb", 8, kInk);
  s.dimension(x1 - 7, top, x1 - 7, top + d, 3, kInk);
  s.text(x1 - 15, top + d / 2 - 7, "d", 8, kInk);
}

// Web local yielding: the force spreads 2.5 to 1 through the flange down to the depth k, over
// lb + 5k of web. Web crippling: the web buckles just under the loaded flange. The section
// beside it shows k, from the outer face of the flange to the toe of the web fillet.
Sketch crippling() {
  Sketch s(280, 405);
  constexpr double kTop1 = 70, kD = 98, kAt1 = 135, k = 14;
  s.text(8, 4, "Web local yielding", 9);
  loadedBeam(s, 24, 256, kTop1, kD, kAt1);
  s.line(24, kTop1 + k, 256, kTop1 + k, kInk);
  s.line(kAt1 - 25, kTop1, kAt1 - 25 - 2.5 * k, kTop1 + k, model::kRed);
  s.line(kAt1 + 25, kTop1, kAt1 + 25 + 2.5 * k, kTop1 + k, model::kRed);
  s.text(kAt1 - 25 - 2.5 * k - 6, kTop1 + k + 3, "2.5k", 7, kInk);
  s.text(kAt1 + 25 + 2.5 * k - 16, kTop1 + k + 3, "2.5k", 7, kInk);
  s.text(kAt1 - 14, kTop1 + k + 16, "lb + 5k", 8, model::kRed);
  s.dimension(264, kTop1, 264, kTop1 + k, 3, kInk);
  s.text(268, kTop1, "k", 8, kInk);

  constexpr double kTop2 = 268, kAt2 = 92;
  s.line(0, 188, 280, 188, 0xC0C0C0);
  s.text(8, 194, "Web crippling", 9);
  loadedBeam(s, 24, 166, kTop2, kD, kAt2);
  for (double r : {9.0, 15.0}) s.arc(kAt2, kTop2 + 8, r, kPi, 2 * kPi, model::kRed);
  // The section: flanges, web and fillets, and the depth k.
  constexpr double cx = 228, half = 30, tw = 6, tf = 8, fillet = 5;
  s.fill(cx - half, kTop2, cx + half, kTop2 + tf, kSteel);
  s.fill(cx - half, kTop2 + kD - tf, cx + half, kTop2 + kD, kSteel);
  s.fill(cx - tw / 2, kTop2 + tf, cx + tw / 2, kTop2 + kD - tf, kSteel);
  for (double side : {-1.0, 1.0}) {
    const double web = cx + side * tw / 2;
    s.line(web + side * fillet, kTop2 + tf, web, kTop2 + tf + fillet, kSteel);
    s.line(web + side * fillet, kTop2 + kD - tf, web, kTop2 + kD - tf - fillet, kSteel);
  }
  s.line(cx - half, kTop2 + tf + fillet, cx + half + 8, kTop2 + tf + fillet, kInk);
  s.dimension(cx + half + 6, kTop2, cx + half + 6, kTop2 + tf + fillet, 3, kInk);
  s.text(cx + half + 10, kTop2 - 1, "k", 8, kInk);
  s.text(cx + tw / 2 + 4, kTop2 + kD / 2, "tw", 8, kInk);
  s.text(cx - half - 2, kTop2 - 16, "tf", 8, kInk);
  s.line(cx - half + 10, kTop2 - 4, cx - half + 14, kTop2 + 3, kInk);
  return s;
}

// A bay of `storeys` storeys between columns at x1 and x2, floors `h` apart above `base`: the
// ground, or a floor beam with the columns going on below it.
void bay(Sketch& s, double x1, double x2, double base, double h, int storeys, bool ground) {
  if (ground)
    s.line(x1 - 10, base, x2 + 10, base, kSteel);
  else
    s.line(x1, base, x2, base, kSteel);
  const double bottom = ground ? base : base + 12;
  s.line(x1, bottom, x1, base - storeys * h, kSteel);
  s.line(x2, bottom, x2, base - storeys * h, kSteel);
  for (int i = 1; i <= storeys; ++i) s.line(x1, base - i * h, x2, base - i * h, kSteel);
}

void brace(Sketch& s, double x1, double y1, double x2, double y2) { s.line(x1, y1, x2, y2, kInk); }

// The connection the check is about.
void mark(Sketch& s, double x, double y) { s.circle(x, y, 7, model::kRed); }

// Where the forces come from: a brace at a beam-column corner, the V and the inverted V at
// mid-span, and an X over two storeys meeting at the middle floor's beam.
Sketch bracedFrames() {
  Sketch s(280, 405);
  constexpr double kL = 30, kR = 120, kL2 = 160, kR2 = 250, kH = 150;
  constexpr double kGround1 = 180, kGround2 = 375;
  s.text(kL - 10, 4, "Corner", 8);
  bay(s, kL, kR, kGround1, kH, 1, true);
  brace(s, kL, kGround1, kR, kGround1 - kH);
  mark(s, kR, kGround1 - kH);
  s.text(kL2 - 10, 4, "Inverted V", 8);
  bay(s, kL2, kR2, kGround1, kH, 1, true);
  brace(s, kL2, kGround1, (kL2 + kR2) / 2, kGround1 - kH);
  brace(s, kR2, kGround1, (kL2 + kR2) / 2, kGround1 - kH);
  mark(s, (kL2 + kR2) / 2, kGround1 - kH);
  s.text(kL - 10, 199, "V", 8);
  // The V stands on a floor beam.
  const double beamV = kGround2 - 12;
  bay(s, kL, kR, beamV, kH - 12, 1, false);
  brace(s, kL, kGround2 - kH, (kL + kR) / 2, beamV);
  brace(s, kR, kGround2 - kH, (kL + kR) / 2, beamV);
  mark(s, (kL + kR) / 2, beamV);
  s.text(kL2 - 10, 199, "X, two storeys", 8);
  bay(s, kL2, kR2, kGround2, kH / 2, 2, true);
  const double mid = (kL2 + kR2) / 2, floor = kGround2 - kH / 2;
  for (double x : {kL2, kR2}) {
    brace(s, x, kGround2, mid, floor);
    brace(s, mid, floor, x, kGround2 - kH);
  }
  mark(s, mid, floor);
  s.circle(kL + 4, 392, 4, model::kRed);
  s.text(kL + 12, 386, "the beam connection checked", 7);
  return s;
}

}  // namespace

model::Props Form34::resultRow(int row) {
  model::Props p = kLayout.field(row, "");
  p.visible = false;
  p.back = model::kGrey;
  p.fore = model::kBlack;
  return p;
}

// The gravity row's note stands after its button.
model::Props Form34::gravityNote() {
  model::Props p = kLayout.note(5, "برش ثقلي", true);
  p.left += kLayout.buttonPitch;
  p.width -= kLayout.buttonPitch;
  return p;
}

model::Props Form34::handOver(int place, const char* text) {
  return model::Props{.text = text, .visible = false}.at(
      kLayout.noteLeft() + place * 420, kLayout.top(kRows - 1), 400, kLayout.fieldHeight);
}

Form34::Form34(Program& program)
    : Form(program, "Form34",
           {.caption = "Beam Control",
            .width = kLayout.width() + kPictureWidth + kLayout.margin,
            .height = kLayout.height(kRows)}) {
  registerPicture(kCripplingPicture, crippling());
  registerPicture(kFramesPicture, bracedFrames());
  sharedByCallers();
  onLoad = [this] { setUpRoad(); };
  onUnload = [this] { closing(); };
  Command1.onClick = [this] { calculate(); };
  Check1.onClick = [this] { xShapeClicked(); };
  Command2.onClick = [this] { gravity(); };
  Command4.onClick = [this] {
    requestProfile(app(), "ipe", ProfilePicture::ISection, 16, 12);
    shearFactor = 1.0;
  };
  Command5.onClick = [this] {
    app().form15().show();
    shearFactor = 0;
  };
  Command3.onClick = [this] { angleConnection(); };
  // Cv.Qv is written by the section check's "Web Control" too, but the check never reads it.
  calculation({.button = &Command1,
               .results = {&Text7, &Text10, &Text11, &Text14},
               .positive = {&Text1, &Text2, &Text3[0], &Text4, &Text5, &Text8},
               // Read by the angle connection and the chevron box, not by the check.
               .unread = {&Text12, &Text15, &Text17, &Text18}});
}

void Form34::setUpRoad() {
  const bool chevron = road() == BeamRoad::Chevron;
  Label9[1].setCaption(chevron ? "Mg=" : "Vg=");
  Label10[1].setCaption(chevron ? "t.m" : "ton");
  Label11[10].setCaption(chevron ? "لنگر ثقلي" : "برش ثقلي");
  // On the chevron road the forces sheet shows these rows; another road may not find them.
  if (!chevron) {
    for (model::Control* c :
         std::initializer_list<model::Control*>{&Label7[6], &Label8[5], &Label11[4], &Text13,
                                                &Label7[7], &Label11[7], &Text14, &Check1})
      c->setVisible(false);
    Label7[6].setCaption("Z=");
    Label11[4].setCaption("اساس مقطع پلاستيک");
  }
  Command4.setVisible(true);
  Command5.setVisible(true);
  Picture2.setVisible(false);
}

void Form34::closing() {
  shearFactor = 0.9;
  // The section check that stepped aside for its "Web Control" comes back.
  if (backToOpener()) return;
  Program& p = app();
  if (!p.form6().visible() && !p.form9().visible()) p.form4().show();
}

// The road of the brace calculator whose forces sheet asked for this check, whatever else is on
// the screen; any other is the section check's.
BeamRoad Form34::road() {
  Program& p = app();
  if (p.asked(p.form6(), *this)) return BeamRoad::Corner;
  if (p.asked(p.form9(), *this)) return BeamRoad::Chevron;
  return BeamRoad::SectionCheck;
}

// The ultimate box of the brace calculator of the road.
bool Form34::ultimateMode(BeamRoad r) {
  if (r == BeamRoad::Corner) return app().form6().Check2.checked();
  if (r == BeamRoad::Chevron) return app().form9().Check2.checked();
  return true;
}

// The two-storey X brace: the sheet's "Vtb max=" less its "Vtb =".
double Form34::xBraceLoad() {
  Form31& sheet = app().form31();
  return sheet.Text6.number() - sheet.Text8.number();
}

void Form34::calculate() {
  Program& p = app();
  const BeamRoad r = road();
  const bool chevron = r == BeamRoad::Chevron;
  const bool ultimate = ultimateMode(r);

  WebCheckInput in;
  in.road = r;
  in.ultimate = ultimate;
  in.edition1401 = Check2.checked();
  in.E = Text1.number();
  in.Fy = Text2.number();
  in.lb = Text3[0].number();
  in.k = Text4.number();
  in.tf = Text5.number();
  in.d = Text8.number();
  const double Z = Text13.number();
  const double L = Text16.number();
  in.V = Text6.number();
  in.Vf = chevron && !Check1.checked() ? Text19.number() : Text6.number();
  in.Vg = chevron ? 0 : Text9.number();
  const double Mg = chevron ? Text9.number() * 1000 : 0;
  in.F = shearFactor;
  if (r == BeamRoad::SectionCheck) {
    in.sectionCv = p.form15().Text16.number();
    in.sectionQv = p.form15().Text22.number();
  }
  if (in.E == 0 || in.Fy == 0 || in.lb == 0 || in.k == 0 || in.V == 0 || in.d == 0 || in.tf == 0)
    return;

  // The flexure ratio is written before the web searches, as the check runs in that order.
  if (chevron && Z != 0) {
    const double P = Check1.checked() ? xBraceLoad() : in.Vf;
    const double ratio = flexureRatio(ultimate, Z, in.Fy, Mg, P, L);
    Text14.setRounded(ratio, 2);
    Text14.setForeColor(ratio > 1 ? model::kRed : model::kGreen);
  } else if (chevron) {
    Text14.setForeColor(model::kGreen);
  }

  const WebCheckResult res = *checkWeb(in);
  shearFactor = res.F;
  beamEndShear = res.shear;
  Text7.setRounded(res.tw1, 2);
  // Without a shear coefficient nothing is shown for it, rather than a 0 never computed.
  if (res.shearChecked) {
    Text10.setRounded(res.Cv * res.F, 2);
    Text11.setRounded(res.tw2, 2);
  } else {
    Text10.setText("");
    Text11.setText("");
  }

  if (Check1.checked())
    p.msgBox(
        " نسبت خمش ارائه شده براي مهاربند 2 طبقه با فرض کمانش مهاربند فشاري در طبقه پايين و عدم "
        "کمانش در طبقه بالا است");
  if (!res.shearChecked)
    p.msgBox("The section check gives no Cv.Qv: the web shear is not checked.");
  // The section check's web is the given one while it is on the screen, and on its own road,
  // where "Web Control" has hidden it.
  const bool sectionShown = p.form15().visible();
  const double tw = p.form15().Text6.number();
  if (sectionShown || (r == BeamRoad::SectionCheck && tw != 0)) {
    if ((res.shearChecked && res.tw2 > tw) || res.tw1 > tw)
      p.msgBox("!ضخامت انتخابي اوليه جوابگو نيست");
  }
}

void Form34::xShapeClicked() {
  Text6.setNumber(Check1.checked() ? Text17.number() : Text18.number());
  calculate();
}

// The gravity load dialog in the mode of the visible brace calculator, locked when that is
// ultimate; the span field is not the user's to set from here. It follows the span of the
// chevron beam while it stays open, and hands its loads back to this opening only; closing this
// dialog leaves it without results.
void Form34::gravity() {
  Program& p = app();
  Form29& g = p.form29();
  const BeamRoad r = road();
  g.openFor(r == BeamRoad::Corner    ? Form29::Road::BeamCorner
            : r == BeamRoad::Chevron ? Form29::Road::BeamChevron
                                     : Form29::Road::BeamSection);
  g.Text8.setEnabled(false);
  std::vector<model::Application::Handed> values;
  auto mode = [&](bool ultimate) {
    values.push_back(fixed(g.Check1, ultimate ? "1" : "0"));
    g.Check1.setEnabled(!ultimate);
  };
  if (r == BeamRoad::Corner) {
    mode(ultimateMode(BeamRoad::Corner));
  } else if (r == BeamRoad::Chevron) {
    g.Label11.setVisible(true);
    values.push_back(handedNumber(g.Text7, [this] { return Text16.number(); }));
    mode(ultimateMode(BeamRoad::Chevron));
  } else {
    g.Check1.setEnabled(false);
  }
  p.handOver(*this, g, std::move(values), model::Application::AtClose::EmptyResults);
}

// The angle connection of this beam end, with the brace-force cases of the corner gusset. It
// follows the beam-end shear of this check and the beam while it stays open; closing this dialog
// leaves it without results.
void Form34::angleConnection() {
  Program& p = app();
  Form12& angles = p.form12();
  angles.show();
  std::vector<model::Application::Handed> values;
  // The beam-end shear belongs to the check's results: emptied with them, it goes empty.
  const auto shear = [this] {
    Text7.text();
    return model::roundHalfEven(beamEndShear, 2);
  };
  const BeamRoad r = road();
  if (r == BeamRoad::Corner) {
    angles.Frame4.setVisible(true);
    values = {fixed(angles.Check1, ultimateMode(BeamRoad::Corner) ? "1" : "0"),
              handedNumber(angles.Text1, shear), copied(angles.Text24, Text12),
              copied(angles.Text6, Text8)};
  } else if (r == BeamRoad::Chevron) {
    const bool ultimate = ultimateMode(BeamRoad::Chevron);
    values = {fixed(angles.Check1, ultimate ? "1" : "0")};
    if (ultimate) values.push_back(handedNumber(angles.Text1, shear));
  }
  p.handOver(*this, angles, std::move(values), model::Application::AtClose::EmptyResults);
}

}  // namespace drenmak
