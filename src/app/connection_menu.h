#pragma once

#include "app/form.h"

namespace drenmak {

// The connection menu: eight kinds of beam connection, each beside a diagram of its own, and
// the go button that opens the chosen calculator.
class Form28 final : public Form {
 public:
  explicit Form28(Program& program);

  // Rows top to bottom; the focus follows them, so the menu opens with Option1 chosen.
  model::PictureBox Picture1{*this, "Picture1", diagram(0, "connection.welded-flange-plates")};
  model::OptionButton Option1{
      *this, "Option1",
      option(0, " WFP اتصال مفصلي جان و يا اتصال گيردار با ورق روسري و زير سري جوشي")};
  model::PictureBox Picture2{*this, "Picture2", diagram(1, "connection.welded-unreinforced")};
  model::OptionButton Option2{
      *this, "Option2",
      option(1, "WUF-W اتصال گيردار مستقيم تير به ستون و  وصله تير (اتصال درختي)")};
  model::PictureBox Picture3{*this, "Picture3", diagram(2, "connection.bolted-flange-plates")};
  model::OptionButton Option3{*this, "Option3",
                              option(2, "BFP اتصال گيردار با ورق روسري و زير سري پيچي ")};
  model::PictureBox Picture7{*this, "Picture7", diagram(3, "connection.extended-end-plate")};
  model::OptionButton Option7{*this, "Option7",
                              option(3, "BEEP اتصالات و وصله فلنجي (انتهايي) پيچي ")};
  model::PictureBox Picture5{*this, "Picture5", diagram(4, "connection.khorjini")};
  model::OptionButton Option5{*this, "Option5",
                              option(4, "نسبت گيرداري اتصال خورجيني با نبشي بالايي")};
  model::PictureBox Picture4{*this, "Picture4", diagram(5, "connection.fillet-weld-group")};
  model::OptionButton Option4{*this, "Option4", option(5, "اتصال تمام جوشي گوشه (خمش و برش)")};
  model::PictureBox Picture6{*this, "Picture6", diagram(6, "connection.yield-lines")};
  model::OptionButton Option6{*this, "Option6", option(6, "خطوط تسليم و کشش")};
  model::PictureBox Picture8{*this, "Picture8", diagram(7, "connection.panel-zone")};
  model::OptionButton Option8{*this, "Option8", option(7, "کنترل چشمه اتصال و ورق پيوستگي")};
  model::CommandButton Command1{*this, "Command1", goButton()};

 private:
  static model::Props diagram(int row, const char* picture);
  static model::Props option(int row, const char* caption);
  static model::Props goButton();
};

}  // namespace drenmak
