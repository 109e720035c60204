#pragma once
// The anchor group dialog: the number of bonded anchors and the projected bond and breakout
// areas of the whole group, against those of one anchor, give the group's area ratios; they go
// back to the concrete member calculator's bonded anchor frame, which then shows the group's
// strengths.

#include <vector>

#include "app/form.h"
#include "app/layout.h"

namespace drenmak {

class Form59 final : public Form {
 public:
  explicit Form59(Program& program);

  static constexpr const char* kInputErrorText = "error in input data..!";
  static constexpr const char* kRatiosText = "ضرايب افزايش ظرفيت گروهي مقاومت پيوستگي";
  static constexpr const char* kBreakoutText = "و گسيختگي بتن";
  static constexpr const char* kDiagram = "anchor_group.diagram";
  std::string inputErrorText() const override { return kInputErrorText; }

  model::PictureBox Picture1{*this, "Picture1", diagram()};
  model::TextBox Text5{*this, "Text5", shown(0)};
  model::TextBox Text8{*this, "Text8", shown(1)};
  model::TextBox Text6{*this, "Text6", shown(2)};
  model::TextBox Text1{*this, "Text1", at(kLayout.field(3, "4"))};
  model::TextBox Text3{*this, "Text3", shown(4)};
  model::TextBox Text2{*this, "Text2", at(kLayout.field(5, ""))};
  model::TextBox Text4{*this, "Text4", at(kLayout.field(6, ""))};
  model::TextBox Text7{*this, "Text7", at(kLayout.field(7, "Text7")).hidden()};
  model::CommandButton Command1{*this, "Command1", at(kLayout.wideButton(7, "Calculate"))};

  // Captions: 0 "CNa=", 1 "S1=S2=", 2 "1.5 hef=", 3 "N=", 4 "Ca=", 5 "Ana=", 6 "Anc=".
  model::ControlArray<model::Label> Label1{*this, "Label1", captions()};
  // Units of the lengths and areas.
  model::ControlArray<model::Label> Label2{*this, "Label2", units()};
  // Notes: 3 the number of anchors, 4 the edge distance, 5 and 6 the group's areas (red).
  model::ControlArray<model::Label> Label3{*this, "Label3", notes()};

 private:
  using Labels = std::vector<std::pair<int, model::Props>>;
  static constexpr int kRows = 8;
  static constexpr int kDiagramWidth = 3600;
  static constexpr RowLayout kLayout{
      .captionWidth = 780, .noteWidth = 1560, .margin = 120, .fieldWidth = 975, .unitWidth = 480};

  static model::Props at(model::Props p);
  static model::Props shown(int row);
  static model::Props diagram();
  static Labels captions();
  static Labels units();
  static Labels notes();

  void calculate();
  void oneAnchorsAreas();
};

}  // namespace drenmak
