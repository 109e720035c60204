#pragma once
// The field kinds of the dialogs. Writes follow one rule: a write that changes nothing runs
// nothing; otherwise the field's handler runs inside the write.

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/control.h"
#include "model/drawing.h"

namespace model {

class TextBox : public Control {
 public:
  TextBox(Dialog& d, std::string_view name, Props p = {}, int index = -1)
      : Control(d, name, Kind::TextBox, std::move(p), index) {}
  std::string text();
  void setText(const std::string& t);  // change handler when the text differs
  double number();                     // lenient read
  void setNumber(double x);            // number-to-text
  void setRounded(double x, int decimals);
  bool locked();
  void setLocked(bool v);
};

class Label : public Control {
 public:
  Label(Dialog& d, std::string_view name, Props p = {}, int index = -1)
      : Control(d, name, Kind::Label, std::move(p), index) {}
  std::string caption();
  void setCaption(const std::string& c);
  double number();
  void setNumber(double x);
  void setRounded(double x, int decimals);
};

class CheckBox : public Control {
 public:
  CheckBox(Dialog& d, std::string_view name, Props p = {}, int index = -1)
      : Control(d, name, Kind::CheckBox, std::move(p), index) {}
  int value();
  bool checked() { return value() == 1; }
  void setValue(int v);  // click handler when the value differs
  std::string caption();
  void setCaption(const std::string& c);
};

class OptionButton : public Control {
 public:
  OptionButton(Dialog& d, std::string_view name, Props p = {}, int index = -1)
      : Control(d, name, Kind::OptionButton, std::move(p), index) {}
  bool value();
  // Choosing clears the other options of the same container; the click handler runs only
  // when the option was not chosen. Clearing runs nothing.
  void setValue(bool chosen);
  std::string caption();
  void setCaption(const std::string& c);
};

class CommandButton : public Control {
 public:
  CommandButton(Dialog& d, std::string_view name, Props p = {}, int index = -1)
      : Control(d, name, Kind::CommandButton, std::move(p), index) {}
  void press();  // as writing the value true: the click handler runs
  std::string caption();
  void setCaption(const std::string& c);
};

class Frame : public Control {
 public:
  Frame(Dialog& d, std::string_view name, Props p = {}, int index = -1)
      : Control(d, name, Kind::Frame, std::move(p), index) {}
  std::string caption();
  void setCaption(const std::string& c);
};

class PictureBox : public Control {
 public:
  PictureBox(Dialog& d, std::string_view name, Props p = {}, int index = -1)
      : Control(d, name, Kind::PictureBox, std::move(p), index) {}
  std::string picture();
  void setPicture(const std::string& name);
  const Drawing& drawing();
  // User scale: the left/top corner and the extent in the box's own units.
  void setScale(double left, double top, double width, double height);
  void clear();  // Cls
  void line(double x1, double y1, double x2, double y2, Color c = kBlack);
  void box(double x1, double y1, double x2, double y2, Color c = kBlack);
  void fillBox(double x1, double y1, double x2, double y2, Color c);
  void circle(double x, double y, double r, Color c = kBlack);
  void arc(double x, double y, double r, double start, double end, Color c = kBlack);
  void print(double x, double y, const std::string& text, double fontSize = 0);
  // Paints what another picture box shows into (x,y,w,h) of this one.
  void paintFrom(PictureBox& source, double x, double y, double w, double h);
  bool autoRedraw() const { return true; }
  void resetToDesign() override;

 private:
  void add(DrawOp op);
  Drawing drawing_;
};

class Image : public Control {
 public:
  Image(Dialog& d, std::string_view name, Props p = {}, int index = -1)
      : Control(d, name, Kind::Image, std::move(p), index) {}
  std::string picture();
  void setPicture(const std::string& name);
};

class Line : public Control {
 public:
  Line(Dialog& d, std::string_view name, Props p = {}, int index = -1)
      : Control(d, name, Kind::Line, std::move(p), index) {}
  // The ends in twips of the container; moving them is a change of geometry.
  int x1();
  int y1();
  int x2();
  int y2();
  void setEnds(int x1, int y1, int x2, int y2);
};

class Shape : public Control {
 public:
  Shape(Dialog& d, std::string_view name, Props p = {}, int index = -1)
      : Control(d, name, Kind::Shape, std::move(p), index) {}
};

// Combo box and list box share the list; a combo box has a text of its own.
class ListControl : public Control {
 public:
  using Control::Control;
  int listCount();
  std::string list(int i);
  void addItem(const std::string& s);
  void clearList();
  int listIndex();
  // Selecting an entry from code or by the user: the click handler runs.
  void setListIndex(int i);
  std::string text();
};

class ComboBox : public ListControl {
 public:
  ComboBox(Dialog& d, std::string_view name, Props p = {}, int index = -1)
      : ListControl(d, name, Kind::ComboBox, std::move(p), index) {}
  bool editable() const { return design().style != 2; }
  // Editable: change handler when the text differs. List only: selects the matching entry.
  void setText(const std::string& t);
  double number();
};

class ListBox : public ListControl {
 public:
  ListBox(Dialog& d, std::string_view name, Props p = {}, int index = -1)
      : ListControl(d, name, Kind::ListBox, std::move(p), index) {}
};

class Grid : public Control {
 public:
  // `fixed`: the header rows and columns that a click does not select (0 or 1).
  Grid(Dialog& d, std::string_view name, Props p = {}, int index = -1, int fixed = 1)
      : Control(d, name, Kind::Grid, std::move(p), index), fixed_(fixed) {}
  int rows();
  int cols();
  void setRows(int n);
  void setCols(int n);
  int fixedRows() const { return fixed_; }
  int fixedCols() const { return fixed_; }
  int colWidth(int c);  // twips; -1: the grid's usual width
  void setColWidth(int c, int twips);
  int row();
  int col();
  void setRow(int r);
  void setCol(int c);
  std::string text();  // the current cell
  void setText(const std::string& t);
  std::string textMatrix(int r, int c);
  void setTextMatrix(int r, int c, const std::string& t);
  void resetToDesign() override;

