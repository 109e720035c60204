#include "members/beam_check.h"

#include "app/main_menu.h"
#include "beam_connections/angle_connection.h"
#include "bracing/corner_brace.h"
#include "bracing/v_brace.h"
#include "members/section_check.h"
#include "shared/connection_forces.h"
#include "shared/gravity_load.h"
#include "shared/profile_picker.h"

namespace drenmak {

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
  onLoad = [this] { loaded(); };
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
}

// On the chevron road the gravity row takes the gravity moment.
void Form34::loaded() {
  if (!app().form9().visible()) return;
  Label9[1].setCaption("Mg=");
  Label10[1].setCaption("t.m");
  Label11[10].setCaption("لنگر ثقلي");
}

void Form34::closing() {
  shearFactor = 0.9;
  // The section check that stepped aside for its "Web Control" comes back.
  if (backToOpener()) return;
  Program& p = app();
  if (!p.form6().visible() && !p.form9().visible()) p.form4().show();
}

BeamRoad Form34::road() {
  Program& p = app();
  if (p.form6().visible()) return BeamRoad::Corner;
  if (p.form9().visible()) return BeamRoad::Chevron;
  return BeamRoad::SectionCheck;
}

// The visible brace calculator's ultimate box.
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
  Text10.setRounded(res.Cv * res.F, 2);
  if (res.shearChecked)
    Text11.setRounded(res.tw2, 2);
  else
    Text11.setText("");

  if (Check1.checked())
    p.msgBox(
        " نسبت خمش ارائه شده براي مهاربند 2 طبقه با فرض کمانش مهاربند فشاري در طبقه پايين و عدم "
        "کمانش در طبقه بالا است");
  if (!res.shearChecked)
    p.msgBox("The section check gives no Cv.Qv (0): the web shear is not checked.");
  if (p.form15().visible()) {
    const double tw = p.form15().Text6.number();
    if ((res.shearChecked && res.tw2 > tw) || res.tw1 > tw)
      p.msgBox("!ضخامت انتخابي اوليه جوابگو نيست");
  }
}

void Form34::xShapeClicked() {
  Text6.setNumber(Check1.checked() ? Text17.number() : Text18.number());
  calculate();
}

// The gravity load dialog in the mode of the visible brace calculator, locked when that is
// ultimate; the span field is not the user's to set from here.
void Form34::gravity() {
  Program& p = app();
  Form29& g = p.form29();
  g.show();
  g.Text8.setEnabled(false);
  auto mode = [&g](bool ultimate) {
    g.Check1.setValue(ultimate ? 1 : 0);
    g.Check1.setEnabled(!ultimate);
  };
  if (p.form6().visible()) {
    mode(ultimateMode(BeamRoad::Corner));
  } else if (p.form9().visible()) {
    g.Label11.setVisible(true);
    g.Text7.setNumber(Text16.number());
    mode(ultimateMode(BeamRoad::Chevron));
  } else {
    g.Check1.setEnabled(false);
  }
}

// The angle connection of this beam end, with the brace-force cases of the corner gusset.
void Form34::angleConnection() {
  Program& p = app();
  Form12& angles = p.form12();
  angles.show();
  if (p.form6().visible()) {
    angles.Frame4.setVisible(true);
    angles.Check1.setValue(ultimateMode(BeamRoad::Corner) ? 1 : 0);
    angles.Text1.setRounded(beamEndShear, 2);
    angles.Text24.setText(Text12.text());
    angles.Text6.setText(Text8.text());
  } else if (p.form9().visible()) {
    const bool ultimate = ultimateMode(BeamRoad::Chevron);
    angles.Check1.setValue(ultimate ? 1 : 0);
    if (ultimate) angles.Text1.setRounded(beamEndShear, 2);
  }
}

}  // namespace drenmak
