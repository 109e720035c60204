/*
 * Paints and sizes fields that plain Qt widgets do not show as wanted. A picture box or image is
 * rendered from the model into a pixmap, which paint events reuse until invalidate() or a change
 * of size discards it. The frame and the wrapping buttons each take their geometry from one
 * helper, captionRect() or captionArea(), for measuring as well as drawing, so a change there
 * moves both. In the grid, texts are measured first, then applyWidths() sets the columns and
 * places the corner label last. Check boxes and options end their painting with
 * paintFocusOutline(), which opens a painter of its own.
 */
#include "gui/widgets.h"

#include <qdrawutil.h>

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStylePainter>
#include <type_traits>

#include "gui/painting.h"
#include "gui/text.h"
#include "model/application.h"
#include "model/controls.h"
#include "model/dialog.h"

namespace gui {

// border_ is worked out from picture_, so picture_ must stay declared before it in the class. An
// image never gets a border, which makes its inner() the whole widget.
PictureWidget::PictureWidget(model::Control& control, QWidget* parent)
    : QWidget(parent),
      control_(control),
      picture_(control.kind() == model::Kind::PictureBox),
      border_(picture_ && control.design().border) {
  // Without tracking, Qt sends mouse moves only while a button is held; a picture box gets them
  // all.
  setMouseTracking(picture_);
}

QRect PictureWidget::inner() const {
  const int b = borderWidth();
  return rect().adjusted(b, b, -b, -b);
}

bool PictureWidget::modelReadable() const {
  // Reading an unloaded dialog would load it; a dead window must not.
  const model::Dialog& d = control_.dialog();
  return d.isLoaded() && !d.application().ended();
}

// Maps through inner(), the same rectangle render() gives to paintOps(), so a mouse position and a
// drawn point agree. An image, or a dialog that cannot be read now, falls back to a default
// model::Scale.
QPointF PictureWidget::toUnits(QPointF pixel) const {
  model::Scale s;
  if (picture_ && modelReadable()) s = static_cast<model::PictureBox&>(control_).drawing().scale;
  return scaleMap(s, QRectF(inner())).toUnits(pixel);
}

void PictureWidget::invalidate() {
  cacheValid_ = false;
  update();
}

// Only marks the cache: the border and the picture's scale depend on the size, and the next paint
// event renders anew.
void PictureWidget::resizeEvent(QResizeEvent*) { cacheValid_ = false; }

void PictureWidget::paintEvent(QPaintEvent*) {
  const qreal dpr = devicePixelRatioF();
  // The cache is kept in device pixels: a widget of 100 by 50 at a ratio of 1.5 wants 150 by 75.
  // Comparing sizes therefore also catches a move to a screen with another ratio.
  const QSize want = (QSizeF(size()) * dpr).toSize();
  if (!cacheValid_ || cache_.size() != want) {
    // At least one pixel each way, since a painter cannot be opened on a null pixmap.
    cache_ = QPixmap(want.expandedTo(QSize(1, 1)));
    // Set before the painter is opened, so that render() can work in the widget's own coordinates
    // at any ratio.
    cache_.setDevicePixelRatio(dpr);
    // A new pixmap's contents are undefined; cleared, it lets the parent show through wherever
    // render() draws nothing.
    cache_.fill(Qt::transparent);
    QPainter cp(&cache_);
    render(cp);
    cacheValid_ = true;
  }
  QPainter p(this);
  p.drawPixmap(0, 0, cache_);
}

// Paints from back to front: background, library picture, then the drawing operations, all but the
// background clipped to inner(). The clip is dropped by restore() before the border is drawn,
// because the border lies outside inner().
void PictureWidget::render(QPainter& p) {
  if (!modelReadable()) return;
  try {
    if (picture_) {
      auto& box = static_cast<model::PictureBox&>(control_);
      p.fillRect(rect(), toQColor(box.backColor(), palette().color(QPalette::Button)));
      const QRect in = inner();
      p.save();
      p.setClipRect(in);
      paintLibraryPicture(p, box.picture(), QRectF(in), font());
      paintOps(p, box.drawing().ops, scaleMap(box.drawing().scale, QRectF(in)), font());
      p.restore();
      if (border_) qDrawWinPanel(&p, rect(), palette(), true);
    } else {
      auto& image = static_cast<model::Image&>(control_);
      paintLibraryPicture(p, image.picture(), QRectF(rect()), font());
    }
  } catch (...) {
    // The run ended or the dialog went while painting: nothing more to show.
  }
}

GraphicWidget::GraphicWidget(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

void GraphicWidget::setLook(const Look& look) {
  look_ = look;
  update();
}

void GraphicWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Pen width 0 is Qt's cosmetic pen, one pixel wide under any transformation.
  QPen pen(look_.border, look_.width <= 1 ? 0 : look_.width);
  p.setPen(pen);
  if (look_.line) {
    p.drawLine(look_.from, look_.to);
    return;
  }
  p.setBrush(look_.fill.isValid() ? QBrush(look_.fill) : QBrush(Qt::NoBrush));
  // The pen is centred on the outline, so the shape shrinks by half the pen, and by one more pixel
  // at the right and bottom. With width 1 a widget of 100 by 50 gives a rectangle of 99 by 49,
  // whose last line falls on pixel 99.
  const int inset = look_.width / 2;
  QRectF r = QRectF(rect()).adjusted(inset, inset, -inset - 1, -inset - 1);
  // The odd styles keep equal sides: the shorter side is used, centred in the longer. A rectangle
  // of 99 by 49 becomes a square of 49 running from x 25 to 74.
  if (look_.style == 1 || look_.style == 3 || look_.style == 5) {
    const double side = std::min(r.width(), r.height());
    r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
  }
  switch (look_.style) {
    case 2:
    case 3:
      p.setRenderHint(QPainter::Antialiasing);
      p.drawEllipse(r);
      break;
    case 4:
    case 5:
      p.setRenderHint(QPainter::Antialiasing);
      // Relative radii are percentages of half the width and half the height: 200 by 100 gives
      // corners of 15 by 7.5.
      p.drawRoundedRect(r, 15, 15, Qt::RelativeSize);
      break;
    default:
      p.drawRect(r);
  }
}

void paintFocusOutline(QWidget& w, const QRect& area) {
  if (!w.hasFocus() || !w.window()->testAttribute(Qt::WA_KeyboardFocusChange)) return;
  QPainter p(&w);
  p.setPen(QPen(w.palette().color(QPalette::Highlight), 1));
  // drawRect() with a one-pixel pen reaches one pixel past the rectangle's width and height.
  // Cutting the area to the widget less one pixel keeps the right and bottom lines visible.
  p.drawRect(area & w.rect().adjusted(0, 0, -1, -1));
}

FrameWidget::FrameWidget(QWidget* parent) : QGroupBox(parent) {}

// caption_ keeps the text as given, for measuring and painting here, while the group box's title
// gets the escaped form: "A & B" becomes "A && B".
void FrameWidget::setCaption(const QString& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  QString title = caption;
  title.replace(u'&', QStringLiteral("&&"));  // no access key: the frame has no action
  setTitle(title);
  update();
}

namespace {

constexpr int kCaptionIndent = 6;  // from the frame's side to the caption's box
constexpr int kCaptionPad = 2;     // around the caption's text

}  // namespace

// A caption of blanks counts as none. In a frame 100 wide, a text of 40 gives a box of 44,
// starting at 6, or at 50 when right to left; a long text is held to 88.
QRect FrameWidget::captionRect() const {
  if (caption_.trimmed().isEmpty()) return {};
  const QFontMetrics fm = fontMetrics();
  const int w = std::min(fm.horizontalAdvance(caption_) + 2 * kCaptionPad,
                         std::max(0, width() - 2 * kCaptionIndent));
  const int left =
      layoutDirection() == Qt::RightToLeft ? width() - kCaptionIndent - w : kCaptionIndent;
  return QRect(left, 0, w, fm.height());
}

// The top line runs through the middle of the caption: at 8 for a caption 16 high, at 0 without
// one.
int FrameWidget::lineTop() const {
  const QRect c = captionRect();
  return c.isEmpty() ? 0 : c.height() / 2;
}

QRect FrameWidget::inner() const {
  if (isFlat()) return rect().adjusted(0, captionRect().isEmpty() ? 0 : lineTop() + 2, 0, 0);
  return rect().adjusted(2, lineTop() + 2, -2, -2);
}

void FrameWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QPalette& pal = palette();
  if (!isFlat()) {
    // An etched border: a dark line with a light one inside it.
    const QRect r = rect().adjusted(0, lineTop(), -1, -1);
    p.setPen(pal.color(QPalette::Mid));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setPen(pal.color(QPalette::Light));
    p.drawRect(r.adjusted(1, 1, 0, 0));
  }
  const QRect c = captionRect();
  if (c.isEmpty()) return;
  // Drawn after the border, this wipes out the stretch of the top line behind the caption.
  p.fillRect(c, pal.color(backgroundRole()));
  const int align = Qt::AlignVCenter | Qt::TextSingleLine |
                    (layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft);
  p.setClipRect(c);
  style()->drawItemText(&p, c.adjusted(kCaptionPad, 0, -kCaptionPad, 0), align, pal, isEnabled(),
                        caption_, QPalette::WindowText);
}

