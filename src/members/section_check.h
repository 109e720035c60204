#pragma once
// The section check: an I-shape frame and a box frame that size a section for seismic ductility
// under a chosen rule set and ductility level, and a frame for the bracing of a rolled I-beam.
// From the main menu it is a calculator of its own; the design-force dialogs, the moment
// connection wizards, the link beam and the base plate open it to get a section, and closing it
// hands the section back into every one of them that is on the screen.

#include <optional>
#include <string>
#include <vector>

#include "app/form.h"
#include "members/box_check.h"
#include "members/i_shape_check.h"

namespace drenmak {

class Form15 final : public Form {
 public:
  explicit Form15(Program& program);

  static constexpr const char* kInputErrorText = "error in input data...!";
  std::string inputErrorText() const override { return kInputErrorText; }

  static constexpr const char* kSectionPicture = "section_check.i_section";
  static constexpr const char* kHeightIcon = "section_check.height_icon";
  static constexpr const char* kHeightNote = "section_check.height_note";
  static constexpr const char* kBoxPicture = "section_check.box_section";

  // I shape. The first field is the first in the focus order, so that no rule-set option takes
  // the focus (and with it the choice) when the dialog is first shown.
  model::Frame Frame1{*this, "Frame1", model::Props{.caption = "I Shape"}.at(120, 60, 6120, 5760)};
  model::Label Label1{*this, "Label1", labelAt(Frame1, 120, 300, 480, "E=")};
  model::TextBox Text1{*this, "Text1", fieldAt(Frame1, 600, 300, 1080, "2040000")};
  model::Label Label2{*this, "Label2", labelAt(Frame1, 1740, 300, 900, "Kgf/cm2")};
  model::Label Label3{*this, "Label3", labelAt(Frame1, 120, 660, 480, "Fy=")};
  model::TextBox Text2{*this, "Text2", fieldAt(Frame1, 600, 660, 1080, "2400")};
  model::Label Label4{*this, "Label4", labelAt(Frame1, 1740, 660, 900, "Kgf/cm2")};
  model::Label Label5{*this, "Label5", labelAt(Frame1, 120, 1020, 480, "2b=")};
  model::TextBox Text3{*this, "Text3", fieldAt(Frame1, 600, 1020, 1080)};
  model::Label Label6{*this, "Label6", labelAt(Frame1, 1740, 1020, 360, "cm")};
  model::Label Label7{*this, "Label7", labelAt(Frame1, 2100, 1020, 780, "عرض بال")};
  model::Label Label8{*this, "Label8", labelAt(Frame1, 120, 1380, 480, "h=")};
  model::TextBox Text4{*this, "Text4", fieldAt(Frame1, 600, 1380, 1080)};
  model::Label Label9{*this, "Label9", labelAt(Frame1, 1740, 1380, 360, "cm")};
  model::Label Label10{*this, "Label10", labelAt(Frame1, 120, 1740, 480, "Ca=")};
  model::TextBox Text32{*this, "Text32", fieldAt(Frame1, 600, 1740, 1080, "0")};
  model::Label Label11{*this, "Label11", labelAt(Frame1, 120, 2100, 480, "Ry=")};
  model::TextBox Text14{*this, "Text14", fieldAt(Frame1, 600, 2100, 1080, "1.15")};
  model::OptionButton Option1{*this, "Option1", optionAt(Frame1, 3000, 300, "مبحث دهم سال 1401")};
  model::OptionButton Option2{*this, "Option2", optionAt(Frame1, 3000, 660, "مبحث دهم سال 1392 ")};
  model::CommandButton Command12{
      *this, "Command12",
      model::Props{.caption = "Cal", .enabled = false}.at(5400, 630, 600, 315).inside(Frame1)};
  model::OptionButton Option7{*this, "Option7", optionAt(Frame1, 3000, 1020, "AISC 341-16", false)};
  model::CheckBox Check1{*this, "Check1", checkAt(Frame1, 3000, 1380, "اعضاي با شکل پذيري زياد ")};
  model::CheckBox Check2{*this, "Check2", checkAt(Frame1, 3000, 1740, "اعضاي با شکل پذيري متوسط ")};
  model::Label Label12{*this, "Label12", labelAt(Frame1, 120, 2520, 480, "t=")};
  model::TextBox Text5{*this, "Text5", fieldAt(Frame1, 600, 2520, 900).withBack(model::kPaleCyan)};
  model::Label Label13{*this, "Label13", labelAt(Frame1, 1560, 2520, 720, "cm  -->")};
  model::TextBox Text7{*this, "Text7", fieldAt(Frame1, 2340, 2520, 900).withBack(model::kGrey)};
  model::Label Label14{*this, "Label14", labelAt(Frame1, 3300, 2520, 900, "نسبت مجاز")};
  model::Label Label15{*this, "Label15", labelAt(Frame1, 120, 2880, 480, "tw=")};
  model::TextBox Text6{*this, "Text6", fieldAt(Frame1, 600, 2880, 900).withBack(model::kPaleCyan)};
  model::Label Label16{*this, "Label16", labelAt(Frame1, 1560, 2880, 720, "cm  -->")};
  model::TextBox Text8{*this, "Text8", fieldAt(Frame1, 2340, 2880, 900).withBack(model::kGrey)};
  model::Label Label17{*this, "Label17", labelAt(Frame1, 3300, 2880, 900, "نسبت مجاز")};
  model::CommandButton Command1{
      *this, "Command1", model::Props{.caption = "Cal"}.at(4320, 2520, 780, 645).inside(Frame1)};
  // 0 the section sketch, 1 the small sign beside h; either shows or hides the note on h.
  model::ControlArray<model::PictureBox> Picture1{
      *this,
      "Picture1",
      {{0, model::Props{.picture = kSectionPicture, .border = false}
               .at(5220, 2400, 780, 900)
               .inside(Frame1)},
       {1, model::Props{.picture = kHeightIcon, .border = false}
               .at(2160, 1350, 345, 345)
               .inside(Frame1)}}};

