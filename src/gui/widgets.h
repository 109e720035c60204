#pragma once
// Widgets for the field kinds Qt has no ready widget for: picture boxes and images (drawn from
// the model), lines and shapes, and the grid with its fixed top row and left column.

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QWidget>
#include <functional>
#include <vector>

#include "model/control.h"

namespace gui {

// A picture box (drawing surface, holder of other fields) or an image. It reads what to paint
// from the model when Qt asks, and keeps the painted result until the model changes it.
class PictureWidget : public QWidget {
 public:
  PictureWidget(model::Control& control, QWidget* parent);
  model::Control& control() const { return control_; }
  // Pixels inside the border: where the picture's scale applies and where held fields sit.
  QRect inner() const;
  int borderWidth() const { return border_ ? 2 : 0; }
  // A position in pixels of this widget in the picture's own units.
  QPointF toUnits(QPointF pixel) const;
  void invalidate();

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;

 private:
  bool modelReadable() const;
  void render(QPainter& p);
  model::Control& control_;
  bool picture_;  // a picture box, not an image
  bool border_;
  QPixmap cache_;
  bool cacheValid_ = false;
};

// A line or a shape: painted only, mouse clicks pass through to what lies below.
class GraphicWidget : public QWidget {
 public:
  struct Look {
    bool line = true;
    QPointF from, to;  // line ends in this widget's pixels
    int style = 0;     // shape: 0 rectangle, 1 square, 2 oval, 3 circle, 4/5 rounded
    QColor border = Qt::black;
    QColor fill;  // invalid: transparent
    int width = 1;
  };
  explicit GraphicWidget(QWidget* parent);
  void setLook(const Look& look);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  Look look_;
};

// Outlines `area` of `w` in the highlight colour while `w` has the focus and its window marks
// the keyboard's focus: the mark of the fields whose style draws none that is clearly seen.
void paintFocusOutline(QWidget& w, const QRect& area);

// A list, grid, scroll bar or slider, outlined while it has the focus.
template <class Base>
class FocusOutlined : public Base {
 public:
  using Base::Base;

 protected:
  // A scroll area's own paint event draws its frame, around the children that show its items.
  bool event(QEvent* e) override {
    const bool done = Base::event(e);
    if (e->type() == QEvent::Paint) paintFocusOutline(*this, this->rect());
    return done;
  }
};

using ListWidget = FocusOutlined<QListWidget>;
using ScrollBar = FocusOutlined<QScrollBar>;
using Slider = FocusOutlined<QSlider>;

// The grid: cells of row 0 and column 0 are the fixed top row and left column, shown in the
// headers (which do not scroll); the corner cell is a label over the corner. A row is marked
// whole, and the keys that move between rows choose the row they reach, as a click does.
class GridWidget : public FocusOutlined<QTableWidget> {
 public:
  explicit GridWidget(QWidget* parent);
  // Told the cell (of the data rows and columns) that a key made current in another row.
  std::function<void(int row, int column)> onKeyRow;
  QLabel* corner() const { return corner_; }
  void placeCorner();
  // Per column (column 0: the left column): the design's width in pixels, and the pixels the
  // widest text seen there needs in the font it is drawn in.
  std::vector<int>& designWidths() { return designWidths_; }
  std::vector<int>& textWidths() { return textWidths_; }
  int textWidth(const QString& text, const QFont& font) const;
  // Each column as wide as its design or as its widest text, whichever is more, so that no
  // value is cut.
  void applyWidths();

 protected:
  // Taking the focus marks no cell: only the user's click or key does.
  void focusInEvent(QFocusEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  // Home and End go to the first and last row, as in a list, rather than along the row.
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  // A font or style the window system gives later measures the texts anew.
  void changeEvent(QEvent* e) override;

 private:
  void measureAll();
  QLabel* corner_;
  std::vector<int> designWidths_, textWidths_;
};

// A frame drawn as the original draws it: the caption sits on the top line, so the fields
// start just below the caption rather than below a band of the style's own. The caption shows
// an ampersand as it is.
class FrameWidget : public QGroupBox {
 public:
  explicit FrameWidget(QWidget* parent);
  void setCaption(const QString& caption);
  QString caption() const { return caption_; }
  // Where the caption is drawn; empty without one.
  QRect captionRect() const;
  // Inside the border lines: where the frame's fields lie clear of them.
  QRect inner() const;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  int lineTop() const;
  QString caption_;
};

// A check box, option or command button whose caption wraps at word boundaries where one line
// is too narrow and the height holds more, as the original's captions do. A check box or option
// with the keyboard focus is outlined in the highlight colour, as clearly as a button is.
template <class Base>
class WrappingButton : public Base {
 public:
  explicit WrappingButton(QWidget* parent) : Base(parent) { this->setProperty("wordWrap", true); }
  // Pixels of width the caption lacks in the button's text area (0: it fits).
  int captionShortfall() const;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QRect captionArea(const QStyleOptionButton& opt) const;
  void paintFocusMark(const QStyleOptionButton& opt, int align);
};

using PushButton = WrappingButton<QPushButton>;
using CheckBox = WrappingButton<QCheckBox>;
using RadioButton = WrappingButton<QRadioButton>;

}  // namespace gui
