/*
 * Implements the reads and writes of each field kind on top of the shared control state. A typical
 * write checks its argument, stores through assign() or state(), reports through changed() and
 * only then fires the handler, so a handler already sees the new value. Reads of a field's content
 * call read() first, and numeric reads also call readAsNumber(). Drawings, grid cells and open
 * tables live outside the shared properties, so their classes extend resetToDesign() to clear them
 * at load. The two functions at the end turn the value of several kinds into text and back.
 */
#include "model/controls.h"

#include "model/application.h"
#include "model/dialog.h"
#include "model/errors.h"
#include "model/numbers.h"

namespace model {

// ---- text field, label

std::string TextBox::text() {
  read();
  return state().text;
}
void TextBox::setText(const std::string& t) {
  // assign() is true only for a real change, so a handler that writes the same text again does not
  // start itself over.
  if (assign(&Props::text, t, Prop::Text)) fire(onChange);
}
// Reports the field twice, once as a numeric read here and once as a plain read inside text().
double TextBox::number() {
  readAsNumber();
  return val(text());
}
void TextBox::setNumber(double x) { setText(str(x)); }
// The rounding is in the stored text itself, so a later number() reads back the rounded value and
// not x.
void TextBox::setRounded(double x, int decimals) { setText(str(roundHalfEven(x, decimals))); }
bool TextBox::locked() { return state().locked; }
void TextBox::setLocked(bool v) { assign(&Props::locked, v, Prop::Locked); }

std::string Label::caption() {
  read();
  return state().caption;
}
void Label::setCaption(const std::string& c) { assign(&Props::caption, c, Prop::Caption); }
double Label::number() {
  readAsNumber();
  return val(caption());
}
void Label::setNumber(double x) { setCaption(str(x)); }
void Label::setRounded(double x, int decimals) { setCaption(str(roundHalfEven(x, decimals))); }

// ---- check box, option button, command button, frame

int CheckBox::value() {
  read();
  return state().value;
}
void CheckBox::setValue(int v) {
  // Refused before the dialog is touched, so a bad value neither loads it nor changes the box.
  if (v != 0 && v != 1) throw HandlerStop("Invalid property value: a check box holds 0 or 1");
  if (assign(&Props::value, v, Prop::Value)) fire(onClick);
}
std::string CheckBox::caption() { return state().caption; }
void CheckBox::setCaption(const std::string& c) { assign(&Props::caption, c, Prop::Caption); }

bool OptionButton::value() {
  read();
  return state().value != 0;
}
// Options are grouped by container, and those with no container form one group. With A chosen,
// choosing B sets A to 0 and reports it, sets B to 1 and reports it, then runs B's click handler.
// Writing false clears just this option, runs no click handler and can leave the group without a
// choice.
void OptionButton::setValue(bool chosen) {
  auto& s = state();
  if ((s.value != 0) == chosen) return;
  if (chosen) {
    for (Control* c : dialog().controls()) {
      if (c == this || c->kind() != Kind::OptionButton || c->container() != container()) continue;
      auto* o = static_cast<OptionButton*>(c);
      // The state() call above has already touched the dialog, so peek() is enough to find the
      // chosen one.
      if (o->peek().value) {
        // The others are cleared before this option is set, so a listener never finds two chosen
        // because of this write; for a moment it finds none.
        o->state().value = 0;
        o->changed(Prop::Value);
      }
    }
  }
  s.value = chosen ? 1 : 0;
  changed(Prop::Value);
  if (chosen) fire(onClick);
}
std::string OptionButton::caption() { return state().caption; }
void OptionButton::setCaption(const std::string& c) { assign(&Props::caption, c, Prop::Caption); }

void CommandButton::press() {
  dialog().touch();
  // When the dialog lists calculations for this button, the click handler is passed into compute()
  // and the whole computation runs as one handler of the dialog. Without any, the click handler is
  // fired directly.
  if (const auto calcs = dialog().calculationsOf(*this); !calcs.empty()) {
    application().run(dialog(), [&] { dialog().compute(calcs, [&] { fire(onClick); }); });
    return;
  }
  fire(onClick);
}
std::string CommandButton::caption() { return state().caption; }
void CommandButton::setCaption(const std::string& c) { assign(&Props::caption, c, Prop::Caption); }

std::string Frame::caption() {
  read();
  return state().caption;
}
void Frame::setCaption(const std::string& c) { assign(&Props::caption, c, Prop::Caption); }

// ---- pictures

std::string PictureBox::picture() { return state().picture; }
void PictureBox::setPicture(const std::string& name) {
  assign(&Props::picture, name, Prop::Picture);
}
const Drawing& PictureBox::drawing() {
  dialog().touch();
  return drawing_;
}
void PictureBox::setScale(double left, double top, double width, double height) {
  // Only a size of exactly 0 is refused; a negative extent is accepted.
  if (width == 0 || height == 0) throw HandlerStop("Invalid property value: a scale of size 0");
  dialog().touch();
  drawing_.scale = {left, top, width, height};
  changed(Prop::Drawing);
}
int Line::x1() { return state().x1; }
int Line::y1() { return state().y1; }
int Line::x2() { return state().x2; }
int Line::y2() { return state().y2; }
void Line::setEnds(int x1, int y1, int x2, int y2) {
  auto& s = state();
  // All four ends are compared and stored together, so moving a line gives one geometry report and
  // not four.
  if (s.x1 == x1 && s.y1 == y1 && s.x2 == x2 && s.y2 == y2) return;
  s.x1 = x1, s.y1 = y1, s.x2 = x2, s.y2 = y2;
  changed(Prop::Geometry);
}

void PictureBox::clear() {
  dialog().touch();
  // Only the operations go; the scale stays until it is set again or the dialog is reset.
  drawing_.ops.clear();
  changed(Prop::Drawing);
}
// Every drawing method ends here. The coordinates and angles go through finite() before the
// operation is stored, and operations are kept in call order.
void PictureBox::add(DrawOp op) {
  for (double v : {op.x1, op.y1, op.x2, op.y2, op.start, op.end}) finite(v);
  dialog().touch();
  drawing_.ops.push_back(std::move(op));
  changed(Prop::Drawing);
}
void PictureBox::line(double x1, double y1, double x2, double y2, Color c) {
  add({.type = DrawOp::Type::Line, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .color = c});
}
void PictureBox::box(double x1, double y1, double x2, double y2, Color c) {
  add({.type = DrawOp::Type::Box, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .color = c});
}
void PictureBox::fillBox(double x1, double y1, double x2, double y2, Color c) {
  add({.type = DrawOp::Type::FilledBox, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .color = c});
}
void PictureBox::circle(double x, double y, double r, Color c) {
  // The radius travels in x2, and y2 keeps its default; arc() uses the same layout with the arc
  // flag and two angles added.
  add({.type = DrawOp::Type::Circle, .x1 = x, .y1 = y, .x2 = r, .color = c});
}
void PictureBox::arc(double x, double y, double r, double start, double end, Color c) {
  add({.type = DrawOp::Type::Circle,
       .x1 = x,
       .y1 = y,
       .x2 = r,
       .color = c,
       .arc = true,
       .start = start,
       .end = end});
}
void PictureBox::print(double x, double y, const std::string& text, double fontSize) {
  add({.type = DrawOp::Type::Text, .x1 = x, .y1 = y, .text = text, .fontSize = fontSize});
}
// Takes a snapshot: the picture name, the operations and the scale are copied, so later drawing in
// the source does not alter what was painted here. Copying also lets a box paint from itself.
void PictureBox::paintFrom(PictureBox& source, double x, double y, double w, double h) {
  const Drawing& src = source.drawing();
  DrawOp op{.type = DrawOp::Type::Paint, .x1 = x, .y1 = y, .x2 = w, .y2 = h};
  op.text = source.picture();
  op.painted = src.ops;
  op.srcLeft = src.scale.left;
  op.srcTop = src.scale.top;
  // A source without a scale of its own has extent 0 here, and its width in twips is used instead.
  op.srcWidth = src.scale.width ? src.scale.width : source.width();
  op.srcHeight = src.scale.height ? src.scale.height : source.height();
  add(std::move(op));
}
void PictureBox::resetToDesign() {
  Control::resetToDesign();
  drawing_ = {};
}

std::string Image::picture() { return state().picture; }
void Image::setPicture(const std::string& name) { assign(&Props::picture, name, Prop::Picture); }

// ---- lists

int ListControl::listCount() { return static_cast<int>(state().list.size()); }
std::string ListControl::list(int i) {
  auto& s = state();
  // Reading outside the list gives an empty text, whereas selecting outside it stops the handler.
  if (i < 0 || i >= static_cast<int>(s.list.size())) return {};
  return s.list[i];
}
void ListControl::addItem(const std::string& item) {
  state().list.push_back(item);
  changed(Prop::List);
}
void ListControl::clearList() {
  auto& s = state();
  s.list.clear();
  s.listIndex = -1;
  // A list-only combo box may show only an entry of its list, so its text goes with the entries.
  // An editable one keeps what was typed, and a list box derives its text from the index.
  if (kind() == Kind::ComboBox && !static_cast<ComboBox*>(this)->editable()) s.text.clear();
  changed(Prop::List);
}
int ListControl::listIndex() {
  read();
  return state().listIndex;
}
// Unlike most writes, this does not compare first: selecting the current entry again still reports
// and runs the click handler. With three entries, -1 to 2 are valid, and -1 deselects and empties
// the text.
void ListControl::setListIndex(int i) {
  auto& s = state();
  if (i < -1 || i >= static_cast<int>(s.list.size()))
    throw HandlerStop("Invalid property value: list entry " + std::to_string(i) +
                      " does not exist");
  s.listIndex = i;
  s.text = i < 0 ? std::string() : s.list[i];
  changed(Prop::ListIndex);
  fire(onClick);
}
std::string ListControl::text() {
  read();
  auto& s = state();
  if (kind() == Kind::ComboBox) return s.text;
  return s.listIndex < 0 ? std::string() : s.list[s.listIndex];
}

// A list-only box turns the text into a selection, so a change runs the click handler through
// setListIndex() and not the change handler. An unknown text stops the handler with the selection
// unchanged.
void ComboBox::setText(const std::string& t) {
  auto& s = state();
  if (!editable()) {
    for (int i = 0; i < static_cast<int>(s.list.size()); ++i)
      if (s.list[i] == t) {
        // The test is needed because setListIndex() would run the click handler even for the entry
        // already selected.
        if (s.listIndex != i) setListIndex(i);
        return;
      }
    throw HandlerStop("Invalid property value: \"" + t + "\" is not an entry of the list");
  }
  if (s.text == t) return;
  s.text = t;
  // Typed text that matches no entry leaves the index at -1; matching text selects its entry
  // without running the click handler.
  s.listIndex = -1;
  for (int i = 0; i < static_cast<int>(s.list.size()); ++i)
    if (s.list[i] == t) s.listIndex = i;
  changed(Prop::Text);
  fire(onChange);
}
double ComboBox::number() {
  readAsNumber();
  return val(text());
}

// ---- grid

void Grid::resetToDesign() {
  // Must come first, because fit() takes the row and column counts from the restored state.
  Control::resetToDesign();
  cells_.clear();
  colWidths_.clear();
  row_ = col_ = 0;
  fit();
}
// Brings cells, widths and the current cell in line with the counts. Surviving cells keep their
// text, new cells are empty and new columns get width -1. It uses peek() because it also runs
// while the dialog is being reset.
void Grid::fit() {
  const auto& s = peek();
  cells_.resize(s.rows);
  for (auto& r : cells_) r.resize(s.cols);
  colWidths_.resize(s.cols, -1);
  // With row 4 current, shrinking to 3 rows makes row 2 current. With 0 rows this gives -1, which
  // the lower bound below lifts to 0; checkCell() then refuses every access.
  if (row_ >= s.rows) row_ = s.rows - 1;
  if (col_ >= s.cols) col_ = s.cols - 1;
  if (row_ < 0) row_ = 0;
  if (col_ < 0) col_ = 0;
}
int Grid::rows() { return state().rows; }
int Grid::cols() { return state().cols; }
void Grid::setRows(int n) {
  auto& s = state();
  if (n < 0 || n > 100000) throw HandlerStop("Invalid row count " + std::to_string(n));
  if (s.rows == n) return;
  s.rows = n;
  fit();
  changed(Prop::Grid);
}
void Grid::setCols(int n) {
  auto& s = state();
  if (n < 0 || n > 1000) throw HandlerStop("Invalid column count " + std::to_string(n));
  if (s.cols == n) return;
  s.cols = n;
  fit();
  changed(Prop::Grid);
}
int Grid::colWidth(int c) {
  // The result is ignored; the call is there to touch the dialog, since loading resets the grid
  // and gives the cells and widths their size. The bare calls in the other grid methods do the
  // same.
  state();
  checkCell(0, c);
  return colWidths_[c];
}
void Grid::setColWidth(int c, int twips) {
  state();
  checkCell(0, c);
  colWidths_[c] = twips;
  changed(Prop::Grid);
}
int Grid::row() {
  state();
  return row_;
}
int Grid::col() {
  state();
  return col_;
}
void Grid::setRow(int r) {
  state();
  checkCell(r, 0);
  row_ = r;
  changed(Prop::Grid);
}
void Grid::setCol(int c) {
  state();
  checkCell(0, c);
  col_ = c;
  changed(Prop::Grid);
}
void Grid::checkCell(int r, int c) const {
  const auto& s = peek();
  if (r < 0 || r >= s.rows) throw HandlerStop("Invalid row value " + std::to_string(r));
  if (c < 0 || c >= s.cols) throw HandlerStop("Invalid column value " + std::to_string(c));
}
std::string Grid::text() {
  read();
  state();
  // The current cell is read after state(), because a load would have moved it back to 0, 0.
  checkCell(row_, col_);
  return cells_[row_][col_];
}
void Grid::setText(const std::string& t) { setTextMatrix(row(), col(), t); }
std::string Grid::textMatrix(int r, int c) {
  read();
  state();
  checkCell(r, c);
  return cells_[r][c];
}
void Grid::setTextMatrix(int r, int c, const std::string& t) {
  state();
  checkCell(r, c);
  cells_[r][c] = t;
  changed(Prop::Grid);
}

// ---- data control

std::string DataControl::databaseName() { return state().caption; }
void DataControl::setDatabaseName(const std::string& s) {
  state().caption = s;
  // The open table belongs to the old name, so it is closed, and recordset() stops the handler
  // until refresh() is called. References from an earlier recordset() call are invalid from here
  // on.
  rs_.reset();
}
std::string DataControl::recordSource() { return state().text; }
void DataControl::setRecordSource(const std::string& s) {
  state().text = s;
  rs_.reset();
}
void DataControl::refresh() {
  auto& s = state();
  // The old table is closed before the new one is opened, so if opening throws, no table is left
  // open.
  rs_.reset();
  rs_ = application().platform().openTable(s.caption, s.text);
}
RecordSet& DataControl::recordset() {
  state();
  if (!rs_) throw HandlerStop("No table of the section database is open");
  return *rs_;
}
void DataControl::resetToDesign() {
  Control::resetToDesign();
  rs_.reset();
}

// ---- scroll bars and sliders

namespace {
void checkRange(int v, int lo, int hi) {
  // The ends may be given in either order: with minimum 100 and maximum 0, the value 40 passes and
  // 101 does not.
  if (v < std::min(lo, hi) || v > std::max(lo, hi))
    throw HandlerStop("Invalid property value: " + std::to_string(v) + " is out of range");
}
void check16(int v) {
  if (v < -32768 || v > 32767)
    throw HandlerStop("Invalid property value: " + std::to_string(v) + " is out of range");
}
}  // namespace

int RangeControl::value() {
  read();
  return state().value;
}
void RangeControl::setValue(int v) {
  auto& s = state();
  // Checked against the current ends before storing, so a refused value runs no handler.
  checkRange(v, s.min, s.max);
  if (assign(&Props::value, v, Prop::Value)) fire(onChange);
}
int RangeControl::min() { return state().min; }
int RangeControl::max() { return state().max; }
void RangeControl::setMin(int v) {
  // Scroll bars are limited to -32768 to 32767, while a slider takes any int.
  if (kind() != Kind::Slider) check16(v);
  assign(&Props::min, v, Prop::Range);
}
void RangeControl::setMax(int v) {
  if (kind() != Kind::Slider) check16(v);
  assign(&Props::max, v, Prop::Range);
}

// Goes through the public getters, so the read is reported like any other. Kinds without a case
// give an empty text.
std::string valueOf(Control& c) {
  switch (c.kind()) {
    case Kind::TextBox:
      return static_cast<TextBox&>(c).text();
    case Kind::ComboBox:
      return static_cast<ComboBox&>(c).text();
    case Kind::Label:
      return static_cast<Label&>(c).caption();
    case Kind::CheckBox:
      return std::to_string(static_cast<CheckBox&>(c).value());
    case Kind::OptionButton:
      return static_cast<OptionButton&>(c).value() ? "1" : "0";
    case Kind::ListBox:
      return std::to_string(static_cast<ListBox&>(c).listIndex());
    default:
      return {};
  }
}

void setValueOf(Control& c, const std::string& text) {
  switch (c.kind()) {
    case Kind::TextBox:
      return static_cast<TextBox&>(c).setText(text);
    case Kind::ComboBox:
      return static_cast<ComboBox&>(c).setText(text);
    case Kind::Label:
      return static_cast<Label&>(c).setCaption(text);
    case Kind::CheckBox:
      // Only the exact text "1" sets the box; anything else, such as "true", clears it.
      return static_cast<CheckBox&>(c).setValue(text == "1" ? 1 : 0);
    case Kind::OptionButton:
      return static_cast<OptionButton&>(c).setValue(text == "1");
    case Kind::ListBox:
      return static_cast<ListBox&>(c).setListIndex(static_cast<int>(val(text)));
    default:
      // A logic_error and not a HandlerStop: the caller picked a kind that holds no value to
      // write, which is different from a bad value.
      throw std::logic_error("no value to hand into " + c.displayName());
  }
}

}  // namespace model
