#pragma once
// The confinement term dialog: (cb + Ktr)/db of the bars along one face from the cover, the
// bar spacing and the ties, shown in a message and handed back, unlimited, to the concrete
// member calculator, which limits it to 2.5.

#include "app/form.h"
#include "app/layout.h"

namespace drenmak {

class Form63 final : public Form {
 public:
  explicit Form63(Program& program);

  static constexpr const char* kInputErrorText = "error in input data...!";
  static constexpr const char* kPicture = "confinement_term.section";
  std::string inputErrorText() const override { return kInputErrorText; }

  model::PictureBox Picture1{*this, "Picture1", picture()};
  model::TextBox Text1{*this, "Text1", field(0, "40")};
  model::TextBox Text2{*this, "Text2", field(1, "")};
  model::TextBox Text3{*this, "Text3", field(2, "")};
  model::TextBox Text4{*this, "Text4", field(3, "3")};
  model::TextBox Text5{*this, "Text5", field(4, "10")};
  model::TextBox Text6{*this, "Text6", field(5, "150")};
  model::TextBox Text8{*this, "Text8", field(6, "2")};
  // The term as handed back.
  model::TextBox Text7{*this, "Text7", field(7, "").hidden()};
  model::CommandButton Command1{*this, "Command1", button(0, "Cal")};
  model::CommandButton Command2{*this, "Command2", button(1, "Use").disabled()};
  // Captions, units and notes by row: Cb1, db, b, n, dt, S, nd.
  model::ControlArray<model::Label> Label1{*this, "Label1", captions()};
  model::ControlArray<model::Label> Label2{*this, "Label2", units()};
  model::ControlArray<model::Label> Label3{*this, "Label3", notes()};

 private:
  static constexpr int kPictureWidth = 2400, kRows = 8;
  static constexpr RowLayout kLayout{
      .captionWidth = 600, .noteWidth = 3000, .fieldWidth = 900, .unitWidth = 480};
  using Labels = std::vector<std::pair<int, model::Props>>;
  static model::Props shifted(model::Props p);
  static model::Props picture();
  static model::Props field(int row, const char* text);
  static model::Props button(int place, const char* caption);
  static Labels captions();
  static Labels units();
  static Labels notes();

  void calculate();
  void handBack();
};

}  // namespace drenmak
