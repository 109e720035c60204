/*
 * Reads and writes the properties of controls and dialogs as text. A reference such as
 * "TextMatrix(2,3)" is first split into a name and whole-number indexes; the getters and setters
 * then compare the name, first with those common to all controls, then with those of the control's
 * kind after a downcast. Setters convert the text before they call the control, so a value that
 * does not parse throws PropertyError and changes nothing. A name that no branch takes ends in
 * PropertyError too.
 */
#include "model/properties.h"

#include <charconv>
#include <cstdio>

#include "model/controls.h"
#include "model/dialog.h"
#include "model/numbers.h"

namespace model {

namespace {

// Never returns, which is why getProperty can end with a call to it and no return value.
[[noreturn]] void unknown(const Control& c, const PropertyRef& p) {
  throw PropertyError(c.displayName() + " (" + kindName(c.kind()) + ") has no property " + p.name);
}

int toInt(const std::string& v) {
  int out = 0;
  auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
  // The pointer test rejects trailing characters: "12a" parses as 12 but stops at the "a". A
  // leading blank or plus sign fails as well, as does a value outside the range of int; a leading
  // minus is accepted.
  if (ec != std::errc() || ptr != v.data() + v.size() || v.empty())
    throw PropertyError("\"" + v + "\" is not a whole number");
  return out;
}

// Only the exact lower-case words count, the same two that fromBool writes, so a value read from
// one property can be written back.
bool toBool(const std::string& v) {
  if (v == "true") return true;
  if (v == "false") return false;
  throw PropertyError("\"" + v + "\" is not true or false");
}

std::string fromBool(bool b) { return b ? "true" : "false"; }

// Must run before p.args is indexed, because a reference written without parentheses has an empty
// list.
void needArgs(const PropertyRef& p, std::size_t n) {
  if (p.args.size() != n)
    throw PropertyError(p.name + " takes " + std::to_string(n) + " index value(s)");
}

}  // namespace

// "ColWidth(2)" gives the name ColWidth and the index 2; a text without parentheses is all name
// and has no indexes.
PropertyRef parsePropertyRef(std::string_view text) {
  PropertyRef ref;
  auto open = text.find('(');
  ref.name = std::string(text.substr(0, open));
  if (ref.name.empty()) throw PropertyError("a property name is missing");
  if (open == std::string_view::npos) return ref;
  if (text.back() != ')') throw PropertyError("bad property reference " + std::string(text));
  // The 2 drops both parentheses: "List(4)" has 7 characters with the opening one at 4, so 7 - 4 -
  // 2 = 1 character, "4", remains. The check above ensures that a closing one exists, so the
  // subtraction cannot wrap around.
  std::string inner(text.substr(open + 1, text.size() - open - 2));
  std::size_t start = 0;
  // The comparison includes the end so that an empty last part is still seen: "List(1,)" leaves
  // start at 2, equal to the length of "1,", and the empty part makes toInt throw. "List()" fails
  // the same way.
  while (start <= inner.size()) {
    auto comma = inner.find(',', start);
    std::string part =
        inner.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    ref.args.push_back(toInt(part));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return ref;
}

// Each name chosen here is one that getProperty accepts for that kind. It need not be writable:
// setProperty takes no Text for a list box.
std::string mainProperty(const Control& c) {
  switch (c.kind()) {
    case Kind::TextBox:
    case Kind::ComboBox:
    case Kind::ListBox:
    case Kind::Grid:
      return "Text";
    case Kind::Label:
    case Kind::Frame:
    case Kind::CommandButton:
      return "Caption";
    case Kind::CheckBox:
    case Kind::OptionButton:
    case Kind::HScrollBar:
    case Kind::VScrollBar:
    case Kind::Slider:
      return "Value";
    default:
      return "Visible";
  }
}

std::string formatColor(Color c) {
  char buf[16];
  if (isSchemeColor(c))
    std::snprintf(buf, sizeof buf, "0x%08X", static_cast<unsigned>(c));
  else
    std::snprintf(buf, sizeof buf, "0x%06X", static_cast<unsigned>(c & 0xFFFFFF));
  return buf;
}

// Accepts just the two lengths that formatColor writes, 8 and 10 characters with the prefix, so
// its output reads back.
Color parseColor(std::string_view text) {
  if (text.size() < 3 || text.substr(0, 2) != "0x" || (text.size() != 8 && text.size() != 10))
    throw PropertyError("\"" + std::string(text) + "\" is not a colour such as 0x0000FF");
  unsigned v = 0;
  // from_chars does not accept a "0x" prefix in base 16, hence the start two characters in. Eight
  // hex digits still fit a 32-bit unsigned.
  auto [ptr, ec] = std::from_chars(text.data() + 2, text.data() + text.size(), v, 16);
  if (ec != std::errc() || ptr != text.data() + text.size())
    throw PropertyError("\"" + std::string(text) + "\" is not a colour such as 0x0000FF");
  return v;
}

std::string getProperty(Control& c, const PropertyRef& p) {
  const std::string& n = p.name;
  const Kind k = c.kind();
  // These names are settled before the switch, so they also work for kinds that have no case
  // below.
  if (n == "Visible") return fromBool(c.visible());
  if (n == "Enabled") return fromBool(c.enabled());
  if (n == "BackColor") return formatColor(c.backColor());
  if (n == "ForeColor") return formatColor(c.foreColor());
  if (n == "Left") return std::to_string(c.left());
  if (n == "Top") return std::to_string(c.top());
  if (n == "Width") return std::to_string(c.width());
  if (n == "Height") return std::to_string(c.height());
  switch (k) {
    case Kind::TextBox: {
      auto& t = static_cast<TextBox&>(c);
      if (n == "Text") return t.text();
      if (n == "Locked") return fromBool(t.locked());
      break;
    }
    case Kind::Label:
      if (n == "Caption") return static_cast<Label&>(c).caption();
      break;
    case Kind::CheckBox:
      // A check box reads as a number, while an option button below reads as true or false;
      // setProperty expects the same forms.
      if (n == "Value") return std::to_string(static_cast<CheckBox&>(c).value());
      if (n == "Caption") return static_cast<CheckBox&>(c).caption();
      break;
    case Kind::OptionButton:
      if (n == "Value") return fromBool(static_cast<OptionButton&>(c).value());
      if (n == "Caption") return static_cast<OptionButton&>(c).caption();
      break;
    case Kind::CommandButton:
      if (n == "Caption") return static_cast<CommandButton&>(c).caption();
      break;
    case Kind::Frame:
      if (n == "Caption") return static_cast<Frame&>(c).caption();
      break;
    case Kind::ComboBox:
    case Kind::ListBox: {
      auto& l = static_cast<ListControl&>(c);
      if (n == "Text") return l.text();
      if (n == "ListIndex") return std::to_string(l.listIndex());
      if (n == "ListCount") return std::to_string(l.listCount());
      if (n == "List") {
        needArgs(p, 1);
        // With three entries the valid indexes are 0 to 2; others are reported here under the
        // control's name before the list is asked.
        if (p.args[0] < 0 || p.args[0] >= l.listCount())
          throw PropertyError(c.displayName() + " has no entry " + std::to_string(p.args[0]));
        return l.list(p.args[0]);
      }
      break;
    }
    case Kind::Grid: {
      auto& g = static_cast<Grid&>(c);
      if (n == "Rows") return std::to_string(g.rows());
      if (n == "Cols") return std::to_string(g.cols());
      if (n == "Row") return std::to_string(g.row());
      if (n == "Col") return std::to_string(g.col());
      if (n == "Text") return g.text();
      if (n == "TextMatrix") {
        needArgs(p, 2);
        return g.textMatrix(p.args[0], p.args[1]);
      }
      if (n == "ColWidth") {
        needArgs(p, 1);
        return std::to_string(g.colWidth(p.args[0]));
      }
      break;
    }
    case Kind::HScrollBar:
    case Kind::VScrollBar:
    case Kind::Slider: {
      auto& s = static_cast<RangeControl&>(c);
      if (n == "Value") return std::to_string(s.value());
      if (n == "Min") return std::to_string(s.min());
      if (n == "Max") return std::to_string(s.max());
      break;
    }
    case Kind::PictureBox:
      if (n == "Picture") return static_cast<PictureBox&>(c).picture();
      break;
    case Kind::Image:
      if (n == "Picture") return static_cast<Image&>(c).picture();
      break;
    default:
      break;
  }
  // Cases break when the name is not theirs, so every unmatched name arrives here whatever the
  // kind.
  unknown(c, p);
}

void setProperty(Control& c, const PropertyRef& p, const std::string& v) {
  const std::string& n = p.name;
  const Kind k = c.kind();
  // Returning the setter's void result leaves the function at the first match, so reaching the end
  // means that nothing was set.
  if (n == "Visible") return c.setVisible(toBool(v));
  if (n == "Enabled") return c.setEnabled(toBool(v));
  if (n == "BackColor") return c.setBackColor(parseColor(v));
  if (n == "ForeColor") return c.setForeColor(parseColor(v));
  if (n == "Left") return c.setLeft(toInt(v));
  if (n == "Top") return c.setTop(toInt(v));
  if (n == "Width") return c.setWidth(toInt(v));
  if (n == "Height") return c.setHeight(toInt(v));
  switch (k) {
    case Kind::TextBox: {
      auto& t = static_cast<TextBox&>(c);
      if (n == "Text") return t.setText(v);
      if (n == "Locked") return t.setLocked(toBool(v));
      break;
    }
    case Kind::Label:
      if (n == "Caption") return static_cast<Label&>(c).setCaption(v);
      break;
    case Kind::CheckBox:
      if (n == "Value") {
        int x = toInt(v);
        // toInt lets any int through, so the narrower range is enforced here before the control is
        // touched.
        if (x != 0 && x != 1) throw PropertyError("a check box holds 0 or 1");
        return static_cast<CheckBox&>(c).setValue(x);
      }
      if (n == "Caption") return static_cast<CheckBox&>(c).setCaption(v);
      break;
    case Kind::OptionButton:
      if (n == "Value") return static_cast<OptionButton&>(c).setValue(toBool(v));
      if (n == "Caption") return static_cast<OptionButton&>(c).setCaption(v);
      break;
    case Kind::CommandButton:
      // Writing true presses the button; false does nothing, though any other text still throws.
      // getProperty offers no Value for this kind.
      if (n == "Value") {
        if (toBool(v)) static_cast<CommandButton&>(c).press();
        return;
      }
      if (n == "Caption") return static_cast<CommandButton&>(c).setCaption(v);
      break;
    case Kind::Frame:
      if (n == "Caption") return static_cast<Frame&>(c).setCaption(v);
      break;
    case Kind::ComboBox:
      if (n == "Text") return static_cast<ComboBox&>(c).setText(v);
      // Text is writable for a combo box only; ListIndex is common to both, so the combo box goes
      // on into the list box case.
      [[fallthrough]];
    case Kind::ListBox:
      if (n == "ListIndex") return static_cast<ListControl&>(c).setListIndex(toInt(v));
      break;
    case Kind::Grid: {
      auto& g = static_cast<Grid&>(c);
      if (n == "Rows") return g.setRows(toInt(v));
      if (n == "Cols") return g.setCols(toInt(v));
      if (n == "Row") return g.setRow(toInt(v));
      if (n == "Col") return g.setCol(toInt(v));
      if (n == "Text") return g.setText(v);
      if (n == "TextMatrix") {
        needArgs(p, 2);
        return g.setTextMatrix(p.args[0], p.args[1], v);
      }
      if (n == "ColWidth") {
        needArgs(p, 1);
        return g.setColWidth(p.args[0], toInt(v));
      }
      break;
    }
    case Kind::HScrollBar:
    case Kind::VScrollBar:
    case Kind::Slider: {
      auto& s = static_cast<RangeControl&>(c);
      if (n == "Value") return s.setValue(toInt(v));
      if (n == "Min") return s.setMin(toInt(v));
      if (n == "Max") return s.setMax(toInt(v));
      break;
    }
    // Picture boxes and images end up here, so their Picture can be read through getProperty but
    // not set.
    default:
      break;
  }
  unknown(c, p);
}

std::string getProperty(Dialog& d, const PropertyRef& p) {
  const std::string& n = p.name;
  if (n == "Caption") return d.caption();
  if (n == "Visible") return fromBool(d.visible());
  if (n == "Left") return std::to_string(d.left());
  if (n == "Top") return std::to_string(d.top());
  if (n == "Width") return std::to_string(d.width());
  if (n == "Height") return std::to_string(d.height());
  if (n == "BackColor") return formatColor(d.backColor());
  throw PropertyError(d.name() + " has no property " + n);
}

void setProperty(Dialog& d, const PropertyRef& p, const std::string& v) {
  const std::string& n = p.name;
  if (n == "Caption") return d.setCaption(v);
  // Goes through show and hide, so setting this runs whatever those calls do.
  if (n == "Visible") return toBool(v) ? d.show() : d.hide();
  if (n == "BackColor") return d.setBackColor(parseColor(v));
  // setGeometry takes all four values at once, so the other three are passed back as they stand.
  // Setting Width to 300 on a dialog at 10, 20 sized 200 by 100 calls it with 10, 20, 300, 100.
  if (n == "Left") return d.setGeometry(toInt(v), d.top(), d.width(), d.height());
  if (n == "Top") return d.setGeometry(d.left(), toInt(v), d.width(), d.height());
  if (n == "Width") return d.setGeometry(d.left(), d.top(), toInt(v), d.height());
  if (n == "Height") return d.setGeometry(d.left(), d.top(), d.width(), toInt(v));
  throw PropertyError(d.name() + " has no property " + n);
}

}  // namespace model
