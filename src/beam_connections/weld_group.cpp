/*
 * Draws the four weld arrangements, lays out the controls of each frame and runs the calculations.
 * The layout functions run while the members are being constructed; the constructor body then
 * registers the drawings and connects the handlers. A click on Calculate packs one frame's fields
 * into a WeldGroupInput, and the size from filletWeldSize goes into that frame's result box.
 * Electrode and edition clicks only rewrite Fue and Q, so the size depends on the text in those
 * fields and not on the choice itself.
 */
#include "beam_connections/weld_group.h"

#include "app/connection_menu.h"
#include "app/sketch.h"
#include "beam_connections/weld_group_calc.h"

namespace drenmak {

namespace {

constexpr model::Color kMember = 0xC0C0C0;
constexpr model::Color kWeld = model::kBlack;
constexpr model::Color kInk = 0x804000;  // dark blue
constexpr double kW = 120, kH = 129;     // pixels of a drawing

// A weld line: a thick bar from (x1, y1) to (x2, y2), horizontal or vertical.
void weld(Sketch& s, double x1, double y1, double x2, double y2) {
  // The exact comparison works because callers pass the same value twice for a level line; a
  // slanted line would come out as an upright bar at x1.
  if (y1 == y2)
    s.fill(x1, y1 - 1.5, x2, y1 + 1.5, kWeld);
  else
    s.fill(x1 - 1.5, y1, x1 + 1.5, y2, kWeld);
}

// Dimension lines with their letter: b across the top, d down the left.
void widthMark(Sketch& s, double x1, double x2, double y) {
  s.line(x1, y, x2, y, kInk);
  s.line(x1, y - 3, x1, y + 3, kInk);
  s.line(x2, y - 3, x2, y + 3, kInk);
  s.text((x1 + x2) / 2 - 3, y - 14, "b", 8, kInk);
}

void depthMark(Sketch& s, double y1, double y2, double x) {
  s.line(x, y1, x, y2, kInk);
  s.line(x - 3, y1, x + 3, y1, kInk);
  s.line(x - 3, y2, x + 3, y2, kInk);
  s.text(x - 11, (y1 + y2) / 2 - 7, "d", 8, kInk);
}

// The weld seen on the face it is laid against, b and d marked; the member's outline pale
// behind the weld unless the drawing shows the member itself.
constexpr double kLeft = 34, kRight = 104, kTop = 24, kBottom = 118;

Sketch marked(bool outline) {
  Sketch s(kW, kH);
  if (outline) s.box(kLeft, kTop, kRight, kBottom, kMember);
  widthMark(s, kLeft, kRight, 14);
  depthMark(s, kTop, kBottom, 18);
  return s;
}

Sketch twoDepthLines() {
  Sketch s = marked(true);
  weld(s, kLeft, kTop, kLeft, kBottom);
  weld(s, kRight, kTop, kRight, kBottom);
  return s;
}

Sketch twoWidthLines() {
  Sketch s = marked(true);
  weld(s, kLeft, kTop, kRight, kTop);
  weld(s, kLeft, kBottom, kRight, kBottom);
  return s;
}

// An I-section: welds along both flanges and both faces of the web.
Sketch iShape() {
  Sketch s = marked(false);
  const double mid = (kLeft + kRight) / 2;
  s.fill(kLeft, kTop, kRight, kTop + 6, kMember);
  s.fill(kLeft, kBottom - 6, kRight, kBottom, kMember);
  s.fill(mid - 3, kTop + 6, mid + 3, kBottom - 6, kMember);
  weld(s, kLeft, kTop, kRight, kTop);
  weld(s, kLeft, kBottom, kRight, kBottom);
  // The web is 6 wide and a bar centred 4.5 from its middle spans 3 to 6, so each weld lies just
  // against a web face.
  weld(s, mid - 4.5, kTop + 6, mid - 4.5, kBottom - 6);
  weld(s, mid + 4.5, kTop + 6, mid + 4.5, kBottom - 6);
  return s;
}

Sketch rectangle() {
  Sketch s = twoDepthLines();
  weld(s, kLeft, kTop, kRight, kTop);
  weld(s, kLeft, kBottom, kRight, kBottom);
  return s;
}

}  // namespace

// ---- design

model::Props Form39::frame(int i) {
  static constexpr const char* kCaptions[4] = {"Type 1", "Type 2", "Type 3", "Type 4"};
  // Two frames to a row: i = 2 gives column 0 of row 1, one frame height and two margins down.
  const int left = kMargin + (i % 2) * (kFrameWidth + kMargin);
  const int top = kMargin + (i / 2) * (kFrameHeight + kMargin);
  return model::Props{.caption = kCaptions[i]}.at(left, top, kFrameWidth, kFrameHeight);
}

model::Frame& Form39::frameOf(int i) {
  model::Frame* frames[4] = {&Frame1, &Frame2, &Frame3, &Frame4};
  return *frames[i];
}

Form39::Elements Form39::each(model::Props p, int row) {
  Elements e;
  for (int i = 0; i < 4; ++i) {
    // Every frame gets its own copy of p with that frame as parent. A negative row, the default,
    // leaves the tab index as p has it, which is how the labels are made.
    model::Props q = p;
    q.in = &frameOf(i);
    if (row >= 0) q.tabIndex = tabOf(i, row);
    e.emplace_back(i, std::move(q));
  }
  return e;
}

model::Props Form39::picture(int i) {
  return model::Props{.back = model::kWhite, .picture = kTypePictures[i]}
      .at(kPictureLeft, kRows.top(0), kPictureWidth, kPictureHeight)
      .inside(frameOf(i));
}

model::Props Form39::electrode(int i) {
  // The order of the list matters: chooseElectrode takes index 0 as E60 and writes 4200 for it.
  model::Props p{.list = {"E60", "E70"}, .style = 2};
  p.at(kRows.fieldLeft(), kRows.top(5), kRows.fieldWidth, kRows.fieldHeight);
  p.in = &frameOf(i);
  p.tabIndex = tabOf(i, 5);
  return p;
}

model::Props Form39::persianNote(int row, int left, const char* text) {
  // No parent is set here, because each() fills it in for the four copies.
  model::Props p{.caption = text, .rightToLeft = true};
  return p.at(left, kRows.labelTop(row), kFrameWidth - left - 120, kRows.labelHeight);
}

// "1401" in the unit column of Q, the inspection note after it.
model::Props Form39::editionBox(int i) {
  model::Props p{.caption = "1401"};
  p.at(kRows.unitLeft(), kRows.top(6) + 15, kRows.unitWidth, kRows.boxHeight);
  p.in = &frameOf(i);
  // The 1 puts the box right after the Q field of the same row in the tab order: 1061 after 1060
  // in the first frame.
  p.tabIndex = tabOf(i, 6, 1);
  return p;
}

model::Props Form39::modeBox(int i) {
  model::Props p{.caption = "LRFD"};
  p.at(kRows.fieldLeft(), kRows.top(7) + 15, kRows.fieldWidth, kRows.boxHeight);
  p.in = &frameOf(i);
  p.tabIndex = tabOf(i, 7);
  return p;
}

model::Props Form39::calculateButton(int i) {
  model::Props p = kRows.wideButton(8, "Calculate");
  p.in = &frameOf(i);
  p.tabIndex = tabOf(i, 8);
  return p;
}

model::ComboBox& Form39::combo(int i) {
  model::ComboBox* c[4] = {&Combo1, &Combo2, &Combo3, &Combo4};
  return *c[i];
}

model::CheckBox& Form39::mode(int i) {
  model::CheckBox* c[4] = {&Check1, &Check2, &Check3, &Check4};
  return *c[i];
}

model::CheckBox& Form39::edition(int i) {
  // Check5 to Check8 are the edition boxes and Check1 to Check4 the mode boxes; both are plain
  // check boxes, so the compiler would not notice a mix-up.
  model::CheckBox* c[4] = {&Check5, &Check6, &Check7, &Check8};
  return *c[i];
}

model::CommandButton& Form39::command(int i) {
  model::CommandButton* c[4] = {&Command1, &Command2, &Command3, &Command4};
  return *c[i];
}

// ---- behaviour

Form39::Form39(Program& program)
    : Form(program, "Form39",
           {.caption = "Fillet Weld Design",
            .width = 2 * kFrameWidth + 3 * kMargin,
            .height = 2 * kFrameHeight + 3 * kMargin}) {
  // The members are built before this body runs, so the picture boxes already carry these names
  // when the drawings are registered under them.
  registerPicture(kTypePictures[0], twoDepthLines());
  registerPicture(kTypePictures[1], twoWidthLines());
  registerPicture(kTypePictures[2], iShape());
  registerPicture(kTypePictures[3], rectangle());
  onLoad = [this] { load(); };
  onUnload = [this] { app().form28().show(); };
  for (int i = 0; i < 4; ++i) {
    // i is captured by value because the handlers run after the loop variable is gone.
    combo(i).onClick = [this, i] { chooseElectrode(i); };
    edition(i).onClick = [this, i] { setEdition(i); };
    command(i).onClick = [this, i] { calculate(i); };
    // Each frame is a calculation of its own; two depth lines have no width.
    std::vector<model::Control*> positive{&Text2[i], &Text3[i]};
    if (i > 0) positive.push_back(&Text1[i]);
    calculation(
        {.button = &command(i),
         .results = {&Text7[i]},
         .positive = positive,
         // The electrode and the edition reach it through the strengths they write.
         .inputs = {&Text1[i], &Text2[i], &Text5[i], &Text4[i], &Text3[i], &Text6[i], &mode(i)}});
  }
}

void Form39::load() {
  for (int i = 0; i < 4; ++i) combo(i).setListIndex(0);
}

void Form39::chooseElectrode(int i) {
  Text3[i].setText(combo(i).listIndex() == 0 ? "4200" : "4900");
}

void Form39::setEdition(int i) { Text6[i].setText(edition(i).value() == 1 ? "1.0" : "0.75"); }

void Form39::calculate(int i) {
  // The enum starts at 1 and the frames at 0, hence i + 1.
  const WeldGroupInput in{.type = static_cast<WeldArrangement>(i + 1),
                          .b = Text1[i].number(),
                          .d = Text2[i].number(),
                          .V = Text5[i].number(),
                          .M = Text4[i].number(),
                          .Fue = Text3[i].number(),
                          .Q = Text6[i].number(),
                          .ultimate = mode(i).value() == 1};
  // Stops only when b and d are both 0, before the result is written. A single zero passes this
  // test: a rectangle with b = 0 and d = 10 still has Lw = 20, while two depth lines with d = 0
  // have no length and filletWeldSize throws.
  if (!weldGroupInputsGiven(in)) {
    app().msgBox(kInputErrorText);
    return;
  }
  Text7[i].setRounded(filletWeldSize(in), 1);
}

}  // namespace drenmak
