#pragma once
// A field of a dialog: its design defaults and its current state. Every access goes through
// the owning dialog's touch, so that reading or writing a field of an unloaded dialog loads it.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/types.h"

namespace model {

class Dialog;
class Control;
class Application;

// Design of a control: the state it takes at every load. An aggregate, so designs can use
// designated initializers; the chained setters read better where many are given.
struct Props {
  std::string caption;
  std::string text;
  int value = 0;  // check box 0/1, option 0/1, scroll bar and slider position
  bool visible = true;
  bool enabled = true;
  bool locked = false;
  Color back = kDefaultColor;
  Color fore = kDefaultColor;
  int left = 0, top = 0, width = 0, height = 0;  // twips, relative to the container
  Control* in = nullptr;                         // frame or picture box holding the control
  int tabIndex = -1;                             // -1: declaration order
  bool tabStop = true;
  bool multiLine = false;
  int alignment = 0;  // 0 left, 1 right, 2 centre
  bool rightToLeft = false;
  std::string font;     // empty: the dialog's font
  double fontSize = 0;  // points; 0: the dialog's size
  bool bold = false;
  std::vector<std::string> list;  // combo and list box entries
  int listIndex = -1;
  int style = 0;        // combo box: 0 editable, 2 list only; shape: 0 rectangle, 3 circle...
  std::string picture;  // name of a picture in the picture library
  int min = 0, max = 32767, smallChange = 1, largeChange = 1;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // line ends, twips
  int borderWidth = 1;
  int rows = 2, cols = 2;  // grid
  bool border = true;
  std::string toolTip;  // for a control that shows only a picture: what it does

  Props& at(int l, int t, int w, int h) {
    left = l, top = t, width = w, height = h;
    return *this;
  }
  Props& inside(Control& c) {
    in = &c;
    return *this;
  }
  Props& withText(std::string s) {
    text = std::move(s);
    return *this;
  }
  Props& withCaption(std::string s) {
    caption = std::move(s);
    return *this;
  }
  Props& withBack(Color c) {
    back = c;
    return *this;
  }
  Props& withFore(Color c) {
    fore = c;
    return *this;
  }
  Props& hidden() {
    visible = false;
    return *this;
  }
  Props& disabled() {
    enabled = false;
    return *this;
  }
};

using Handler = std::function<void()>;

class Control {
 public:
  Control(Dialog& owner, std::string_view name, Kind kind, Props design, int index = -1);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  Dialog& dialog() const { return owner_; }
  Application& application() const;
  const std::string& name() const { return name_; }
  int index() const { return index_; }  // -1 outside a control array
  std::string displayName() const;      // Text19(1)
  Kind kind() const { return kind_; }
  const Props& design() const { return design_; }
  Control* container() const { return design_.in; }
  int declarationOrder() const { return order_; }

  // Properties common to the kinds (each touches the dialog).
  bool visible();
  void setVisible(bool v);
  bool enabled();
  void setEnabled(bool v);
  Color backColor();
  void setBackColor(Color c);
  Color foreColor();
  void setForeColor(Color c);
  int left();
  int top();
  int width();
  int height();
  void setLeft(int v);
  void setTop(int v);
  void setWidth(int v);
  void setHeight(int v);
  void move(int l, int t, int w, int h);
  int tabIndex() const;

  // Visible and enabled together with every container: what the user can reach.
  bool reachable();
  // Whether this kind of control can hold the keyboard focus at all (a click gives it the
  // focus even when it is out of the tab order).
  bool focusable() const;
  // Code moves the focus here (SetFocus). A got-focus handler runs; an option button that
  // takes the focus while not chosen becomes chosen.
  void setFocus();

  // Handlers, set by the dialog that owns the control.
  Handler onClick, onChange, onGotFocus, onLostFocus, onScroll, onDblClick;
  std::function<void(double x, double y)> onMouseMove;

  // Called by the dialog on every load: back to the design.
  virtual void resetToDesign();

 protected:
  // Current state; touches (loads) the dialog first.
  Props& state();
  const Props& peek() const { return state_; }  // no touch: for the dialog itself while loading
  void changed(Prop p);
  // What the field holds was read: the observer hears of it.
  void read();
  // ... and read as a number: a text that holds none is no value worked out from it.
  void readAsNumber();
  void fire(const Handler& h);
  // Writes one property; true when the value changed (the front-end has then been told).
  template <class T>
  bool assign(T Props::*field, const T& v, Prop p) {
    auto& s = state();
    if (s.*field == v) return false;
    s.*field = v;
    changed(p);
    return true;
  }

 private:
  friend class Dialog;
  Dialog& owner_;
  std::string name_;
  int index_;
  Kind kind_;
  Props design_;
  Props state_;
  int order_ = 0;
};

}  // namespace model