GridWidget::GridWidget(QWidget* parent)
    : FocusOutlined<QTableWidget>(parent), corner_(new QLabel(this)) {
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setCornerButtonEnabled(false);
  setTabKeyNavigation(false);  // Tab leaves the grid for the next field
  setWordWrap(false);
  for (QHeaderView* h : {horizontalHeader(), verticalHeader()}) {
    h->setSectionResizeMode(QHeaderView::Fixed);
    h->setSectionsClickable(true);
    h->setHighlightSections(false);
    // Lets a column be as narrow as its design asks, below the style's own minimum.
    h->setMinimumSectionSize(1);
    h->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  }
  corner_->setAutoFillBackground(true);
  corner_->setBackgroundRole(QPalette::Button);
  corner_->setIndent(3);
  corner_->setFrameShape(QFrame::NoFrame);
  corner_->setTextFormat(Qt::PlainText);
}

// Adds the margin on both sides: with a header margin of 4 and a focus frame margin of 2, the side
// is max(4, 3) = 4, so a text of 50 needs 60. An empty text needs nothing and leaves the design's
// width in force.
int GridWidget::textWidth(const QString& text, const QFont& font) const {
  if (text.isEmpty()) return 0;
  // The wider of a header's margins and a cell's (its focus frame's and one), and a pixel more.
  const int side = std::max(style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this),
                            style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
  return QFontMetrics(font).horizontalAdvance(text) + 2 * side + 2;
}

