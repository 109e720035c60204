#include "concrete/anchor_group.h"

#include <algorithm>
#include <optional>
#include <string>

#include "app/sketch.h"
#include "concrete/bonded_anchor_calc.h"
#include "concrete/concrete_member.h"
#include "model/numbers.h"

namespace drenmak {

namespace {

constexpr model::Color kArea = 0xC0C0FF, kBreakout = 0xE0E0E0, kDimension = 0x800000;

void dashedBox(Sketch& s, double x1, double y1, double x2, double y2, model::Color c) {
  constexpr double kDash = 1.5;
  for (double x = x1; x < x2; x += 2 * kDash) {
    s.line(x, y1, std::min(x + kDash, x2), y1, c);
    s.line(x, y2, std::min(x + kDash, x2), y2, c);
  }
  for (double y = y1; y < y2; y += 2 * kDash) {
    s.line(x1, y, x1, std::min(y + kDash, y2), c);
    s.line(x2, y, x2, std::min(y + kDash, y2), c);
  }
}

// Plan of four anchors near a free edge: the group's bond area ANa (red) inside its breakout
// area ANc (grey), one anchor's square of side 2 cNa, the spacings and the edge distance.
Sketch groupSketch() {
  Sketch s(100, 100);
  constexpr double kEdge = 12, kCa = 26, kS = 22, kC = 14, kTop = 34;
  s.fill(0, 0, 100, 100, model::kWhite);
  s.fill(kEdge, 16, 96, 96, kBreakout);
  s.fill(kEdge, kTop - kC, kEdge + kCa + kS + kC, kTop + kS + kC, kArea);
  s.line(kEdge, 4, kEdge, 98);
  for (double y = 6; y < 98; y += 6) s.line(kEdge, y, kEdge - 3, y + 3);
  s.text(1, 2, "edge", 7);
  dashedBox(s, kEdge + kCa - kC, kTop - kC, kEdge + kCa + kC, kTop + kC, model::kBlack);
  for (double dx : {0.0, kS})
    for (double dy : {0.0, kS}) s.circle(kEdge + kCa + dx, kTop + dy, 1.6, model::kBlack);
  s.dimension(kEdge, 84, kEdge + kCa, 84, 1.5, kDimension);
  s.text(kEdge + 8, 86, "Ca", 8, kDimension);
  s.dimension(kEdge + kCa, 74, kEdge + kCa + kS, 74, 1.5, kDimension);
  s.text(kEdge + kCa + 6, 76, "S1", 8, kDimension);
  s.dimension(90, kTop, 90, kTop + kS, 1.5, kDimension);
  s.text(91, kTop + 8, "S2", 8, kDimension);
  s.dimension(kEdge + kCa, 8, kEdge + kCa + kC, 8, 1.5, kDimension);
  s.text(kEdge + kCa + 1, 9.5, "CNa", 7, kDimension);
  s.text(kEdge + kCa + 3, kTop + kS + kC - 6, "Ana", 8, model::kRed);
  s.text(70, 90, "Anc", 8);
  return s;
}

model::Props grey(model::Props p) { return p.withBack(model::kGrey); }

}  // namespace

model::Props Form59::at(model::Props p) {
  p.left += kDiagramWidth;
  return p;
}

model::Props Form59::shown(int row) { return at(grey(kLayout.field(row, ""))); }

model::Props Form59::diagram() {
  return model::Props{.back = model::kWhite, .picture = kDiagram}.at(
      kLayout.margin, kLayout.margin, kDiagramWidth - 2 * kLayout.margin,
      kLayout.height(kRows) - 2 * kLayout.margin);
}

Form59::Labels Form59::captions() {
  Labels out;
  int row = 0;
  for (const char* c : {"CNa=", "S1=S2=", "1.5 hef=", "N=", "Ca=", "Ana=", "Anc="}) {
    out.emplace_back(row, at(kLayout.caption(row, c)));
    ++row;
  }
  return out;
}

Form59::Labels Form59::units() {
  return {{0, at(kLayout.unit(0, "cm"))},  {1, at(kLayout.unit(1, "cm"))},
          {2, at(kLayout.unit(2, "cm"))},  {4, at(kLayout.unit(4, "cm"))},
          {5, at(kLayout.unit(5, "cm2"))}, {6, at(kLayout.unit(6, "cm2"))}};
}

Form59::Labels Form59::notes() {
  auto red = [](int row) {
    return at(kLayout.note(row, "سطح موثر گروه", true)).withFore(model::kRed);
  };
  return {{3, at(kLayout.note(3, "تعداد مهار", true))},
          {4, at(kLayout.note(4, "حداقل فاصله تا لبه", true))},
          {5, red(5)},
          {6, red(6)}};
}

Form59::Form59(Program& program)
    : Form(program, "Form59",
           {.caption = "Anchor group",
            .width = kDiagramWidth + kLayout.width(),
            .height = kLayout.height(kRows)}) {
  registerPicture(kDiagram, groupSketch());
  Command1.onClick = [this] { calculate(); };
}

// An input error leaves the dialog open with the group ratios untouched and does not rerun the
// anchor check, so the user can mend the input.
void Form59::calculate() {
  const std::optional<AnchorGroupRatios> r = anchorGroupRatios(
      Text5.number(), Text1.number(), Text2.number(), Text6.number(), Text4.number());
  if (!r) {
    app().msgBox(kInputErrorText);
    return;
  }
  giveRatios(r->bond, r->breakout, Text1.number());
  app().msgBox(std::string(kRatiosText) + " " + model::str(model::roundHalfEven(r->bond, 2)) +
               "  " + kBreakoutText + " " + model::str(model::roundHalfEven(r->breakout, 2)));
  recheckWithSpacing();
  hide();
}

// ---- hand-overs with the concrete member calculator's bonded anchor frame

void Form59::giveRatios(double bond, double breakout, double anchors) {
  Form16& f = app().form16();
  f.Text51.setNumber(bond);
  f.Text52.setNumber(breakout);
  f.Text53.setNumber(anchors);
}

// The spacing is written changed and then back, so that the frame's recheck runs even when the
// spacing itself has not changed, and its last run shows the group.
void Form59::recheckWithSpacing() {
  Form16& f = app().form16();
  const double spacing = Text7.number();
  f.Text49.setNumber(spacing / 1.1);
  f.Text49.setNumber(spacing);
}

}  // namespace drenmak
