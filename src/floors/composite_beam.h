#pragma once
// The composite floor beam: a simply supported steel beam acting with a concrete slab through
// channel connectors, studs in a flat slab or studs through a steel deck. "Cal" designs the
// connectors and checks the flexure; "Stahl" takes the beam or a channel from the profile
// picker, "Cal" beside Ec the concrete modulus from the concrete calculator, "Deck Cal" checks
// the deck as formwork and "Floor Vibration" hands the floor on.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/form.h"
#include "app/layout.h"
#include "floors/composite_beam_calc.h"

namespace drenmak {

class Form22 final : public Form {
 public:
  explicit Form22(Program& program);

  static constexpr const char* kInputErrorText = "error in input data...!";
  static constexpr const char* kNoBeamText =
      "error in input data...! Pick the beam with \"Stahl\": the channel length is checked "
      "against its flange width.";
  static constexpr const char* kNeutralAxisText = " !تار خنثي در دال بتني قرار دارد";
  static constexpr const char* kSpacingText =
      " با توجه به تعداد برشگيرها، فواصل آنها بيشتر از مقدار حداکثر شده , وبرابر با";
  static constexpr const char* kSpacingUnitText = " سانتيمتر شده است";
  static constexpr const char* kLargeBeamText =
      " سطح مقطع تيرچه انتخابي زياد است و تارخنثي درون آن افتاده است..!! لطفا آن را به مقداري "
      "کمتر از ";
  static constexpr const char* kLargeBeamEndText = " تغيير دهيد";
  static constexpr const char* kPicture = "composite_beam.connectors";
  static constexpr const char* kDeckPicture = "composite_beam.deck";
  std::string inputErrorText() const override { return kInputErrorText; }

  // ---- inputs
  model::Frame Frame1{*this, "Frame1", inputsFrame()};
  model::ControlArray<model::TextBox> Text5{*this, "Text5", {{0, in(0, "2400")}}};
  model::TextBox Text9{*this, "Text9", in(1, "250000")};
  model::CommandButton Command5{*this, "Command5", button(1, "Cal")};
  model::TextBox Text10{*this, "Text10", in(2, "").withBack(model::kWhite)};
  model::CommandButton Command2{*this, "Command2", button(2, "Stahl")};
  model::TextBox Text16{*this, "Text16", in(3, "")};
  model::TextBox Text1{*this, "Text1", in(4, "")};
  model::CommandButton Command3{*this, "Command3", button(4, "Stahl")};
  model::TextBox Text2{*this, "Text2", in(5, "")};
  model::TextBox Text3{*this, "Text3", in(6, "")};
  model::TextBox Text4{*this, "Text4", in(7, "")};
  model::TextBox Text24{*this, "Text24", in(8, "0.6").disabled()};
  model::TextBox Text7{*this, "Text7", in(9, "500")};
  model::TextBox Text11{*this, "Text11", in(10, "200")};
  model::TextBox Text14{*this, "Text14", in(11, "300")};
  model::TextBox Text15{*this, "Text15", in(12, "100")};
  model::TextBox Text12{*this, "Text12", in(13, "100")};
  model::TextBox Text8{*this, "Text8", in(14, "8")};
  model::TextBox Text13{*this, "Text13", in(15, "210")};
  model::TextBox Text17{*this, "Text17", in(16, "350")};
  model::CheckBox Check2{*this, "Check2", box(0, "عرشه فولادي")};
  model::CheckBox Check3{*this, "Check3", box(1, "گل ميخ")};
  model::CommandButton Command1{*this, "Command1", wide(0, "Cal")};
  model::CommandButton Command6{*this, "Command6", wide(1, "Deck Cal").disabled()};

  // Row captions: the English caption with its unit left of a field, the Persian one right of it.
  model::ControlArray<model::Label> Label7{*this, "Label7", inputCaptions()};
  model::ControlArray<model::Label> Label8{*this, "Label8", inputNotes()};
  // The connector rows: channel captions, and the stud captions that load hides.
  model::Label Label1{*this, "Label1", kIn.caption(4, "U(cm)=").inside(Frame1)};
  model::ControlArray<model::Label> Label2{*this,
                                           "Label2",
                                           {{0, kIn.caption(5, "tf(cm)=").inside(Frame1)},
                                            {1, kIn.caption(6, "tw(cm)=").inside(Frame1)},
                                            {2, kIn.caption(7, "Lc(cm)=").inside(Frame1)}}};
  model::ControlArray<model::Label> Label3{*this, "Label3", {{0, note(4, "ارتفاع ناوداني")}}};
  model::ControlArray<model::Label> Label4{
      *this, "Label4", {{0, note(5, "ضخامت متوسط بال ناوداني")}}};
  model::ControlArray<model::Label> Label5{*this, "Label5", {{0, note(6, "ضخامت جان ناوداني")}}};
  model::ControlArray<model::Label> Label6{*this, "Label6", {{0, note(7, "طول ناوداني")}}};
  model::Label Label24{*this, "Label24", note(4, "ارتفاع گلميخ")};
  model::Label Label25{*this, "Label25", kIn.caption(4, "hs(cm)=").inside(Frame1)};
  model::Label Label26{*this, "Label26", kIn.caption(5, "ta(cm)=").inside(Frame1)};
  model::Label Label27{*this, "Label27", note(5, "قطر گلميخ")};
  model::Label Label28{*this, "Label28", note(6, "تعداد گلميخ در هر رديف")};
  model::Label Label29{*this, "Label29", kIn.caption(6, "n=").inside(Frame1)};
  model::Label Label30{*this, "Label30", note(7, "تنش نهايي مصالح گلميخ ")};
  model::Label Label31{*this, "Label31", kIn.caption(7, "Fu(kgf/cm2)=").inside(Frame1)};
  model::Label Label33{*this, "Label33", kIn.caption(8, "Rp=").disabled().inside(Frame1)};
  model::Label Label34{*this, "Label34", note(8, "ضريب (0.6 or 0.75)").disabled()};

