#include "shared/web_plate_chooser.h"

#include "beam_connections/beam_connection.h"
#include "bolts/bolted_shear_tab.h"
#include "bolts/welded_shear_tab.h"

namespace drenmak {

// The calculator holds P at allowable-stress level and both tabs are ultimate-strength checks,
// so the shear is raised whatever the calculator's mode.
WeldedTabWrites weldedTabWrites(double P, double H, bool edition1401, bool seismic) {
  WeldedTabWrites w{.tick1401 = edition1401, .seismic = seismic};
  // The plate stops 2.5 cm short of each flange; its width is a quarter of its length.
  if (H > 5) w.Lp = model::str(H - 5);
  if (H > 5) w.bp = model::str(model::roundHalfEven((H - 5) * 0.25, 0));
  if (P > 0) w.Pu = model::str(1.5 * P);
  return w;
}

std::optional<std::string> boltedTabShear(double P) {
  if (P > 0) return model::str(1.5 * P);
  return std::nullopt;
}

model::Props Form70::option(int top, int value, const char* caption) {
  return model::Props{.caption = caption,
                      .value = value,
                      .left = 240,
                      .top = top,
                      .width = 3000,
                      .height = 300,
                      .rightToLeft = true,
                      .font = "Tahoma",
                      .fontSize = 8.25};
}

Form70::Form70(Program& program)
    : Form(program, "Form70", {.caption = "Select", .width = 3480, .height = 1740}) {
  Command1.onClick = [this] { handOver(); };

  // Closing without a choice puts the calculator back to the triangular seat stiffener.
  onUnload = [this] {
    Form1& calculator = app().form1();
    calculator.Check8.setValue(0);
    calculator.Check1.setValue(1);
  };
}

void Form70::handOver() {
  Program& p = app();
  Form1& calculator = p.form1();
  if (Option1.value()) {
    p.form66().show();
    toForm66(weldedTabWrites(calculator.Text1.number(), calculator.Text18.number(),
                             calculator.Label74.visible(), calculator.Check7.checked()));
  } else {
    p.form49().show();
    toForm49(boltedTabShear(calculator.Text1.number()));
  }
  hide();
}

// Into the welded shear tab, in this order, each write running its handler.
void Form70::toForm66(const WeldedTabWrites& w) {
  Form66& tab = app().form66();
  if (w.tick1401) tab.Check2.setValue(1);
  tab.Check3.setValue(w.seismic ? 1 : 0);
  if (w.Lp) tab.Text4.setText(*w.Lp);
  if (w.bp) tab.Text8.setText(*w.bp);
  if (w.Pu) tab.Text1.setText(*w.Pu);
}

void Form70::toForm49(const std::optional<std::string>& Vu) {
  if (Vu) app().form49().Text7.setText(*Vu);
}

}  // namespace drenmak
