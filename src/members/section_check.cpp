#include "members/section_check.h"

#include "app/main_menu.h"
#include "app/sketch.h"
#include "beam_connections/beam_connection.h"
#include "beam_connections/bfp_wizard.h"
#include "beam_connections/wufw_wizard.h"
#include "bracing/corner_brace.h"
#include "bracing/link_beam.h"
#include "bracing/v_brace.h"
#include "column_base/base_plate.h"
#include "column_base/column_splice.h"
#include "members/beam_check.h"
#include "members/effective_length.h"
#include "members/fire_protection.h"
#include "members/lateral_support.h"
#include "members/lateral_support_calc.h"
#include "members/rbs_calc.h"
#include "members/reduced_beam_section.h"
#include "shared/capacity_moment.h"
#include "shared/flange_force.h"
#include "shared/profile_picker.h"
#include "shared/shear_capacity.h"

namespace drenmak {

namespace {

constexpr model::Color kSteel = 0x808080;
constexpr model::Color kInk = 0x804000;  // dark blue

bool persian(const char* text) {
  for (const char* c = text; *c; ++c)
    if (static_cast<unsigned char>(*c) >= 0x80) return true;
  return false;
}

// The I-section with the names of its dimensions, in pixels of its picture box.
Sketch iSection() {
  // "2b" stands above the top flange, not on it.
  Sketch s(52, 60);
  s.fill(6, 12, 46, 17, kSteel);
  s.fill(24, 17, 28, 50, kSteel);
  s.fill(6, 50, 46, 55, kSteel);
  s.text(20, 0, "2b", 7, kInk);
  s.text(47, 9, "t", 7, kInk);
  s.text(30, 28, "tw", 7, kInk);
  s.text(9, 28, "h", 7, kInk);
  s.line(16, 18, 16, 49, kInk);
  return s;
}

// A small sign that says "click for the note on h".
Sketch heightIcon() {
  Sketch s(23, 23);
  s.circle(11.5, 11.5, 10, kInk);
  s.text(8, 3, "?", 10, kInk);
  return s;
}

// How h is measured, for rolled and for welded sections.
Sketch heightNote() {
  Sketch s(408, 60);
  s.text(8, 6, "h :", 9, kInk);
  s.text(40, 6, "تير نورد شده: فاصله آزاد بين دو بال منهاي شعاع گوشه ها", 8);
  s.text(40, 32, "مقطع ساخته شده از ورق با جوش جان به بال: فاصله آزاد بين دو بال", 8);
  return s;
}

// The box of two flange plates over the whole width and two web plates between them.
Sketch boxSection() {
  // "b" over its dimension line, both above the top flange.
  Sketch s(136, 80);
  s.fill(40, 15, 96, 20, kSteel);
  s.fill(40, 67, 96, 72, kSteel);
  s.fill(44, 20, 48, 67, kSteel);
  s.fill(88, 20, 92, 67, kSteel);
  s.text(64, 0, "b", 7, kInk);
  s.text(98, 13, "tf", 7, kInk);
  s.text(50, 38, "tw", 7, kInk);
  s.text(30, 38, "h", 7, kInk);
  s.line(36, 21, 36, 66, kInk);
  s.dimension(40, 11, 96, 11, 2, kInk);
  return s;
}

}  // namespace

model::Props Form15::labelAt(model::Control& in, int left, int top, int width, const char* text) {
  return model::Props{.caption = text, .rightToLeft = persian(text)}
      .at(left, top + 30, width, 255)
      .inside(in);
}

model::Props Form15::fieldAt(model::Control& in, int left, int top, int width, const char* text) {
  return model::Props{.text = text}.at(left, top, width, 285).inside(in);
}

model::Props Form15::resultAt(model::Control& in, int left, int top, int width) {
  return fieldAt(in, left, top, width).withBack(model::kLightYellow);
}

model::Props Form15::optionAt(model::Control& in, int left, int top, const char* text, bool rtl,
                              int width) {
  return model::Props{.caption = text, .rightToLeft = rtl}.at(left, top, width, 285).inside(in);
}

model::Props Form15::checkAt(model::Control& in, int left, int top, const char* text, int width) {
  return model::Props{.caption = text, .rightToLeft = persian(text)}
      .at(left, top, width, 285)
      .inside(in);
}

Form15::Form15(Program& program)
    : Form(program, "Form15",
           {.caption = "Check Section", .width = 12720, .height = 9240, .font = "Tahoma"}) {
  registerPicture(kSectionPicture, iSection());
  registerPicture(kHeightIcon, heightIcon());
  registerPicture(kHeightNote, heightNote());
  registerPicture(kBoxPicture, boxSection());

  // Each choice runs its frame's handlers, which find no section yet and change no result.
  onLoad = [this] {
    Option2.setValue(true);
    Option5.setValue(true);
    Check1.setValue(1);
    Option4.setValue(true);
    Check3.setValue(1);
    Combo1.setListIndex(0);
  };
  onUnload = [this] { handBack(); };

  // I shape.
  Command1.onClick = [this] { fullCalculation(); };
  Command8.onClick = [this] { recompute(); };
  Text6.onChange = [this] { thicknessChange(); };
  Text5.onChange = [this] { thicknessChange(); };
  Text14.onChange = [this] { liveCalculation(); };
  Check1.onClick = [this] { ductilityClicked(Check1, Check2, false); };
  Check2.onClick = [this] { ductilityClicked(Check2, Check1, false); };
  Option1.onClick = [this] {
    Text14.setText("1.15");
    Check1.setValue(1);
    Check2.setValue(0);
    liveCalculation();
  };
  Option2.onClick = [this] {
    Text1.setText("2040000");
    liveCalculation();
  };
  Option7.onClick = [this] {
    Text14.setText("1.3");
    Text1.setText("2040000");
    liveCalculation();
  };
  for (int i : {0, 1}) Picture1[i].onClick = [this] { Picture3.setVisible(!Picture3.visible()); };
  Command7.onClick = [this] { rbs(); };
  Command3.onClick = [this] { webControl(); };
  Command12.onClick = [this] { lateralSupportFromIShape(); };

  // IPE-unbraced length: the picker's "Ok" writes the chosen beam into this frame.
  Command5.onClick = [this] { requestProfile(app(), "ipe", ProfilePicture::ISection, 16, 12); };
  Command6.onClick = [this] { unbracedLengthCalculation(); };
  Command11.onClick = [this] { lateralSupportFromRolledBeam(); };

  // Box shape. Every input but the electrode's strength and the inspection factor sizes the box
  // again at once.
  Command2.onClick = [this] { boxCalculation(); };
  Text9.onChange = [this] { boxCalculation(); };
  Text10.onChange = [this] { boxCalculation(); };
  Text15.onChange = [this] { boxCalculation(); };
  Text47.onChange = [this] { boxCalculation(); };
  Text11.onChange = [this] { boxHeightChange(); };
  Text48.onChange = [this] { boxWidthChange(); };
  Text12.onChange = [this] { boxFlangeChange(); };
  Text46.onChange = [this] { boxWebChange(); };
  Check6.onClick = [this] { widthLinkClicked(); };
  Option3.onClick = [this] { boxRuleSet(true, false); };
  Option4.onClick = [this] { boxRuleSet(false, false); };
  Option8.onClick = [this] { boxRuleSet(false, true); };
  Check3.onClick = [this] { ductilityClicked(Check3, Check4, true); };
  Check4.onClick = [this] { ductilityClicked(Check4, Check3, true); };
  Check5.onClick = [this] { thicknessLinkClicked(); };
  Option5.onClick = [this] { boxCalculation(); };
  Combo1.onClick = [this] {
    Text31.setText(Combo1.listIndex() == 0 ? "4200" : "4900");
    boxWebChange();
  };
  // Fue sizes only the seam weld, which the electrode list works out again at once.
  Text31.onChange = [this] {
    Text28.setText("");
    Text28.setBackColor(Text28.design().back);
  };
  Command4.onClick = [this] { colSplice(); };
  // The effective length dialog takes the box as the column above joint A and the I shape as
  // the beam beside it, each text as it stands; this dialog steps aside and keeps its values.
  Command9.onClick = [this] {
    Form5& k = app().form5();
    k.openedBy(*this);
    k.show();
    k.Text36.setText(Text20.text());
    k.Text4.setText(Text29.text());
    k.Text37.setText(Text24.text());
    k.Text2.setText(Text26.text());
    k.Text52.setText(Text49.text());
    hide();
  };
  // The fire rating works on the least outer dimension of the box.
  Command10.onClick = [this] {
    Form67& fire = app().form67();
    fire.show();
    const double b = Text48.number();
    const double depth = Text11.number() + 2 * Text12.number();
    fire.Text10.setNumber(b < depth ? b : depth);
  };

  // The rule set, the ductility level and Ry size the I shape again as they change, and t and tw
  // recompute its properties; E, Fy, 2b, h and Ca wait for "Cal". The reduced beam section
  // narrows 2b and recomputes through Command8 with t and tw kept.
  calculation({.button = &Command1,
               .results = {&Text7, &Text8, &Text16, &Text26, &Text23, &Text19, &Text17, &Text21,
                           &Text20, &Text18, &Text33, &Text34, &Text22},
               .states = {&Command3, &Command7, &Command12},
               .positive = {&Text1, &Text2, &Text3, &Text4},
               .inputs = {&Text1, &Text2, &Text3, &Text4, &Text32}});
  // The box sizes itself again as any input but Fue and Q changes; Fue empties its seam weld.
  // The fire ratings handed back belong to the box they were worked out for.
  calculation({.button = &Command2,
               .results = {&Text13, &Text45, &Text24, &Text25, &Text29, &Text30, &Text49, &Text28,
                           &Text50, &Text51, &Text53, &Text54},
               .states = {&Command10, &Text53, &Text54, &Command4},
               .positive = {&Text9, &Text10, &Text11, &Text48, &Text31},
               .inputs = {&Text27}});
  calculation(
      {.button = &Command6,
       .results = {&Text40, &Text41, &Text42, &Text43},
       .states = {&Command11},
       .positive = {&Text35, &Text36, &Text37, &Text38, &Text39, &Text44, &Text1, &Text2},
       .inputs = {&Text35, &Text36, &Text37, &Text38, &Text39, &Text44, &Text52, &Text1, &Text2,
                  &Text14, &Option1, &Option2, &Option7, &Check1},
       // Each rule set has its Ry; the 1392 edition takes 1.15 and reads neither.
       .readOnlyWhile = {{&Text52, [this] { return iShapeRules() == RuleSet::Iran1401; }},
                         {&Text14, [this] { return iShapeRules() == RuleSet::Aisc341_16; }}}});
}

RuleSet Form15::iShapeRules() {
  if (Option1.value()) return RuleSet::Iran1401;
  if (Option2.value()) return RuleSet::Iran1392;
  return RuleSet::Aisc341_16;
}

IShapeInput Form15::iShapeInput() {
  return {.E = Text1.number(),
          .Fy = Text2.number(),
          .bf = Text3.number(),
          .h = Text4.number(),
          .Ca = Text32.number(),
          .Ry = Text14.number(),
          .rules = iShapeRules(),
          .ductility = iShapeDuctility()};
}

Form15::ISection Form15::readISection() {
  ISection s;
  s.E = Text1.number();
  s.Fy = Text2.number();
  s.bf = Text3.number();
  s.h = Text4.number();
  s.t = Text5.number();
  s.tw = Text6.number();
  s.Ry = Text14.number();
  s.Cv = Text16.number();
  s.Qv = Text22.number();
  s.Zx = Text20.number();
  s.Sx = Text21.number();
  s.Ix = Text26.number();
  s.d = s.h + 2 * s.t;
  return s;
}

Form15::BoxSection Form15::readBoxSection() {
  return {.Fy = Text10.number(),
          .h = Text11.number(),
          .b = Text48.number(),
          .tf = Text12.number(),
          .Ry = Text15.number(),
          .Zx = Text24.number(),
          .Zy = Text25.number(),
          .flangeRatio = Text50.number(),
          .webRatio = Text51.number()};
}

// ---------------------------------------------------------------------------------------------
// I shape

void Form15::writeProperties(const IShapeProperties& p) {
  Text20.setRounded(p.Zx, 2);
  Text21.setRounded(p.Sx, 2);
  Text23.setRounded(p.A, 2);
  Text33.setRounded(p.Lb, 2);
  Text34.setRounded(p.Pbu / 1000, 2);
  Text26.setRounded(p.Ix, 2);
  // Under AISC 341-16 no Cv is computed here: an empty field, which still reads as 0.
  if (p.Cv == 0) {
    Text16.setText("");
    Text22.setText("");
  } else {
    Text16.setRounded(p.Cv, 2);
    Text22.setRounded(p.Qv, 2);
  }
  Text17.setRounded(p.Lr, 2);
  Text18.setRounded(p.Lp, 2);
  Text19.setRounded(p.rts, 2);
}

// The properties of thicknesses that no longer give a section.
void Form15::clearProperties() {
  for (model::TextBox* t : {&Text20, &Text21, &Text23, &Text33, &Text34, &Text26, &Text16, &Text22,
                            &Text17, &Text18, &Text19})
    t->setText("");
}

void Form15::fullCalculation() {
  IShapeInput in = iShapeInput();
  if (in.E == 0 || in.Fy == 0 || in.bf == 0 || in.h == 0) return;
  // Inputs without a finite result (Ry 0, a negative root, a plate that rounds to nothing)
  // stop here, before a button or a field has changed. With neither ductility box ticked the
  // high level is ticked below, so that is the level to try.
  if (Check2.value() == 0) in.ductility = Ductility::High;
  sizeIShape(in);

  Program& p = app();
  Command12.setEnabled(true);
  if (!anyVisible({&p.form27(), &p.form32(), &p.form1()})) Command3.setEnabled(true);
  Command7.setEnabled(true);
  if (Check1.value() == 0 && Check2.value() == 0) Check1.setValue(1);

  const IShapeSizing s = sizeIShape(iShapeInput());
  // Each thickness write recomputes the properties from the fields as they then stand; the
  // writes below leave the section's own.
  Text5.setNumber(s.t);
  Text6.setNumber(s.tw);
  Text7.setRounded(s.limits.flange, 2);
  Text8.setRounded(s.limits.web, 2);
  writeProperties(s.properties);
}

// A live recalculation leaves no result of the old inputs, also when it finds none for the new.
void Form15::liveCalculation() {
  emptyResults(calculations()[kIShape]);
  fullCalculation();
}

void Form15::recompute() {
  IShapeInput in = iShapeInput();
  if (in.E == 0 || in.Fy == 0 || in.bf == 0 || in.h == 0) return;
  if (Check2.value() == 0) in.ductility = Ductility::High;
  iShapeLimits(in);
  iShapeProperties(in, Text5.number(), Text6.number());

  Program& p = app();
  if (!anyVisible({&p.form27(), &p.form32()})) Command3.setEnabled(true);
  Command7.setEnabled(true);
  if (Check1.value() == 0 && Check2.value() == 0) Check1.setValue(1);
  // The limits do not read 2b: a narrowed flange (the reduced beam section) shows them too.
  const IShapeInput now = iShapeInput();
  const SlendernessLimits limits = iShapeLimits(now);
  Text7.setRounded(limits.flange, 2);
  Text8.setRounded(limits.web, 2);
  writeProperties(iShapeProperties(now, Text5.number(), Text6.number()));
}

void Form15::thicknessChange() {
  const IShapeInput in = iShapeInput();
  const double tw = Text6.number();
  if (tw == 0 || in.E == 0 || in.Fy == 0 || in.bf / 2 == 0 || in.h == 0) {
    clearProperties();
    return;
  }
  writeProperties(iShapeProperties(in, Text5.number(), tw, true));
}

void Form15::ductilityClicked(model::CheckBox& clicked, model::CheckBox& other, bool box) {
  if (box) Check5.setValue(0);
  other.setValue(clicked.value() == 1 ? 0 : 1);
  if (box)
    boxCalculation();
  else
    liveCalculation();
}

void Form15::rbs() {
  app().form56().show();
  toForm56(readISection());
}

void Form15::webControl() {
  Program& p = app();
  p.form34().openedBy(*this);
  p.form34().show();
  p.form34().setUpRoad();
  const bool noGusset = !anyVisible({&p.form6(), &p.form9()});
  toForm34(readISection(), noGusset);
  // Hidden, not closed: the section goes back to no caller from here.
  hide();
}

// ---------------------------------------------------------------------------------------------
// IPE-unbraced length

void Form15::unbracedLengthCalculation() {
  const RuleSet rules = iShapeRules();
  const UnbracedLengthInput in{.ht = Text35.number(),
                               .tf = Text36.number(),
                               .Sx = Text37.number(),
                               .Zx = Text38.number(),
                               .Fy = Text2.number(),
                               .E = Text1.number(),
                               .ry = Text39.number(),
                               .Iy = Text44.number(),
                               .Ry = rules == RuleSet::Iran1401     ? Text52.number()
                                     : rules == RuleSet::Aisc341_16 ? Text14.number()
                                                                    : 1.15,
                               .rules = rules,
                               .ductility = iShapeDuctility()};
  UnbracedLength r;
  if (!unbracedInputsGiven(in))
    app().msgBox(kInputErrorText);
  else
    r = unbracedLength(in);
  Text40.setRounded(r.Lb, 2);
  Text41.setRounded(r.Pbu / 1000, 2);
  Text42.setRounded(r.Lr, 2);
  Text43.setRounded(r.Lp, 2);
  Command11.setEnabled(true);
}

// The rolled beam of this frame goes to the lateral support dialog, its brace at 45 degrees.
void Form15::lateralSupportFromRolledBeam() {
  Form71& f = app().form71();
  f.show();
  f.Text1.setText(Text41.text());
  f.Text9.setText(Text1.text());
  f.Text8.setText(Text35.text());
  f.Text3.setNumber(Text35.number() - Text36.number());
  f.Text4.setText(Text40.text());
  f.Text2.setNumber(beamMoment(Text38.number(), Text52.number(), Text2.number()));
  f.Text6.setRounded(braceLengthAt45(Text35.number()), 2);
}

// The same with the built-up I-section: its total depth is h + 2 t.
void Form15::lateralSupportFromIShape() {
  Form71& f = app().form71();
  f.show();
  const double h = Text4.number(), t = Text5.number();
  f.Text1.setText(Text34.text());
  f.Text9.setText(Text1.text());
  f.Text8.setNumber(h + 2 * t);
  f.Text3.setNumber(h + t);
  f.Text4.setText(Text33.text());
  f.Text2.setNumber(beamMoment(Text20.number(), Text14.number(), Text2.number()));
  f.Text6.setRounded(braceLengthAt45(h + 2 * t), 2);
}

// ---------------------------------------------------------------------------------------------
// Box shape

void Form15::boxRuleSet(bool edition1401, bool aisc) {
  Check5.setValue(0);
  Text15.setEnabled(edition1401 || aisc);
  if (edition1401) {
    Check3.setValue(1);
    Check4.setValue(0);
  }
  Text9.setText("2040000");
  Text15.setText(aisc ? "1.3" : "1.15");
  Text27.setText(edition1401 || aisc ? "1.0" : "0.75");
  boxCalculation();
}

void Form15::thicknessLinkClicked() {
  if (Check5.value() == 1) {
    const double tf = Text12.number();
    if (tf != 0) Text46.setNumber(tf);
    Text46.setEnabled(false);
  } else {
    Text46.setEnabled(true);
  }
}

void Form15::widthLinkClicked() {
  if (Check6.value() == 1 && Text11.number() != 0) Text48.setNumber(Text11.number());
}

void Form15::boxHeightChange() {
  if (Check6.value() == 1) Text48.setNumber(Text11.number());
  Check5.setValue(0);
  boxCalculation();
}

// While b is being typed its first digits read below 10; the box waits for a width it can size.
void Form15::boxWidthChange() {
  if (Check6.value() == 1) Text11.setNumber(Text48.number());
  Check5.setValue(0);
  if (Text48.number() > 9.99)
    boxCalculation();
  else
    emptyResults(calculations()[kBox]);
}

BoxInput Form15::boxInput() {
  RuleSet rules = RuleSet::Iran1392;
  if (Option3.value())
    rules = RuleSet::Iran1401;
  else if (Option8.value())
    rules = RuleSet::Aisc341_16;
  return {.E = Text9.number(),
          .Fy = Text10.number(),
          .h = Text11.number(),
          .b = Text48.number(),
          .Ca = Text47.number(),
          .Ry = Text15.number(),
          .Fue = Text31.number(),
          .Q = Text27.number(),
          .rules = rules,
          .ductility = Check3.value() == 1 ? Ductility::High : Ductility::Moderate};
}

bool Form15::boxInputsGiven() {
  return Text9.number() != 0 && Text10.number() != 0 && Text11.number() != 0 &&
         Text48.number() != 0;
}

void Form15::keepBoxVariables(const BoxProperties& p) {
  boxIx = p.Ix;
  boxIy = p.Iy;
  webShare = p.webShare;
  flangeShare = p.flangeShare;
}

void Form15::colourSeamWeld(const BoxProperties& p) {
  Text28.setBackColor(p.weldTooLarge ? model::kRed : model::kGrey);
}

void Form15::boxCalculation() {
  emptyResults(calculations()[kBox]);
  if (!boxInputsGiven()) return;
  const double h = Text11.number(), b = Text48.number();
  if (h < 9.99 || b < 9.99) {
    app().msgBox("b & h Must be greater than 10 !");
    return;
  }
  // Inputs without a finite result (Ry 0, a negative root, a web that rounds to nothing, Fue or
  // Q 0) stop here, before a button or a field has changed. With neither ductility box ticked
  // the high level is ticked below, so that is the level to try.
  BoxInput trial = boxInput();
  if (Check4.value() == 0) trial.ductility = Ductility::High;
  sizeBox(trial);

  Check5.setEnabled(true);
  Command10.setEnabled(true);
  Command4.setEnabled(true);
  Check5.setValue(0);
  if (Check3.value() == 0 && Check4.value() == 0) Check3.setValue(1);

  const BoxInput in = boxInput();
  const BoxSizing s = sizeBox(in);
  // The web thickness write updates the properties with the flange thickness then in its field;
  // everything it writes is replaced below.
  Text45.setRounded(s.limits.web, 2);
  Text46.setNumber(s.tw);
  const BoxProperties p = boxProperties(in, s.tf, Text46.number());
  keepBoxVariables(p);
  colourSeamWeld(p);
  Text50.setRounded(p.flangeRatio, 2);
  Text51.setRounded(p.webRatio, 2);
  Text49.setRounded(p.A, 2);
  Text12.setRounded(s.tf, 2);
  Text13.setRounded(s.limits.flange, 2);
  Text24.setRounded(p.Zx, 2);
  Text25.setRounded(p.Zy, 2);
  Text28.setRounded(10 * p.aw, 0);
  Text29.setRounded(p.Ix, 0);
  Text30.setRounded(p.Iy, 0);
}

// The box's properties of thicknesses that no longer give a section.
void Form15::clearBoxProperties() {
  for (model::TextBox* t : {&Text24, &Text25, &Text29, &Text30, &Text49, &Text28, &Text50, &Text51})
    t->setText("");
  Text28.setBackColor(Text28.design().back);
}

void Form15::boxFlangeChange() {
  if (!boxInputsGiven() || Text12.number() == 0 || Text46.number() == 0) {
    clearBoxProperties();
    return;
  }
  const BoxInput in = boxInput();
  const double tf = Text12.number();
  // Tried first with the web the link is about to give it, so that nothing changes when the
  // pair has no finite result.
  boxProperties(in, tf, Check5.value() == 1 ? tf : Text46.number());
  if (Check5.value() == 1) Text46.setNumber(tf);
  const BoxProperties p = boxProperties(in, tf, Text46.number());
  keepBoxVariables(p);
  Text24.setRounded(p.Zx, 2);
  Text25.setRounded(p.Zy, 2);
  colourSeamWeld(p);
  Text50.setRounded(p.flangeRatio, 2);
  Text51.setRounded(p.webRatio, 2);
  Text49.setRounded(p.A, 2);
  Text28.setRounded(10 * p.aw, 0);
  Text29.setRounded(p.Ix, 0);
  Text30.setRounded(p.Iy, 0);
}

void Form15::boxWebChange() {
  if (!boxInputsGiven() || Text12.number() == 0 || Text46.number() == 0) {
    clearBoxProperties();
    return;
  }
  const BoxProperties p = boxProperties(boxInput(), Text12.number(), Text46.number());
  keepBoxVariables(p);
  colourSeamWeld(p);
  Text49.setRounded(p.A, 2);
  Text50.setRounded(p.flangeRatio, 2);
  Text51.setRounded(p.webRatio, 2);
  Text24.setRounded(p.Zx, 2);
  Text25.setRounded(p.Zy, 2);
  Text28.setRounded(10 * p.aw, 0);
  Text29.setRounded(p.Ix, 0);
  Text30.setRounded(p.Iy, 0);
}

void Form15::colSplice() {
  app().form35().openedBy(*this);
  app().form35().show();
  toForm35(readBoxSection());
  hide();
}

// ---------------------------------------------------------------------------------------------
// The section hand-back on closing

void Form15::handBack() {
  Program& p = app();
  // The splice calculator that stepped aside for its "?" comes back first, so that the menu
  // does not come over it.
  backToOpener();
  const ISection s = readISection();
  // Closing a frame that was never calculated is a cancel: the callers keep what they hold.
  const bool section = s.Zx != 0;

  // Every visible caller is served; each test loads a caller that is not loaded, hidden.
  if (p.form3().visible() && section) toForm3(s);
  if (p.form21().visible() && section) toForm21(s);
  if (p.form43().visible() && section) toForm43(s);
  if (p.form2().visible() && section) toForm2(s);
  if (p.form27().visible()) {
    if (section && s.Cv != 0) toForm27(s.Cv * s.Qv);
  } else if (p.form32().visible()) {
    if (section && s.Cv != 0) toForm32(s.Cv * s.Qv);
  }
  if (!anyVisible({&p.form27(), &p.form3(), &p.form32(), &p.form21(), &p.form2()})) {
    if (p.form36().visible())
      toForm36(s, readBoxSection());
    else if (!anyVisible({&p.form43(), &p.form35(), &p.form9(), &p.form6()}))
      p.form4().show();
  }
  p.form67().hide();
}

// The writes below are listed per dialog; each goes in when that dialog's fields are built.
// Numbers are written with setNumber (unrounded) unless a rounding is named; "Cv.Qv" is the
// product of the I-shape Cv and Qv, written only where it is not 0, since a zero means the rule
// set gives none and a zero shear factor must never reach a calculation.

// Capacity-design moment: the beam, then the beam connection it serves; the section modulus
// follows its design mode. Fy, the modulus and Ry run its change handlers.
void Form15::toForm3(const ISection& s) {
  Form3& f = app().form3();
  f.Text2.setNumber(s.Fy);
  f.Text12.setNumber(s.d);
  f.Text12.setEnabled(false);
  f.Text13.setNumber(s.t);
  f.Text17.setNumber(s.Ix);
  f.Text14.setNumber(s.bf);
  f.Text11.setNumber(s.tw);
  toForm1(s);
  const bool ultimate = f.Check1.value() == 1;
  f.Text1.setNumber(ultimate ? s.Zx : s.Sx);
  if (s.Zx != 0 && ultimate) f.Text3.setText("1.15");
}

// Beam connection, whether or not it is visible (the writes load it hidden). Its depth field
// writes half the depth into the width field, which the flange width then replaces.
void Form15::toForm1(const ISection& s) {
  Form1& f = app().form1();
  const double cvQv = s.Cv * s.Qv;
  if (cvQv != 0) f.Text41.setNumber(cvQv);
  f.Text18.setNumber(s.d);
  f.Text26.setNumber(s.bf);
}

// Flange force.
void Form15::toForm21(const ISection& s) {
  Form21& f = app().form21();
  f.Text2.setNumber(s.Fy);
  f.Text1.setNumber(s.Zx);
  f.Text3.setNumber(s.d);
}

// Link beam: its depth over the flanges and the area of the three plates.
void Form15::toForm43(const ISection& s) {
  Form43& f = app().form43();
  f.Text2.setNumber(s.t);
  f.Text3.setNumber(s.tw);
  f.Text1.setNumber(s.d);
  f.Text21.setNumber(s.h * s.tw + 2 * s.t * s.bf);
  f.Text4.setNumber(s.Ix);
  f.Text5.setNumber(s.Zx);
}

// Shear capacity: the web area is the full depth times the web thickness.
void Form15::toForm2(const ISection& s) {
  Form2& f = app().form2();
  f.Text2.setNumber(s.Fy);
  f.Text1.setNumber(s.d * s.tw);
  const double cvQv = s.Cv * s.Qv;
  if (cvQv != 0) f.Text6.setNumber(cvQv);
}

// WUF-W and BFP wizards: Text20 = Cv.Qv (called only when Cv is not 0; the product may be 0
// when Qv is).
void Form15::toForm27(double cvQv) { app().form27().Text20.setNumber(cvQv); }
void Form15::toForm32(double cvQv) { app().form32().Text20.setNumber(cvQv); }

// Base plate: the column moment 1.1 Ry Fy Zx (ton.m) and the column of its chosen kind, from the
// frame of that kind, and nothing when that frame holds no section (its Zx reads 0). The box
// goes back as it is, b wide and h + 2 tf deep, not its web height as the width.
void Form15::toForm36(const ISection& s, const BoxSection& b) {
  Form36& f = app().form36();
  if (f.Option1.value()) {
    if (s.Zx == 0) return;
    f.Text49.setRounded(1.1 * s.Ry * s.Fy * s.Zx / 100000, 2);
    f.Text8.setNumber(s.bf);
    f.Text9.setNumber(s.d);
    return;
  }
  if (b.Zx == 0) return;
  f.Text49.setRounded(1.1 * b.Ry * b.Fy * b.Zx / 100000, 2);
  f.Text8.setNumber(b.b);
  f.Text9.setNumber(b.h + 2 * b.tf);
}

// Column splice, with the axes crossed: its x axis is the box's y axis, so its x plates lie on
// the webs and its y plates on the flanges. The inertias and the plate shares come from the
// dialog variables, which outlive a reload of this dialog: once reloaded, the box frame shows no
// section (its Zx reads 0) while they still hold the box of before, so what the frame shows is
// handed on instead. Its Combo1 entry 1 runs its click (Fue "4900").
void Form15::toForm35(const BoxSection& b) {
  Form35& f = app().form35();
  const bool shown = b.Zx != 0;
  f.Text36.setNumber(b.flangeRatio);
  f.Text35.setNumber(b.webRatio);
  f.Text10.setNumber(b.Fy);
  f.Text37.setNumber(b.Fy);
  f.Text24.setNumber(b.Zy);
  f.Text9.setNumber(b.Zx);
  f.Text4.setRounded(shown ? boxIx : 0, 2);
  f.Text3.setRounded(shown ? boxIy : 0, 2);
  f.Text2.setRounded(shown ? webShare : 0, 2);
  f.Text1.setRounded(shown ? flangeShare : 0, 2);
  if (b.h != 0) f.Text5.setNumber(b.h + 2 * b.tf);
  if (b.b != 0) f.Text6.setNumber(b.b);
  if (b.tf != 0) {
    f.Text7.setNumber(b.tf + 2);
    f.Text17.setNumber(b.tf - 0.2);
  }
  if (b.Fy > 3000 || b.tf > 1.5) f.Combo1.setListIndex(1);
}

// Reduced beam section, with d = h + 2 t: Text15 = bf, Text1 = round(0.5 bf, 2), Text3 =
// round(0.75 bf, 2), Text4 = round(0.65 d, 2), Text6 = round(0.85 d, 2), Text7 = round(0.1 bf, 2),
// Text9 = round(0.25 bf, 2), Text14 = Zx.
void Form15::toForm56(const ISection& s) {
  Form56& rbs = app().form56();
  const RbsLimits l = rbsLimits(s.bf, s.d);
  rbs.Text15.setNumber(s.bf);
  rbs.Text1.setNumber(l.aLow);
  rbs.Text3.setNumber(l.aHigh);
  rbs.Text4.setNumber(l.bLow);
  rbs.Text6.setNumber(l.bHigh);
  rbs.Text7.setNumber(l.cLow);
  rbs.Text9.setNumber(l.cHigh);
  rbs.Text14.setNumber(s.Zx);
}

// Beam check, in this order: with noGusset, hide its Command4 and Command5; Text4 = t, Text5 = t;
// with noGusset show its Picture2; Text1 = E, Text2 = Fy, Text13 = Zx, Text8 = round(d, 2); under
// edition 1401 (Option1) tick its Check2; Text10 = Cv x Qv unrounded (empty under AISC 341-16,
// which gives none: the beam check must take it as "no web shear factor" rather than divide by or
// search on it).
void Form15::toForm34(const ISection& s, bool noGusset) {
  Form34& f = app().form34();
  if (noGusset) {
    f.Command4.setVisible(false);
    f.Command5.setVisible(false);
  }
  f.Text4.setNumber(s.t);
  f.Text5.setNumber(s.t);
  if (noGusset) f.Picture2.setVisible(true);
  f.Text1.setNumber(s.E);
  f.Text2.setNumber(s.Fy);
  f.Text13.setNumber(s.Zx);
  f.Text8.setRounded(s.d, 2);
  if (Option1.value()) f.Check2.setValue(1);
  // Last: the beam check shows Cv.Qv among its results, which a write of its inputs empties.
  if (s.Cv * s.Qv == 0)
    f.Text10.setText("");
  else
    f.Text10.setNumber(s.Cv * s.Qv);
}

}  // namespace drenmak
