#pragma once
// The adhesive product data dialog: design data of two adhesive mortars for post-installed bars
// (bond stresses by bar diameter, the seismic factor by drilling method, the strength reduction
// factor by moisture). "ok" hands them to the bonded anchor check of the concrete member
// calculator and fixes the adhesive's reliability category there.

#include <vector>

#include "app/form.h"

namespace drenmak {

class Form50 final : public Form {
 public:
  explicit Form50(Program& program);

  static constexpr const char* kSeismicMissingText =
      "قطر ميلگرد تعريف نشده يا کمتر از 16 ميليمتر است بنابراين ضريب کاهش لرزه اي در دسترس "
      "نيست";
  static constexpr const char* kNotAvailableText = "N/A";
  static constexpr const char* kHy200Picture = "adhesive_product.hy200";
  static constexpr const char* kRe100Picture = "adhesive_product.re100";

  model::Frame Frame1{*this, "Frame1", frame(0, "Adhesive")};
  model::OptionButton Option1{*this, "Option1", option(Frame1, 0, "Hilti HIT-HY 200")};
  model::OptionButton Option2{*this, "Option2", option(Frame1, 1, "Hilti HIT-RE 100 ")};
  model::Frame Frame2{*this, "Frame2", frame(1, "Dry or Water")};
  model::OptionButton Option3{*this, "Option3", option(Frame2, 0, "Dry Concrete")};
  model::OptionButton Option4{*this, "Option4", option(Frame2, 1, "Water Satur")};
  model::Frame Frame3{*this, "Frame3", frame(2, "Drilled").disabled()};
  model::OptionButton Option5{*this, "Option5", option(Frame3, 0, "Hammer Drilled")};
  model::OptionButton Option6{*this, "Option6", option(Frame3, 1, "Core Drilled")};

  model::TextBox Text1{*this, "Text1", field(0)};
  model::TextBox Text2{*this, "Text2", field(1)};
  model::TextBox Text3{*this, "Text3", field(2)};
  model::TextBox Text4{*this, "Text4", field(3)};
  model::TextBox Text5{*this, "Text5", field(4)};
  model::CommandButton Command1{*this, "Command1", button(0, "Load")};
  model::CommandButton Command2{*this, "Command2", button(1, "ok")};

  model::PictureBox Picture1{*this, "Picture1", picture()};
  model::PictureBox Picture2{*this, "Picture2", innerPicture()};

  // Captions: 0 "db=", 1 "cr=", 2 "uncr=", 3 "Qseis=", 4 "Qw/d=".
  model::ControlArray<model::Label> Label1{*this, "Label1", captions()};
  // Units: 0 "mm", 1 and 2 "Kgf/cm2".
  model::ControlArray<model::Label> Label2{*this, "Label2", units()};
  // The Greek tau before "cr=" (0) and "uncr=" (1).
  model::ControlArray<model::Label> Label3{*this, "Label3", taus()};

 private:
  using Labels = std::vector<std::pair<int, model::Props>>;
  static model::Props frame(int row, const char* caption);
  static model::Props option(model::Frame& f, int row, const char* caption);
  static model::Props field(int row);
  static model::Props button(int place, const char* caption);
  static model::Props picture();
  model::Props innerPicture();
  static Labels captions();
  static Labels units();
  static Labels taus();

  void load();
  void lookUp();
  void clearProductData();
  void handBack();
  void chooseHy200();
  void chooseRe100();
  void moistureFactor(bool dry);
  // Hand-overs with the concrete member calculator's bonded anchor frame.
  void takeBarDiameter();
  void releaseProductBox();
  void giveProductData();
};

}  // namespace drenmak
