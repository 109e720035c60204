/*
 * Lays out a form whose controls double as its state: dimensions, options and results sit in text
 * boxes and check boxes, and the few private fields hold only what no control shows. Picking a
 * grid row or switching to user data supplies the profile, plates and spacing complete the
 * section, "Calculate" yields the results, and "Save" exports the computed section, so it depends
 * on a calculation having been made. Dimensions are entered in millimetres, while results are in
 * centimetre units. Controls are built in declaration order, so the order of the members matters.
 */
#pragma once
// The section builder: a built-up section put together from profile rows picked in its grid,
// plates and a spacing, with the options of the chosen arrangement.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/form.h"
#include "sections/section_pictures.h"

namespace drenmak {

// The Form base is complete before the first member is initialised, which is what lets each
// control take *this. A control's initialiser may refer only to members declared above it: moving
// a frame below its children would hand them an object that is not yet constructed.
class Form46 final : public Form {
 public:
  // The default member initialisers below run before the constructor's body, so the body finds
  // every control already built with its starting text and visibility.
  explicit Form46(Program& program);

  // "Save": appends the computed section to a text model file of the picked analysis program.
  void save_out();

  // The catalogue centroid distance e (cm) of each grid row, none for a row or table without it.
  void setRowCentroids(std::vector<std::optional<double>> e) { rowCentroids_ = std::move(e); }

  // The larger of two numbers; the second when they are equal.
  static double max2(double first, double second) { return second >= first ? second : first; }

  // Arrangement picture and grid headers.
  model::Frame Frame4{*this, "Frame4", model::Props{}.at(120, 60, 2520, 2760)};
  // A position given together with inside counts from the container's corner, not the form's. Here
  // 120 + 2280 = 2400 stays within the frame's width of 2520, and 240 + 2400 = 2640 within its
  // height of 2760.
  model::PictureBox Picture2{*this, "Picture2",
                             model::Props{.back = model::kWhite, .picture = sectionImage(1)}
                                 .at(120, 240, 2280, 2400)
                                 .inside(Frame4)};

  model::Frame Frame2{*this, "Frame2", model::Props{}.at(2760, 60, 6600, 2760)};
  model::PictureBox Picture1{*this, "Picture1",
                             model::Props{.back = model::kWhite, .picture = sectionImage(11)}
                                 .at(120, 240, 4400, 600)
                                 .inside(Frame2)};
  // Starts exactly where Picture1 ends, 120 + 4400 = 4520, so the two read as one header strip
  // above the grid. Widening Picture1 means moving this one too.
  model::PictureBox Picture4{*this, "Picture4",
                             model::Props{.back = model::kWhite, .picture = sectionValuesHeader()}
                                 .at(4520, 240, 1650, 600)
                                 .inside(Frame2)};
  // Alternative to Picture1 at the same corner, hidden at first. Only one of the two should be
  // visible at a time, or they overlap.
  model::PictureBox Picture3{
      *this, "Picture3",
      model::Props{.visible = false, .back = model::kWhite, .picture = sectionImage(15)}
          .at(120, 240, 4000, 600)
          .inside(Frame2)};
  model::Grid GRID{*this, "GRID",
                   model::Props{.rows = 1, .cols = 13}.at(120, 900, 6200, 1740).inside(Frame2), -1,
                   0};
  model::DataControl Data1{*this, "Data1", model::Props{.visible = false}.at(5400, 60, 900, 300)};

