/*
 * Runs the dialog that gathers a column's two joints, has effectiveLength() compute the factor,
 * and shows the outcome field by field. The constructor wires the controls: arrangement and foot
 * options open, close and zero the fields of absent members, while the copy buttons fill fields
 * from those already typed. calculate() tests the fields, packs them with readInput(), and writes
 * results once the computation has returned. The text boxes are the shared state, so a handler
 * that zeroes or copies a field changes what the next calculation reads. Once a code K exists,
 * toForm11() can pass the column on.
 */
#include "members/effective_length.h"

#include <initializer_list>
#include <vector>

#include "app/main_menu.h"
#include "app/sketch.h"
#include "members/compressive_stress.h"
#include "members/section_check.h"

namespace drenmak {

namespace {

using model::TextBox;

constexpr model::Color kInk = 0x000000;
constexpr model::Color kHatch = 0x808080;

// The end symbols: each is drawn about the end point of its member at the centre (18, 18).
Sketch fixedSupport() {
  Sketch s(36, 36);
  s.line(4, 18, 32, 18, kInk);
  for (double x = 6; x <= 30; x += 6) s.line(x, 18, x - 5, 26, kHatch);
  return s;
}

Sketch pinnedSupport() {
  Sketch s(36, 36);
  s.line(18, 18, 9, 30, kInk);
  s.line(18, 18, 27, 30, kInk);
  s.line(5, 30, 31, 30, kInk);
  for (double x = 8; x <= 30; x += 6) s.line(x, 30, x - 4, 35, kHatch);
  return s;
}

Sketch fixedEnd(bool right) {
  Sketch s(36, 36);
  s.line(18, 4, 18, 32, kInk);
  // The hatching lies on the side away from the beam: right of the line for a right end, left of
  // it for a left end, so dx carries only the sign.
  const double dx = right ? 7 : -7;
  for (double y = 6; y <= 30; y += 6) s.line(18, y, 18 + dx, y - 5, kHatch);
  return s;
}

Sketch simpleEnd() {
  Sketch s(36, 36);
  s.line(18, 18, 11, 28, kInk);
  s.line(18, 18, 25, 28, kInk);
  s.line(9, 28, 27, 28, kInk);
  s.circle(18, 18, 2, kInk);
  return s;
}

void registerPictures() {
  registerPicture(Form5::kFixedSupport, fixedSupport());
  registerPicture(Form5::kPinnedSupport, pinnedSupport());
  registerPicture(Form5::kFixedEndRight, fixedEnd(true));
  registerPicture(Form5::kFixedEndLeft, fixedEnd(false));
  registerPicture(Form5::kSimpleEnd, simpleEnd());
}

void setEnabled(std::initializer_list<model::Control*> fields, bool on) {
  for (auto* f : fields) f->setEnabled(on);
}

void zero(std::initializer_list<TextBox*> fields) {
  for (auto* f : fields) f->setText("0");
}

// The destination comes first. The text is copied and not the parsed number, so the digits stay as
// typed.
void copy(TextBox& to, TextBox& from) { to.setText(from.text()); }

// The continuous button is not passed: it is the result when neither of the other two is set.
FarEnd farEnd(model::OptionButton& simple, model::OptionButton& fixed) {
  if (fixed.value()) return FarEnd::Fixed;
  if (simple.value()) return FarEnd::Simple;
  return FarEnd::Continuous;
}

}  // namespace

// ---- design helpers

model::Props Form5::labelAt(int left, int top, int width, const char* text, bool persian) {
  return {.caption = text,
          .left = left,
          .top = top,
          .width = width,
          .height = 255,
          .rightToLeft = persian};
}

model::Props Form5::input(int left, int top, int width, const char* text) {
  return model::Props{.text = text, .back = model::kLightYellow}.at(left, top, width, kField);
}

model::Props Form5::result(int left, int top, int width) {
  return model::Props{.enabled = false}.at(left, top, width, kField);
}

model::Props Form5::angle(int top) {
  return model::Props{.text = "0", .back = model::kYellow}.at(kAngleX, top, 720, kField);
}

model::Props Form5::endFrame(int top) { return model::Props{}.at(kEndX, top - 45, 2640, 390); }

model::Props Form5::endOption(model::Control& frame, int position, const char* text, bool chosen) {
  // Slots 0, 1 and 2 start at 60, 920 and 1780; the last ends at 2620, just within the frame's
  // width of 2640.
  return model::Props{.caption = text, .value = chosen ? 1 : 0, .rightToLeft = true}
      .at(60 + position * 860, 90, 840, 255)
      .inside(frame);
}

model::Props Form5::stacked(model::Control& frame, int column, int row, const char* text,
                            bool chosen) {
  return model::Props{.caption = text, .value = chosen ? 1 : 0, .rightToLeft = true}
      .at(120 + column * 1380, 240 + row * 270, 1320, 255)
      .inside(frame);
}

model::Props Form5::button(int left, const char* text) {
  return model::Props{.caption = text}.at(left, 6480, 1500, 375);
}

model::Props Form5::divider(int top) {
  return model::Props{.x1 = kJointX, .y1 = top, .x2 = kSketchX - 120, .y2 = top};
}

model::Props Form5::column(int left) {
  return model::Props{.x1 = left, .y1 = 120, .x2 = left, .y2 = 2 * kJointB - 90};
}

model::Props Form5::sketchLine(int x1, int y1, int x2, int y2, model::Color c, bool visible) {
  return model::Props{
      .visible = visible, .fore = c, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .borderWidth = 2};
}

model::Props Form5::symbol(int x, int y, const char* picture) {
  // Subtracting half of 540 puts the middle of the picture, where each sketch has its end point,
  // on (x, y). The symbols start hidden because the dialog opens with continuous ends.
  return model::Props{.visible = false, .picture = picture}.at(x - 270, y - 270, 540, 540);
}

// ---- the dialog

Form5::Form5(Program& program)
    : Form(program, "Form5",
           {.caption = "Effective Length Coefficient (K)", .width = 12840, .height = 6975}) {
  // Member initialisers have already run, so the images exist by now and name their pictures by
  // key; this call supplies the sketches behind those keys.
  registerPictures();

  Command1.onClick = [this] { calculate(); };
  Command4.onClick = [this] { toForm11(); };
  Command2.onClick = [this] { allSame(); };
  Command3.onClick = [this] { sideSame(); };
  Check1.onClick = [this] { jointCheckClicked(); };
  // The column under design is also joint B's upper column.
  Text41.onChange = [this] { Text42.setText(Text41.text()); };

  // Far ends: only the beam's end symbols change; the calculation reads the option itself.
  auto farEndSymbols = [](model::OptionButton& continuous, model::OptionButton& simple,
                          model::OptionButton& fixed, model::Image& fixedSymbol,
                          model::Image& simpleSymbol) {
    // These handlers outlive the call that sets them. Capturing a reference parameter by reference
    // binds to the control itself, a member of the form, so the handlers stay valid as long as the
    // form does.
    continuous.onClick = [&] {
      fixedSymbol.setVisible(false);
      simpleSymbol.setVisible(false);
    };
    simple.onClick = [&] {
      fixedSymbol.setVisible(false);
      simpleSymbol.setVisible(true);
    };
    fixed.onClick = [&] {
      fixedSymbol.setVisible(true);
      simpleSymbol.setVisible(false);
    };
  };
  farEndSymbols(Option12, Option1, Option2, Image3, Image4);
  farEndSymbols(Option13, Option3, Option4, Image5, Image6);
  farEndSymbols(Option14, Option5, Option6, Image7, Image8);
  farEndSymbols(Option15, Option7, Option8, Image9, Image10);

  Option10.onClick = [this] { footRestrained(true); };
  Option9.onClick = [this] { footRestrained(false); };
  Option11.onClick = [this] { footContinuous(); };

  Option16.onClick = [this] { oneBeamAtA(); };
  Option17.onClick = [this] { noColumnAbove(); };
  Option18.onClick = [this] { oneBeamAtB(); };
  Option20.onClick = [this] { oneBeamAtANoColumnAbove(); };
  Option21.onClick = [this] { oneBeamAtBoth(); };
  Option19.onClick = [this] { allMembers(); };

  // The members taken away by an arrangement read 0, so no input is positive-only here; the
  // calculation refuses the missing ones of the full frame and every negative one.
  calculation(
      {.button = &Command1,
       .results = {&Text22, &Text23, &Text44, &Text17, &Text32, &Text5,  &Text13, &Text20, &Text27,
                   &Text6,  &Text7,  &Text14, &Text12, &Text21, &Text28, &Text31, &Text24, &Text15,
                   &Text16, &Text33, &Text34, &Text48, &Text49, &Text51, &Text35},
       .states = {&Command4},
       // Not read: these reach it through the values they write, or serve other buttons.
       .unread = {&Text42, &Text52}});

  // Back to the section check when it opened this dialog, hidden or on the screen.
  onUnload = [this] {
    Program& p = app();
    if (backToOpener()) return;
    if (p.form15().visible())
      p.form15().show();
    else
      p.form4().show();
  };
}

EffectiveLengthInput Form5::readInput() {
  EffectiveLengthInput in;
  // The braces fill the structure by position: length, inertia, Z, angle and far end for a beam.
  // The numbers in the field names follow no order, so check a field's place against the labels
  // before moving one.
  in.aRight = {Text1.number(), Text2.number(), Text36.number(), Text54.number(),
               farEnd(Option1, Option2)};
  in.aLeft = {Text9.number(), Text11.number(), Text38.number(), Text55.number(),
              farEnd(Option3, Option4)};
  in.bRight = {Text18.number(), Text19.number(), Text43.number(), Text56.number(),
               farEnd(Option5, Option6)};
  in.bLeft = {Text25.number(), Text26.number(), Text47.number(), Text57.number(),
              farEnd(Option7, Option8)};
  in.aUpper = {Text3.number(), Text4.number(), Text37.number(), Text40.number()};
  // Joint B's upper column is this same column, whatever its own fields hold.
  in.column = {Text8.number(), Text10.number(), Text39.number(), Text41.number()};
  // Z comes before fa/Fy, so Text46 stands ahead of Text45; swapping them would still compile and
  // feed each into the other's place.
  in.bLower = {Text29.number(), Text30.number(), Text46.number(), Text45.number()};
  in.foot = Option10.value()  ? ColumnFoot::Pinned
            : Option9.value() ? ColumnFoot::Fixed
                              : ColumnFoot::Continuous;
  in.jointCheck = Check1.value() == 1;
  in.Fyc = Text50.number();
  in.Fyb = Text53.number();
  return in;
}

// Only a frame with no member taken away is checked for missing data.
bool Form5::requiredInputMissing() {
  // Other arrangements put zeros into the fields of absent members, so testing for 0 there would
  // refuse valid input.
  if (!Option19.value()) return false;
  const bool continuous = Option11.value();
  const bool joint = Check1.value() == 1;
  // These eight are needed in every full frame. The groups added below depend on the foot and the
  // joint check: eight fields with a restrained foot and no check, 14 with a continuous foot only,
  // and 24 with both.
  std::vector<TextBox*> required{&Text1, &Text2, &Text3, &Text4, &Text8, &Text9, &Text10, &Text11};
  if (continuous)
    required.insert(required.end(), {&Text18, &Text19, &Text25, &Text26, &Text29, &Text30});
  if (joint)
    required.insert(required.end(), {&Text36, &Text37, &Text38, &Text39, &Text40, &Text41});
  if (continuous && joint) required.insert(required.end(), {&Text43, &Text45, &Text46, &Text47});
  for (auto* f : required)
    if (f->number() == 0) return true;
  return false;
}

// Lengths, inertias, moduli and strengths of no member are negative.
bool Form5::negativeInput() {
  // The test is strict, so the zeros of absent members pass. Closed fields are tested too, because
  // readInput() reads them whether or not they are enabled. The angles are held to the same rule.
  for (TextBox* f :
       {&Text1,  &Text2,  &Text36, &Text54, &Text9,  &Text11, &Text38, &Text55, &Text18, &Text19,
        &Text43, &Text56, &Text25, &Text26, &Text47, &Text57, &Text3,  &Text4,  &Text37, &Text40,
        &Text8,  &Text10, &Text39, &Text41, &Text29, &Text30, &Text46, &Text45, &Text50, &Text53})
    if (f->number() < 0) return true;
  return false;
}

void Form5::calculate() {
  if (requiredInputMissing() || negativeInput()) {
    app().msgBox(kInputErrorText);
    return;
  }
  // Everything is worked out before the first write, so a fault leaves the old results.
  const EffectiveLengthInput in = readInput();
  const EffectiveLengthResult r = effectiveLength(in);
  const bool continuous = in.foot == ColumnFoot::Continuous;

  // A restrained foot has no beams or lower column at joint B, so that joint's own rows are
  // written only for a continuous foot; GB is written in either case.
  if (continuous) {
    Text22.setRounded(r.columnL, 2);
    Text23.setRounded(in.column.I, 2);
    Text44.setRounded(in.column.Z, 2);
  }
  Text17.setRounded(r.GA, 2);
  Text32.setRounded(r.GB, 2);
  Text5.setNumber(r.corARight);
  Text13.setNumber(r.corALeft);
  if (continuous) {
    Text20.setNumber(r.corBRight);
    Text27.setNumber(r.corBLeft);
  }
  Text6.setRounded(r.ratioARight, 2);
  Text7.setRounded(r.ratioAUpper, 2);
  Text14.setRounded(r.ratioALeft, 2);
  Text12.setRounded(r.ratioColumn, 2);
  if (continuous) {
    Text21.setRounded(r.ratioBRight, 2);
    Text28.setRounded(r.ratioBLeft, 2);
    Text31.setRounded(r.ratioBLower, 2);
    Text24.setRounded(r.ratioColumn, 2);
  }
  Text15.setRounded(r.sumBeamsA, 2);
  Text16.setRounded(r.sumColumnsA, 2);
  if (continuous) {
    Text33.setRounded(r.sumBeamsB, 2);
    Text34.setRounded(r.sumColumnsB, 2);
  }
  if (in.jointCheck) {
    Text48.setRounded(r.momentRatioA, 2);
    Text49.setRounded(r.momentRatioB, 2);
  }
  Text51.setRounded(r.codeK, 2);
  Text35.setRounded(r.chartK, 2);
  // Comes last, so the button opens only after Text51 holds a code K for toForm11() to read.
  Command4.setEnabled(true);
}

// Opens or closes the Z and fa/Fy fields by the state of the box. Their values stay, and
// readInput() still reads them; in.jointCheck tells the calculation whether the check is wanted.
void Form5::jointCheckClicked() {
  setEnabled({&Text36, &Text37, &Text38, &Text41, &Text39, &Text43, &Text47, &Text44, &Text45,
              &Text46, &Text40},
             Check1.value() == 1);
}

// The compressive stress dialog takes the master column with the code K (never the chart K), as
// a single member, and follows it until it closes with this dialog.
void Form5::toForm11() {
  Form11& f = app().form11();
  // Every entry pairs a field of Form11 with a lambda that reads this dialog's field when called,
  // so later edits can be followed instead of one frozen number. K and the inertia each go to two
  // fields. K is the two-decimal value shown in Text51, so 1.237 goes on as 1.24.
  f.showForSingle(*this, Form11::Caller::EffectiveLength,
                  {handedNumber(f.Text7, [this] { return Text3.number(); }),
                   handedNumber(f.Text1, [this] { return Text52.number(); }),
                   handedNumber(f.Text5, [this] { return Text51.number(); }),
                   handedNumber(f.Text6, [this] { return Text51.number(); }),
                   handedNumber(f.Text2, [this] { return Text4.number(); }),
                   handedNumber(f.Text3, [this] { return Text4.number(); }),
                   handedNumber(f.Text16, [this] { return Text50.number(); })});
}

// ---- arrangement options

void Form5::masterColumnEnabled(bool on) { setEnabled({&Text3, &Text4, &Text40, &Text37}, on); }
void Form5::leftBeamAEnabled(bool on) { setEnabled({&Text9, &Text11, &Text38}, on); }
void Form5::leftBeamBEnabled(bool on) { setEnabled({&Text25, &Text26, &Text47}, on); }

// A pinned or fixed foot: joint B has no beams and no column below, so they are zeroed and
// closed, and the arrangements that need them are closed too.
void Form5::footRestrained(bool pinned) {
  setEnabled({&Text42, &Text49, &Label65}, false);
  Image1.setVisible(!pinned);
  Image2.setVisible(pinned);
  Line13.setVisible(false);
  // Line14 covers the column below joint B, while Line13, the beam there, is itself hidden.
  Line14.setVisible(true);
  Option18.setEnabled(false);
  if (pinned) {
    Option21.setEnabled(false);
    Option19.setValue(true);
  } else {
    Option19.setValue(true);
    Option21.setEnabled(false);
  }
  setEnabled(
      {&Text18, &Text19, &Text43, &Text25, &Text26, &Text47, &Text29, &Text30, &Text45, &Text46},
      false);
  // Reset to continuous before the frames close, as the user cannot change these options after
  // that.
  Option14.setValue(true);
  Option15.setValue(true);
  setEnabled({&Frame3, &Frame4}, false);
  zero({&Text18, &Text19, &Text43, &Text25, &Text26, &Text47, &Text29, &Text30, &Text46});
}

void Form5::footContinuous() {
  setEnabled({&Text42, &Text49, &Label65}, true);
  Image1.setVisible(false);
  Image2.setVisible(false);
  Line13.setVisible(true);
  Line14.setVisible(false);
  Option18.setEnabled(true);
  // Reopening does not bring back the numbers that footRestrained() zeroed; they have to be typed
  // or copied in again.
  setEnabled(
      {&Text18, &Text19, &Text43, &Text25, &Text26, &Text47, &Text29, &Text30, &Text45, &Text46},
      true);
  Option14.setValue(true);
  Option15.setValue(true);
  Option21.setValue(true);
  setEnabled({&Frame3, &Frame4, &Command2, &Command3}, true);
}

// The six arrangement handlers follow one pattern: each sets all three covers, Line15, Line16 and
// Line17, so nothing remains drawn from the arrangement before, then opens or closes fields and
// writes zeros where members are absent.
void Form5::oneBeamAtA() {
  Line15.setVisible(true);
  Line16.setVisible(false);
  Line17.setVisible(false);
  masterColumnEnabled(true);
  leftBeamAEnabled(false);
  // A restrained foot keeps joint B's beams closed, so the left one reopens only when the foot is
  // continuous.
  if (Option11.value()) leftBeamBEnabled(true);
  Option13.setValue(true);
  Frame2.setEnabled(false);
  zero({&Text9, &Text11, &Text38});
  Frame4.setEnabled(true);
}

void Form5::noColumnAbove() {
  Line15.setVisible(false);
  Line16.setVisible(true);
  Line17.setVisible(false);
  masterColumnEnabled(false);
  leftBeamAEnabled(true);
  if (Option11.value()) leftBeamBEnabled(true);
  Option13.setValue(true);
  Frame2.setEnabled(true);
  Frame4.setEnabled(true);
  // Length, inertia and Z go to zero; Text40 is only closed. The zeros pass requiredInputMissing()
  // because that test applies to Option19 alone.
  zero({&Text3, &Text4, &Text37});
}

void Form5::oneBeamAtB() {
  Line15.setVisible(false);
  Line16.setVisible(false);
  Line17.setVisible(true);
  masterColumnEnabled(true);
  leftBeamAEnabled(true);
  if (Option11.value()) leftBeamBEnabled(false);
  Option13.setValue(true);
  Frame2.setEnabled(true);
  Option15.setValue(true);
  Frame4.setEnabled(false);
  leftBeamBEnabled(false);
  zero({&Text25, &Text26, &Text47});
}

void Form5::oneBeamAtANoColumnAbove() {
  Line15.setVisible(true);
  Line16.setVisible(true);
  Line17.setVisible(false);
  masterColumnEnabled(false);
  leftBeamAEnabled(false);
  if (Option11.value()) leftBeamBEnabled(true);
  Option13.setValue(true);
  Frame2.setEnabled(false);
  zero({&Text9, &Text11, &Text38, &Text25, &Text26, &Text47});
  Frame4.setEnabled(true);
}

void Form5::oneBeamAtBoth() {
  Line15.setVisible(true);
  Line16.setVisible(false);
  Line17.setVisible(true);
  Frame2.setEnabled(false);
  leftBeamBEnabled(false);
  zero({&Text9, &Text11, &Text38, &Text25, &Text26, &Text47});
  Frame4.setEnabled(false);
  zero({&Text18, &Text19, &Text43, &Text25, &Text26, &Text47, &Text29, &Text30, &Text46});
}

// Opens what other arrangements closed but restores no numbers. With Option19 set,
// requiredInputMissing() applies, so a required field left at 0 by an earlier arrangement is
// refused until it is filled.
void Form5::allMembers() {
  Line15.setVisible(false);
  Line16.setVisible(false);
  Line17.setVisible(false);
  masterColumnEnabled(true);
  leftBeamAEnabled(true);
  if (Option11.value()) leftBeamBEnabled(true);
  Option13.setValue(true);
  Frame2.setEnabled(true);
  Option15.setValue(true);
  setEnabled({&Frame4, &Command2, &Command3}, true);
}

// ---- copy buttons: a regular frame is typed once

void Form5::allSame() {
  const bool continuous = Option11.value();
  // The master beam is the right one at joint A (Text1, Text2, Text36) and the master column the
  // upper one (Text3, Text4, Text37). For instance, lengths 600 and 300 in a full continuous frame
  // put 600 into Text9, Text18 and Text25, and 300 into Text8 and Text29. The fa/Fy ratios and the
  // far ends are not copied.
  auto masterBeamInto = [this](TextBox& L, TextBox& I, TextBox& Z) {
    copy(L, Text1);
    copy(I, Text2);
    copy(Z, Text36);
  };
  auto masterColumnInto = [this](TextBox& L, TextBox& I, TextBox& Z) {
    copy(L, Text3);
    copy(I, Text4);
    copy(Z, Text37);
  };
  auto angles = [this] {
    copy(Text55, Text54);
    copy(Text56, Text54);
    copy(Text57, Text54);
  };
  if (Option19.value() && continuous) {
    masterBeamInto(Text9, Text11, Text38);
    masterBeamInto(Text18, Text19, Text43);
    masterBeamInto(Text25, Text26, Text47);
    angles();
    masterColumnInto(Text8, Text10, Text39);
    copy(Text29, Text3);
    copy(Text30, Text4);
    copy(Text46, Text37);
  } else if (Option16.value() && continuous) {
    zero({&Text9, &Text11, &Text38});
    masterBeamInto(Text18, Text19, Text43);
    masterBeamInto(Text25, Text26, Text47);
    masterColumnInto(Text8, Text10, Text39);
    masterColumnInto(Text29, Text30, Text46);
    angles();
  } else if (Option18.value() && continuous) {
    masterBeamInto(Text9, Text11, Text38);
    masterBeamInto(Text18, Text19, Text43);
    zero({&Text25, &Text26, &Text47});
    masterColumnInto(Text8, Text10, Text39);
    masterColumnInto(Text29, Text30, Text46);
  } else if (Option20.value() && continuous) {
    zero({&Text9, &Text11, &Text38});
    masterBeamInto(Text18, Text19, Text43);
    zero({&Text25, &Text26, &Text47});
    angles();
    masterColumnInto(Text8, Text10, Text39);
    masterColumnInto(Text29, Text30, Text46);
  } else if (Option21.value()) {
    copy(Text38, Text36);
    masterBeamInto(Text18, Text19, Text43);
    copy(Text47, Text36);
    angles();
    masterColumnInto(Text8, Text10, Text39);
    masterColumnInto(Text29, Text30, Text46);
  }
}

void Form5::sideSame() {
  const bool continuous = Option11.value();
  auto rightBeamAndLowerColumn = [this] {
    // Copies the right beam of joint A to joint B and nothing else; the lower column is filled by
    // the next lambda.
    copy(Text18, Text1);
    copy(Text19, Text2);
    copy(Text43, Text36);
  };
  auto lowerColumn = [this] {
    // The source is the column under design (Text8), whereas allSame() takes the upper column
    // (Text3).
    copy(Text29, Text8);
    copy(Text30, Text10);
    copy(Text46, Text39);
  };
  auto angles = [this] {
    // Goes from right to left within each joint, so the two joints may have different angles;
    // allSame() spreads Text54 to the other three.
    copy(Text55, Text54);
    copy(Text57, Text56);
  };
  if (Option19.value() && continuous) {
    // Right goes to right and left to left: 600 in Text1 and 450 in Text9 give 600 in Text18 and
    // 450 in Text25.
    rightBeamAndLowerColumn();
    copy(Text25, Text9);
    copy(Text26, Text11);
    copy(Text47, Text38);
    angles();
    lowerColumn();
  } else if (Option16.value() && continuous) {
    zero({&Text9, &Text11, &Text38});
    rightBeamAndLowerColumn();
    lowerColumn();
    angles();
  } else if ((Option18.value() || Option20.value()) && continuous) {
    if (Option20.value()) zero({&Text9, &Text11, &Text38});
    rightBeamAndLowerColumn();
    lowerColumn();
    angles();
  } else if (Option21.value()) {
    allSame();
  }
}

}  // namespace drenmak
