/*
 * Builds the main menu: a drawn banner above a grid of buttons, each of which hides the menu and
 * shows one dialog. The grid constants give both the window size and the button positions, so the
 * two stay in step. The banner is drawn once, stored in the picture library under a name, and the
 * picture box refers to it by that name.
 */
#include "app/main_menu.h"

#include "app/concrete_menu.h"
#include "app/connection_menu.h"
#include "app/ebf_menu.h"
#include "app/foundation_menu.h"
#include "app/nonstructural_menu.h"
#include "app/sketch.h"
#include "bracing/brace_connection.h"
#include "bracing/corner_brace.h"
#include "bracing/v_brace.h"
#include "column_base/base_plate.h"
#include "column_base/column_splice.h"
#include "concrete/creep_shrinkage.h"
#include "floors/composite_beam.h"
#include "floors/floor_vibration.h"
#include "loads/seismic_coefficient.h"
#include "members/effective_length.h"
#include "members/section_check.h"
#include "sections/section_type_menu.h"
#include "shared/bolt_check_chooser.h"

#ifndef DRENMAK_VERSION
// Used only when the build defines no version; the title then reads "Drenmak 0.1.0".
#define DRENMAK_VERSION "0.1.0"
#endif

namespace drenmak {

namespace {

constexpr int kMargin = 120;
constexpr int kButtonWidth = 2040, kButtonHeight = 495, kGap = 120;
constexpr int kColumns = 3, kRows = 6;
// 120 + 3 * (2040 + 120) = 6600. The gap after the last column serves as the right margin, which
// works because kGap equals kMargin.
constexpr int kWidth = kMargin + kColumns * (kButtonWidth + kGap);  // client, twips
constexpr int kBannerHeight = 1200;
constexpr int kFirstRow = kBannerHeight + kMargin;
// 1320 + 6 * (495 + 120) - 120 + 120 = 5010: the gap after the last row is taken off before the
// bottom margin is added.
constexpr int kHeight = kFirstRow + kRows * (kButtonHeight + kGap) - kGap + kMargin;

constexpr model::Color kInk = 0x804000;  // dark blue
constexpr model::Color kSteel = 0x808080;

// The banner, in pixels of the picture box: an I-section beside the program's name and what
// it is for.
Sketch banner() {
  // At 15 twips to the pixel the scale is 440 by 80, the same proportions as the picture box, so
  // the drawing is not distorted.
  Sketch s(kWidth / 15.0, kBannerHeight / 15.0);
  s.fill(18, 12, 58, 19, kSteel);  // top flange
  s.fill(35, 19, 41, 61, kSteel);  // web
  s.fill(18, 61, 58, 68, kSteel);  // bottom flange
  s.text(76, 4, "Drenmak", 22, kInk);
  s.text(78, 42, "Structural design calculations", 10);
  s.text(78, 58, "steel connections, members, concrete, loads and foundations", 8, kSteel);
  s.line(8, 76, kWidth / 15.0 - 8, 76, kInk);
  return s;
}

}  // namespace

model::Props Form4::bannerBox() {
  return {.back = model::kWhite,
          .width = kWidth,
          .height = kBannerHeight,
          .picture = kBanner,
          .border = false};
}

// Row 5, column 2 gives left 120 + 2 * 2160 = 4440, top 1320 + 5 * 615 = 4395 and tab index 5 * 3
// + 2 = 17, the last in the focus order.
model::Props Form4::cell(int row, int col, const char* caption) {
  return {.caption = caption,
          .back = model::kWhite,
          .left = kMargin + col * (kButtonWidth + kGap),
          .top = kFirstRow + row * (kButtonHeight + kGap),
          .width = kButtonWidth,
          .height = kButtonHeight,
          .tabIndex = row * kColumns + col,
          .style = 1};  // graphical, so that the white background shows
}

Form4::Form4(Program& program)
    : Form(program, "Form4",
           {.caption = std::string("Drenmak ") + DRENMAK_VERSION,
            .width = kWidth,
            .height = kHeight,
            .back = model::kWhite}) {
  // Picture1 was given the name before this body runs, as members are initialised first; the
  // drawing itself is added here.
  registerPicture(kBanner, banner());

  // Ends the run at once: no other dialog's unload handler runs, nothing is handed back.
  onUnload = [this] { app().end(); };

  // Button numbers do not follow the grid: Command6 stands before Command4, for example. Match a
  // handler to its caption through the header, not by position.
  Command1.onClick = [this] { open(app().form5()); };
  Command2.onClick = [this] { open(app().form28()); };
  Command3.onClick = [this] { open(app().form6()); };
  Command4.onClick = [this] { open(app().form54()); };
  Command5.onClick = [this] { open(app().form8()); };
  Command6.onClick = [this] { open(app().form9()); };
  Command7.onClick = [this] { open(app().form15()); };
  Command8.onClick = [this] { open(app().form76()); };
  Command9.onClick = [this] {
    // Option2 is set after open() returns, so this setting overrides whatever showing the dialog
    // did to it.
    open(app().form18());
    // The dispatcher's hidden third choice, which every other opener disables.
    app().form18().Option2.setEnabled(true);
  };
  Command10.onClick = [this] { open(app().form22()); };
  Command11.onClick = [this] { open(app().form23()); };
  Command12.onClick = [this] { open(app().form26()); };
  Command13.onClick = [this] { open(app().form35()); };
  Command14.onClick = [this] { open(app().form36()); };
  Command15.onClick = [this] { open(app().form37()); };  // its menu flag stays "0"
  Command16.onClick = [this] { open(app().form47()); };
  Command17.onClick = [this] { open(app().form77()); };
  Command18.onClick = [this] { open(app().form75()); };
}

void Form4::open(model::Dialog& target) {
  hide();
  target.show();
}

}  // namespace drenmak
