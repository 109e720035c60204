#pragma once

#include "app/form.h"

namespace drenmak {

// The main menu: the banner and eighteen buttons, each of which hides the menu and opens a
// calculator or a category menu. Closing it ends the program.
class Form4 final : public Form {
 public:
  explicit Form4(Program& program);

  static constexpr const char* kBanner = "drenmak.banner";

  model::PictureBox Picture1{*this, "Picture1", bannerBox()};
  // Six rows of three, declared and focused in reading order.
  model::CommandButton Command1{*this, "Command1", cell(0, 0, "K and Fa (Fcre) Cal")};
  model::CommandButton Command2{*this, "Command2", cell(0, 1, "Beam Connection")};
  model::CommandButton Command3{*this, "Command3", cell(0, 2, "CBF Corner Connection")};
  model::CommandButton Command6{*this, "Command6", cell(1, 0, "V Brace Connection")};
  model::CommandButton Command4{*this, "Command4", cell(1, 1, "Seismic Foundation")};
  model::CommandButton Command5{*this, "Command5", cell(1, 2, "Floor Vibration")};
  model::CommandButton Command8{*this, "Command8", cell(2, 0, "Concrete (Mu, Ld, ...)")};
  model::CommandButton Command7{*this, "Command7", cell(2, 1, "Check Section")};
  model::CommandButton Command9{*this, "Command9", cell(2, 2, "Bolt Design")};
  model::CommandButton Command11{*this, "Command11", cell(3, 0, "Creep && Shrinkage")};
  model::CommandButton Command10{*this, "Command10", cell(3, 1, "Deck Design")};
  model::CommandButton Command12{*this, "Command12", cell(3, 2, "Cal. \" C \"")};
  model::CommandButton Command14{*this, "Command14", cell(4, 0, "Base Plate")};
  model::CommandButton Command13{*this, "Command13", cell(4, 1, "Column Splice")};
  model::CommandButton Command15{*this, "Command15", cell(4, 2, "CBF Middle Connection")};
  model::CommandButton Command17{*this, "Command17", cell(5, 0, "Non Structural Force")};
  model::CommandButton Command16{*this, "Command16", cell(5, 1, "Section Properties")};
  model::CommandButton Command18{*this, "Command18", cell(5, 2, "EBF Braces")};

 private:
  static model::Props bannerBox();
  static model::Props cell(int row, int col, const char* caption);
  // The menu is modal at start-up, and no dialog can be shown beside a modal one: hide first.
  void open(model::Dialog& target);
};

}  // namespace drenmak
