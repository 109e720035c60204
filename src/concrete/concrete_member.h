#pragma once
// The concrete member calculator: concrete modulus, the flexural strength of a rectangular
// section with tension bars only, shear stresses, modulus of rupture and cracking moment, ratio
// limits, and the development and splice lengths of a bar, under the 2019 or the 1392 method.
// Two further frames hold the bonded anchor check and the column confinement check. It hands
// its modulus and f'c to the composite floor beam that opened it.

#include <utility>
#include <vector>

#include "app/form.h"
#include "concrete/bonded_anchor_calc.h"
#include "concrete/concrete_member_calc.h"

namespace drenmak {

class Form16 final : public Form {
 public:
  explicit Form16(Program& program);

  static constexpr const char* kInputErrorText = "error in input data..!";
  static constexpr const char* kBarAreas = "concrete_member.bar_areas";
  static constexpr const char* kHelpIcon = "concrete_member.help_icon";
  std::string inputErrorText() const override { return kInputErrorText; }

  // ---- Inputs
  model::Frame Frame1{*this, "Frame1", frame(120, 0, kInWidth, kTopHeight, "Inputs")};
  model::TextBox Text1{*this, "Text1", in(0, "4000")};
  model::TextBox Text2{*this, "Text2", in(1, "250")};
  model::TextBox Text3{*this, "Text3", in(2, "").withBack(model::kWhite)};
  model::TextBox Text4{*this, "Text4", in(3, "")};
  model::TextBox Text5{*this, "Text5", in(4, "")};
  model::TextBox Text13{*this, "Text13", in(5, "")};
  model::TextBox Text21{*this, "Text21", in(6, "2400")};
  model::TextBox Text18{*this, "Text18", in(7, "9.81")};
  model::TextBox Text29{*this, "Text29", in(8, "0.003")};
  model::TextBox Text8{*this, "Text8", in(9, "0.9")};
  model::TextBox Text9{*this, "Text9", in(10, "0.65").withBack(model::kWhite)};
  model::TextBox Text10{*this, "Text10", in(11, "0.85").withBack(model::kWhite)};
  model::TextBox Text44{*this, "Text44", in(12, "5")};
  // The confinement term (cb + Ktr)/db handed back by the confinement term dialog.
  // Never shown: it lies under d' so that it stays inside the frame.
  model::TextBox Text62{*this, "Text62", in(12, "").hidden()};
  model::OptionButton Option1{*this, "Option1", side(0, "ABA-ACI Method (2019)", false)};
  model::OptionButton Option2{*this, "Option2", side(1, "ABA Method (1392)", false)};
  model::CheckBox Check1{*this, "Check1", side(6, "محاسبه طول وصله و مهاري")};
  model::CheckBox Check2{*this, "Check2", side(7, "صرفا محاسبه طول وصله و مهاري")};
  model::CheckBox Check3{*this, "Check3", side(8, "صرفا محاسبه مدول ارتجاعي و برش")};
  model::CheckBox Check13{*this, "Check13", side(9, "دقيق")};
  model::CommandButton Command1{*this, "Command1", sideButton(10, 0, 2, "Cal")};
  model::CommandButton Command5{*this, "Command5", sideButton(12, 0, 1, "Shell Reinf")};
  model::CommandButton Command6{*this, "Command6", sideButton(12, 1, 1, "Wall")};
  model::Label Label15{*this, "Label15", inCaption(9, "Q=")};
  model::Label Label16{*this, "Label16", inCaption(10, "Qc=")};
  model::ControlArray<model::Label> Label17{*this, "Label17", {{0, inCaption(11, "Qs=")}}};
  model::ControlArray<model::Label> Label1{*this, "Label1", inputCaptions()};
  model::ControlArray<model::Label> Label2{*this, "Label2", inputUnits()};
  model::ControlArray<model::Label> Label3{*this, "Label3", inputNotes()};

