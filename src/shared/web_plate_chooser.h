#pragma once

#include <optional>
#include <string>

#include "app/form.h"

namespace drenmak {

// What the web-plate chooser hands to the welded shear tab, from the beam connection
// calculator's allowable-level shear P (ton) and beam depth H (cm).
struct WeldedTabWrites {
  bool tick1401 = false;                  // Check2 ticked; otherwise left as it is
  bool seismic = false;                   // Check3 ticked, or cleared
  std::optional<std::string> Lp, bp, Pu;  // Text4, Text8, Text1
};
WeldedTabWrites weldedTabWrites(double P, double H, bool edition1401, bool seismic);

// The bolted shear tab's Vu (Text7), when there is a shear to hand over.
std::optional<std::string> boltedTabShear(double P);

// The web-plate chooser of the beam connection calculator: welded or bolted shear tab.
class Form70 final : public Form {
 public:
  explicit Form70(Program& program);

  model::OptionButton Option1{*this, "Option1", option(240, 1, "اتصال با ورق (هاي) جوشي")};
  model::OptionButton Option2{*this, "Option2", option(660, 0, "اتصال با ورق تکي پيچي")};
  model::CommandButton Command1{*this, "Command1",
                                model::Props{.caption = "OK"}.at(1140, 1140, 1200, 375)};

 private:
  static model::Props option(int top, int value, const char* caption);

  void handOver();
};

}  // namespace drenmak
