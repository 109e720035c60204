/*
 * Keeps the state that the field kinds share and reports what happens to it. Getters and setters
 * reach the current values through state(), which touches the owning dialog first. A setter
 * compares, stores and then calls changed(), which tells the observer and, for input values, the
 * application and the dialog. Reads are reported separately through read() and readAsNumber(), and
 * handlers run through the application on behalf of the dialog.
 */
#include "model/control.h"

#include "model/application.h"
#include "model/controls.h"
#include "model/dialog.h"

namespace model {

// There is no default case, so a compiler that checks switches can point out a kind without a
// name; "?" is left for a value that matches no case.
const char* kindName(Kind k) {
  switch (k) {
    case Kind::TextBox:
      return "TextBox";
    case Kind::Label:
      return "Label";
    case Kind::CheckBox:
      return "CheckBox";
    case Kind::OptionButton:
      return "OptionButton";
    case Kind::CommandButton:
      return "CommandButton";
    case Kind::Frame:
      return "Frame";
    case Kind::PictureBox:
      return "PictureBox";
    case Kind::Image:
      return "Image";
    case Kind::Line:
      return "Line";
    case Kind::Shape:
      return "Shape";
    case Kind::ComboBox:
      return "ComboBox";
    case Kind::ListBox:
      return "ListBox";
    case Kind::Grid:
      return "Grid";
    case Kind::Data:
      return "Data";
    case Kind::HScrollBar:
      return "HScrollBar";
    case Kind::VScrollBar:
      return "VScrollBar";
    case Kind::Slider:
      return "Slider";
  }
  return "?";
}

Control::Control(Dialog& owner, std::string_view name, Kind kind, Props design, int index)
    : owner_(owner), name_(name), index_(index), kind_(kind), design_(std::move(design)) {
  state_ = design_;
  // Runs before the derived part of the control exists, so a virtual call made from add would
  // reach Control's own version.
  owner_.add(this);
}

Control::~Control() = default;

Application& Control::application() const { return owner_.application(); }

// Index 0 is a real array element, so only a negative index gives the bare name: "Text19" with
// index 0 becomes "Text19(0)".
std::string Control::displayName() const {
  return index_ < 0 ? name_ : name_ + "(" + std::to_string(index_) + ")";
}

Props& Control::state() {
  owner_.touch();
  return state_;
}

// Call it after the new value is stored, since the listeners get the control and not the value.
// While the dialog is not loaded, nobody is told. The observer hears of every property, but only
// text, value and list index count as input and go on to the application and the dialog.
void Control::changed(Prop p) {
  if (!owner_.isLoaded()) return;
  if (Observer* o = application().observer()) o->controlChanged(*this, p);
  if (p == Prop::Text || p == Prop::Value || p == Prop::ListIndex) {
    application().noteWrite(*this);
    owner_.inputChanged(*this);
    application().handOverSourceChanged(owner_);
  }
}

// The list being collected gets an entry for each read, repeats included, even while the dialog is
// deciding; only the observer is left out then.
void Control::read() {
  if (auto* r = application().reading_) r->push_back(this);
  if (owner_.deciding_) return;
  if (Observer* o = application().observer()) o->controlRead(*this);
}

void Control::readAsNumber() {
  if (auto* r = application().readingNumbers_) r->push_back(this);
}

void Control::fire(const Handler& h) {
  if (h) application().run(owner_, h);
}

void Control::resetToDesign() { state_ = design_; }

bool Control::visible() { return state().visible; }
void Control::setVisible(bool v) { assign(&Props::visible, v, Prop::Visible); }
bool Control::enabled() { return state().enabled; }
void Control::setEnabled(bool v) { assign(&Props::enabled, v, Prop::Enabled); }
Color Control::backColor() { return state().back; }
void Control::setBackColor(Color c) { assign(&Props::back, c, Prop::BackColor); }
Color Control::foreColor() { return state().fore; }
void Control::setForeColor(Color c) { assign(&Props::fore, c, Prop::ForeColor); }
int Control::left() { return state().left; }
int Control::top() { return state().top; }
int Control::width() { return state().width; }
int Control::height() { return state().height; }
void Control::setLeft(int v) {
  auto& s = state();
  move(v, s.top, s.width, s.height);
}
void Control::setTop(int v) {
  auto& s = state();
  move(s.left, v, s.width, s.height);
}
void Control::setWidth(int v) {
  auto& s = state();
  move(s.left, s.top, v, s.height);
}
void Control::setHeight(int v) {
  auto& s = state();
  move(s.left, s.top, s.width, v);
}
void Control::move(int l, int t, int w, int h) {
  auto& s = state();
  // Checked before anything is stored, so a refused size leaves the old geometry whole.
  if (w < 0 || h < 0) throw HandlerStop("Invalid property value: a negative width or height");
  if (s.left == l && s.top == t && s.width == w && s.height == h) return;
  s.left = l, s.top = t, s.width = w, s.height = h;
  changed(Prop::Geometry);
}

int Control::tabIndex() const { return design_.tabIndex < 0 ? order_ : design_.tabIndex; }

// Walks outwards from the control itself, so a visible, enabled field in a disabled frame is not
// reachable.
bool Control::reachable() {
  for (Control* c = this; c; c = c->container()) {
    auto& s = c->state();
    if (!s.visible || !s.enabled) return false;
  }
  return true;
}

bool Control::focusable() const {
  switch (kind_) {
    case Kind::TextBox:
    case Kind::CheckBox:
    case Kind::OptionButton:
    case Kind::CommandButton:
    case Kind::ComboBox:
    case Kind::ListBox:
    case Kind::Grid:
    case Kind::HScrollBar:
    case Kind::VScrollBar:
    case Kind::Slider:
      return true;
    default:
      return false;
  }
}

void Control::setFocus() {
  owner_.touch();
  if (!focusable() || !reachable())
    throw HandlerStop("Invalid procedure call: " + displayName() + " cannot take the focus");
  owner_.moveFocus(this);
}

}  // namespace model
