#pragma once
// The hooked bar dialog: the development length in tension of standard hooked bars, single or
// bundled, with the factors of side cover, concrete strength and the ties that confine the
// hook. The concrete member calculator opens it with its Fy, f'c and bar; it hands nothing back
// but clears the calculator's box that opened it.

#include "app/form.h"
#include "app/layout.h"

namespace drenmak {

class Form61 final : public Form {
 public:
  explicit Form61(Program& program);

  static constexpr const char* kInputErrorText = "error in input data..!";
  static constexpr const char* kBundleText = " تعداد ميلگرد را اصلاح نماييد";
  static constexpr const char* kHookPicture = "hooked_bar.hook";
  std::string inputErrorText() const override { return kInputErrorText; }

  model::PictureBox Picture1{*this, "Picture1", picture()};
  model::TextBox Text1{*this, "Text1", row(kLayout.field(0, ""))};
  model::TextBox Text2{*this, "Text2", row(kLayout.field(1, ""))};
  model::TextBox Text3{*this, "Text3", row(kLayout.field(2, ""))};
  model::TextBox Text4{*this, "Text4", row(kLayout.field(3, "15"))};
  model::TextBox Text5{*this, "Text5", row(kLayout.field(4, ""))};
  // Single bar, two-, three- and four-bar bundle.
  model::ComboBox Combo1{*this, "Combo1", bundleList()};
  model::TextBox Text6{*this, "Text6", row(kLayout.field(5, "2"))};
  model::TextBox Text7{*this, "Text7", row(kLayout.field(6, "65"))};
  model::TextBox Text9{*this, "Text9", row(kLayout.field(7, "10"))};
  // The tie count: written by "Cal", and typed by the user to try another count.
  model::TextBox Text10{*this, "Text10", row(kLayout.field(8, ""))};
  model::TextBox Text11{*this, "Text11", row(kLayout.field(9, ""))};
  model::TextBox Text12{*this, "Text12", row(kLayout.field(10, ""))};
  model::TextBox Text13{*this, "Text13", row(kLayout.field(11, ""))};
  model::TextBox Text8{*this, "Text8", row(kLayout.field(12, ""))};
  model::TextBox Text14{*this, "Text14", row(kLayout.field(13, ""))};
  model::CommandButton Command1{*this, "Command1", row(kLayout.wideButton(14, "Cal"))};

  model::ControlArray<model::Label> Label1{*this,
                                           "Label1",
                                           {{0, row(kLayout.caption(0, "Fy="))},
                                            {1, row(kLayout.caption(1, "f'c="))},
                                            {2, row(kLayout.caption(2, "db="))},
                                            {3, row(kLayout.caption(3, "S="))},
                                            {4, row(kLayout.caption(4, "ndb="))},
                                            {5, row(kLayout.caption(5, "ndh="))},
                                            {6, row(kLayout.caption(6, "S.cover="))},
                                            {7, row(kLayout.caption(7, "dh="))},
                                            {8, row(kLayout.caption(8, "N.Ties="))},
                                            {9, row(kLayout.caption(9, "Ath="))},
                                            {10, row(kLayout.caption(10, "0.4 Ahs="))},
                                            {11, row(kLayout.caption(11, "dbm="))},
                                            {12, row(kLayout.caption(12, "Ldh="))},
                                            {13, row(kLayout.caption(13, "Smax="))}}};
  // Right of the fields; the tie count's reaches over the note column.
  model::ControlArray<model::Label> Label2{*this,
                                           "Label2",
                                           {{0, row(kLayout.unit(0, "kgf/cm2"))},
                                            {1, row(kLayout.unit(1, "kgf/cm2"))},
                                            {2, row(kLayout.unit(2, "mm"))},
                                            {3, row(kLayout.unit(3, "cm"))},
                                            {5, rightToLeft(kLayout.unit(5, "پيراموني"))},
                                            {6, row(kLayout.unit(6, "mm"))},
                                            {7, row(kLayout.unit(7, "mm"))},
                                            {8, wideNote(8, "تعداد تنگ در ارتفاع ")},
                                            {9, row(kLayout.unit(9, "cm2"))},
                                            {10, row(kLayout.unit(10, "cm2"))},
                                            {11, row(kLayout.unit(11, "mm"))},
                                            {12, row(kLayout.unit(12, "cm"))},
                                            {13, row(kLayout.unit(13, "cm  (8.db)"))}}};
  model::ControlArray<model::Label> Label3{*this,
                                           "Label3",
                                           {{4, row(kLayout.note(4, "تعداد ميلگرد طولي", true))},
                                            {5, row(kLayout.note(5, "تعداد ساق تنگها", true))},
                                            {6, row(kLayout.note(6, "پوشش جانبي", true))},
                                            {7, row(kLayout.note(7, "قطر تنگ ها", true))},
                                            {11, row(kLayout.note(11, "قطر ميلگرد معادل", true))},
                                            {12, row(kLayout.note(12, "طول مهار قلابدار", true))}}};

 private:
  static constexpr RowLayout kLayout{
      .captionWidth = 960, .noteWidth = 1800, .fieldWidth = 900, .unitWidth = 1200};
  static constexpr int kRows = 15;
  static constexpr int kPictureHeight = 1680;
  static constexpr int kTop = kLayout.margin + kPictureHeight;

  static model::Props row(model::Props p) {
    p.top += kTop;
    return p;
  }
  static model::Props rightToLeft(model::Props p) {
    p.rightToLeft = true;
    return row(p);
  }
  static model::Props wideNote(int r, const char* text);
  static model::Props bundleList();
  static model::Props picture();

  void bundleChosen();
  // With `typed`, the count the user wrote into the tie count; else the ties within 15 db.
  void calculate(bool typed);
};

}  // namespace drenmak
