#pragma once
// Properties by name, for generic tools (the scenario driver, the monkey): the names the
// dialogs' designs use (Text, Caption, Value, Enabled, Visible, Locked, BackColor, ForeColor,
// ListIndex, ListCount, List(i), Left, Top, Width, Height, Rows, Cols, Row, Col,
// TextMatrix(r,c), Min, Max) written as text: booleans "true"/"false", check boxes 0/1,
// option buttons true/false, colours "0x0000FF" (scheme colours "0x80000005").

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "model/types.h"

namespace model {

class Control;
class Dialog;

class PropertyError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct PropertyRef {
  std::string name;
  std::vector<int> args;  // List(2) -> {2}; TextMatrix(1,3) -> {1,3}
};

// "List(2)" -> {List, {2}}; throws PropertyError on bad syntax.
PropertyRef parsePropertyRef(std::string_view text);
// The property a reference without one means: Text, Caption or Value by kind.
std::string mainProperty(const Control& c);

std::string getProperty(Control& c, const PropertyRef& p);
// Runs the handlers the same write by code runs.
void setProperty(Control& c, const PropertyRef& p, const std::string& value);

std::string getProperty(Dialog& d, const PropertyRef& p);
void setProperty(Dialog& d, const PropertyRef& p, const std::string& value);

std::string formatColor(Color c);
Color parseColor(std::string_view text);  // throws PropertyError

}  // namespace model