// Rebuilds textWidths_ from the texts now in the grid. Index 0 is the left column, made of the
// corner and the row headers; index c is the table's column c - 1. The widths take effect only
// through applyWidths().
void GridWidget::measureAll() {
  const int cols = columnCount() + 1;
  textWidths_.assign(std::size_t(cols), 0);
  auto widen = [&](int c, const QTableWidgetItem* item, const QFont& font) {
    if (!item) return;
    int& w = textWidths_[std::size_t(c)];
    w = std::max(w, textWidth(item->text(), font));
  };
  textWidths_[0] = textWidth(corner_->text(), corner_->font());
  for (int r = 0; r < rowCount(); ++r) widen(0, verticalHeaderItem(r), verticalHeader()->font());
  for (int c = 1; c < cols; ++c) {
    widen(c, horizontalHeaderItem(c - 1), horizontalHeader()->font());
    for (int r = 0; r < rowCount(); ++r) {
      const QTableWidgetItem* i = item(r, c - 1);
      // A cell without a font of its own is drawn in the grid's.
      widen(c, i, i && i->data(Qt::FontRole).isValid() ? i->font() : font());
    }
  }
}

// A design of 50 with a text of 72 gives 72. Widths are set only where they differ, which spares
// needless layout, and the corner comes last because it copies the header's width.
void GridWidget::applyWidths() {
  const int cols = columnCount() + 1;
  auto widthOf = [&](int c) {
    const auto k = std::size_t(c);
    const int design = k < designWidths_.size() ? designWidths_[k] : 64;  // 64: the usual width
    return std::max(design, k < textWidths_.size() ? textWidths_[k] : 0);
  };
  if (verticalHeader()->width() != widthOf(0)) verticalHeader()->setFixedWidth(widthOf(0));
  for (int c = 1; c < cols; ++c)
    if (columnWidth(c - 1) != widthOf(c)) setColumnWidth(c - 1, widthOf(c));
  placeCorner();
}

