/*
 * Lets the user pick one of two protection methods, fill in its frame and press "Cal" for a rating
 * in hours. Option1 and Option2 enable their own frame, and Command1 runs the rating of the chosen
 * method. Changing an input empties the rating that depends on it; keep records each emptying, so
 * that calculate can undo the one caused by its own press. On unload, handBack offers the standing
 * ratings to the section check.
 */
#pragma once
// Fire resistance of the section check's box: a sprayed mineral-based coating (R1) or a
// concrete-filled hollow column (R2). Closing hands the ratings back to the box frame.

#include <string>

#include "app/form.h"

namespace drenmak {

// Controls are initialised in declaration order and place themselves inside a frame, so each frame
// must stay above its controls.
class Form67 final : public Form {
 public:
  explicit Form67(Program& program);

  model::OptionButton Option1{
      *this, "Option1",
      model::Props{.caption = "مواد حفاظتي پايه معدني پاششي", .rightToLeft = true}.at(120, 120,
                                                                                      3000, 285)};
  model::OptionButton Option2{
      *this, "Option2",
      model::Props{.caption = "ستون قوطي توخالي پرشده با بتن", .rightToLeft = true}.at(3360, 120,
                                                                                       3000, 285)};

  // rowTop tests for this name to start the rows below four options instead of two: at 1680 here,
  // at 1050 in Frame2.
  model::Frame Frame1{
      *this, "Frame1",
      model::Props{.caption = "Option1", .back = model::kGrey}.at(120, 480, 3120, 3060)};
  model::OptionButton Option3{*this, "Option3", material(0, "سيماني سبک")};
  model::OptionButton Option4{*this, "Option4", material(1, "معدني سبک")};
  model::OptionButton Option5{*this, "Option5", material(2, "معدني، پرليت يا ورميکوليت")};
  model::OptionButton Option6{*this, "Option6", material(3, "سيماني يا گچي")};
  model::Label Label1{*this, "Label1", caption(Frame1, 0, "C1=")};
  model::TextBox Text1{*this, "Text1", field(Frame1, 0, "")};
  model::Label Label2{*this, "Label2", caption(Frame1, 1, "C2=")};
  model::TextBox Text2{*this, "Text2", field(Frame1, 1, "")};
  model::Label Label3{*this, "Label3", caption(Frame1, 2, "h=")};
  model::TextBox Text6{*this, "Text6", field(Frame1, 2, "10")};
  model::Label Label4{*this, "Label4", unit(Frame1, 2, "mm  پوشش")};

  model::Frame Frame2{
      *this, "Frame2",
      model::Props{.caption = "Option2", .back = model::kLightGreen}.at(3360, 480, 3120, 3060)};
  model::OptionButton Option7{*this, "Option7", aggregate(0, " بتن سنگدانه سيليکاتي")};
  model::OptionButton Option8{*this, "Option8", aggregate(1, " بتن سنگدانه کربناتي")};
  model::Label Label5{*this, "Label5", caption(Frame2, 0, "F'c=")};
  model::TextBox Text3{*this, "Text3", field(Frame2, 0, "25")};
  model::Label Label6{*this, "Label6", unit(Frame2, 0, "Mpa")};
  model::Label Label7{*this, "Label7", caption(Frame2, 1, "K=")};
  model::TextBox Text9{*this, "Text9", field(Frame2, 1, "1")};
  model::Label Label8{*this, "Label8", unit(Frame2, 1, "طول موثر")};
  model::Label Label9{*this, "Label9", caption(Frame2, 2, "L=")};
  model::TextBox Text4{*this, "Text4", field(Frame2, 2, "320")};
  model::Label Label10{*this, "Label10", unit(Frame2, 2, "cm")};
  model::Label Label11{*this, "Label11", caption(Frame2, 3, "C=")};
  // filledRating multiplies this and L by 10: 100 becomes 1000, and 320 cm becomes 3200 mm.
  model::TextBox Text5{*this, "Text5", field(Frame2, 3, "100")};
  model::Label Label12{*this, "Label12", unit(Frame2, 3, "ton")};
  model::Label Label13{*this, "Label13", caption(Frame2, 4, "D=")};
  model::TextBox Text10{*this, "Text10", field(Frame2, 4, "")};
  model::Label Label14{*this, "Label14", unit(Frame2, 4, "cm  بعدحداقل")};

  model::Label Label15{*this, "Label15",
                       model::Props{.caption = "R1=", .alignment = 1}.at(120, 3645, 480, 255)};
  model::TextBox Text7{*this, "Text7", model::Props{.back = model::kGrey}.at(660, 3600, 900, 315)};
  model::Label Label16{*this, "Label16", model::Props{.caption = "ساعت"}.at(1620, 3645, 600, 255)};
  model::CommandButton Command1{*this, "Command1",
                                model::Props{.caption = "Cal"}.at(2640, 3570, 1200, 375)};
  model::Label Label17{*this, "Label17",
                       model::Props{.caption = "R2=", .alignment = 1}.at(4080, 3645, 480, 255)};
  model::TextBox Text8{*this, "Text8", model::Props{.back = model::kGrey}.at(4620, 3600, 900, 315)};
  model::Label Label18{*this, "Label18", model::Props{.caption = "ساعت"}.at(5580, 3645, 600, 255)};

  static constexpr const char* kInputErrorText = "error in input data...!";
  static constexpr const char* kTooWideText = "D > 305 mm ...!";
  // The filled-column formula holds for effective lengths above one metre only.
  static constexpr const char* kShortColumnText = "K.L must be greater than 1000 mm ...!";
  // While a rating is worked out, its messages refuse that rating only: the other one, given
  // back as it stood, stays.
  std::string inputErrorText() const override { return rating_ ? "" : kInputErrorText; }

 private:
  model::Props material(int place, const char* text);
  model::Props aggregate(int place, const char* text);
  static model::Props caption(model::Frame& in, int row, const char* text);
  static model::Props field(model::Frame& in, int row, const char* text);
  static model::Props unit(model::Frame& in, int row, const char* text);

  void chooseMethod(bool coating);
  void fixedCoating(model::OptionButton& option, double c1, double c2);
  // Asks for a density r and sets C1 to 320 / r. "Cal" reads C1 back from Text1, so the rounded
  // figure counts: r = 300 gives 1.0667, but 1.07 is used.
  void densityCoating(model::OptionButton& option, const char* title, double c2);
  // Puts the other rating back only if it was emptied during the current user action; one emptied
  // earlier by an edited input stays empty.
  void calculate();
  void coatingRating();
  // With neither Option7 nor Option8 set the aggregate factor is 0, and the inputs are refused.
  void filledRating();
  // Skips a rating that is empty or reads 0, and enables the target fields only once the
  // application has accepted the values.
  void handBack();
  // A rating as it last stood, whether it stands now, and the user action that emptied it last.
  struct Kept {
    // Not cleared when the rating is emptied, so the last value can be put back.
    std::string text;
    bool shown = false;
    long emptiedAt = -1;
  };
  // Index 0 is R1 in Text7, index 1 is R2 in Text8; both are reset on load.
  Kept kept_[2];
  // A scope guard in calculate lowers this even when a rating throws.
  bool rating_ = false;
  void keep(model::TextBox& rating, Kept& kept);

  // The coating constants last set by a material or read by "Cal"; they outlive the fields.
  double C1 = 0, C2 = 0;
};

}  // namespace drenmak
