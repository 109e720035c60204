#include "beam_connections/bfp_wizard.h"

#include <initializer_list>

#include "app/connection_menu.h"
#include "beam_connections/continuity_plate.h"
#include "beam_connections/flange_cover_plate.h"
#include "beam_connections/handed_texts.h"
#include "bolts/bolted_shear_tab.h"
#include "shared/bolt_check_chooser.h"
#include "shared/capacity_moment.h"

namespace drenmak {

model::Props Form32::pair(int row, int place, const char* text) {
  const int width = (kRows.fieldWidth - kRows.gap) / 2;
  return model::Props{.text = text}.at(kRows.fieldLeft() + place * (width + kRows.gap),
                                       kRows.top(row), width, kRows.fieldHeight);
}

model::Props Form32::result(int row) { return kRows.field(row, "").withBack(model::kGrey); }

model::Props Form32::hiddenField(const char* text) {
  return model::Props{.text = text, .visible = false}.at(kRows.margin, kRows.top(0), 600,
                                                         kRows.fieldHeight);
}

Form32::Form32(Program& program)
    : Form(program, "Form32",
           {.caption = "Rigid Connection (BFP)",
            .width = kRows.width(),
            .height = kRows.height(kRowCount)}) {
  onUnload = [this] {
    app().form28().show();
    app().form3().unload();  // the next connection starts the moment dialog afresh
  };
  Command1.onClick = [this] {
    Form3& m = app().form3();
    m.show();
    app().handOver(*this, m, {fixed(m.Check1, "1")}, model::Application::AtClose::Close);
    m.Check1.setEnabled(false);
  };
  Command2.onClick = [this] { webThickness(); };
  Text6.onChange = [this] { flangeForce(); };
  // A flange force worked out for another depth would be wrong: a new depth works it out
  // again from the moment shown.
  Text2.onChange = [this] {
    if (!Text6.text().empty()) flangeForce();
  };
  Command4.onClick = [this] { webBolts(); };
  Command5.onClick = [this] { flangeBolts(); };
  Command7.onClick = [this] { coverPlate(); };
  Command6.onClick = [this] { continuityPlate(); };
  calculation({.button = &Command2,
               .results = {&Text3},
               .positive = {&Text2, &Text4},
               .inputs = {&Text1, &Text2, &Text4, &Text20}});

  // The designs other dialogs hand back go with the forces and the beam they were made for.
  handedBack({.sources = {&Text8}, .results = {&Text12, &Text13, &Text14}, .states = {&Command7}});
  handedBack({.sources = {&Text1}, .results = {&Text9, &Text10, &Text11}});
  handedBack({.sources = {&Text8, &Text12, &Text13, &Text2, &Text4, &Text22, &Text17, &Text18},
              .results = {&Text21},
              .states = {&Command6}});
  handedBack({.sources = {&Text6, &Text8, &Text21, &Text2, &Text4, &Text18}, .results = {&Text19}});
}

void Form32::webThickness() {
  const double Vu = Text1.number(), H = Text2.number(), Fy = Text4.number();
  const double cvQv = Text20.number();
  for (double x : {Vu, H, Fy, cvQv})
    if (x == 0) {
      app().msgBox(kInputErrorText);
      return;
    }
  Text3.setRounded(model::checkedDiv(1000 * Vu, 0.6 * Fy * H * cvQv), 2);
}

// Tu = Mu / (H / 100): the moment shared by the two flanges a beam depth apart. No moment, no
// force.
void Form32::flangeForce() {
  const double H = Text2.number();
  if (H == 0 || Text6.text().find_first_not_of(' ') == std::string::npos) {
    Text8.setText("");
    return;
  }
  Text8.setRounded(model::checkedDiv(Text6.number(), H / 100), 2);
}

// The shear tab follows the shear while it stays open, and closes with this wizard.
void Form32::webBolts() {
  Text15.setText("1");
  Form49& tab = app().form49();
  tab.show();
  app().handOver(*this, tab, {handedNumber(tab.Text7, [this] { return Text1.number(); })},
                 model::Application::AtClose::Close);
  app().openFor(*this, tab, kWebBoltStep);
}

void Form32::flangeBolts() {
  Text15.setText("2");
  Form18& chooser = app().form18();
  chooser.show();
  chooser.Option2.setEnabled(false);
}

// One plate carries the whole flange force. The plate follows it, the flange and the bolts
// while it stays open, and closes with this wizard; its width only starts the plate's design,
// and its bolt diameter goes in last.
void Form32::coverPlate() {
  Form33& plate = app().form33();
  plate.show();
  app().handOver(*this, plate,
                 {handedNumber(plate.Text7, [this] { return Text8.number(); }),
                  starting(handedNumber(plate.Text1, [this] { return Text18.number(); })),
                  handedNumber(plate.Text18, [this] { return Text18.number(); }),
                  handedNumber(plate.Text3, [this] { return Text12.number(); }),
                  readHere(Text2),
                  readHere(Text4),
                  readHere(Text22),
                  {&plate.Text9,
                   [this] {
                     const std::optional<double> tf = model::strictNumber(Text17.text());
                     return tf ? model::str(*tf) : std::string();
                   }},
                  readHere(Text13)},
                 model::Application::AtClose::Close);
}

// The moment and force at the face as they stand, and the flange plate that delivers the force.
void Form32::continuityPlate() {
  Form10& f = app().form10();
  f.show();
  f.Check2.setEnabled(false);
  for (model::Control* c : std::initializer_list<model::Control*>{
           &f.Text23, &f.Text24, &f.Text26, &f.Label36, &f.Label37, &f.Label38, &f.Label39,
           &f.Label41, &f.Label13[14], &f.Label13[16], &f.Label13[17], &f.Label13[18]})
    c->setVisible(false);
  // It follows the moment, the force, the plate and the depth while it stays open, and closes
  // with this wizard, in ultimate mode. The depth goes first: the moment's change handler works
  // a force out with it.
  app().handOver(
      *this, f,
      {handedNumber(f.Text21, [this] { return Text2.number(); }),
       handedNumber(f.Text9, [this] { return model::finite(Text6.number() * 100000); }),
       handedNumber(f.Text10, [this] { return model::finite(Text8.number() * 1000); }),
       handedNumber(f.Text12, [this] { return Text21.number(); }),
       handedNumber(f.Text8, [this] { return Text21.number(); }), fixed(f.Check2, "1"),
       handedNumber(f.Text15, [this] { return Text4.number(); }), copied(f.Text29, Text18)},
      model::Application::AtClose::Close);
}

bool Form32::takeBolts(model::Dialog& from, BoltRow row, const BoltDesign& design) {
  const bool web = row == BoltRow::Web;
  if (!app().handBack(from, *this,
                      handedTexts({{web ? &Text10 : &Text13, design.count},
                                   {web ? &Text9 : &Text12, design.diameter},
                                   {web ? &Text11 : &Text14, design.grade}}),
                      web ? kWebBoltStep : kFlangeBoltStep))
    return false;
  if (!web) Command7.setEnabled(true);
  return true;
}

std::optional<Form32::BoltRow> Form32::rowFor(const model::Dialog& check) const {
  return boltRowOf<BoltRow>(app().stepFor(*this, check));
}

}  // namespace drenmak