  // Vertical profile; the horizontal one lies in the same place.
  model::Frame Frame8{*this, "Frame8", model::Props{.caption = "I or U"}.at(120, 2940, 4080, 2940)};
  // Covers exactly the area of Frame8, so the two have to be shown in turn. It starts both hidden
  // and disabled, so showing it calls for both properties to be set.
  model::Frame Frame10{
      *this, "Frame10",
      model::Props{.caption = "I ", .visible = false, .enabled = false}.at(120, 2940, 4080, 2940)};
// Declares two members per use, a label and its text box, and the # operator makes each member's
// identifier its control name too, so renaming a member renames the control. Rows are 375 apart
// and columns 2000: row 4, column 1 puts the text box at 2960, 1740. Row 6 ends at 240 + 2250 +
// 315 = 2805, inside the frame's 2940; a row 7 would end at 3180 and fall outside.
#define DRENMAK_PROFILE_FIELD(T, L, frame, cap, row, column)            \
  model::Label L{*this, #L,                                             \
                 model::Props{.caption = cap, .alignment = 1}           \
                     .at(60 + (column)*2000, 285 + (row)*375, 840, 255) \
                     .inside(frame)};                                   \
  model::TextBox T{                                                     \
      *this, #T, model::Props{}.at(960 + (column)*2000, 240 + (row)*375, 1000, 315).inside(frame)}
  DRENMAK_PROFILE_FIELD(Text5, Label105, Frame8, "I or U", 0, 0);
  DRENMAK_PROFILE_FIELD(Text6, Label106, Frame8, "h", 1, 0);
  DRENMAK_PROFILE_FIELD(Text7, Label107, Frame8, "b", 2, 0);
  DRENMAK_PROFILE_FIELD(Text8, Label108, Frame8, "s", 3, 0);
  DRENMAK_PROFILE_FIELD(Text9, Label109, Frame8, "t", 4, 0);
  DRENMAK_PROFILE_FIELD(Text10, Label110, Frame8, "r2", 5, 0);
  DRENMAK_PROFILE_FIELD(Text11, Label111, Frame8, "c", 6, 0);
  DRENMAK_PROFILE_FIELD(Text12, Label112, Frame8, "h-2c", 0, 1);
  DRENMAK_PROFILE_FIELD(Text37, Label137, Frame8, "F", 1, 1);
  DRENMAK_PROFILE_FIELD(Text38, Label138, Frame8, "Ix", 2, 1);
  DRENMAK_PROFILE_FIELD(Text39, Label139, Frame8, "Iy", 3, 1);
  DRENMAK_PROFILE_FIELD(Text51, Label151, Frame8, "Sx", 4, 1);
  DRENMAK_PROFILE_FIELD(Text53, Label153, Frame8, "Sy", 5, 1);

  // Same rows and columns as in Frame8, so a quantity keeps its place on screen when the frames
  // are exchanged. A field added or moved in one frame needs the same change in the other.
  DRENMAK_PROFILE_FIELD(Text23, Label123, Frame10, "I ", 0, 0);
  DRENMAK_PROFILE_FIELD(Text24, Label124, Frame10, "h", 1, 0);
  DRENMAK_PROFILE_FIELD(Text25, Label125, Frame10, "b", 2, 0);
  DRENMAK_PROFILE_FIELD(Text26, Label126, Frame10, "s", 3, 0);
  DRENMAK_PROFILE_FIELD(Text27, Label127, Frame10, "t", 4, 0);
  DRENMAK_PROFILE_FIELD(Text28, Label128, Frame10, "r2", 5, 0);
  DRENMAK_PROFILE_FIELD(Text29, Label129, Frame10, "c", 6, 0);
  DRENMAK_PROFILE_FIELD(Text30, Label130, Frame10, "h-2c", 0, 1);
  DRENMAK_PROFILE_FIELD(Text40, Label140, Frame10, "F", 1, 1);
  DRENMAK_PROFILE_FIELD(Text41, Label141, Frame10, "Ix", 2, 1);
  DRENMAK_PROFILE_FIELD(Text42, Label142, Frame10, "Iy", 3, 1);
  DRENMAK_PROFILE_FIELD(Text48, Label148, Frame10, "Sx", 4, 1);
  DRENMAK_PROFILE_FIELD(Text52, Label152, Frame10, "Sy", 5, 1);

  // Box (arrangement 7), in the same place again.
  model::Frame Frame6{*this, "Frame6", model::Props{.visible = false}.at(120, 2940, 4080, 2940)};
  // The drawing takes a as the vertical side, b as the horizontal one and s as the wall, taken off
  // on both sides: a = 200, b = 100 and s = 10 leave an opening of 180 by 80 mm.
  DRENMAK_PROFILE_FIELD(Text13, Label113, Frame6, "a =(mm)", 0, 0);
  DRENMAK_PROFILE_FIELD(Text14, Label114, Frame6, "b=(mm)", 1, 0);
  DRENMAK_PROFILE_FIELD(Text15, Label115, Frame6, "s=(mm)", 2, 0);
  // The sides are in millimetres but these values in centimetre units, so an area worked out from
  // the sides has to be divided by 100 and a moment of inertia by 10,000. The box of 200 by 100 by
  // 10 mm has 20,000 - 14,400 = 5,600 mm2, that is 56 cm2.
  DRENMAK_PROFILE_FIELD(Text16, Label116, Frame6, "F=(cm2)", 0, 1);
  DRENMAK_PROFILE_FIELD(Text17, Label117, Frame6, "Ix(cm^4)", 1, 1);
  DRENMAK_PROFILE_FIELD(Text43, Label143, Frame6, "Iy(cm^4)", 2, 1);

  // Plates.
  model::Frame Frame7{*this, "Frame7", model::Props{}.at(4320, 2940, 2640, 1860)};
// Declares three members per use: caption, text box and unit. Row 3 ends at 240 + 1125 + 315 =
// 1680, inside the frame's 1860; a fifth row would need a taller frame.
#define DRENMAK_PLATE_FIELD(T, L, U, cap, row)                                                    \
  model::Label L{*this, #L,                                                                       \
                 model::Props{.caption = cap}.at(120, 285 + (row)*375, 960, 255).inside(Frame7)}; \
  model::TextBox T{*this, #T, model::Props{}.at(1140, 240 + (row)*375, 900, 315).inside(Frame7)}; \
  model::Label U{*this, #U,                                                                       \
                 model::Props{.caption = "mm"}.at(2100, 285 + (row)*375, 420, 255).inside(Frame7)}
  DRENMAK_PLATE_FIELD(Text1, Label201, Label211, "Tpl hor  :", 0);
  DRENMAK_PLATE_FIELD(Text2, Label202, Label212, "Bpl hor :", 1);
  DRENMAK_PLATE_FIELD(Text3, Label203, Label213, "Tpl ver  :", 2);
  DRENMAK_PLATE_FIELD(Text4, Label204, Label214, "Bpl ver :", 3);
#undef DRENMAK_PLATE_FIELD
#undef DRENMAK_PROFILE_FIELD

  // Spacing of the outer webs.
  model::Label Label18{*this, "Label18",
                       model::Props{.caption = "c=?", .alignment = 1}.at(4320, 5010, 960, 255)};
  // What c measures depends on the arrangement, as drawn. In 2 it is the distance between the two
  // web centres, so c = 200 mm at 1:10 puts each 1 cm from the middle. In 3 it spans the outer
  // webs, leaving c / 2 between neighbours. In 6, 8 and 9 it lies between the backs of the
  // channels. Arrangements 1, 4, 5 and 7 are drawn without it.
  model::TextBox Text18{*this, "Text18", model::Props{}.at(5340, 4965, 900, 315)};
  model::Label Label70{*this, "Label70", model::Props{.caption = "mm"}.at(6300, 5010, 420, 255)};

  // Options.
  model::Frame Frame5{*this, "Frame5", model::Props{}.at(7080, 3075, 6615, 2880)};
// Rows are fixed, so a hidden option leaves a gap instead of moving the others up. Row 7 ends at
// 240 + 2310 + 285 = 2835 of the frame's 2880, which leaves no room for another.
#define DRENMAK_OPTION(C, cap, row, shown)                         \
  model::CheckBox C{*this, #C,                                     \
                    model::Props{.caption = cap, .visible = shown} \
                        .at(120, 240 + (row)*330, 3960, 285)       \
                        .inside(Frame5)}
  DRENMAK_OPTION(Check1, "Horizental Profile define", 0, true);
  // By the drawing's geometry, flange tips of width b meet at c = b in arrangement 2 but at c = 2b
  // in arrangement 3, where c spans two gaps: for b = 100 mm, 100 and 200.
  DRENMAK_OPTION(Check2, "Join Profil", 1, true);
  // In the drawing this matters for arrangement 1 alone, where it drops the right vertical plate
  // and keeps the left.
  DRENMAK_OPTION(Check3, "One Plate for Profil", 2, false);
  DRENMAK_OPTION(Check4, "BoxPlate", 3, true);
  DRENMAK_OPTION(Check7, "User Data", 4, false);
  DRENMAK_OPTION(Check5, "SAP90", 5, false);
  DRENMAK_OPTION(Check6, "CSI2000", 6, true);
  DRENMAK_OPTION(Check8, "Units=>cm", 7, true);
#undef DRENMAK_OPTION

  model::CommandButton command2{*this, "command2",
                                model::Props{.caption = "Check"}.at(120, 6000, 1200, 375)};
  model::CommandButton command3{*this, "command3",
                                model::Props{.caption = "Calculate"}.at(1440, 6000, 1200, 375)};
  model::CommandButton command4{*this, "command4",
                                model::Props{.caption = "Save"}.at(2760, 6000, 1200, 375)};
  model::CommandButton command1{
      *this, "command1",
      model::Props{.caption = "Exit", .visible = false}.at(4080, 6000, 1200, 375)};

  model::Label Label244{*this, "Label244",
                        model::Props{.caption = "Name=", .alignment = 1}.at(4320, 5430, 960, 255)};
  model::TextBox Text44{*this, "Text44", model::Props{}.at(5340, 5385, 1620, 315)};
  model::Label Label247{*this, "Label247",
                        model::Props{.caption = "Name2=", .alignment = 1}.at(7080, 6045, 960, 255)};
  model::TextBox Text47{*this, "Text47", model::Props{}.at(8100, 6000, 1620, 315)};
  model::Label Label95{
      *this, "Label95",
      model::Props{.caption = "Mat=", .visible = false, .alignment = 1}.at(4320, 6045, 960, 255)};
  // Filled in advance because the field starts hidden, when the user cannot type a material.
  model::TextBox Text54{*this, "Text54",
                        model::Props{.text = "STEEL", .visible = false}.at(5340, 6000, 1620, 315)};
  model::Label Label61{*this, "Label61", model::Props{}.at(9840, 6045, 1800, 255)};

  // Drawing: a canvas in centimetres, moved inside the fixed viewport by the scroll bars.
  model::Frame Frame13{*this, "Frame13", model::Props{.back = 0xDCDCDC}.at(9480, 60, 4215, 2895)};
  model::PictureBox Picture20{*this, "Picture20",
                              model::Props{.back = model::kWhite, .border = false}
                                  .at(120, 120, 3795, 2535)
                                  .inside(Frame13)};
  // The foreground colour reaches only the fillet arcs, since the drawing routines draw edges and
  // plates in fixed black. They divide millimetres by 100, so the canvas must be scaled in
  // centimetres for a true 1:10: a depth of 300 mm becomes 3 cm.
  model::PictureBox Picture9{
      *this, "Picture9",
      model::Props{.back = model::kWindowBackground, .fore = model::kWindowText, .border = false}
          .at(30, 0, 3735, 2520)
          .inside(Picture20)};
  model::VScrollBar VScroll1{*this, "VScroll1",
                             model::Props{}.at(3960, 120, 200, 2505).inside(Frame13)};
  // Just below the viewport, which ends at 2655.
  model::HScrollBar HScroll1{*this, "HScroll1",
                             model::Props{}.at(120, 2655, 3855, 200).inside(Frame13)};
  // Fills the corner between the scroll bars: the horizontal one ends at 120 + 3855 = 3975, where
  // this button begins.
  model::CommandButton Command15{
      *this, "Command15",
      model::Props{.picture = magnifierPicture(),
                   .toolTip = "Drawing at two thirds of its size, or back"}
          .at(3975, 2655, 200, 200)
          .inside(Frame13)};

  // Results of "Calculate" (cm units).
  model::Frame Frame3{*this, "Frame3", model::Props{}.at(120, 6480, 13575, 1080)};
// Columns are 1940 apart here, not 2000 as in the profile frames. Column 5 ends at 780 + 9700 +
// 1080 = 11,560, well within the frame.
#define DRENMAK_RESULT_FIELD(T, L, cap, row, column)                    \
  model::Label L{*this, #L,                                             \
                 model::Props{.caption = cap, .alignment = 1}           \
                     .at(60 + (column)*1940, 285 + (row)*375, 660, 255) \
                     .inside(Frame3)};                                  \
  model::TextBox T{                                                     \
      *this, #T,                                                        \
      model::Props{}.at(780 + (column)*1940, 240 + (row)*375, 1080, 315).inside(Frame3)}
  DRENMAK_RESULT_FIELD(Text19, Label19, "A=", 0, 0);
  // Text box numbers do not follow the screen order: Ix is Text22, while Text20 and Text21 hold Iy
  // and Sx. Go by the caption when reading or writing a result.
  DRENMAK_RESULT_FIELD(Text22, Label22, "Ix=", 0, 1);
  DRENMAK_RESULT_FIELD(Text20, Label20, "Iy=", 0, 2);
  DRENMAK_RESULT_FIELD(Text21, Label21, "Sx=", 0, 3);
  DRENMAK_RESULT_FIELD(Text33, Label33, "Sy=", 0, 4);
  DRENMAK_RESULT_FIELD(Text49, Label49z, "Zx=", 0, 5);
  DRENMAK_RESULT_FIELD(Text31, Label31, "rx=", 1, 0);
  DRENMAK_RESULT_FIELD(Text32, Label32, "ry=", 1, 1);
  DRENMAK_RESULT_FIELD(Text36, Label36s, "Asx=", 1, 2);
  DRENMAK_RESULT_FIELD(Text34, Label34, "Asy=", 1, 3);
  // Label36 belongs to Text35, not to Text36, whose label is Label36s.
  DRENMAK_RESULT_FIELD(Text35, Label36, "J=", 1, 4);
  DRENMAK_RESULT_FIELD(Text50, Label50z, "Zy=", 1, 5);
#undef DRENMAK_RESULT_FIELD
  // Overall depth and width and the copies of Zy, read by the export.
  model::TextBox Text45{*this, "Text45", model::Props{.visible = false}.at(0, 0, 900, 315)};
  // These hidden boxes all lie on the same spot in the form's corner, so they serve as storage
  // only and would cover one another if shown.
  model::TextBox Text46{*this, "Text46", model::Props{.visible = false}.at(0, 0, 900, 315)};
  model::TextBox Text55{*this, "Text55", model::Props{.visible = false}.at(0, 0, 900, 315)};
  model::TextBox Text56{*this, "Text56", model::Props{.visible = false}.at(0, 0, 900, 315)};

 private:
  void check();
  void calculate();
  void sizeCanvas();
  // Hides the free function sections::drawSection inside this class, so a call to that one must be
  // qualified. The free function draws arrangements 1 to 9 and leaves the canvas untouched for
  // other codes.
  void drawSection(int code);
  void computeProperties();
  void chooseRow();
  void setUserData();
  void switchProfile();
  void joinProfiles();
  // "Join Profil": writes the spacing c at which the profiles of the arrangement touch.
  void touchingSpacing();
  void pickTarget();
  // The save dialog offers the last chosen name again while the builder stays loaded.
  std::string saveName_;
  // Indexed by grid row, empty until setRowCentroids replaces it as a whole, so it has to be set
  // again whenever the grid's rows change. An empty entry means no catalogue value, which differs
  // from a distance of 0.
  std::vector<std::optional<double>> rowCentroids_;
  // The area and catalogue e of the channel last taken from the grid: e holds while the area
  // field still shows that channel's area.
  std::optional<std::pair<double, double>> channel_;
  void zoom();
  void exitBuilder();
};

}  // namespace drenmak