  // ---- outputs
  model::Frame Frame2{*this, "Frame2", outputsFrame()};
  model::TextBox Text35{*this, "Text35", out(0)};
  model::TextBox Text36{*this, "Text36", out(1)};
  model::TextBox Text33{*this, "Text33", out(2)};
  model::TextBox Text23{*this, "Text23", out(3)};
  model::TextBox Text20{*this, "Text20", out(4)};
  model::TextBox Text18{*this, "Text18", out(5)};
  model::TextBox Text19{*this, "Text19", out(6)};
  model::ControlArray<model::Label> Label9{*this, "Label9", outputCaptions()};
  model::ControlArray<model::Label> Label10{*this, "Label10", outputNotes()};
  model::Label Label23{*this, "Label23", messageLine()};
  model::ControlArray<model::Label> Label22{*this, "Label22", floorVibrationNote()};
  model::CommandButton Command4{*this, "Command4", floorVibrationButton()};

  // ---- the drawings: channels and a stud in a flat slab; over them, in deck mode, the deck.
  model::PictureBox Picture1{*this, "Picture1", picture()};
  model::PictureBox Picture2{*this, "Picture2", deckPicture()};

  // ---- hidden hand-over fields
  // Ticked: the pending profile request is for the beam; cleared: for a channel connector.
  model::CheckBox Check1{*this, "Check1", hiddenBox()};
  model::TextBox Text6{*this, "Text6", hidden(0, "Text6")};     // flange width of the beam, cm
  model::TextBox Text21{*this, "Text21", hidden(1, "Text21")};  // longest channel, cm
  model::TextBox Text22{*this, "Text22", hidden(2, "Text22")};  // Ix of the beam, cm4

 private:
  static constexpr RowLayout kIn{.captionWidth = 1260,
                                 .noteWidth = 2400,
                                 .margin = 240,
                                 .rowStep = 360,
                                 .fieldWidth = 900,
                                 .unitWidth = 780};
  static constexpr RowLayout kOut{.captionWidth = 1260,
                                  .noteWidth = 2640,
                                  .margin = 240,
                                  .rowStep = 360,
                                  .fieldWidth = 1200,
                                  .unitWidth = 60};
  static constexpr int kInRows = 19, kOutRows = 10;

  using Labels = std::vector<std::pair<int, model::Props>>;
  static model::Props inputsFrame();
  static model::Props outputsFrame();
  model::Props in(int row, const char* text);
  model::Props note(int row, const char* text);
  model::Props button(int row, const char* caption);
  model::Props box(int place, const char* caption);
  model::Props wide(int place, const char* caption);
  model::Props out(int row);
  model::Props messageLine();
  Labels floorVibrationNote();
  model::Props floorVibrationButton();
  static model::Props picture();
  model::Props deckPicture();
  static model::Props hiddenBox();
  static model::Props hidden(int place, const char* text);
  Labels inputCaptions();
  Labels inputNotes();
  Labels outputCaptions();
  Labels outputNotes();

  void load();
  void deckClicked();
  void studClicked();
  void deckOn();
  void deckOff();
  void studOn();
  void studOff();
  void showChannelCaptions(bool channel);
  // Empties the results, the spacing too unless told otherwise; a result field goes back to its
  // grey when it is emptied.
  void clearOutputs(bool spacing = true);
  void clearFlexure();
  void restoreChannelLength();
  void updateDeadLoad();
  void updateEffectiveWidth();
  void updateStudHeight();
  ConnectorMode mode();
  CompositeInputs readInputs();

  void calculate();
  void writeConnectors(const CompositeDesign& d);
  void writeFlexure(const CompositeDesign& d);

  void pickBeam();
  void pickChannel();
  void openConcreteModulus();
  void openFloorVibration();
  void openDeck();
  void closing();
};

}  // namespace drenmak
