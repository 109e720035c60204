#include "beam_connections/flange_cover_plate.h"

#include <algorithm>
#include <utility>

#include "beam_connections/bfp_wizard.h"
#include "beam_connections/wufw_wizard.h"
#include "bolts/bearing_bolts.h"
#include "model/numbers.h"

namespace drenmak {

model::Props Form33::pair(int row, int place) {
  const int width = (kRows.fieldWidth - kSign) / 2;
  return model::Props{.back = model::kGrey}.at(kRows.fieldLeft() + place * (width + kSign),
                                               kRows.top(row), width, kRows.fieldHeight);
}

model::Props Form33::greater(int row) {
  const int width = (kRows.fieldWidth - kSign) / 2;
  return {.caption = ">",
          .left = kRows.fieldLeft() + width,
          .top = kRows.labelTop(row),
          .width = kSign,
          .height = kRows.labelHeight,
          .alignment = 2};
}

model::Props Form33::doubleBox() {
  model::Props p = kRows.box(11, "ورق بال دوتايي", kRows.fieldLeft());
  p.value = 1;
  return p;
}

Form33::Form33(Program& program)
    : Form(program, "Form33",
           {.caption = "Plate Design (LRFD)",
            .width = kRows.width(),
            .height = kRows.height(kRowCount)}) {
  onLoad = [this] { load(); };
  onUnload = [this] { handBack(); };
  Text3.onChange = [this] { diameterChanged(); };
  Text10.onChange = [this] { spacingChanged(); };
  Text11.onChange = [this] { spacingChanged(); };
  Check1.onClick = [this] { doublePlates(); };
  Command1.onClick = [this] { calculate(); };
  calculation({.button = &Command1,
               .results = {&Text6, &Text12, &Text13, &Text14, &Text15, &Text16, &Text17},
               .positive = {&Text4, &Text5, &Text1, &Text3, &Text9, &Text10, &Text11, &Text18}});
}

// The BFP wizard is tested first; the two are never open together.
std::optional<Form33::Wizard> Form33::wizard() {
  Program& p = app();
  if (p.form32().visible()) return fromForm32();
  if (p.form27().visible()) return fromForm27();
  return std::nullopt;
}

Form33::Wizard Form33::fromForm32() {
  Form32& w = app().form32();
  return {.caller = PlateCaller::Bfp,
          .H = w.Text2.number(),
          .Fy = w.Text4.number(),
          .Fu = w.Text22.number(),
          .Tu = w.Text8.number(),
          .N = w.Text13.number(),
          .db = w.Text12.number(),
          .tf = w.Text17.number(),
          .bf = w.Text18.number()};
}

Form33::Wizard Form33::fromForm27() {
  Form27& w = app().form27();
  return {.caller = PlateCaller::Wufw,
          .H = w.Text2.number(),
          .Fy = w.Text4.number(),
          .Fu = w.Text29.number(),
          .Tu = w.Text8.number(),
          .N = w.Text13.number(),
          .db = w.Text12.number(),
          .tf = w.Text17.number(),
          .bf = w.Text18.number()};
}

// A single BFP plate carries the whole flange force.
void Form33::load() {
  if (app().form32().visible()) {
    Check1.setValue(0);
    Check1.setEnabled(false);
  }
  const std::optional<Wizard> w = wizard();
  const double db = w ? w->db : 0;
  Text9.setNumber(w ? w->tf : 0);
  Text10.setNumber(0.3 * db);
  Text11.setNumber(0.15 * db);
}

void Form33::diameterChanged() {
  const double db = Text3.number();
  if (!(db > 0)) return;
  Text8.setText(db < 23 ? "2" : "3");
  Text10.setNumber(0.3 * db);
  Text11.setNumber(0.15 * db);
}

// While a wizard hands bf over, bf follows it by the hand-over and a width typed over stays.
void Form33::spacingChanged() {
  Program& p = app();
  const std::optional<Wizard> w = wizard();
  if (!p.handsOver(p.form27(), *this) && !p.handsOver(p.form32(), *this)) {
    if (w)
      Text18.setNumber(w->bf);
    else
      Text18.setText("");
  }
  if (holesTooWide(Text10.number(), Text11.number(), Text2.number(), Text18.number()))
    app().msgBox(kSpacingText);
}

// The WUF-W wizard hands the force for the plates chosen.
void Form33::doublePlates() {
  Program& p = app();
  if (p.form27().visible() && p.handsOver(p.form27(), *this)) p.form27().handCoverPlate(true);
}

void Form33::calculate() {
  Program& p = app();
  const double Fu = Text5.number(), Fy = Text4.number(), b = Text1.number();
  const double n = Text2.number(), db = Text3.number(), Tu = Text7.number();
  const double dd = Text8.number(), tf = Text9.number(), s = Text10.number();
  const double g = Text11.number(), bf = Text18.number();
  const std::optional<Wizard> w = wizard();
  const double N = w ? w->N : 0, H = w ? w->H : 0;
  // Without a beam depth the lever arm is undefined; without the flange bolts designed there is
  // no bolt group to check.
  for (double x : {Fu, b, Fy, n, db, Tu, tf, s, g, bf, H, N})
    if (x == 0) {
      p.msgBox(kInputErrorText);
      return;
    }
  if (n != 2 && n != 4) {
    p.msgBox(kLinesText);
    return;
  }
  // The bearing check open at the same time would leave the beam's strengths and demand
  // unread: refused, rather than showing zero results as passing.
  if (p.form24().visible()) {
    p.msgBox(kBearingCheckOpenText);
    return;
  }
  const PlateCaller caller = w->caller;
  const PlateSizing sizing{.Fy = Fy,
                           .Fu = Fu,
                           .b = b,
                           .n = n,
                           .db = db,
                           .dd = dd,
                           .Tu = Tu,
                           .H = H,
                           .caller = caller,
                           .onePass = caller == PlateCaller::Wufw && Check1.checked()};
  if (!(plateCapacity(sizing) > 0)) {
    p.msgBox(kInputErrorText);  // the holes take the whole width
    return;
  }
  const FlangeHoleResults r = flangeHoles({.Fy = w->Fy,
                                           .Fu = w->Fu,
                                           .Tu = w->Tu,
                                           .tf = tf,
                                           .s = s,
                                           .g = g,
                                           .N = N,
                                           .n = n,
                                           .db = db,
                                           .dd = dd,
                                           .caller = caller});
  const double dh = (db + dd) / 10;
  const FlangeFracture fracture = flangeFracture(w->Fy, w->Fu, bf, tf, n, dh);
  Text6.setRounded(plateThickness(sizing), 2);

  // Only the BFP wizard's own plate leads on to its continuity plate.
  if (caller == PlateCaller::Bfp) p.form32().Command6.setEnabled(true);
  if (holesTooWide(s, g, n, Text18.number())) p.msgBox(kBeamSpacingText);

  if (r.blockShearShort) p.msgBox(kBlockShearText);
  Text12.setForeColor(r.blockShearShort ? model::kRed : model::kGreen);
  if (r.bearingShort) p.msgBox(kBearingText);
  Text13.setForeColor(r.bearingShort ? model::kRed : model::kGreen);
  if (r.edgeShort) p.msgBox(kEdgeText);
  if (r.innerShort) p.msgBox(kInnerText);
  Text14.setForeColor(r.tearOutShort ? model::kRed : model::kGreen);
  Text12.setRounded(r.blockShear / 1000, 1);
  Text13.setRounded(r.bearing / 1000, 1);
  Text14.setRounded(std::min(r.edgeTearOut, r.innerTearOut) / 1000, 1);
  for (model::TextBox* t : {&Text15, &Text16, &Text17}) t->setRounded(w->Tu, 1);
  // Each sign states how the two numbers shown beside it compare.
  const std::pair<model::Label*, model::TextBox*> signs[] = {
      {&Label37, &Text12}, {&Label41, &Text13}, {&Label45, &Text14}};
  for (auto [sign, strength] : signs) {
    const double shown = strength->number(), demand = Text15.number();
    sign->setCaption(shown > demand ? ">" : shown < demand ? "<" : "=");
  }

  if (caller == PlateCaller::Bfp && r.Lgv > H)
    p.msgBox(model::str(model::roundHalfEven(r.Lgv, 2)) + " cm" + kLongGroupText);
  if (fracture.reduce)
    p.msgBox(model::str(model::roundHalfEven(fracture.net, 2)) + " <" +
             model::str(model::roundHalfEven(fracture.gross, 2)) + " ton " + kFlexureText +
             " 10-2-5-13");
}

// Nothing calculated, nothing handed back: the wizard keeps the thickness it has. A plate for a
// force typed over here is no plate for the wizard's.
void Form33::handBack() {
  if (Text6.text().empty()) return;
  Program& p = app();
  const std::string t = model::str(Text6.number());
  auto thickness = [t] { return t; };
  if (p.form27().visible()) p.handBack(*this, p.form27(), {{&p.form27().Text22, thickness}});
  if (p.form32().visible()) p.handBack(*this, p.form32(), {{&p.form32().Text21, thickness}});
}

}  // namespace drenmak
