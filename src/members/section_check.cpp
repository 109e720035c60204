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
#include "shared/hand_back.h"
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
  sharedByCallers();
  registerPicture(kSectionPicture, iSection());
  registerPicture(kHeightIcon, heightIcon());
  registerPicture(kHeightNote, heightNote());
  registerPicture(kBoxPicture, boxSection());

  // Each choice runs its frame's handlers, which find no section yet and change no result.
  onLoad = [this] {
    cut_.reset();
    spliceBarred_ = false;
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
  // the beam beside it, each text as it stands and as it changes; this dialog steps aside and
  // keeps its values. Closing this dialog leaves the effective length without results.
  Command9.onClick = [this] {
    Form5& k = app().form5();
    k.openedBy(*this);
    k.show();
    app().handOver(*this, k,
                   {copied(k.Text36, Text20), copied(k.Text4, Text29), copied(k.Text37, Text24),
                    copied(k.Text2, Text26), copied(k.Text52, Text49)},
                   model::Application::AtClose::EmptyResults);
    hide();
  };
  // The fire rating works on the least outer dimension of the box, and its coating rating on the
  // box's area and perimeter, which it reads here.
  Command10.onClick = [this] {
    Form67& fire = app().form67();
    fire.show();
    app().handOver(*this, fire,
                   {handedNumber(fire.Text10,
                                 [this] {
                                   const double b = Text48.number();
                                   const double depth = Text11.number() + 2 * Text12.number();
                                   return b < depth ? b : depth;
                                 }),
                    readHere(Text49), readHere(Text11), readHere(Text12), readHere(Text48)},
                   model::Application::AtClose::EmptyResults);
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

  Command12.setEnabled(true);
  if (!forMomentConnection(true)) Command3.setEnabled(true);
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

// A moment connection asked for the section (through its moment dialog's "PG"): the WUF-W or
// BFP wizard, and for a full calculation the beam connection calculator too. Its web is no
// business of the beam check.
bool Form15::forMomentConnection(bool beamConnection) {
  Program& p = app();
  return p.asked(p.form27(), *this) || p.asked(p.form32(), *this) ||
         (beamConnection && p.asked(p.form1(), *this));
}

void Form15::recompute() {
  IShapeInput in = iShapeInput();
  if (in.E == 0 || in.Fy == 0 || in.bf == 0 || in.h == 0) return;
  if (Check2.value() == 0) in.ductility = Ductility::High;
  iShapeLimits(in);
  iShapeProperties(in, Text5.number(), Text6.number());

  if (!forMomentConnection(false)) Command3.setEnabled(true);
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

// The reduced beam section is cut from the beam on the screen and follows it while it stays open;
// it closes with this dialog. What it hands back into 2b is the cut flange, which it is not handed
// again: it keeps the beam it was cut from.
void Form15::rbs() {
  Form56& f = app().form56();
  f.show();
  cut_.reset();
  using model::Application;
  // a and c are bounded by the flange alone, b by the depth alone: each limit reads only its own.
  const auto ofFlange = [this](double RbsLimits::*which) {
    return [this, which] { return rbsLimits(uncutFlange(), 0).*which; };
  };
  const auto ofDepth = [this](double RbsLimits::*which) {
    return [this, which] { return rbsLimits(0, depth()).*which; };
  };
  app().handOver(*this, f,
                 {handedNumber(f.Text15, [this] { return uncutFlange(); }),
                  handedNumber(f.Text1, ofFlange(&RbsLimits::aLow)),
                  handedNumber(f.Text3, ofFlange(&RbsLimits::aHigh)),
                  handedNumber(f.Text4, ofDepth(&RbsLimits::bLow)),
                  handedNumber(f.Text6, ofDepth(&RbsLimits::bHigh)),
                  handedNumber(f.Text7, ofFlange(&RbsLimits::cLow)),
                  handedNumber(f.Text9, ofFlange(&RbsLimits::cHigh)),
                  handedNumber(f.Text14,
                               [this] {
                                 return model::roundHalfEven(
                                     iShapePlasticModulus(uncutFlange(), Text4.number(),
                                                          Text5.number(), Text6.number()),
                                     2);
                               })},
                 Application::AtClose::Close);
}

void Form15::cutFlange(double from, const std::string& to) { cut_ = Cut{from, to}; }

double Form15::uncutFlange() {
  const double shown = Text3.number();
  return cut_ && Text3.text() == cut_->to ? cut_->from : shown;
}

double Form15::depth() { return Text4.number() + 2 * Text5.number(); }

// The beam check reads Cv, Qv and tw here on its section road, and follows the section while it
// stays open; closing this dialog leaves it without results.
void Form15::webControl() {
  Program& p = app();
  Form34& f = p.form34();
  f.openedBy(*this);
  f.show();
  f.setUpRoad();
  if (f.sectionRoad()) {
    f.Command4.setVisible(false);
    f.Command5.setVisible(false);
    f.Picture2.setVisible(true);
  }
  // Cv.Qv last: the beam check shows it among its results, which a write of its inputs empties.
  // A rule set that gives no Cv (AISC 341-16) hands none, rather than a 0.
  app().handOver(*this, f,
                 {copied(f.Text4, Text5),
                  copied(f.Text5, Text5),
                  copied(f.Text1, Text1),
                  copied(f.Text2, Text2),
                  copied(f.Text13, Text20),
                  handedNumber(f.Text8, [this] { return model::roundHalfEven(depth(), 2); }),
                  {&f.Check2, [this] { return std::string(Option1.value() ? "1" : "0"); }},
                  {&f.Text10,
                   [this] {
                     const double cvQv = Text16.number() * Text22.number();
                     return cvQv == 0 ? std::string() : model::str(cvQv);
                   }},
                  readHere(Text16),
                  readHere(Text22),
                  readHere(Text6)},
                 model::Application::AtClose::EmptyResults);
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
  toLateralSupport(
      {copied(f.Text1, Text41), copied(f.Text9, Text1), copied(f.Text8, Text35),
       handedNumber(f.Text3, [this] { return Text35.number() - Text36.number(); }),
       copied(f.Text4, Text40),
       handedNumber(
           f.Text2,
           [this] { return beamMoment(Text38.number(), Text52.number(), Text2.number()); }),
       handedNumber(f.Text6,
                    [this] { return model::roundHalfEven(braceLengthAt45(Text35.number()), 2); })});
}

// The same with the built-up I-section: its total depth is h + 2 t.
void Form15::lateralSupportFromIShape() {
  Form71& f = app().form71();
  f.show();
  toLateralSupport(
      {copied(f.Text1, Text34), copied(f.Text9, Text1),
       handedNumber(f.Text8, [this] { return depth(); }),
       handedNumber(f.Text3, [this] { return Text4.number() + Text5.number(); }),
       copied(f.Text4, Text33),
       handedNumber(
           f.Text2,
           [this] { return beamMoment(Text20.number(), Text14.number(), Text2.number()); }),
       handedNumber(f.Text6,
                    [this] { return model::roundHalfEven(braceLengthAt45(depth()), 2); })});
}

// The lateral support dialog follows the beam of the frame that opened it, and closes with this
// dialog.
void Form15::toLateralSupport(std::vector<model::Application::Handed> values) {
  app().handOver(*this, app().form71(), std::move(values), model::Application::AtClose::Close);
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
  spliceWithProperties(true);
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
  spliceWithProperties(false);
}

void Form15::spliceWithProperties(bool shown) { Command4.setEnabled(shown && !spliceBarred_); }

void Form15::withoutSplice() {
  spliceBarred_ = true;
  Command4.setEnabled(false);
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
  spliceWithProperties(true);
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
  spliceWithProperties(true);
}

// The splice follows the box while it stays open; closing this dialog leaves it without results.
// Its x axis is the box's y axis, so every axis-bound quantity crosses over: its x plates lie on
// the webs and its y plates on the flanges. The inertias and the plate shares are the box's as
// its frame last worked them out, and go with the Ix and Iy it shows. The electrode goes to E70
// for a strong or thick box; otherwise the splice keeps its own.
void Form15::colSplice() {
  Form35& f = app().form35();
  f.openedBy(*this);
  f.show();
  // Read beside the inertia it goes with, so that it goes empty when that is no longer shown.
  const auto shown = [](model::TextBox& with, const double& value) {
    return [&with, &value] {
      with.text();
      return model::roundHalfEven(value, 2);
    };
  };
  app().handOver(*this, f,
                 {copied(f.Text36, Text50),
                  copied(f.Text35, Text51),
                  handedNumber(f.Text10, [this] { return Text10.number(); }),
                  handedNumber(f.Text37, [this] { return Text10.number(); }),
                  handedNumber(f.Text24, [this] { return Text25.number(); }),
                  handedNumber(f.Text9, [this] { return Text24.number(); }),
                  handedNumber(f.Text4, shown(Text29, boxIx)),
                  handedNumber(f.Text3, shown(Text30, boxIy)),
                  handedNumber(f.Text2, shown(Text29, webShare)),
                  handedNumber(f.Text1, shown(Text30, flangeShare)),
                  handedNumber(f.Text5, [this] { return Text11.number() + 2 * Text12.number(); }),
                  handedNumber(f.Text6, [this] { return Text48.number(); }),
                  handedNumber(f.Text7, [this] { return Text12.number() + 2; }),
                  handedNumber(f.Text17, [this] { return Text12.number() - 0.2; }),
                  {&f.Combo1,
                   [this, &f] {
                     return Text10.number() > 3000 || Text12.number() > 1.5 ? std::string("E70")
                                                                            : f.Combo1.text();
                   },
                   {&Text10, &Text12}}},
                 model::Application::AtClose::EmptyResults);
  hide();
}

// ---------------------------------------------------------------------------------------------
// The section hand-back on closing

void Form15::handBack() {
  Program& p = app();
  // The splice calculator that stepped aside for its "?" comes back first, so that the menu
  // does not come over it.
  backToOpener();
  // Closing a frame that was never calculated is a cancel: the callers keep what they hold.
  const bool section = Text20.number() != 0;

  // The visible callers that asked are served; each test loads a caller that is not loaded,
  // hidden.
  if (p.form3().visible() && section) toForm3();
  if (p.form21().visible() && section) toForm21();
  if (p.form43().visible() && section) toForm43();
  if (p.form2().visible() && section) toForm2();
  if (p.form27().visible()) {
    if (section && Text16.number() != 0) backInto(p.form27(), {cvQv(p.form27().Text20)});
  } else if (p.form32().visible()) {
    if (section && Text16.number() != 0) backInto(p.form32(), {cvQv(p.form32().Text20)});
  }
  if (!anyVisible({&p.form27(), &p.form3(), &p.form32(), &p.form21(), &p.form2()})) {
    if (p.form36().visible())
      toForm36();
    else if (!anyVisible({&p.form43(), &p.form35(), &p.form9(), &p.form6()}))
      p.form4().show();
  }
  p.form67().hide();
}

// The callers open this dialog without handing it anything: it works out who they are, and is
// tied here to a caller that has not tied it, so that the section goes back to that caller only.
// A calculator on the screen that did not ask (directly or through a dialog it opened) gets
// nothing.
bool Form15::backInto(model::Dialog& caller, std::vector<model::Application::Handed> values) {
  return handBackTo(app(), *this, caller, std::move(values),
                    model::Application::AtClose::EmptyResults);
}

// Numbers are handed unrounded unless a rounding is named; "Cv.Qv" is the product of the I-shape
// Cv and Qv, handed only where it is not 0, since a zero means the rule set gives none and a zero
// shear factor must never reach a calculation.
model::Application::Handed Form15::cvQv(model::TextBox& target) {
  return handedNumber(target, [this] { return Text16.number() * Text22.number(); });
}

bool Form15::cvQvGiven() { return Text16.number() * Text22.number() != 0; }

// Capacity-design moment: the beam, then the beam connection it serves; the section modulus
// follows its design mode. Fy, the modulus and Ry run its change handlers.
void Form15::toForm3() {
  Form3& f = app().form3();
  if (backInto(f, {handedNumber(f.Text2, [this] { return Text2.number(); }),
                   handedNumber(f.Text12, [this] { return depth(); }),
                   handedNumber(f.Text13, [this] { return Text5.number(); }),
                   handedNumber(f.Text17, [this] { return Text26.number(); }),
                   handedNumber(f.Text14, [this] { return Text3.number(); }),
                   handedNumber(f.Text11, [this] { return Text6.number(); })}))
    f.Text12.setEnabled(false);
  toForm1();
  const bool ultimate = f.Check1.value() == 1;
  std::vector<model::Application::Handed> modulus{
      handedNumber(f.Text1, [this, ultimate] { return (ultimate ? Text20 : Text21).number(); })};
  if (ultimate) modulus.push_back(fixed(f.Text3, "1.15"));
  backInto(f, std::move(modulus));
}

// Beam connection, whether or not it is visible (the hand-back loads it hidden). Its depth field
// writes half the depth into the width field, which the flange width then replaces.
void Form15::toForm1() {
  Form1& f = app().form1();
  std::vector<model::Application::Handed> values;
  if (cvQvGiven()) values.push_back(cvQv(f.Text41));
  values.push_back(handedNumber(f.Text18, [this] { return depth(); }));
  values.push_back(handedNumber(f.Text26, [this] { return Text3.number(); }));
  backInto(f, std::move(values));
}

// Flange force.
void Form15::toForm21() {
  Form21& f = app().form21();
  backInto(f, {handedNumber(f.Text2, [this] { return Text2.number(); }),
               handedNumber(f.Text1, [this] { return Text20.number(); }),
               handedNumber(f.Text3, [this] { return depth(); })});
}

// Link beam: its depth over the flanges and the area of the three plates.
void Form15::toForm43() {
  Form43& f = app().form43();
  backInto(f, {handedNumber(f.Text2, [this] { return Text5.number(); }),
               handedNumber(f.Text3, [this] { return Text6.number(); }),
               handedNumber(f.Text1, [this] { return depth(); }),
               handedNumber(f.Text21,
                            [this] {
                              return Text4.number() * Text6.number() +
                                     2 * Text5.number() * Text3.number();
                            }),
               handedNumber(f.Text4, [this] { return Text26.number(); }),
               handedNumber(f.Text5, [this] { return Text20.number(); })});
}

// Shear capacity: the web area is the full depth times the web thickness.
void Form15::toForm2() {
  Form2& f = app().form2();
  std::vector<model::Application::Handed> values{
      handedNumber(f.Text2, [this] { return Text2.number(); }),
      handedNumber(f.Text1, [this] { return depth() * Text6.number(); })};
  if (cvQvGiven()) values.push_back(cvQv(f.Text6));
  backInto(f, std::move(values));
}

// Base plate: the column moment 1.1 Ry Fy Zx (ton.m) and the column of its chosen kind, from the
// frame of that kind, and nothing when that frame holds no section (its Zx reads 0). The box
// goes back as it is, b wide and h + 2 tf deep, not its web height as the width.
void Form15::toForm36() {
  Form36& f = app().form36();
  const auto moment = [](model::TextBox& Ry, model::TextBox& Fy, model::TextBox& Zx) {
    return [&Ry, &Fy, &Zx] {
      return model::roundHalfEven(1.1 * Ry.number() * Fy.number() * Zx.number() / 100000, 2);
    };
  };
  if (f.Option1.value()) {
    if (Text20.number() == 0) return;
    backInto(f, {handedNumber(f.Text49, moment(Text14, Text2, Text20)),
                 handedNumber(f.Text8, [this] { return Text3.number(); }),
                 handedNumber(f.Text9, [this] { return depth(); })});
    return;
  }
  if (Text24.number() == 0) return;
  backInto(f, {handedNumber(f.Text49, moment(Text15, Text10, Text24)),
               handedNumber(f.Text8, [this] { return Text48.number(); }),
               handedNumber(f.Text9, [this] { return Text11.number() + 2 * Text12.number(); })});
}

}  // namespace drenmak
