#include "shared/web_plate_chooser.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "beam_connections/beam_connection.h"
#include "bolts/bolted_shear_tab.h"
#include "bolts/welded_shear_tab.h"
#include "shared/hand_back.h"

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
  onlyChooses();
  Command1.onClick = [this] { handOver(); };

  // Closing without a choice puts the calculator back to the triangular seat stiffener; a
  // calculator already closed is left closed.
  onUnload = [this] {
    Form1& calculator = app().form1();
    if (!calculator.isLoaded()) return;
    handBackTo(app(), *this, calculator,
               {fixed(calculator.Check8, "0"), fixed(calculator.Check1, "1")});
  };
}

// The chosen tab works for the calculator: it takes the shear and the plate from it, follows
// them while both stay open and closes with it. At the hand-over a shear or depth the tab cannot
// use leaves its field as it stands; once the tab follows, every P and H reach it (P 0 as a shear
// of 0, a depth with no room for a plate as no plate), and an emptied one arrives empty.
void Form70::handOver() {
  Program& p = app();
  Form1& calculator = p.form1();
  const auto P = [&calculator] { return calculator.Text1.number(); };
  const auto H = [&calculator] { return calculator.Text18.number(); };
  using Handed = model::Application::Handed;
  auto following = std::make_shared<bool>(false);
  const auto kept = [following](model::TextBox& target, auto value, auto followed) {
    return Handed{&target, [&target, value, followed, following] {
                    if (const std::optional<std::string> v = value()) return *v;
                    return *following ? followed() : target.text();
                  }};
  };
  const auto shear = [P] { return model::str(1.5 * P()); };
  const auto noPlate = [] { return std::string(); };
  std::vector<Handed> values;
  if (Option1.value()) {
    Form66& tab = p.form66();
    tab.show();
    const WeldedTabWrites w =
        weldedTabWrites(P(), H(), calculator.Label74.visible(), calculator.Check7.checked());
    if (w.tick1401) values.push_back(fixed(tab.Check2, "1"));
    values.push_back({&tab.Check3, [&calculator] {
                        return std::string(calculator.Check7.checked() ? "1" : "0");
                      }});
    values.push_back(kept(
        tab.Text4, [H] { return weldedTabWrites(0, H(), false, false).Lp; }, noPlate));
    // The width only starts the tab's design: a width typed over there is the user's.
    values.push_back(starting(kept(
        tab.Text8, [H] { return weldedTabWrites(0, H(), false, false).bp; }, noPlate)));
    values.push_back(kept(
        tab.Text1, [P] { return weldedTabWrites(P(), 0, false, false).Pu; }, shear));
    p.handOver(calculator, tab, std::move(values), model::Application::AtClose::Close);
  } else {
    Form49& tab = p.form49();
    tab.show();
    values.push_back(kept(
        tab.Text7, [P] { return boltedTabShear(P()); }, shear));
    p.handOver(calculator, tab, std::move(values), model::Application::AtClose::Close);
  }
  *following = true;
  hide();
}

}  // namespace drenmak