  // ---- Outputs
  model::Frame Frame2{*this, "Frame2", frame(5400, 0, kOutWidth, kTopHeight, "Outputs")};
  model::TextBox Text11{*this, "Text11", out(0)};
  model::TextBox Text7{*this, "Text7", out(1)};
  model::TextBox Text12{*this, "Text12", out(2).disabled()};
  model::TextBox Text6{*this, "Text6", out(3)};
  model::TextBox Text43{*this, "Text43", out(4)};
  model::TextBox Text42{*this, "Text42", out(5)};
  model::TextBox Text19{*this, "Text19", out(6)};
  model::TextBox Text20{*this, "Text20", out(7)};
  model::TextBox Text22{*this, "Text22", out(8)};
  model::CheckBox Check10{*this, "Check10", outBox(8, "رابطه تقريبي").disabled()};
  model::TextBox Text59{*this, "Text59", out(9)};
  model::TextBox Text14{*this, "Text14", out(10)};
  model::TextBox Text15{*this, "Text15", out(11)};
  model::CheckBox Check12{*this, "Check12", outBox(11, "طول مهار قلاب دار در کشش")};
  model::TextBox Text16{*this, "Text16", out(12)};
  model::TextBox Text17{*this, "Text17", out(13)};
  model::ControlArray<model::Label> Label4{*this, "Label4", outputCaptions()};
  model::ControlArray<model::Label> Label5{*this, "Label5", outputUnits()};
  model::ControlArray<model::Label> Label6{*this, "Label6", outputNotes()};

  // ---- Bonded anchor
  model::Frame Frame3{
      *this, "Frame3",
      frame(120, 4800, kFullWidth, 3615, "m9-99 (9.18.4.5)-ACIمهار کششي چسبي (17.6.2.1) 2019-318")};
  model::TextBox Text23{*this, "Text23", anchorIn(0, "14")};
  model::TextBox Text24{*this, "Text24", anchorIn(1, "45")};
  model::TextBox Text45{*this, "Text45", anchorIn(2, "")};
  model::TextBox Text46{*this, "Text46", anchorIn(3, "1")};
  model::TextBox Text47{*this, "Text47", anchorIn(4, "1")};
  model::TextBox Text48{*this, "Text48", anchorIn(5, "1.02").disabled()};
  model::TextBox Text26{*this, "Text26", anchorOut(0, model::kDefaultColor)};
  model::TextBox Text25{*this, "Text25", anchorOut(1, model::kGrey)};
  model::TextBox Text49{*this, "Text49", anchorOut(2, model::kWhite)};
  model::TextBox Text27{*this, "Text27", anchorOut(3, model::kGrey)};
  model::TextBox Text54{*this, "Text54", anchorOut(4, model::kGrey)};
  model::TextBox Text28{*this, "Text28", anchorOut(5, model::kGrey)};
  model::TextBox Text50{*this, "Text50", anchorOut(6, model::kGrey)};
  // Hand-over fields of the anchor group and the adhesive product data.
  model::TextBox Text58{*this, "Text58", anchorHidden("Text58")};
  model::TextBox Text51{*this, "Text51", anchorHidden("Text51")};
  model::TextBox Text52{*this, "Text52", anchorHidden("Text52")};
  model::TextBox Text53{*this, "Text53", anchorHidden("Text53")};
  model::TextBox Text55{*this, "Text55", anchorHidden("Text55")};
  model::TextBox Text56{*this, "Text56", anchorHidden("")};
  model::TextBox Text57{*this, "Text57", anchorHidden("")};
  model::Frame Frame4{*this, "Frame4", anchorFrame(0, "محل کاشت")};
  model::OptionButton Option3{*this, "Option3", groupOption(Frame4, 0, "داخل سازه", false)};
  model::OptionButton Option4{*this, "Option4", groupOption(Frame4, 1, "بيرون سازه", true)};
  model::Frame Frame5{*this, "Frame5", anchorFrame(1, "شرايط چسب")};
  model::OptionButton Option5{*this, "Option5", groupOption(Frame5, 0, "اعتماد زياد", false)};
  model::OptionButton Option6{*this, "Option6", groupOption(Frame5, 1, "اعتماد متوسط", true)};
  model::OptionButton Option7{*this, "Option7", groupOption(Frame5, 2, "اعتماد کم", false)};
  model::CheckBox Check4{*this, "Check4", anchorBox(0, 0, "بار لرزه اي")};
  model::CheckBox Check5{*this, "Check5", anchorBox(0, 1, "کشش دائمي")};
  model::CheckBox Check6{*this, "Check6",
                         anchorBox(1, -1, "آرماتور اضافي براي کنترل ترک دو  نيم شدگي وجود دارد")};
  model::CheckBox Check7{*this, "Check7", anchorBox(2, -1, "بتن در بار بهره برداري ترک نمي خورد")};
  model::CheckBox Check8{*this, "Check8",
                         anchorBox(3, -1, "سهم نيروي زلزله بيشتر از  20  درصد").disabled()};
  model::CheckBox Check9{*this, "Check9", anchorBox(4, 0, "HILTI چسب و کاشت ")};
  model::CheckBox Check11{*this, "Check11", anchorBox(4, 1, "دور از لبه")};
  model::CommandButton Command2{*this, "Command2", anchorButton(0, "Cal")};
  model::CommandButton Command4{*this, "Command4", anchorButton(1, "Group").disabled()};
  model::ControlArray<model::Label> Label7{*this, "Label7", anchorCaptions()};
  model::ControlArray<model::Label> Label8{*this, "Label8", anchorUnits()};
  model::ControlArray<model::Label> Label9{*this, "Label9", anchorNotes()};