  model::Label Label18{*this, "Label18", labelAt(Frame1, 120, 3360, 1020, "Cv=")};
  model::TextBox Text16{*this, "Text16", resultAt(Frame1, 1140, 3360, 840)};
  // Two lines high, where a narrow font wraps it.
  model::Label Label19{
      *this, "Label19",
      labelAt(Frame1, 2010, 3300, 1200, "ضريب برشي جان").at(2010, 3300, 1200, 420)};
  model::Label Label20{*this, "Label20", labelAt(Frame1, 120, 3720, 1020, "Ix (cm4)=")};
  model::TextBox Text26{*this, "Text26", resultAt(Frame1, 1140, 3720, 840)};
  model::Label Label21{*this, "Label21", labelAt(Frame1, 120, 4080, 1020, "A(cm2)=")};
  model::TextBox Text23{*this, "Text23", resultAt(Frame1, 1140, 4080, 840)};
  model::Label Label22{*this, "Label22", labelAt(Frame1, 120, 4440, 1020, "rts=")};
  model::TextBox Text19{*this, "Text19", resultAt(Frame1, 1140, 4440, 840)};
  model::Label Label23{*this, "Label23", labelAt(Frame1, 2010, 4440, 360, "cm")};
  model::Label Label24{*this, "Label24", labelAt(Frame1, 120, 4800, 1020, "Lr (cm)=")};
  model::TextBox Text17{*this, "Text17", resultAt(Frame1, 1140, 4800, 840)};
  model::Label Label25{*this, "Label25", labelAt(Frame1, 3240, 3360, 1500, "Sx (cm3)=")};
  model::TextBox Text21{*this, "Text21", resultAt(Frame1, 4740, 3360, 960)};
  model::Label Label26{*this, "Label26", labelAt(Frame1, 3240, 3720, 1500, "Zx=")};
  model::TextBox Text20{*this, "Text20", resultAt(Frame1, 4740, 3720, 960)};
  model::Label Label27{*this, "Label27", labelAt(Frame1, 5730, 3720, 360, "cm3")};
  model::Label Label28{*this, "Label28", labelAt(Frame1, 3240, 4080, 1500, "Lp (cm)=")};
  model::TextBox Text18{*this, "Text18", resultAt(Frame1, 4740, 4080, 960)};
  model::Label Label29{*this, "Label29", labelAt(Frame1, 3240, 4440, 1500, "(Seism) Lb=")};
  model::TextBox Text33{*this, "Text33", resultAt(Frame1, 4740, 4440, 960)};
  model::Label Label30{*this, "Label30", labelAt(Frame1, 5730, 4440, 360, "cm")};
  model::Label Label31{*this, "Label31", labelAt(Frame1, 3240, 4800, 1500, "(Seism) Pbu (ton)=")};
  model::TextBox Text34{*this, "Text34", resultAt(Frame1, 4740, 4800, 960)};
  model::CommandButton Command7{
      *this, "Command7",
      model::Props{.caption = "RBS", .enabled = false}.at(120, 5250, 1200, 375).inside(Frame1)};
  model::CommandButton Command3{*this, "Command3",
                                model::Props{.caption = "Web Control", .enabled = false}
                                    .at(1440, 5250, 1440, 375)
                                    .inside(Frame1)};
  // Qv goes with Cv to the dialogs that take the section; the user never sees it.
  model::TextBox Text22{*this, "Text22",
                        fieldAt(Frame1, 3240, 5280, 900).withBack(model::kLightYellow).hidden()};
  // Pressed by the reduced beam section dialog once it has narrowed the flange.
  model::CommandButton Command8{*this, "Command8",
                                model::Props{.caption = "Command8", .visible = false}
                                    .at(4320, 5250, 1200, 375)
                                    .inside(Frame1)};