// Both changes alter what textWidth() returns: the font its advance, the style its margins.
void GridWidget::changeEvent(QEvent* e) {
  QTableWidget::changeEvent(e);
  if (e->type() != QEvent::FontChange && e->type() != QEvent::StyleChange) return;
  measureAll();
  applyWidths();
}

// Qt's item view makes a cell current when it gains focus without one, so that choice is taken
// back; a cell that was current before stays so.
void GridWidget::focusInEvent(QFocusEvent* e) {
  const bool had = currentIndex().isValid();
  QTableWidget::focusInEvent(e);
  if (!had && selectionModel()) selectionModel()->clearCurrentIndex();
}

// The row is read before the base class moves it. It is -1 without a current cell, so the first
// key that reaches row 0 is reported too; moving sideways is not.
void GridWidget::keyPressEvent(QKeyEvent* e) {
  const int before = currentRow();
  QTableWidget::keyPressEvent(e);
  const QModelIndex now = currentIndex();
  if (now.isValid() && now.row() != before && onKeyRow) onKeyRow(now.row(), now.column());
}

// Keeps the current column, or takes column 0 when no cell is current: in ten rows, End goes to
// row 9. An empty grid is left to the base class, as there is no cell to return.
QModelIndex GridWidget::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  if ((action != MoveHome && action != MoveEnd) || rowCount() == 0 || columnCount() == 0)
    return QTableWidget::moveCursor(action, modifiers);
  const QModelIndex at = currentIndex();
  return model()->index(action == MoveHome ? 0 : rowCount() - 1, at.isValid() ? at.column() : 0);
}

void GridWidget::placeCorner() {
  const int f = frameWidth();
  // Placed before the window is shown too, when no header is visible yet.
  corner_->setGeometry(f, f, verticalHeader()->isHidden() ? 0 : verticalHeader()->width(),
                       horizontalHeader()->isHidden() ? 0 : horizontalHeader()->height());
  corner_->raise();
}

namespace {

template <class Base>
constexpr bool isPush = std::is_same_v<Base, QPushButton>;

constexpr int kFlags = Qt::TextShowMnemonic;

}  // namespace

// The text area as the style defines it, without the indicator of a check box or option. The last
// branch takes every other base for a radio button.
template <class Base>
QRect WrappingButton<Base>::captionArea(const QStyleOptionButton& opt) const {
  if constexpr (isPush<Base>) {
    QRect r = this->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this);
    // The caption keeps clear of the button's frame.
    const int m = this->style()->pixelMetric(QStyle::PM_ButtonMargin, &opt, this) / 2;
    return r.adjusted(m, 0, -m, 0);
  } else if constexpr (std::is_same_v<Base, QCheckBox>) {
    return this->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, this);
  } else {
    return this->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, this);
  }
}

