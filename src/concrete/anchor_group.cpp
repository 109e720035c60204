#include "concrete/anchor_group.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>

#include "app/sketch.h"
#include "concrete/bonded_anchor_calc.h"
#include "concrete/concrete_member.h"
#include "model/numbers.h"

namespace drenmak {

namespace {

bool anyEmpty(std::initializer_list<model::TextBox*> fields) {
  return std::ranges::any_of(fields, [](model::TextBox* t) { return t->text().empty(); });
}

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
  for (model::TextBox* t : {&Text5, &Text6, &Text3}) t->onChange = [this] { oneAnchorsAreas(); };
}

// Each new distance from the anchor frame offers one anchor's own areas again, cut by the edge
// as the frame's own ratios are, until the group's are typed over them.
void Form59::oneAnchorsAreas() {
  const bool given = !anyEmpty({&Text5, &Text6, &Text3});
  const double ca = Text3.number();
  Text2.setText(given ? model::str(ownProjectedArea(ca, Text5.number())) : "");
  Text4.setText(given ? model::str(ownProjectedArea(ca, Text6.number())) : "");
}

// An input error leaves the dialog open with the group ratios untouched and does not rerun the
// anchor check, so the user can mend the input; so does a distance the frame no longer has. The
// frame shows the group as soon as its ratios arrive; they go with the distances they were
// worked out from.
void Form59::calculate() {
  const std::optional<AnchorGroupRatios> r = anchorGroupRatios(
      Text5.number(), Text1.number(), Text2.number(), Text6.number(), Text4.number());
  if (!r || anyEmpty({&Text5, &Text8, &Text6, &Text3})) {
    app().msgBox(kInputErrorText);
    return;
  }
  Form16& f = app().form16();
  const double anchors = Text1.number();
  app().handBack(*this, f,
                 {handedNumber(f.Text51, [&] { return r->bond; }),
                  handedNumber(f.Text52, [&] { return r->breakout; }),
                  handedNumber(f.Text53, [&] { return anchors; })});
  app().msgBox(std::string(kRatiosText) + " " + model::str(model::roundHalfEven(r->bond, 2)) +
               "  " + kBreakoutText + " " + model::str(model::roundHalfEven(r->breakout, 2)));
  hide();
}

}  // namespace drenmak