  // The note on how h is measured, shown and hidden by the pictures of the I-shape frame.
  model::PictureBox Picture3{
      *this, "Picture3",
      model::Props{.visible = false, .back = model::kWhite, .picture = kHeightNote}.at(120, 5880,
                                                                                       6120, 900)};

  // IPE-unbraced length.
  model::Frame Frame4{*this, "Frame4",
                      model::Props{.caption = "IPE-unbraced length"}.at(120, 6840, 6120, 2280)};
  model::Label Label32{*this, "Label32", labelAt(Frame4, 120, 300, 480, "Zx=")};
  model::TextBox Text38{*this, "Text38", fieldAt(Frame4, 600, 300, 840)};
  model::Label Label33{*this, "Label33", labelAt(Frame4, 1470, 300, 420, "cm3")};
  model::Label Label34{*this, "Label34", labelAt(Frame4, 1920, 300, 480, "Sx=")};
  model::TextBox Text37{*this, "Text37", fieldAt(Frame4, 2400, 300, 840)};
  model::Label Label36{*this, "Label36", labelAt(Frame4, 3270, 300, 420, "cm3")};
  model::Label Label37{*this, "Label37", labelAt(Frame4, 120, 660, 480, "t=")};
  model::TextBox Text36{*this, "Text36", fieldAt(Frame4, 600, 660, 840)};
  model::Label Label38{*this, "Label38", labelAt(Frame4, 1470, 660, 420, "cm")};
  model::Label Label39{*this, "Label39", labelAt(Frame4, 1920, 660, 480, "ht=")};
  model::TextBox Text35{*this, "Text35", fieldAt(Frame4, 2400, 660, 840)};
  model::Label Label40{*this, "Label40", labelAt(Frame4, 3270, 660, 420, "cm")};
  model::Label Label41{*this, "Label41", labelAt(Frame4, 120, 1020, 480, "ry=")};
  model::TextBox Text39{*this, "Text39", fieldAt(Frame4, 600, 1020, 840)};
  model::Label Label42{*this, "Label42", labelAt(Frame4, 1470, 1020, 420, "cm")};
  model::Label Label43{*this, "Label43", labelAt(Frame4, 1920, 1020, 480, "Iy=")};
  model::TextBox Text44{*this, "Text44", fieldAt(Frame4, 2400, 1020, 840)};
  model::Label Label44{*this, "Label44", labelAt(Frame4, 3270, 1020, 420, "cm4")};
  model::Label Label45{*this, "Label45", labelAt(Frame4, 120, 1380, 480, "Ry=")};
  model::TextBox Text52{*this, "Text52", fieldAt(Frame4, 600, 1380, 840, "1.2")};
  model::CommandButton Command5{
      *this, "Command5", model::Props{.caption = "Stahl"}.at(1920, 1350, 1320, 375).inside(Frame4)};
  model::CommandButton Command6{
      *this, "Command6",
      model::Props{.caption = "Cal -->"}.at(2400, 1800, 1200, 375).inside(Frame4)};
  model::Line Line1{*this, "Line1",
                    model::Props{.x1 = 3720, .y1 = 240, .x2 = 3720, .y2 = 2160}.inside(Frame4)};
  model::Label Label46{*this, "Label46", labelAt(Frame4, 3780, 300, 1680, "(Seismic) Lb (cm)=")};
  model::TextBox Text40{*this, "Text40", fieldAt(Frame4, 5460, 300, 600).withBack(model::kGrey)};
  model::Label Label47{*this, "Label47", labelAt(Frame4, 3780, 660, 1680, "(Seismic) Pbu (ton)=")};
  model::TextBox Text41{*this, "Text41", fieldAt(Frame4, 5460, 660, 600).withBack(model::kGrey)};
  model::Label Label48{*this, "Label48", labelAt(Frame4, 3780, 1020, 1680, "Lr (cm)=")};
  model::TextBox Text42{*this, "Text42", fieldAt(Frame4, 5460, 1020, 600).withBack(model::kGrey)};
  model::Label Label49{*this, "Label49", labelAt(Frame4, 3780, 1380, 1680, "Lp (cm)=")};
  model::TextBox Text43{*this, "Text43", fieldAt(Frame4, 5460, 1380, 600).withBack(model::kGrey)};
  model::CommandButton Command11{
      *this, "Command11",
      model::Props{.caption = "Cal", .enabled = false}.at(5460, 1800, 600, 375).inside(Frame4)};