 private:
  void checkCell(int r, int c) const;
  void fit();
  std::vector<std::vector<std::string>> cells_;
  std::vector<int> colWidths_;
  int row_ = 0, col_ = 0;
  int fixed_ = 1;
};

// A value read from a record: text, number or empty.
struct FieldValue {
  bool isNull = true;
  bool isText = false;
  std::string text;
  double number = 0;
};

// One open table, read record by record.
class RecordSet {
 public:
  virtual ~RecordSet() = default;
  virtual bool eof() const = 0;
  virtual void moveFirst() = 0;
  virtual void moveNext() = 0;
  virtual int fieldCount() const = 0;
  virtual FieldValue field(int position) const = 0;
  virtual bool empty() const = 0;
};

class DataControl : public Control {
 public:
  DataControl(Dialog& d, std::string_view name, Props p = {}, int index = -1)
      : Control(d, name, Kind::Data, std::move(p), index) {}
  std::string databaseName();
  void setDatabaseName(const std::string& s);
  std::string recordSource();
  void setRecordSource(const std::string& s);
  // Opens the table; a missing file or table stops the handler with a message naming it.
  void refresh();
  RecordSet& recordset();  // after refresh
  void resetToDesign() override;

 private:
  std::unique_ptr<RecordSet> rs_;
};

// Scroll bars and sliders: a value between a minimum and a maximum; scroll bars hold 16-bit
// values.
class RangeControl : public Control {
 public:
  int value();
  void setValue(int v);  // change handler when the value differs
  int min();
  int max();
  void setMin(int v);
  void setMax(int v);

 protected:
  RangeControl(Dialog& d, std::string_view name, Kind k, Props p, int index)
      : Control(d, name, k, std::move(p), index) {}
};

class ScrollBar : public RangeControl {
 protected:
  using RangeControl::RangeControl;
};

class HScrollBar : public ScrollBar {
 public:
  HScrollBar(Dialog& d, std::string_view name, Props p = {}, int index = -1)
      : ScrollBar(d, name, Kind::HScrollBar, std::move(p), index) {}
};

class VScrollBar : public ScrollBar {
 public:
  VScrollBar(Dialog& d, std::string_view name, Props p = {}, int index = -1)
      : ScrollBar(d, name, Kind::VScrollBar, std::move(p), index) {}
};

class Slider : public RangeControl {
 public:
  Slider(Dialog& d, std::string_view name, Props p = {}, int index = -1)
      : RangeControl(d, name, Kind::Slider, std::move(p), index) {}
};

// A control array: elements by their design index, which need not be contiguous.
template <class T>
class ControlArray {
 public:
  ControlArray(Dialog& d, std::string_view name, std::vector<std::pair<int, Props>> elements) {
    for (auto& [i, p] : elements) items_.emplace(i, std::make_unique<T>(d, name, std::move(p), i));
  }
  T& operator[](int i) {
    auto it = items_.find(i);
    if (it == items_.end()) throw std::out_of_range("control array element does not exist");
    return *it->second;
  }
  bool has(int i) const { return items_.count(i) != 0; }
  int lbound() const { return items_.empty() ? 0 : items_.begin()->first; }
  int ubound() const { return items_.empty() ? -1 : items_.rbegin()->first; }
  template <class F>
  void forEach(F f) {
    for (auto& [i, c] : items_) f(i, *c);
  }

 private:
  std::map<int, std::unique_ptr<T>> items_;
};

// The value of a field as one text, for what dialogs hand each other: a text box's or combo
// box's text, a label's caption, "1"/"0" for a check box or option, a list box's index.
std::string valueOf(Control& c);
// Writes such a text back as the field's value, running its handlers as a write does.
void setValueOf(Control& c, const std::string& text);

}  // namespace model
