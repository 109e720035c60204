#pragma once
// The compressive stress dialog: slenderness of a compression member and its allowable (Fa) or
// critical (Fcre) compressive stress. A single member when the effective length or the lateral
// support dialog is on the screen; otherwise a brace of two channels toe to toe, as the gusset
// calculators use it, with the largest stitch spacing of the pair.

#include <string>
#include <vector>

#include "app/form.h"

namespace drenmak {

class Form11 final : public Form {
 public:
  explicit Form11(Program& program);

  static constexpr const char* kInputErrorText = "error in input data...!";
  static constexpr const char* kSlendernessText = "error KL/r > 200 ...!";

  std::string inputErrorText() const override { return kInputErrorText; }

  // The caller whose data the dialog holds: it decides the mode, single member or channel pair,
  // and takes the "Ok". None: the dialog was opened by no calculator.
  enum class Caller { Any, CornerGusset, ChevronGusset, EffectiveLength, LateralSupport };
  // Opens the dialog for a caller. One that another caller holds is taken over (the runtime's
  // rule for a shared dialog): it loads afresh, its load and activation for this caller.
  void showFor(Caller caller);
  // Loads it hidden for a gusset calculator, for the profile picker's channel, and ties it to
  // that calculator; false, and nothing touched, while another caller holds it.
  bool holdFor(Caller caller);
  // Opens the dialog for a single member of the caller (a column, a brace): the rows of a
  // built-up pair go out of view, their inputs emptied, and the caller hands it `values`, which
  // it follows until it closes with the caller.
  void showForSingle(Form& caller, Caller as, std::vector<model::Application::Handed> values);
  // The channel the profile picker picked for a gusset calculator, kept for that opening of the
  // calculator: the calculator hands it with its length (keptChannel), so that it comes back
  // when this dialog was taken over by another caller meanwhile.
  void keepChannel(Caller caller, std::vector<std::pair<model::TextBox*, std::string>> texts);
  // The kept channel of the gusset calculator, as values it hands here while its area `area`
  // still holds the picked channel's (another area typed there has none of them).
  std::vector<model::Application::Handed> keptChannel(Caller caller, model::TextBox& area);

  // Input column, top to bottom.
  model::Label Label1{*this, "Label1", captionAt(0, "A(cm2)=")};
  model::TextBox Text1{*this, "Text1", fieldAt(0, "")};
  model::Label Label2{*this, "Label2", captionAt(1, "Ix(cm4)=")};
  model::TextBox Text2{*this, "Text2", fieldAt(1, "")};
  model::Label Label3{*this, "Label3", captionAt(2, "Iy(cm4)=")};
  model::TextBox Text3{*this, "Text3", fieldAt(2, "")};
  model::Label Label4{*this, "Label4", captionAt(3, "C(cm)=")};
  model::TextBox Text4{*this, "Text4", fieldAt(3, "1.5")};
  model::Label Label5{*this, "Label5", captionAt(4, "Kx=")};
  model::TextBox Text5{*this, "Text5", fieldAt(4, "0.5")};
  model::Label Label6{*this, "Label6", captionAt(5, "Ky=")};
  model::TextBox Text6{*this, "Text6", fieldAt(5, "0.67")};
  model::Label Label7{*this, "Label7", captionAt(6, "L(cm)=")};
  model::TextBox Text7{*this, "Text7", fieldAt(6, "")};
  // The notes beside the inputs: 0 the gap, 1 Kx, 2 Ky, 3 the length (recaptioned by the
  // single-member callers), 4 A, 5 Ix, 6 Iy.
  model::ControlArray<model::Label> Label11{*this,
                                            "Label11",
                                            {{0, noteAt(3, "لب به لب مهاربند")},
                                             {1, noteAt(4, "ضريب طول موثر")},
                                             {2, noteAt(5, "ضريب طول موثر")},
                                             {3, noteAt(6, "طول مهاربند")},
                                             {4, noteAt(0, "سطح مقطع")},
                                             {5, noteAt(1, "ممان اينرسي")},
                                             {6, noteAt(2, "ممان اينرسي")}}};
  model::Label Label12{*this, "Label12", captionAt(7, "Fy=")};
  model::TextBox Text16{*this, "Text16", fieldAt(7, "2400")};
  model::Label Label13{*this, "Label13", unitAt(7, "(kgf/cm2)")};
  model::Label Label14{*this, "Label14", captionAt(8, "E=")};
  model::TextBox Text17{*this, "Text17", fieldAt(8, "2100000")};
  model::Label Label15{*this, "Label15", unitAt(8, "(kgf/cm2)")};
  model::CheckBox Check1{*this, "Check1", boxAt(9, "مقاومت نهايي 92 و 01")};
  model::Label Label16{*this, "Label16", captionAt(10, "Ry=")};
  model::TextBox Text18{*this, "Text18", fieldAt(10, "1.2").disabled()};
  // The channel's web thickness in mm, kept for the caller; nothing here reads it.
  model::TextBox Text8{*this, "Text8", hiddenField()};