  // Box shape.
  model::Frame Frame2{*this, "Frame2",
                      model::Props{.caption = "Box Shape "}.at(6360, 60, 6240, 9060)};
  model::Label Label50{*this, "Label50", labelAt(Frame2, 120, 300, 480, "E=")};
  model::TextBox Text9{*this, "Text9", fieldAt(Frame2, 600, 300, 1080, "2040000")};
  model::Label Label51{*this, "Label51", labelAt(Frame2, 1740, 300, 900, "Kgf/cm2")};
  model::Label Label52{*this, "Label52", labelAt(Frame2, 120, 660, 480, "Fy=")};
  model::TextBox Text10{*this, "Text10", fieldAt(Frame2, 600, 660, 1080, "2400")};
  model::Label Label53{*this, "Label53", labelAt(Frame2, 1740, 660, 900, "Kgf/cm2")};
  model::Label Label54{*this, "Label54", labelAt(Frame2, 120, 1020, 480, "h=")};
  model::TextBox Text11{*this, "Text11", fieldAt(Frame2, 600, 1020, 1080)};
  model::Label Label55{*this, "Label55", labelAt(Frame2, 1740, 1020, 360, "cm")};
  // Width link: b follows h.
  model::CheckBox Check6{*this, "Check6", checkAt(Frame2, 2160, 1200, " =", 600)};
  model::Label Label56{*this, "Label56", labelAt(Frame2, 120, 1380, 480, "b=")};
  model::TextBox Text48{*this, "Text48", fieldAt(Frame2, 600, 1380, 1080)};
  model::Label Label57{*this, "Label57", labelAt(Frame2, 1740, 1380, 360, "cm")};
  model::Label Label58{*this, "Label58", labelAt(Frame2, 120, 1740, 480, "Ca=")};
  model::TextBox Text47{*this, "Text47", fieldAt(Frame2, 600, 1740, 1080, "0")};
  model::Label Label59{*this, "Label59", labelAt(Frame2, 120, 2100, 480, "Ry=")};
  model::TextBox Text15{*this, "Text15", fieldAt(Frame2, 600, 2100, 1080, "1.3")};
  model::OptionButton Option3{*this, "Option3", optionAt(Frame2, 3000, 300, "مبحث دهم سال 1401 ")};
  model::OptionButton Option4{*this, "Option4", optionAt(Frame2, 3000, 660, "مبحث دهم سال 1392 ")};
  model::OptionButton Option8{*this, "Option8", optionAt(Frame2, 3000, 1020, "AISC 341-16", false)};
  model::CheckBox Check3{*this, "Check3", checkAt(Frame2, 3000, 1380, "اعضاي با شکل پذيري زياد ")};
  model::CheckBox Check4{*this, "Check4", checkAt(Frame2, 3000, 1740, "اعضاي با شکل پذيري متوسط ")};
  model::Label Label60{*this, "Label60", labelAt(Frame2, 120, 2520, 480, "tf=")};
  model::TextBox Text12{*this, "Text12",
                        fieldAt(Frame2, 600, 2520, 900).withBack(model::kPaleCyan)};
  model::Label Label61{*this, "Label61", labelAt(Frame2, 1530, 2520, 720, "cm  -->")};
  model::TextBox Text13{*this, "Text13", fieldAt(Frame2, 2280, 2520, 840).withBack(model::kGrey)};
  model::Label Label62{*this, "Label62", labelAt(Frame2, 3150, 2520, 840, "نسبت مجاز")};
  // Thickness link: tw follows tf.
  model::CheckBox Check5{
      *this, "Check5",
      model::Props{.caption = "=", .enabled = false}.at(600, 2880, 600, 255).inside(Frame2)};
  model::Label Label63{*this, "Label63", labelAt(Frame2, 120, 3240, 480, "tw=")};
  model::TextBox Text46{*this, "Text46",
                        fieldAt(Frame2, 600, 3240, 900).withBack(model::kPaleCyan)};
  model::Label Label64{*this, "Label64", labelAt(Frame2, 1530, 3240, 720, "cm  -->")};
  model::TextBox Text45{*this, "Text45", fieldAt(Frame2, 2280, 3240, 840).withBack(model::kGrey)};
  model::Label Label65{*this, "Label65", labelAt(Frame2, 3150, 3240, 840, "نسبت مجاز")};
  model::PictureBox Picture2{*this, "Picture2",
                             model::Props{.picture = kBoxPicture, .border = false}
                                 .at(4080, 2400, 2040, 1200)
                                 .inside(Frame2)};

