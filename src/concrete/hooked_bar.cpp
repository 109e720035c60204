#include "concrete/hooked_bar.h"

#include "app/sketch.h"
#include "concrete/concrete_member.h"
#include "concrete/hooked_bar_calc.h"
#include "shared/hand_back.h"

namespace drenmak {

namespace {

constexpr double kPictureWidth = 346, kPictureHeight = 112;

// A beam bar hooked down into a column, the ties that cross the hook and the development
// length from the column face to the outside of the hook; on the right the four bundles.
Sketch hook() {
  constexpr model::Color kConcrete = 0xE8E8E8;
  constexpr model::Color kBar = 0x2050A0;
  constexpr model::Color kTie = model::kRed;
  constexpr model::Color kDimension = 0x606060;
  Sketch s(kPictureWidth, kPictureHeight);
  s.fill(0, 0, kPictureWidth, kPictureHeight, model::kWhite);
  // Column (left) and beam (right of the column face).
  constexpr double kColumnLeft = 20, kFace = 110, kBeamEnd = 190, kBeamTop = 34, kBeamBottom = 74;
  s.fill(kColumnLeft, 6, kFace, kPictureHeight - 6, kConcrete);
  s.fill(kFace, kBeamTop, kBeamEnd, kBeamBottom, kConcrete);
  s.line(kColumnLeft, 6, kColumnLeft, kPictureHeight - 6);
  s.line(kFace, 6, kFace, kBeamTop);
  s.line(kFace, kBeamBottom, kFace, kPictureHeight - 6);
  s.line(kFace, kBeamTop, kBeamEnd, kBeamTop);
  s.line(kFace, kBeamBottom, kBeamEnd, kBeamBottom);
  // The hooked bar: along the beam top, bent down inside the column.
  constexpr double kBarY = 42, kHookX = 38;
  s.line(kBeamEnd, kBarY, kHookX + 6, kBarY, kBar);
  s.arc(kHookX + 6, kBarY + 6, 6, 1.5708, 3.1416, kBar);
  s.line(kHookX, kBarY + 6, kHookX, 96, kBar);
  // Ties across the hook, s apart.
  for (double y : {52.0, 68.0, 84.0}) s.line(kColumnLeft + 4, y, kFace - 4, y, kTie);
  s.dimension(96, 68, 96, 84, 3, kDimension);
  s.text(100, 70, "s", 7, kDimension);
  s.text(44, 86, "dh", 7, kTie);
  // ldh: column face to the outside of the hook.
  s.dimension(kHookX - 3, 20, kFace, 20, 3, kDimension);
  s.text(62, 8, "ldh", 8, kDimension);
  s.text(150, 44, "db", 8, kBar);
  s.text(kFace + 6, 80, "critical section", 6, kDimension);
  // Bundles of one to four bars.
  constexpr double kR = 5;
  const double centres[4][4][2] = {
      {{212, 60}},
      {{236, 60}, {246, 60}},
      {{272, 63}, {282, 63}, {277, 54.5}},
      {{308, 65}, {318, 65}, {308, 55}, {318, 55}},
  };
  const int counts[4] = {1, 2, 3, 4};
  for (int b = 0; b < 4; ++b)
    for (int i = 0; i < counts[b]; ++i) s.circle(centres[b][i][0], centres[b][i][1], kR, kBar);
  s.text(204, 80, "1", 7);
  s.text(236, 80, "2", 7);
  s.text(273, 80, "3", 7);
  s.text(309, 80, "4", 7);
  s.text(214, 24, "bundled bars", 7, kDimension);
  return s;
}

}  // namespace

model::Props Form61::picture() {
  return model::Props{.back = model::kWhite, .picture = kHookPicture}.at(
      kLayout.margin, kLayout.margin, kLayout.width() - 2 * kLayout.margin, kPictureHeight);
}

model::Props Form61::wideNote(int r, const char* text) {
  model::Props p = kLayout.unit(r, text);
  p.width += kLayout.noteWidth;
  p.rightToLeft = true;
  return row(p);
}

model::Props Form61::bundleList() {
  model::Props p = row(kLayout.field(4, ""));
  p.left = kLayout.unitLeft();
  p.width = kLayout.unitWidth - kLayout.gap;
  p.list = {"تکي", "دوتايي", "سه تايي", "چهارتايي"};
  p.style = 2;
  return p;
}

Form61::Form61(Program& program)
    : Form(program, "Form61",
           {.caption = "Ldh", .width = kLayout.width(), .height = kTop + kLayout.height(kRows)}) {
  registerPicture(kHookPicture, hook());
  onLoad = [this] { Combo1.setListIndex(0); };
  Combo1.onClick = [this] { bundleChosen(); };
  Command1.onClick = [this] { calculate(false); };
  Text10.onChange = [this] { calculate(true); };
  // The box of the concrete member calculator that opened this dialog is cleared, whatever was
  // typed here; closed with that calculator, there is none to clear.
  onUnload = [this] {
    Form16& member = app().form16();
    if (member.isShown()) handOnClose(app(), *this, member, {fixed(member.Check12, "0")});
  };
  // A typed tie count recalculates at once; Cal works it out afresh.
  calculation({.button = &Command1,
               .results = {&Text10, &Text8, &Text11, &Text12, &Text13, &Text14},
               .positive = {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text9}});
}

// Only warns: the calculation takes the bundle as chosen.
void Form61::bundleChosen() {
  const int index = Combo1.listIndex();
  if (index < 1 || index > 3) return;
  if (Text5.number() < barsInBundle(static_cast<Bundle>(index))) app().msgBox(kBundleText);
}

void Form61::calculate(bool typed) {
  double ties = 0;
  if (typed) {
    // The results of the count before go first: a count that gives none leaves none.
    for (model::TextBox* t : {&Text8, &Text11, &Text12, &Text13, &Text14}) t->setText("");
    ties = Text10.number();
    if (ties <= 0) return;
  }
  const int index = Combo1.listIndex();
  const HookedBarInputs in{
      .fy = Text1.number(),
      .fc = Text2.number(),
      .db = Text3.number(),
      .s = Text4.number(),
      .ndb = Text5.number(),
      .ndh = Text6.number(),
      .cover = Text7.number(),
      .dh = Text9.number(),
      .bundle = index >= 0 && index <= 3 ? static_cast<Bundle>(index) : Bundle::Single};
  if (const char* refusal = refuseHookedBar(in)) {
    app().msgBox(refusal);
    return;
  }
  // A typed count with a fraction is shown whole, and the results must belong to the count
  // shown: the ties are worked out with the whole count.
  ties = typed ? model::roundHalfEven(ties, 0) : tiesOverHook(in.db, in.s);
  const HookedBarResults r = hookedBar(in, ties);
  // All shown or none: a count beyond all reason has no finite tie area.
  for (double x : {r.Ath, r.Ahs04, r.ldh}) model::finite(x);
  // Rewriting the count runs this handler once more with the same whole count; the write after
  // that leaves the text as it is and so runs nothing.
  Text10.setRounded(ties, 0);
  Text8.setRounded(r.ldh / 10, 0);
  Text11.setRounded(r.Ath / 100, 1);
  Text12.setRounded(r.Ahs04 / 100, 1);
  Text13.setRounded(r.dbm, 0);
  Text14.setRounded(r.Smax, 1);
}

}  // namespace drenmak