  // ---- Column confinement
  model::Frame Frame6{*this, "Frame6",
                      frame(120, 8520, kFullWidth, 2775,
                            "m9-99 (9.20.6.3.3)-ACIميلگرد عرضي ويژه (18.7.5.4) 2019-318")};
  model::TextBox Text30{*this, "Text30", columnIn(0, 0, "3000")};
  model::TextBox Text31{*this, "Text31", columnIn(0, 1, "250")};
  model::TextBox Text32{*this, "Text32", columnIn(0, 2, "")};
  model::TextBox Text33{*this, "Text33", columnIn(0, 3, "")};
  model::TextBox Text34{*this, "Text34", columnIn(0, 4, "5")};
  model::TextBox Text35{*this, "Text35", columnIn(1, 0, "10")};
  model::TextBox Text36{*this, "Text36", columnIn(1, 1, "")};
  model::TextBox Text60{*this, "Text60", columnIn(1, 2, "")};
  model::TextBox Text61{*this, "Text61", columnIn(1, 3, "")};
  model::OptionButton Option8{*this, "Option8", columnOption(0, "عمود بر وجه بلند", true)};
  model::OptionButton Option9{*this, "Option9", columnOption(1, "عمود بر وجه کوتاه", false)};
  model::CommandButton Command3{*this, "Command3", columnButton("Cal")};
  model::TextBox Text37{*this, "Text37", columnIn(2, 0, "")};
  model::TextBox Text38{*this, "Text38", columnIn(2, 1, "")};
  model::TextBox Text39{*this, "Text39", columnIn(2, 2, "")};
  model::TextBox Text40{*this, "Text40", columnIn(2, 3, "")};
  model::TextBox Text41{*this, "Text41", columnIn(2, 4, "")};
  model::ControlArray<model::Label> Label10{*this, "Label10", columnCaptions()};
  model::ControlArray<model::Label> Label11{*this, "Label11", columnUnits()};
  model::ControlArray<model::Label> Label12{*this, "Label12", columnNotes()};

  // Greek letters (Symbol font) in front of captions: 0 epsilon of ecu, 1 beta1, 2 rho, 3 rho
  // of the limit, 4 tau cracked, 5 tau uncracked.
  model::ControlArray<model::Label> Label14{*this, "Label14", greekLetters()};