// The tall measuring rectangle lets the wrapped text show its full height. A caption of 120 in an
// area of 80 by 40 that wraps into 32 pixels of height gives 0; in an area 20 high it gives 40.
// The wrapped width is tested as well, since a single long word cannot be broken.
template <class Base>
int WrappingButton<Base>::captionShortfall() const {
  QStyleOptionButton opt;
  this->initStyleOption(&opt);
  if (opt.text.isEmpty()) return 0;
  const QRect area = captionArea(opt);
  const QFontMetrics fm = this->fontMetrics();
  const int line = fm.size(kFlags, opt.text).width();
  if (line <= area.width()) return 0;
  const QRect wrapped =
      fm.boundingRect(QRect(0, 0, area.width(), 1 << 20), kFlags | Qt::TextWordWrap, opt.text);
  if (wrapped.width() <= area.width() && wrapped.height() <= area.height()) return 0;
  return line - area.width();
}

template <class Base>
void WrappingButton<Base>::paintEvent(QPaintEvent* e) {
  QStyleOptionButton opt;
  this->initStyleOption(&opt);
  const QRect area = captionArea(opt);
  const QFontMetrics fm = this->fontMetrics();
  int align = kFlags;
  if constexpr (!isPush<Base>)
    align |= QStyle::visualAlignment(opt.direction, Qt::AlignLeft | Qt::AlignVCenter);
  // One line is left to Qt's own painting, both when it is enough and when the wrapped lines would
  // be too tall for the area.
  if (opt.text.isEmpty() || fm.size(kFlags, opt.text).width() <= area.width() ||
      fm.boundingRect(QRect(0, 0, area.width(), 1 << 20), kFlags | Qt::TextWordWrap, opt.text)
              .height() > area.height()) {
    Base::paintEvent(e);
    paintFocusMark(opt, align);
    return;
  }
  align |= Qt::TextWordWrap;
  {
    // The enclosing block ends this painter before paintFocusMark() opens another, since a widget
    // can have only one active at a time.
    QStylePainter p(this);
    const QString text = opt.text;
    QStyleOptionButton frame = opt;
    // With its text removed, the style draws just the frame or the indicator; the wrapped caption
    // follows separately.
    frame.text.clear();
    QPalette::ColorRole role = QPalette::WindowText;
    if constexpr (isPush<Base>) {
      p.drawControl(QStyle::CE_PushButton, frame);
      align |= Qt::AlignCenter;
      role = QPalette::ButtonText;
    } else {
      p.drawControl(std::is_same_v<Base, QCheckBox> ? QStyle::CE_CheckBox : QStyle::CE_RadioButton,
                    frame);
    }
    int shown = align;
    // The access key still works and its "&" stays hidden; only the underline is left out where
    // the style does not want it.
    if (!this->style()->styleHint(QStyle::SH_UnderlineShortcut, &opt, this))
      shown |= Qt::TextHideMnemonic;
    this->style()->drawItemText(&p, area, shown, opt.palette, opt.state & QStyle::State_Enabled,
                                text, role);
  }
  paintFocusMark(opt, align);
}

template <class Base>
void WrappingButton<Base>::paintFocusMark(const QStyleOptionButton& opt, int align) {
  // A command button's own frame already shows it.
  if constexpr (isPush<Base>) return;
  if (!this->hasFocus()) return;
  constexpr bool check = std::is_same_v<Base, QCheckBox>;
  QRect mark = this->style()->subElementRect(
      check ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &opt, this);
  if (!opt.text.isEmpty()) {
    const QRect area = captionArea(opt);
    // The same alignment and wrapping flags as in the painting make the mark fit the lines shown;
    // without a caption it surrounds the indicator alone.
    mark = mark.united(this->fontMetrics().boundingRect(area, align, opt.text) & area);
  }
  paintFocusOutline(*this, mark.adjusted(-2, -1, 2, 1));
}

// The template bodies are in this source file, so each base used elsewhere needs its instantiation
// here.
template class WrappingButton<QPushButton>;
template class WrappingButton<QCheckBox>;
template class WrappingButton<QRadioButton>;

}  // namespace gui