  model::Label Label66{*this, "Label66", labelAt(Frame2, 120, 3720, 1020, "Zx=")};
  model::TextBox Text24{*this, "Text24", resultAt(Frame2, 1140, 3720).withBack(model::kYellow)};
  model::Label Label67{*this, "Label67", labelAt(Frame2, 2250, 3720, 420, "cm3")};
  model::Label Label68{*this, "Label68", labelAt(Frame2, 120, 4080, 1020, "Zy=(cm3)=")};
  model::TextBox Text25{*this, "Text25", resultAt(Frame2, 1140, 4080)};
  model::Label Label69{*this, "Label69", labelAt(Frame2, 120, 4440, 1020, "Ix=")};
  model::TextBox Text29{*this, "Text29", resultAt(Frame2, 1140, 4440)};
  model::Label Label70{*this, "Label70", labelAt(Frame2, 2250, 4440, 420, "cm4")};
  model::Label Label71{*this, "Label71", labelAt(Frame2, 120, 4800, 1020, "Iy (cm4)=")};
  model::TextBox Text30{*this, "Text30", resultAt(Frame2, 1140, 4800)};
  model::Label Label72{*this, "Label72", labelAt(Frame2, 120, 5160, 1020, "A=")};
  model::TextBox Text49{*this, "Text49", resultAt(Frame2, 1140, 5160)};
  model::Label Label73{*this, "Label73", labelAt(Frame2, 2250, 5160, 420, "cm2")};
  model::Label Label74{*this, "Label74", labelAt(Frame2, 3120, 3720, 1260, "aw (mm)=")};
  model::TextBox Text28{*this, "Text28", resultAt(Frame2, 4380, 3720)};
  model::Label Label75{*this, "Label75", labelAt(Frame2, 3120, 4080, 1260, "نسبت سطح بال")};
  model::TextBox Text50{*this, "Text50", resultAt(Frame2, 4380, 4080)};
  model::Label Label76{*this, "Label76", labelAt(Frame2, 3120, 4440, 1260, "نسبت سطح جان")};
  model::TextBox Text51{*this, "Text51", resultAt(Frame2, 4380, 4440)};
  model::Label Label77{*this, "Label77", labelAt(Frame2, 3120, 4800, 1260, "E=")};
  model::ComboBox Combo1{
      *this, "Combo1",
      model::Props{.back = model::kLightYellow, .list = {"E60", "E70"}, .style = 2}
          .at(4380, 4770, 840, 315)
          .inside(Frame2)};
  model::Label Label78{*this, "Label78", labelAt(Frame2, 5250, 4800, 900, "الکترود")};
  model::Label Label79{*this, "Label79", labelAt(Frame2, 3120, 5160, 1260, "Fue=")};
  model::TextBox Text31{*this, "Text31", fieldAt(Frame2, 4380, 5160, 840, "4200")};
  model::Label Label80{*this, "Label80", labelAt(Frame2, 5250, 5160, 900, "kg/cm2")};
  model::Label Label81{*this, "Label81", labelAt(Frame2, 3120, 5520, 1260, "Q=")};
  model::TextBox Text27{*this, "Text27", fieldAt(Frame2, 4380, 5520, 720, "0.75")};
  model::Label Label82{*this, "Label82", labelAt(Frame2, 5130, 5520, 1050, "ضريب بازرسي")};
  model::Label Label83{*this, "Label83", labelAt(Frame2, 120, 5940, 480, "R1=")};
  model::TextBox Text53{*this, "Text53",
                        fieldAt(Frame2, 600, 5940, 900).withBack(model::kGrey).disabled()};
  model::Label Label84{*this, "Label84", labelAt(Frame2, 1530, 5940, 600, "ساعت")};
  model::Label Label85{*this, "Label85", labelAt(Frame2, 3120, 5940, 480, "R2=")};
  model::TextBox Text54{*this, "Text54",
                        fieldAt(Frame2, 3600, 5940, 900).withBack(model::kGrey).disabled()};
  model::Label Label35{*this, "Label35",
                       labelAt(Frame2, 120, 6300, 6000,
                               "(ساعت مقاومت در برابر آتش با پرشدن با بتن يا مواد حفاظتي)")};
  model::CommandButton Command2{
      *this, "Command2", model::Props{.caption = "Cal"}.at(120, 6720, 1200, 375).inside(Frame2)};
  model::CommandButton Command4{*this, "Command4",
                                // Hands the box on: enabled by its calculation.
                                model::Props{.caption = "Col Splice", .enabled = false}
                                    .at(1440, 6720, 1320, 375)
                                    .inside(Frame2)};
  model::Label Label86{*this, "Label86", labelAt(Frame2, 1440, 7110, 1320, "وصله")};
  model::CommandButton Command9{
      *this, "Command9",
      model::Props{.caption = "K Calc"}.at(2880, 6720, 1320, 375).inside(Frame2)};
  model::Label Label87{*this, "Label87", labelAt(Frame2, 2880, 7110, 1320, "طول موثر")};
  model::CommandButton Command10{*this, "Command10",
                                 model::Props{.caption = "Fire Prot", .enabled = false}
                                     .at(4320, 6720, 1320, 375)
                                     .inside(Frame2)};
  model::Label Label88{*this, "Label88", labelAt(Frame2, 4320, 7110, 1320, "آتش")};
  // The frame type; nothing shows it, so it stays the special moment frame.
  model::Frame Frame3{
      *this, "Frame3",
      model::Props{.caption = "AISC 341-10 , (در مبحث دهم کلا خمشي است) نوع قاب ", .visible = false}
          .at(120, 7560, 6000, 720)
          .inside(Frame2)};
  model::OptionButton Option5{*this, "Option5",
                              optionAt(Frame3, 120, 300, "قاب خمشي ويژه", true, 2640)};
  model::OptionButton Option6{*this, "Option6",
                              optionAt(Frame3, 3000, 300, "قاب خمشي متوسط", true, 2640)};