  // The bar area table over the outputs, and the question mark beside As that shows it.
  model::PictureBox Picture2{*this, "Picture2", barAreaTable()};
  model::ControlArray<model::PictureBox> Picture1{*this, "Picture1", {{1, helpIcon()}}};

  // The uncracked bond stress of the anchor check, kept for the whole run.
  double uncrackedBondStress = 0;

 private:
  static constexpr int kInWidth = 5175, kOutWidth = 4815, kTopHeight = 4695;
  static constexpr int kFullWidth = 10095;

  using Labels = std::vector<std::pair<int, model::Props>>;
  static model::Props frame(int left, int top, int width, int height, const char* caption);
  model::Props in(int row, const char* text);
  model::Props inCaption(int row, const char* caption);
  model::Props side(int row, const char* caption, bool persian = true);
  model::Props sideButton(int row, int place, int span, const char* caption);
  model::Props out(int row);
  model::Props outBox(int row, const char* caption);
  model::Props anchorIn(int row, const char* text);
  model::Props anchorOut(int row, model::Color back);
  model::Props anchorHidden(const char* text);
  model::Props anchorFrame(int place, const char* caption);
  static model::Props groupOption(model::Frame& f, int row, const char* caption, bool chosen);
  model::Props anchorBox(int row, int half, const char* caption);
  model::Props anchorButton(int place, const char* caption);
  model::Props columnIn(int column, int row, const char* text);
  model::Props columnOption(int row, const char* caption, bool chosen);
  model::Props columnButton(const char* caption);
  model::Props barAreaTable();
  model::Props helpIcon();
  Labels inputCaptions();
  Labels inputUnits();
  Labels inputNotes();
  Labels outputCaptions();
  Labels outputUnits();
  Labels outputNotes();
  Labels anchorCaptions();
  Labels anchorUnits();
  Labels anchorNotes();
  Labels columnCaptions();
  Labels columnUnits();
  Labels columnNotes();
  Labels greekLetters();

  void load();
  void declareCalculations();
  void closing();
  void chooseAci();
  void chooseAba();
  void lengthsBox();
  void lengthsOnlyBox();
  void modulusOnlyBox();
  void hookedBarBox();
  void confinementBox();
  void openWall();
  void barDiameterChanged();
  void confinementDataChanged();
  void strengthChanged();

  // ---- the bonded anchor frame (its own file)
  void wireAnchorFrame();
  BondedAnchorInputs anchorInputs();
  void clearAnchorResults();
  void anchorEdgeDistance();
  void seismicBox();
  void sustainedBox();
  void uncrackedBox();
  void locationChosen();
  void bondStressDefaults();
  void uncrackedStressChanged();
  // What the frame writes in the edge distance and the spacing is its own; what the user types
  // there is the anchor's real layout: "Cal" keeps a typed edge distance, and the rechecks take
  // a typed spacing as the distance to neighbouring anchors.
  struct OwnOrTyped {
    bool typed = false;
    bool writing = false;
  };
  void writeOwn(model::TextBox& t, OwnOrTyped& state, const std::string& text);
  void writeEdge(const std::string& text);
  void writeSpacing(double A);
  void edgeChanged();
  void spacingChanged();
  void groupChanged();
  enum class Recheck { Edge, Spacing };
  void anchorRecheck(Recheck which);
  void colourEmbedmentRatio();
  OwnOrTyped edge_, spacing_;
  // The reliability the user chose here (the design's at opening): the product's hand-back
  // overrides it only while its data stand.
  model::OptionButton* ownReliability_ = &Option6;
  void ownReliabilityAtLoad();
  static constexpr std::size_t kAnchorCheck = 1;

  MemberInput readInput();
  void calculate();
  void emptyResults(MemberInputError e);
  void writeResults(MemberRun run, const MemberResults& r);
  void finalStep(const MemberResults& r);

  void toForm22();
  // Frame6's "Cal".
  void confinementCheck();
  // Frame3's "Cal", "Group" and the adhesive product box.
  void anchorCheck();
  void anchorGroup();
  void adhesiveProductBox();
};

}  // namespace drenmak