  // Result column.
  // 0 the stress (recaptioned by the mode box), 1 rx, 2 ry, 3 (KL/r)x, 4 (KL/r)y.
  model::ControlArray<model::Label> Label10{*this,
                                            "Label10",
                                            {{0, resultCaptionAt(4, "Fa(kgf/cm2)=")},
                                             {1, resultCaptionAt(0, "rx(cm)=")},
                                             {2, resultCaptionAt(1, "ry(cm)=")},
                                             {3, resultCaptionAt(2, "(KL/r)x=")},
                                             {4, resultCaptionAt(3, "(KL/r)y=")}}};
  model::TextBox Text10{*this, "Text10", resultAt(0)};
  model::TextBox Text11{*this, "Text11", resultAt(1)};
  model::TextBox Text12{*this, "Text12", resultAt(2)};
  model::TextBox Text13{*this, "Text13", resultAt(3)};
  model::TextBox Text14{*this, "Text14", resultAt(4)};
  model::Label Label18{*this, "Label18", stitchCaption()};
  model::TextBox Text19{*this, "Text19", resultAt(6)};
  model::CommandButton Command1{*this, "Command1", buttonAt(8, "Calculate")};
  // Disabled by every activation until a calculation has run; so also in the design, that an
  // input change which empties the results disables it again.
  model::CommandButton Command2{*this, "Command2", buttonAt(9, "Ok").disabled()};

  // Built-up section rows, beside the picture of the channel pair.
  model::PictureBox Picture1{*this, "Picture1", pictureProps()};
  model::Label Label19{*this, "Label19", lowerCaptionAt(0, "h=")};
  model::TextBox Text15{*this, "Text15", lowerFieldAt(0)};
  model::Label Label20{*this, "Label20", lowerUnitAt(0)};
  model::Label Label21{*this, "Label21", lowerCaptionAt(1, "ey=")};
  model::TextBox Text21{*this, "Text21", lowerFieldAt(1)};
  model::Label Label22{*this, "Label22", lowerUnitAt(1)};
  model::Label Label23{*this, "Label23", lowerCaptionAt(2, "b=")};
  model::TextBox Text9{*this, "Text9", lowerFieldAt(2)};
  model::Label Label24{*this, "Label24", lowerUnitAt(2)};
  model::Label Label25{*this, "Label25", lowerCaptionAt(3, "ry=")};
  model::TextBox Text20{*this, "Text20", lowerFieldAt(3)};
  model::Label Label26{*this, "Label26", lowerUnitAt(3)};

 private:
  static model::Props captionAt(int row, const char* text);
  static model::Props fieldAt(int row, const char* text);
  static model::Props unitAt(int row, const char* text);
  static model::Props noteAt(int row, const char* text);
  static model::Props boxAt(int row, const char* text);
  static model::Props hiddenField();
  static model::Props resultCaptionAt(int row, const char* text);
  static model::Props resultAt(int row);
  static model::Props stitchCaption();
  static model::Props buttonAt(int row, const char* text);
  static model::Props pictureProps();
  static model::Props lowerCaptionAt(int row, const char* text);
  static model::Props lowerFieldAt(int row);
  static model::Props lowerUnitAt(int row);

  void activated();
  void modeClicked();
  void centroidLookup();
  void calculate();
  void handBack();
  void toForm6(int mode);
  void tieToGusset();
  model::Dialog* dialogOf(Caller caller);
  bool singleMember() const {
    return caller_ == Caller::EffectiveLength || caller_ == Caller::LateralSupport;
  }

  // Kept across unload for the corner gusset's hand-back: the area of the last calculation
  // and the last stress computed, unrounded.
  double lastArea_ = 0;
  double lastStress_ = 0;
  Caller caller_ = Caller::Any;
  // The caller an opening loads for, until its load has taken it.
  Caller loadingFor_ = Caller::Any;
  struct Channel {
    Caller caller;
    model::Application::Opening gusset;
    std::vector<std::pair<model::TextBox*, std::string>> texts;
  };
  std::vector<Channel> channels_;
};

}  // namespace drenmak
