/*
 * Runs the dialog that works out the confinement term and passes it to the concrete member
 * calculator. The static helpers lay out the rows to the right of a sketch of the section while
 * the controls are being constructed; the constructor then wires the buttons. calculate reads the
 * fields, shows the term and keeps it as text in the hidden Text7, and handBack later copies that
 * text, so nothing is passed on until a calculation has filled it.
 */
#include "concrete/confinement_term.h"

#include "app/sketch.h"
#include "concrete/concrete_member.h"
#include "concrete/development_length.h"

namespace drenmak {

namespace {

// A beam face in section: the ties, the bars along the face, the cover and the half spacing.
Sketch sectionSketch() {
  // Drawn on a grid of 100 by 120. The bars stand 23 apart, so the s/2 dimension runs from 27 to
  // 27 + 11.5 = 38.5; moving a bar means moving its dimensions too.
  Sketch s(100, 120);
  s.fill(0, 0, 100, 120, model::kWhite);
  s.fill(10, 20, 90, 100, model::kLightGrey);
  s.box(10, 20, 90, 100);
  s.box(18, 28, 82, 92, 0x800000);
  for (double x : {27.0, 50.0, 73.0}) s.circle(x, 83, 4.5);
  s.dimension(10, 108, 27, 108, 2, model::kDarkGrey);
  s.text(12, 110, "cb", 8);
  s.dimension(27, 70, 38.5, 70, 2, model::kDarkGrey);
  s.text(28, 62, "s/2", 8);
  s.dimension(10, 12, 90, 12, 2, model::kDarkGrey);
  s.text(46, 2, "b", 8);
  s.text(56, 104, "Atr, s", 8);
  return s;
}

}  // namespace

// kLayout knows nothing of the picture, so each field, button and label is moved right by its
// width here.
model::Props Form63::shifted(model::Props p) {
  p.left += kPictureWidth;
  return p;
}

model::Props Form63::picture() {
  // Leaves a margin of 120 on the left, top and bottom; the width reaches exactly to where the
  // shifted rows begin.
  return model::Props{.back = model::kWhite, .picture = kPicture}.at(120, 120, kPictureWidth - 120,
                                                                     kLayout.height(kRows) - 240);
}

model::Props Form63::field(int row, const char* text) { return shifted(kLayout.field(row, text)); }

model::Props Form63::button(int place, const char* caption) {
  return shifted(kLayout.button(7, place, caption));
}

Form63::Labels Form63::captions() {
  const char* c[] = {"Cb1=", "db=", "b=", "n=", "dt=", "S=", "nd="};
  Labels labels;
  for (int row = 0; row < 7; ++row) labels.push_back({row, shifted(kLayout.caption(row, c[row]))});
  return labels;
}

Form63::Labels Form63::units() {
  // Rows 3 and 6 are counts and have no unit. The row is stored with each label so that the gaps
  // do not renumber the later ones.
  const std::pair<int, const char*> u[] = {{0, "mm"}, {1, "mm"}, {2, "cm"}, {4, "mm"}, {5, "mm"}};
  Labels labels;
  for (const auto& [row, unit] : u) labels.push_back({row, shifted(kLayout.unit(row, unit))});
  return labels;
}

Form63::Labels Form63::notes() {
  const char* n[] = {"پوشش خالص",
                     "قطر ميلگرد طولي",
                     "عرض مقطع",
                     "تعداد رديف ميلگرد طولي در وجه وصله",
                     "قطر ميلگرد عرضي",
                     "فواصل ميلگرد عرضي",
                     "تعداد ساق ميلگرد عرضي عمود بر وجه"};
  Labels labels;
  for (int row = 0; row < 7; ++row)
    labels.push_back({row, shifted(kLayout.note(row, n[row], true))});
  return labels;
}

Form63::Form63(Program& program)
    : Form(program, "Form63",
           {.caption = "Cb,Ktr",
            .width = kPictureWidth + kLayout.width(),
            .height = kLayout.height(kRows)}) {
  // Registered under the same name that picture() gives to the picture box, which is how the two
  // are joined.
  registerPicture(kPicture, sectionSketch());
  Command1.onClick = [this] { calculate(); };
  Command2.onClick = [this] {
    handBack();
    unload();
  };
  // Closing the window hands the term back as well, not just the Use button.
  onUnload = [this] { handBack(); };
  calculation({.button = &Command1,
               .results = {&Text7},
               .states = {&Command2},
               .positive = {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text8}});
}

void Form63::calculate() {
  // The legs come from Text8, because Text7 holds the result.
  const std::optional<double> term = confinementTerm({.cover = Text1.number(),
                                                      .db = Text2.number(),
                                                      .b = Text3.number(),
                                                      .n = Text4.number(),
                                                      .dt = Text5.number(),
                                                      .s = Text6.number(),
                                                      .legs = Text8.number()});
  if (!term) {
    app().msgBox(kInputErrorText);
    return;
  }
  // The rounded text is what gets handed back, not the full value: 3.125 becomes 3.12, as halves
  // go to the even digit. The limit is compared with the unrounded term and only mentioned in the
  // message.
  const std::string shown = model::str(model::roundHalfEven(*term, 2));
  app().msgBox("(Cb+Ktr) / db = " + shown + (*term > kMaxConfinement ? " > 2.5 use 2.5" : ""));
  Text7.setText(shown);
  Command2.setEnabled(true);
}

// A plain copy: the calculator's field has no change handler. A term emptied by a change of the
// data hands nothing back; one handed back goes with the width and bar it was worked out for.
void Form63::handBack() {
  if (Text7.text().empty()) return;
  Form16& member = app().form16();
  app().handBack(*this, member, {copied(member.Text62, Text7)});
}

}  // namespace drenmak