  // Dialog variables, kept for the whole run: the box's Ix and Iy, and the shares of them that
  // the two webs (of Ix) and the two flange plates (of Iy) carry. The box frame sets them at
  // every update of its properties; "Col Splice" hands them to the column splice.
  double boxIx = 0, boxIy = 0, webShare = 0, flangeShare = 0;

  // Opened for a caller's own design: the column splice is no business of that road, and stays
  // disabled until this dialog closes.
  void withoutSplice();

  // The reduced beam section dialog cut the flange `from` wide down to `to`, which it hands back
  // into 2b: while 2b holds it, the dialog keeps the beam it was cut from.
  void cutFlange(double from, const std::string& to);

  // The rule set and ductility level chosen in the I-shape frame.
  RuleSet iShapeRules();
  Ductility iShapeDuctility() {
    return Check1.value() == 1 ? Ductility::High : Ductility::Moderate;
  }

 private:
  static model::Props labelAt(model::Control& in, int left, int top, int width, const char* text);
  static model::Props fieldAt(model::Control& in, int left, int top, int width,
                              const char* text = "");
  static model::Props resultAt(model::Control& in, int left, int top, int width = 1080);
  static model::Props optionAt(model::Control& in, int left, int top, const char* text,
                               bool persian = true, int width = 2340);
  static model::Props checkAt(model::Control& in, int left, int top, const char* text,
                              int width = 3000);

