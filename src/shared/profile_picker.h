#pragma once
// The steel-profile picker. A calculator's "Stahl" button fills its grid from one table of the
// section database and shows it (requestProfile); the user clicks a row, may edit depth, area
// and moment of inertia, and presses "Ok", which hands the profile to the calculator whose button
// opened the picker and closes the picker.

#include <functional>
#include <string>
#include <vector>

#include "app/form.h"
#include "members/compressive_stress.h"

namespace drenmak {

class Form13 final : public Form {
 public:
  explicit Form13(Program& program);

  // Vector pictures of the two profile families, in the picture library under these names.
  static constexpr const char* kISectionPicture = "profile_picker.i_section";
  static constexpr const char* kChannelPicture = "profile_picker.channel";
  static constexpr const char* kNoProfileText = "erro..! please Select the profile ";
  static constexpr const char* kNegativeAreaText = "The area F must be positive.";

  model::Frame Frame2{*this, "Frame2", model::Props{}.at(120, 60, 2640, 2160)};
  model::PictureBox Picture1{
      *this, "Picture1",
      model::Props{.picture = kISectionPicture}.at(120, 240, 2400, 1800).inside(Frame2)};
  model::PictureBox Picture3{*this, "Picture3",
                             model::Props{.visible = false, .picture = kChannelPicture}
                                 .at(120, 240, 2400, 1800)
                                 .inside(Frame2)};
  model::Grid Grid{*this, "Grid", model::Props{.rows = 2, .cols = 2}.at(120, 2340, 4500, 2880)};
  model::DataControl Data1{*this, "Data1", model::Props{.visible = false}.at(4740, 4080, 540, 300)};

  model::Frame Frame1{*this, "Frame1", model::Props{}.at(2880, 60, 2280, 1560)};
  model::Label Label1{*this, "Label1",
                      model::Props{.caption = "H=(mm)"}.at(120, 330, 900, 255).inside(Frame1)};
  model::TextBox Text15{*this, "Text15", model::Props{}.at(1080, 270, 1080, 315).inside(Frame1)};
  model::Label Label2{*this, "Label2",
                      model::Props{.caption = "F=(cm2)"}.at(120, 750, 900, 255).inside(Frame1)};
  model::TextBox Text16{*this, "Text16", model::Props{}.at(1080, 690, 1080, 315).inside(Frame1)};
  model::Label Label3{*this, "Label3",
                      model::Props{.caption = "I=(cm4)"}.at(120, 1170, 900, 255).inside(Frame1)};
  model::TextBox Text17{*this, "Text17", model::Props{}.at(1080, 1110, 1080, 315).inside(Frame1)};

  model::CommandButton Command2{*this, "Command2",
                                model::Props{.caption = "Ok"}.at(2880, 1740, 1080, 375)};
  model::CommandButton Command1{*this, "Command1",
                                model::Props{.caption = "Cancel"}.at(4080, 1740, 1080, 375)};

  // Filled by the grid click; the calculators need them but the user does not.
  model::TextBox Text13{*this, "Text13", model::Props{.visible = false}.at(4740, 2400, 540, 285)};
  model::TextBox Text14{*this, "Text14", model::Props{.visible = false}.at(4740, 2730, 540, 285)};
  model::TextBox Text19{*this, "Text19",
                        model::Props{.text = "Text19", .visible = false}.at(4740, 3060, 540, 285)};
  model::TextBox Text21{*this, "Text21",
                        model::Props{.text = "Text21", .visible = false}.at(4740, 3390, 540, 285)};
  model::TextBox Text31{*this, "Text31",
                        model::Props{.text = "Text31", .visible = false}.at(4740, 3720, 540, 285)};

  // No row picked: as loaded, and at each request, so that a row picked for another caller
  // and not confirmed is not this caller's.
  void clearPick();

 private:
  using Handed = model::Application::Handed;

  void copyRow();
  void handBack();
  void backInto(model::Dialog& calculator, std::vector<Handed> values);
  static Handed rounded(model::TextBox& target, std::function<double()> value, int decimals);
  // Worked out from the depth and Ix as the picker shows them.
  double hc();
  double S();
  double Z();
  // One per calculator served by "Ok".
  std::vector<Handed> brace(model::TextBox& area, model::TextBox& depth, model::TextBox& flange,
                            model::TextBox& weld);
  void toForm37();
  void toForm6();
  void toForm9();
  void toForm11(Form11::Caller caller);
  void toForm8();
  void toForm3();
  void toForm21();
  void toForm22();
  void toForm2();
  void toForm34();
  void toForm15();
  void toForm43();
};

enum class ProfilePicture { ISection, Channel };

// Fills the picker from `table` of the section database and shows it: the family's picture,
// `columns` grid columns of which 0 to `lastColumn` are 550 twips wide and take the record's
// fields 0 to `lastColumn`, one record per row (the first record in the fixed top row). The
// I-section callers ask for "ipe" with 16 or 13 columns up to 12; the channel callers for
// "navdani" with 13 columns up to 12 or 12 columns up to 10. An empty table leaves the grid as it
// was. A missing file or table or an empty field stops with a message naming it, and the picker
// is not shown; the records are all read before a cell is written, so the grid keeps its rows.
void requestProfile(Program& program, const std::string& table, ProfilePicture picture, int columns,
                    int lastColumn);

}  // namespace drenmak
