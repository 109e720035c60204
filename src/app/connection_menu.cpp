#include "app/connection_menu.h"

#include "app/main_menu.h"
#include "app/sketch.h"
#include "beam_connections/beam_connection.h"
#include "beam_connections/bfp_wizard.h"
#include "beam_connections/continuity_plate.h"
#include "beam_connections/end_plate.h"
#include "beam_connections/khorjini_fixity.h"
#include "beam_connections/weld_group.h"
#include "beam_connections/wufw_wizard.h"
#include "beam_connections/yield_line_plate.h"

namespace drenmak {

namespace {

// Layout, twips: a diagram and its option on each of eight rows, the go button beside the last.
constexpr int kMargin = 120;
constexpr int kPictureWidth = 1440, kPictureHeight = 855, kRowStep = kPictureHeight + 90;
constexpr int kOptionLeft = kMargin + kPictureWidth + kMargin, kOptionWidth = 5400;
constexpr int kOptionHeight = 495;
constexpr int kWidth = kOptionLeft + kOptionWidth + kMargin;
constexpr int kHeight = kMargin + 7 * kRowStep + kPictureHeight + kMargin;
constexpr int kGoWidth = 1200;

int rowTop(int row) { return kMargin + row * kRowStep; }

// The diagrams, in pixels of the picture box: a column seen from the side on the left, the
// beam coming in from the right, and the plates, bolts and welds of each connection in black.
constexpr double kW = kPictureWidth / 15.0, kH = kPictureHeight / 15.0;
constexpr model::Color kSteel = 0x808080;
constexpr model::Color kPale = 0xC0C0C0;
constexpr double kTop = 20, kBottom = 37;  // beam flanges, outer faces

void column(Sketch& s, double left, double right) {
  s.fill(left, 3, left + 2, 54, kSteel);
  s.fill(right - 2, 3, right, 54, kSteel);
}

void beam(Sketch& s, double from, double to) {
  s.fill(from, kTop, to, kTop + 2, kSteel);
  s.fill(from, kBottom - 2, to, kBottom, kSteel);
  s.line(from, kTop, from, kBottom, kSteel);
}

// A bolt seen from the side, through the parts between y1 and y2.
void boltAcross(Sketch& s, double x, double y1, double y2) {
  s.line(x, y1, x, y2);
  s.line(x - 1.5, y1, x + 1.5, y1);
  s.line(x - 1.5, y2, x + 1.5, y2);
}

// A bolt seen along its axis, through the parts between x1 and x2.
void boltAlong(Sketch& s, double y, double x1, double x2) {
  s.line(x1, y, x2, y);
  s.line(x1, y - 1.5, x1, y + 1.5);
  s.line(x2, y - 1.5, x2, y + 1.5);
}

Sketch weldedFlangePlates() {
  Sketch s(kW, kH);
  column(s, 10, 22);
  beam(s, 27, 92);
  s.fill(22, kTop - 3, 52, kTop, model::kBlack);        // top plate
  s.fill(22, kBottom, 52, kBottom + 3, model::kBlack);  // bottom plate
  s.line(22, kTop - 6, 25, kTop - 3);                   // fillet welds at the column face
  s.line(22, kBottom + 6, 25, kBottom + 3);
  s.box(22, 24, 33, 33);  // web plate
  return s;
}

Sketch weldedUnreinforced() {
  Sketch s(kW, kH);
  column(s, 10, 22);
  beam(s, 22, 52);  // the stub welded to the column
  beam(s, 56, 92);  // the beam, spliced to the stub
  s.line(22, kTop - 3, 25, kTop);
  s.line(22, kBottom + 3, 25, kBottom);
  s.fill(44, kTop - 2, 64, kTop, model::kBlack);  // splice plates
  s.fill(44, kBottom, 64, kBottom + 2, model::kBlack);
  s.box(46, 24, 62, 33);
  for (double x : {49.0, 59.0})
    for (double y : {26.5, 30.5}) s.circle(x, y, 1);
  return s;
}

Sketch boltedFlangePlates() {
  Sketch s(kW, kH);
  column(s, 10, 22);
  beam(s, 27, 92);
  s.fill(22, kTop - 3, 62, kTop, model::kBlack);
  s.fill(22, kBottom, 62, kBottom + 3, model::kBlack);
  for (double x : {34.0, 42.0, 50.0, 58.0}) {
    boltAcross(s, x, kTop - 5, kTop + 4);
    boltAcross(s, x, kBottom - 4, kBottom + 5);
  }
  s.box(22, 24, 36, 33);  // shear tab
  s.circle(31, 26.5, 1);
  s.circle(31, 30.5, 1);
  return s;
}

Sketch extendedEndPlate() {
  Sketch s(kW, kH);
  column(s, 10, 22);
  s.fill(22, 8, 25, 49, model::kBlack);  // end plate
  beam(s, 25, 92);
  for (double y : {13.0, 25.0, 32.0, 44.0}) boltAlong(s, y, 18, 28);
  s.line(25, 9, 33, kTop);  // stiffeners of the extensions
  s.line(25, 48, 33, kBottom);
  return s;
}

Sketch khorjini() {
  Sketch s(kW, kH);
  // The beams run past the column in front of it; angles tie them to its flanges.
  s.fill(42, 3, 44, kTop, kSteel);
  s.fill(52, 3, 54, kTop, kSteel);
  s.fill(42, kBottom, 44, 54, kSteel);
  s.fill(52, kBottom, 54, 54, kSteel);
  s.fill(4, kTop, 92, kTop + 2, kSteel);
  s.fill(4, kBottom - 2, 92, kBottom, kSteel);
  for (double face : {54.0, 42.0}) {
    double leg = face == 54.0 ? 10 : -10, t = face == 54.0 ? 2 : -2;
    s.fill(face, kTop - 9, face + t, kTop, model::kBlack);  // top angle
    s.fill(face, kTop - 2, face + leg, kTop, model::kBlack);
    s.fill(face, kBottom, face + t, kBottom + 9, model::kBlack);  // bottom angle
    s.fill(face, kBottom, face + leg, kBottom + 2, model::kBlack);
  }
  return s;
}

Sketch filletWeldGroup() {
  Sketch s(kW, kH);
  column(s, 10, 22);
  s.fill(22, 22, 60, 36, kPale);  // bracket, welded all round to the column face
  s.box(22, 22, 60, 36);
  s.fill(22, 22, 24, 36, model::kBlack);
  s.line(54, 4, 54, 21);  // the load, at an eccentricity from the welds
  s.line(54, 21, 52, 16);
  s.line(54, 21, 56, 16);
  s.text(57, 3, "P", 7);
  s.line(24, 46, 54, 46);
  s.line(24, 44, 24, 48);
  s.line(54, 44, 54, 48);
  s.text(37, 46, "e", 7);
  return s;
}

Sketch yieldLines() {
  Sketch s(kW, kH);
  s.box(8, 4, 88, 53, kSteel);    // the plate
  s.fill(40, 22, 56, 35, kPale);  // the loaded patch
  s.box(40, 22, 56, 35);
  s.box(28, 14, 68, 43);  // the yield pattern
  s.line(40, 22, 28, 14);
  s.line(56, 22, 68, 14);
  s.line(40, 35, 28, 43);
  s.line(56, 35, 68, 43);
  s.text(43, 23, "Rn", 7);
  return s;
}

Sketch panelZone() {
  Sketch s(kW, kH);
  column(s, 36, 60);
  beam(s, 4, 36);
  beam(s, 60, 92);
  s.fill(39, 23, 57, 34, kPale);  // doubler plate
  s.box(39, 23, 57, 34);
  s.fill(38, kTop, 58, kTop + 2, model::kBlack);  // continuity plates
  s.fill(38, kBottom - 2, 58, kBottom, model::kBlack);
  return s;
}

}  // namespace

model::Props Form28::diagram(int row, const char* picture) {
  return {.back = model::kWhite,
          .left = kMargin,
          .top = rowTop(row),
          .width = kPictureWidth,
          .height = kPictureHeight,
          .picture = picture};
}

model::Props Form28::option(int row, const char* caption) {
  // The last row makes room for the go button.
  int width = row == 7 ? kOptionWidth - kGoWidth - kMargin : kOptionWidth;
  return {.caption = caption,
          .left = kOptionLeft,
          .top = rowTop(row) + (kPictureHeight - kOptionHeight) / 2,
          .width = width,
          .height = kOptionHeight,
          .tabIndex = row,
          .rightToLeft = true};
}

model::Props Form28::goButton() {
  return {.caption = "Go..!",
          .left = kWidth - kMargin - kGoWidth,
          .top = rowTop(7) + (kPictureHeight - kOptionHeight) / 2,
          .width = kGoWidth,
          .height = kOptionHeight,
          .tabIndex = 8};
}

Form28::Form28(Program& program)
    : Form(program, "Form28",
           {.caption = "Select Connection",
            .width = kWidth,
            .height = kHeight,
            .font = "Tahoma",
            .fontSize = 8.25}) {
  registerPicture(Picture1.design().picture, weldedFlangePlates());
  registerPicture(Picture2.design().picture, weldedUnreinforced());
  registerPicture(Picture3.design().picture, boltedFlangePlates());
  registerPicture(Picture4.design().picture, filletWeldGroup());
  registerPicture(Picture5.design().picture, khorjini());
  registerPicture(Picture6.design().picture, yieldLines());
  registerPicture(Picture7.design().picture, extendedEndPlate());
  registerPicture(Picture8.design().picture, panelZone());

  // Hides first, then opens the calculator of the first chosen option in this order.
  Command1.onClick = [this] {
    hide();
    Program& p = app();
    if (Option1.value()) {
      p.form1().show();
    } else if (Option2.value()) {
      p.form27().show();
    } else if (Option3.value()) {
      p.form32().show();
    } else if (Option5.value()) {
      p.form57().show();
    } else if (Option6.value()) {
      p.form64().show();
    } else if (Option7.value()) {
      p.form19().show();
    } else if (Option8.value()) {
      Form10& plate = p.form10();
      plate.show();
      // After the show, so that the plate dialog loads with its flag still empty.
      p.handOver(*this, plate, {fixed(plate.Text30, "1")}, model::Application::AtClose::Keep);
    } else {
      p.form39().show();
    }
  };

  onUnload = [this] { app().form4().show(); };
}

}  // namespace drenmak
