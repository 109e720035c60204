#include "bracing/link_beam.h"

#include "app/ebf_menu.h"
#include "app/sketch.h"
#include "members/section_check.h"
#include "shared/profile_picker.h"

namespace drenmak {

namespace {

constexpr model::Color kSteel = 0x808080;
constexpr model::Color kInk = 0x804000;  // dark blue

// The beam with the link of length e between the two brace ends, and its web stiffeners S
// apart; drawn in the upper part of the picture, the notes stand below.
Sketch link() {
  Sketch s(688, 160);
  constexpr double y0 = 26, y1 = 60;  // beam flanges
  s.fill(20, y0, 668, y0 + 5, kSteel);
  s.fill(20, y1 - 5, 668, y1, kSteel);
  constexpr double a = 264, b = 424;  // the link's ends
  s.fill(a - 3, y0, a + 3, y1, kSteel);
  s.fill(b - 3, y0, b + 3, y1, kSteel);
  for (double x = a + 40; x < b - 20; x += 40) s.line(x, y0 + 5, x, y1 - 5, model::kRed);
  // The two braces meeting the beam at the link's ends.
  s.line(a, y1, a - 60, 92, kSteel);
  s.line(a - 16, y1, a - 76, 92, kSteel);
  s.line(b, y1, b + 60, 92, kSteel);
  s.line(b + 16, y1, b + 76, 92, kSteel);
  s.line(a, 14, b, 14, kInk);
  s.line(a, 9, a, 19, kInk);
  s.line(b, 9, b, 19, kInk);
  s.text((a + b) / 2 - 4, 0, "e", 8, kInk);
  s.line(a + 40, 68, a + 80, 68, kInk);
  s.text(a + 54, 70, "S", 8, kInk);
  s.text(b + 20, 32, "Vu", 8, model::kRed);
  s.text(620, 32, "Pu", 8, model::kRed);
  return s;
}

}  // namespace

model::Props Form43::frame(const char* caption, int left, const RowLayout& l, int rows) {
  return model::Props{.caption = caption}.at(left, kMargin, l.width(), l.height(rows));
}

model::Props Form43::button(int place, const char* caption) {
  const int width = (kIn.width() - 2 * kIn.margin - 2 * kIn.gap) / 3;
  return model::Props{.caption = caption}
      .at(kIn.margin + place * (width + kIn.gap), kIn.top(13), width, kIn.buttonHeight)
      .inside(Frame1);
}

model::Props Form43::result(int row) { return out(kOut.field(row, "").withBack(model::kGrey)); }

// θ and Δ: the Symbol font's letter, then the subscript and "=" in a label of their own.
model::Props Form43::greek(int row, const char* letter) {
  model::Props p{.caption = letter, .alignment = 1, .font = "Symbol", .fontSize = 10};
  p.at(kOut.fieldLeft() - kOut.gap - 300 - 240, kOut.labelTop(row) - 15, 240,
       kOut.labelHeight + 30);
  return out(p);
}

model::Props Form43::suffix(int row, const char* text) {
  model::Props p{.caption = text};
  p.at(kOut.fieldLeft() - kOut.gap - 300, kOut.labelTop(row), 300, kOut.labelHeight);
  return out(p);
}

model::Props Form43::picture() {
  return model::Props{.back = model::kWhite, .picture = kPicture}.at(
      kMargin, kPictureTop, kWidth - 2 * kMargin, kPictureHeight);
}

model::Props Form43::pictureNote(int line, const char* caption, model::Color colour) {
  model::Props p{.caption = caption, .fore = colour, .rightToLeft = true};
  p.at(240, kPictureHeight - 240 - (2 - line) * 330, kWidth - 2 * kMargin - 480, 285);
  p.in = &Picture1;
  return p;
}

Form43::Form43(Program& program)
    : Form(program, "Form43",
           {.caption = "Link Beam (LRFD)",
            .width = kWidth,
            .height = kPictureTop + kPictureHeight + kMargin}) {
  registerPicture(kPicture, link());
  Command1.onClick = [this] { check(); };
  Command2.onClick = [this] { requestProfile(app(), "ipe", ProfilePicture::ISection, 16, 12); };
  // The section check hands its section back into this opening only, and closes with it.
  Command3.onClick = [this] {
    Form15& sectionCheck = app().form15();
    sectionCheck.show();
    sectionCheck.withoutSplice();
    app().handOver(*this, sectionCheck, {}, model::Application::AtClose::Close);
  };
  Text6.onChange = [this] {
    sectionChanged();
    const double E = Text6.number();
    if (E > 0) Text7.setRounded(E / 2.6, 0);
  };
  Text9.onChange = [this] {
    sectionChanged();
    axialChanged();
  };
  // A new link length or storey length makes the kept storey rotation meaningless.
  Text20.onChange = [this] { Text25.setText(""); };
  Text24.onChange = [this] { Text25.setText(""); };
  for (model::TextBox* t :
       {&Text1, &Text21, &Text2, &Text3, &Text4, &Text5, &Text7, &Text8, &Text22})
    t->onChange = [this] { sectionChanged(); };
  // A typed rotation is the user's own; one the check wrote belongs to the link it was found for.
  Text25.onChange = [this] { thetaComputed_ = false; };
  onLoad = [this] { thetaComputed_ = false; };
  onUnload = [this] { app().form75().show(); };
  calculation({.button = &Command1,
               .results = {&Text10, &Text11, &Text12, &Text13, &Text14, &Text15, &Text16, &Text17,
                           &Text23, &Text18, &Text26, &Text19},
               .positive = {&Text1, &Text21, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8,
                            &Text24}});
}

// The rotation the last check filled in is not the user's once the link it came from changes.
void Form43::sectionChanged() {
  if (!thetaComputed_) return;
  Text25.setText("");
  Text25.setBackColor(Text25.design().back);
}

void Form43::axialChanged() {
  const bool axial = Text9.number() > 0;
  Text22.setEnabled(axial);
  Label25.setEnabled(axial);
  Label26.setEnabled(axial);
  Label27.setEnabled(axial);
}

void Form43::check() {
  const LinkInput in{.db = Text1.number(),
                     .tf = Text2.number(),
                     .tw = Text3.number(),
                     .Ix = Text4.number(),
                     .Zx = Text5.number(),
                     .As = Text21.number(),
                     .E = Text6.number(),
                     .G = Text7.number(),
                     .Fy = Text8.number(),
                     .e = Text20.number(),
                     .Pu = Text9.number(),
                     .Vu = Text22.number(),
                     .L = Text24.number(),
                     .theta = Text25.number()};
  const bool computed = in.theta == 0 || thetaComputed_;
  // A link length of zero stands for the shear limit; a negative one is no link.
  if (in.e < 0) {
    app().msgBox(kInputErrorText);
    return;
  }
  switch (checkLink(in)) {
    case LinkRefusal::InputError:
      app().msgBox(kInputErrorText);
      return;
    case LinkRefusal::AxialOverCapacity:
      app().msgBox(kAxialText);
      return;
    case LinkRefusal::RhoOver:
      app().msgBox(kRhoText);
      return;
    case LinkRefusal::None:
      break;
  }
  const LinkResult r = linkBeam(in);
  std::string stiffeners = r.stiffeners ? model::str(model::roundHalfEven(r.S, 2)) : "";
  if (r.endStiffeners) stiffeners += (r.stiffeners ? " + " : "") + std::string(kEndStiffenerText);
  Text19.setText(r.stiffeners || r.endStiffeners ? stiffeners : kNoStiffenerText);
  Text25.setRounded(r.theta, 4);
  thetaComputed_ = computed;

  const std::string gamma = model::str(model::roundHalfEven(r.gamma, 3));
  if (r.exceeded) {
    app().msgBox(gamma + ">" + r.limitText + "  " + kExceededText);
    Text25.setBackColor(model::kYellow);
  } else {
    app().msgBox(gamma + "  " + kRotationText);
    Text25.setBackColor(model::kWindowBackground);
  }

  Text10.setRounded(r.Vp / 1000, 2);
  Text11.setRounded(r.Ks, 2);
  Text12.setRounded(r.Kb, 2);
  Text13.setRounded(r.Ke, 2);
  Text15.setRounded(r.Mpv / 100000, 2);
  Text16.setRounded(r.deltaY, 2);
  Text17.setRounded(r.Mp / 100000, 2);
  Text18.setRounded(r.es, 2);
  Text23.setRounded(r.r, 2);
  Text26.setRounded(r.eb, 2);
  Text14.setRounded(r.thetaY, 4);
  Text23.setBackColor(Text23.number() > 0.15 ? model::kYellow : model::kGrey);
}

}  // namespace drenmak