  IShapeInput iShapeInput();

  // The calculations in the order they are declared.
  static constexpr size_t kIShape = 0, kBox = 1;

  // I shape.
  void fullCalculation();
  void liveCalculation();
  void clearProperties();
  void recompute();
  bool forMomentConnection(bool beamConnection);
  void thicknessChange();
  void writeProperties(const IShapeProperties& p);
  void rbs();
  void webControl();
  void ductilityClicked(model::CheckBox& clicked, model::CheckBox& other, bool box);

  // IPE-unbraced length, and the lateral support dialog opened with either frame's beam.
  void unbracedLengthCalculation();
  void lateralSupportFromRolledBeam();
  void lateralSupportFromIShape();

  // Box shape: the choices of rule set, ductility and electrode, which its calculation reads.
  void boxRuleSet(bool edition1401, bool aisc);
  void thicknessLinkClicked();
  void widthLinkClicked();
  void boxHeightChange();
  void boxWidthChange();
  BoxInput boxInput();
  bool boxInputsGiven();
  void boxCalculation();
  void clearBoxProperties();
  void boxFlangeChange();
  void boxWebChange();
  void keepBoxVariables(const BoxProperties& p);
  void colourSeamWeld(const BoxProperties& p);
  void colSplice();

  // The reduced beam section's beam: the flange before its cut while 2b holds the cut, and the
  // depth h + 2 t.
  double uncutFlange();
  double depth();
  struct Cut {
    double from;
    std::string to;
  };
  std::optional<Cut> cut_;
  bool spliceBarred_ = false;
  // "Col Splice" hands on the box properties shown: enabled with them unless an opener barred it.
  void spliceWithProperties(bool shown);
  void toLateralSupport(std::vector<model::Application::Handed> values);

  void handBack();
  // One per caller that takes the section back. A frame that holds no section (its Zx reads 0)
  // hands nothing back.
  bool backInto(model::Dialog& caller, std::vector<model::Application::Handed> values);
  model::Application::Handed cvQv(model::TextBox& target);
  bool cvQvGiven();
  void toForm3();
  void toForm1();
  void toForm21();
  void toForm43();
  void toForm2();
  void toForm36();
};

}  // namespace drenmak
