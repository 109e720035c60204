/*
 * Shows one model dialog as a Qt window and keeps the two in step. build() makes a widget for each
 * control, containers first, fills it from the model and only then connects its signals. What the
 * user does goes through act() or key() to the front-end, which runs it on the model; changes in
 * the model return through controlChanged() and apply(). The busy depth and blocked signals keep
 * such mirrored changes from being taken for new user actions. The dialog's own size, place,
 * colour and modality are handled by applyDialog() and present().
 */
#include "gui/dialog_window.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <optional>

#include "gui/busy.h"
#include "gui/painting.h"
#include "gui/qt_frontend.h"
#include "gui/text.h"
#include "gui/widgets.h"
#include "model/application.h"
#include "model/controls.h"
#include "model/user.h"

namespace gui {

using model::Kind;
using model::Prop;

namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int kFarPixels = 100000;  // places beyond this are off any screen anyway

// Rounds to the nearest pixel, so 975 twips give 65 and 100 give 7. Clamping happens before the
// cast to int, which keeps a huge coordinate from overflowing.
int toPixels(long long twips) {
  long long px = std::llround(double(twips) / kTwipsPerPixel);
  return int(std::clamp<long long>(px, -kFarPixels, kFarPixels));
}

// Pixels of a span of twips, so that neighbouring fields meet without a gap.
int spanPixels(long long from, long long length) {
  // The rounded ends are subtracted, not the length rounded: a field at 100 with length 100 spans
  // pixels 7 to 13 and is 6 wide, so a neighbour starting at 200 begins exactly at 13. A negative
  // length gives 0.
  return std::max(0, toPixels(from + length) - toPixels(from));
}

// The kinds that build() lowers beneath the other widgets of their container.
bool graphical(Kind k) {
  return k == Kind::Label || k == Kind::Image || k == Kind::Line || k == Kind::Shape;
}

// Text fields hold CR LF line ends, as the dialogs write them; the editor wants LF.
QString toEditor(const std::string& s) {
  QString t = qs(s);
  t.remove(u'\r');
  return t;
}
// The reverse of toEditor(). The editor's text has bare LF, so the replacement cannot double a CR.
std::string fromEditor(const QString& s) {
  QString t = s;
  t.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  return ss(t);
}

// An unchecked cast: the caller must already know the kind of the control, as the switches on
// kind() below do.
template <class T>
T& as(model::Control& c) {
  return static_cast<T&>(c);
}

// A borderless dialog is a tool window: no title bar, no taskbar entry.
Qt::WindowFlags windowFlagsOf(const model::DialogDesign& design) {
  if (design.borderless) return Qt::Tool | Qt::FramelessWindowHint;
  return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
         Qt::WindowMinimizeButtonHint;
}

}  // namespace

DialogWindow::DialogWindow(QtFrontEnd& frontEnd, model::Dialog& dialog)
    : QWidget(nullptr, windowFlagsOf(dialog.design())), frontEnd_(frontEnd), dialog_(dialog) {
  setObjectName(qs(dialog.name()));
  setAttribute(Qt::WA_QuitOnClose, false);
  const auto& d = dialog.design();
  // Set before build(), because create() derives the fonts of the controls from the window's font.
  setFont(designFont(QApplication::font(), d.font, d.fontSize, false));
  if (d.rightToLeft) setLayoutDirection(Qt::RightToLeft);
  applyDialog();  // the window's size first: captions are fitted within it
  build();
}

// Marks the window as going away, so that the handlers that test dead_ leave the model alone
// during the teardown.
DialogWindow::~DialogWindow() { dead_ = true; }

// Null for a control that is not of this dialog, and also while its widget has not been created
// yet.
QWidget* DialogWindow::widgetFor(const model::Control& c) const {
  auto it = byControl_.find(&c);
  return it == byControl_.end() ? nullptr : it->second->widget;
}

// Several objects can lead to one view: the widget itself, the line edit of a combo box and the
// corner of a grid.
DialogWindow::View* DialogWindow::viewOf(QObject* o) const { return byObject_.value(o, nullptr); }

// ---- building

void DialogWindow::build() {
  const auto& controls = dialog_.controls();
  views_.reserve(controls.size());
  for (model::Control* c : controls) {
    // Each view is allocated on its own, so the raw pointers kept in the two lookup tables do not
    // depend on where the vector stores its elements.
    auto v = std::make_unique<View>();
    v->control = c;
    byControl_[c] = v.get();
    views_.push_back(std::move(v));
  }
  // Containers first, so that every field is made inside the widget that holds it.
  auto depth = [](const model::Control* c) {
    // Counts the containers around a control: 0 directly on the dialog, 1 in a frame. The limit of
    // 64 ends the walk even if containers form a loop.
    int n = 0;
    for (const model::Control* k = c->container(); k && n < 64; k = k->container()) ++n;
    return n;
  };
  std::vector<View*> order;
  order.reserve(views_.size());
  for (auto& v : views_) order.push_back(v.get());
  // Stable, so that controls of equal depth keep the model's order, which also decides how sibling
  // widgets are stacked.
  std::stable_sort(order.begin(), order.end(),
                   [&](View* a, View* b) { return depth(a->control) < depth(b->control); });
  for (View* v : order) {
    // The dialog is the parent unless the container has a widget of its own here.
    QWidget* parent = this;
    if (const model::Control* k = v->control->container())
      if (QWidget* w = widgetFor(*k)) parent = w;
    v->widget = create(*v, parent);
    byObject_.insert(v->widget, v);
    if (v->focusTarget && v->focusTarget != v->widget) byObject_.insert(v->focusTarget, v);
    v->widget->installEventFilter(this);
    if (v->focusTarget && v->focusTarget != v->widget) v->focusTarget->installEventFilter(this);
    // Filled before the signals are connected: the starting texts and values would otherwise reach
    // the model as user actions.
    applyAll(*v);
    connectUser(*v);
  }
  // Lines, shapes, labels and images are painted on their container, below the fields that are
  // windows of their own.
  for (auto it = views_.rbegin(); it != views_.rend(); ++it)
    if (graphical((*it)->control->kind())) (*it)->widget->lower();
  // Needs the geometry of the fields inside the frame, which the loop above has set. It may move
  // them, so it runs before the captions are fitted.
  for (View* v : order)
    if (v->control->kind() == Kind::Frame) clearCaption(*v);
  applyTabOrder();
  // Every field has its place now, so the room beside a caption is known.
  for (auto& v : views_) fitCaption(*v);
}

// Makes the widget that suits the kind, then applies what the kinds share: focus target, name,
// tool tip, font, focus policy and slider steps. The parent owns the result. State that can change
// later is left to applyAll().
QWidget* DialogWindow::create(View& v, QWidget* parent) {
  model::Control& c = *v.control;
  const model::Props& d = c.design();
  QWidget* w = nullptr;
  switch (c.kind()) {
    case Kind::TextBox:
      if (d.multiLine) {
        auto* e = new QPlainTextEdit(parent);
        // Tab leaves the editor instead of being typed into the text.
        e->setTabChangesFocus(true);
        if (!d.border) e->setFrameShape(QFrame::NoFrame);
        w = e;
      } else {
        auto* e = new QLineEdit(parent);
        e->setFrame(d.border);
        w = e;
      }
      break;
    case Kind::Label: {
      auto* l = new QLabel(parent);
      // Without this Qt guesses the format, and a caption that looks like markup would be rendered
      // instead of shown as written.
      l->setTextFormat(Qt::PlainText);
      l->setWordWrap(true);
      w = l;
      break;
    }
    case Kind::CheckBox:
      w = new CheckBox(parent);
      break;
    case Kind::OptionButton: {
      auto* r = new RadioButton(parent);
      r->setAutoExclusive(false);  // the model clears the others
      w = r;
      break;
    }
    case Kind::CommandButton: {
      auto* b = new PushButton(parent);
      b->setAutoDefault(false);
      // A graphical button shows its design picture, drawn once at the button's size.
      if (const std::string& picture = c.design().picture; !picture.empty()) {
        // The picture is a square on the shorter side less 8 pixels: a button of 600 by 450 twips
        // is 40 by 30 pixels and gets 22. The lower bound of 1 keeps the pixmap valid on a tiny
        // button.
        const int side = std::max(1, std::min(toPixels(d.width), toPixels(d.height)) - 8);
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paintLibraryPicture(painter, picture, QRectF(0, 0, side, side), b->font());
        // Painting has to end before the pixmap is copied into the icon.
        painter.end();
        b->setIcon(QIcon(pixmap));
        b->setIconSize(QSize(side, side));
      }
      w = b;
      break;
    }
    case Kind::Frame: {
      auto* g = new FrameWidget(parent);
      g->setFlat(!d.border);
      w = g;
      break;
    }
    case Kind::PictureBox:
    case Kind::Image:
      w = new PictureWidget(c, parent);
      break;
    case Kind::Line:
    case Kind::Shape:
      w = new GraphicWidget(parent);
      break;
    case Kind::ComboBox: {
      auto* b = new QComboBox(parent);
      // Style 2 stays a pure choice from the list. With the other styles the user may type: typed
      // text adds no entry, and without a completer Qt does not extend it, so the model gets just
      // what was typed. The keyboard focus then belongs to the inner line edit.
      if (d.style != 2) {
        b->setEditable(true);
        b->setInsertPolicy(QComboBox::NoInsert);
        b->setCompleter(nullptr);
        v.focusTarget = b->lineEdit();
      }
      w = b;
      break;
    }
    case Kind::ListBox:
      w = new ListWidget(parent);
      break;
    case Kind::Grid:
      w = new GridWidget(parent);
      break;
    case Kind::Data: {
      // A fixed drawing: connectUser() ties nothing to this kind.
      auto* l = new QLabel(QStringLiteral("|\u25C0 \u25C0   \u25B6 \u25B6|"), parent);
      l->setFrameShape(QFrame::Panel);
      l->setFrameShadow(QFrame::Raised);
      l->setAlignment(Qt::AlignCenter);
      w = l;
      break;
    }
    case Kind::HScrollBar:
      w = new ScrollBar(Qt::Horizontal, parent);
      break;
    case Kind::VScrollBar:
      w = new ScrollBar(Qt::Vertical, parent);
      break;
    case Kind::Slider: {
      // The longer side gives the direction; a square slider is horizontal.
      auto* s = new Slider(d.height > d.width ? Qt::Vertical : Qt::Horizontal, parent);
      s->setTickPosition(QSlider::TicksBelow);
      w = s;
      break;
    }
  }
  if (!v.focusTarget) v.focusTarget = w;
  w->setObjectName(qs(c.displayName()));
  if (!d.toolTip.empty()) w->setToolTip(qs(d.toolTip));
  if (!d.font.empty() || d.fontSize > 0 || d.bold)
    w->setFont(designFont(font(), d.font, d.fontSize, d.bold));
  v.symbol = isSymbolFont(d.font);
  // Kept as the design's font, from which fitCaption() starts again each time it shrinks a
  // caption.
  v.font = w->font();
  if (c.focusable())
    w->setFocusPolicy(Qt::StrongFocus);
  else if (c.kind() == Kind::CommandButton || c.kind() == Kind::CheckBox ||
           c.kind() == Kind::OptionButton || c.kind() == Kind::TextBox ||
           c.kind() == Kind::ComboBox || c.kind() == Kind::ListBox || c.kind() == Kind::Grid)
    w->setFocusPolicy(Qt::ClickFocus);  // out of the tab order, still reachable by the mouse
  else
    w->setFocusPolicy(Qt::NoFocus);
  if (auto* s = qobject_cast<QAbstractSlider*>(w)) {
    // A step of zero in the design would leave the arrows and the page area without effect, hence
    // at least 1.
    s->setSingleStep(std::max(1, d.smallChange));
    s->setPageStep(std::max(1, d.largeChange));
  }
  return w;
}

// Chains the focusable controls by tab index; equal indices keep the model's order. The pairs are
// linked from first to last, since each call places a widget directly after its predecessor, which
// must already be in its place.
void DialogWindow::applyTabOrder() {
  std::vector<View*> order;
  for (auto& v : views_)
    if (v->control->focusable()) order.push_back(v.get());
  std::stable_sort(order.begin(), order.end(), [](View* a, View* b) {
    return a->control->tabIndex() < b->control->tabIndex();
  });
  for (std::size_t i = 1; i < order.size(); ++i)
    QWidget::setTabOrder(order[i - 1]->widget, order[i]->widget);
}

// ---- user actions

void DialogWindow::act(model::Control* c, const std::function<void()>& action) {
  // Once the user has acted, a later activation of the window is no longer the one caused by
  // showing it.
  justShown_ = false;
  // The refresh is handed along with the action, because the widget already shows what the user
  // did while the model may have settled on something else.
  frontEnd_.userAction(this, action, [this, c] {
    if (c) refresh(*c);
  });
}

void DialogWindow::key(model::user::Key k) {
  justShown_ = false;
  // The model moves the focus, not Qt's own Tab handling, so Qt never learns that the keyboard
  // moved it; without this mark the style draws no focus frame on buttons, options and boxes.
  setAttribute(Qt::WA_KeyboardFocusChange);
  // The action holds the dialog and not this window, as a key can run a handler that closes the
  // dialog. The empty last argument means that no single control is refreshed.
  model::Dialog* d = &dialog_;
  frontEnd_.userAction(this, [d, k] { model::user::key(*d, k); }, {});
}

bool DialogWindow::focusNextPrevChild(bool next) {
  // Qt also moves the focus on its own when the focused widget is hidden or disabled while the
  // model changes it: that is no key of the user's.
  if (dead_ || busyDepth() > 0) return QWidget::focusNextPrevChild(next);
  key(next ? model::user::Key::Tab : model::user::Key::BackTab);
  // Reports the move as handled, so that Qt does not look for a next widget itself.
  return true;
}

// Connects the signals by which a widget reports user input. The lambdas carry copies of the text
// or index, so the action does not read the widget again when it runs.
void DialogWindow::connectUser(View& v) {
  model::Control* c = v.control;
  QWidget* w = v.widget;
  switch (c->kind()) {
    case Kind::TextBox:
      if (auto* e = qobject_cast<QLineEdit*>(w)) {
        // One change per edit, as typing in the original runs the change handler per key.
        connect(e, &QLineEdit::textEdited, this, [this, c](const QString& t) {
          act(c, [c, s = ss(t)] { model::user::type(*c, s); });
        });
      } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        // This editor has no signal for the user's edits alone: textChanged also follows a text
        // set by the program, which is why applyText() blocks signals while it writes.
        connect(p, &QPlainTextEdit::textChanged, this, [this, c, p] {
          act(c, [c, s = fromEditor(p->toPlainText())] { model::user::type(*c, s); });
        });
      }
      break;
    case Kind::CheckBox:
    case Kind::OptionButton:
    case Kind::CommandButton:
      connect(static_cast<QAbstractButton*>(w), &QAbstractButton::clicked, this,
              [this, c] { act(c, [c] { model::user::click(*c); }); });
      break;
    case Kind::ComboBox: {
      auto* b = static_cast<QComboBox*>(w);
      // Sent for a choice made by the user, also when the same entry is chosen again, and not for
      // an index set by applyList().
      connect(b, &QComboBox::activated, this,
              [this, c](int i) { act(c, [c, i] { model::user::select(*c, i); }); });
      if (b->lineEdit())
        connect(b->lineEdit(), &QLineEdit::textEdited, this, [this, c](const QString& t) {
          act(c, [c, s = ss(t)] { model::user::type(*c, s); });
        });
      break;
    }
    case Kind::ListBox:
      connect(static_cast<QListWidget*>(w), &QListWidget::currentRowChanged, this,
              [this, c](int r) {
                // Row -1 means that no row is current, which is no choice to report.
                if (r >= 0) act(c, [c, r] { model::user::select(*c, r); });
              });
      break;
    case Kind::Grid: {
      auto* g = static_cast<GridWidget*>(w);
      // The widget holds the data cells alone, while row 0 and column 0 of the model are the
      // headings. Its cell (0, 0) is therefore cell (1, 1) of the model; the two header
      // connections below supply the zeros.
      auto cell = [this, c](int r, int k) {
        act(c, [c, r, k] { model::user::cell(*c, r + 1, k + 1); });
      };
      connect(g, &QTableWidget::cellClicked, this, cell);
      g->onKeyRow = cell;
      connect(g->horizontalHeader(), &QHeaderView::sectionClicked, this,
              [this, c](int k) { act(c, [c, k] { model::user::cell(*c, 0, k + 1); }); });
      connect(g->verticalHeader(), &QHeaderView::sectionClicked, this,
              [this, c](int r) { act(c, [c, r] { model::user::cell(*c, r + 1, 0); }); });
      // The corner is a separate widget. Listed under the grid's view and filtered, its click
      // reaches eventFilter(), which reports it as cell (0, 0).
      byObject_.insert(g->corner(), &v);
      g->corner()->installEventFilter(this);
      break;
    }
    case Kind::HScrollBar:
    case Kind::VScrollBar:
    case Kind::Slider:
      // Also sent when the program sets a value or range, so applyValue() and applyRange() block
      // it.
      connect(static_cast<QAbstractSlider*>(w), &QAbstractSlider::valueChanged, this,
              [this, c](int value) { act(c, [c, value] { model::user::scroll(*c, value); }); });
      break;
    default:
      break;
  }
}

// Picks up what has no suitable signal: keys that the model handles, focus moved by the user,
// clicks on passive widgets and the mouse over a picture. Returning true keeps the event from the
// widget. While the model is at work, events pass through without being reported.
bool DialogWindow::eventFilter(QObject* watched, QEvent* event) {
  if (dead_ || busyDepth() > 0) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::KeyPress: {
      View* v = viewOf(watched);
      const auto* ke = static_cast<QKeyEvent*>(event);
      // Keys of the numeric pad carry a modifier of their own and still count as plain;
      // combinations with Shift, Ctrl or Alt are left to Qt.
      if (!v || (ke->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) break;
      const Kind kind = v->control->kind();
      using K = model::user::Key;
      std::optional<K> k;
      // The arrows go to the model, because it decides which option of a group becomes chosen and
      // Qt's own exclusive grouping is switched off.
      if (kind == Kind::OptionButton) {
        switch (ke->key()) {
          case Qt::Key_Up:
            k = K::Up;
            break;
          case Qt::Key_Down:
            k = K::Down;
            break;
          case Qt::Key_Left:
            k = K::Left;
            break;
          case Qt::Key_Right:
            k = K::Right;
            break;
          default:
            break;
        }
      } else if (kind == Kind::CommandButton &&
                 (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter)) {
        k = K::Enter;
      }
      // Other keys go on to the widget, so ordinary typing is unaffected.
      if (!k) break;
      key(*k);
      return true;
    }
    case QEvent::FocusIn: {
      const Qt::FocusReason r = static_cast<QFocusEvent*>(event)->reason();
      // Focus given by the window system (activation, a popup) or by mirroring is no action.
      if (r != Qt::MouseFocusReason && r != Qt::TabFocusReason && r != Qt::BacktabFocusReason &&
          r != Qt::ShortcutFocusReason)
        break;
      View* v = viewOf(watched);
      if (!v || !v->control->focusable()) break;
      // Nothing to report when the model already has its focus there in the active dialog; a focus
      // action would only repeat the present state.
      if (dialog_.focused() == v->control && dialog_.application().active() == &dialog_) break;
      model::Control* c = v->control;
      act(c, [c] { model::user::focus(*c); });
      // The event is not swallowed: the widget still needs it to show its caret or focus frame.
      break;
    }
    case QEvent::MouseButtonRelease: {
      View* v = viewOf(watched);
      auto* me = static_cast<QMouseEvent*>(event);
      auto* w = qobject_cast<QWidget*>(watched);
      // A click is a left button released within the widget; dragging off before the release
      // cancels it.
      if (!v || !w || me->button() != Qt::LeftButton ||
          !w->rect().contains(me->position().toPoint()))
        break;
      model::Control* c = v->control;
      // The grid's cells report through their own signals, so only its corner is dealt with here.
      if (c->kind() == Kind::Grid) {
        if (watched != static_cast<GridWidget*>(v->widget)->corner()) break;
        act(c, [c] { model::user::cell(*c, 0, 0); });
        return true;
      }
      // These kinds have no clicked signal connected, so their click is made from the release.
      if (c->kind() == Kind::Label || c->kind() == Kind::Image || c->kind() == Kind::PictureBox ||
          c->kind() == Kind::Frame) {
        act(c, [c] { model::user::click(*c); });
        return true;  // the click is this field's, not also its container's
      }
      break;
    }
    case QEvent::MouseMove: {
      View* v = viewOf(watched);
      if (!v || v->control->kind() != Kind::PictureBox) break;
      // Moving over a window that is not the active one does not make it active.
      if (!isActiveWindow() && dialog_.application().active() != &dialog_) break;
      auto* pic = static_cast<PictureWidget*>(v->widget);
      // The model expects the position in the picture's own units, not in pixels.
      const QPointF at = pic->toUnits(static_cast<QMouseEvent*>(event)->position());
      model::Control* c = v->control;
      frontEnd_.userAction(this, [c, at] { model::user::mouseMove(*c, at.x(), at.y()); }, {});
      break;
    }
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

void DialogWindow::closeEvent(QCloseEvent* event) {
  // The model decides: closing unloads the dialog, and the front-end then removes the window.
  event->ignore();
  if (dead_) return;
  model::Dialog* d = &dialog_;
  justShown_ = false;
  frontEnd_.userAction(this, [d] { model::user::close(*d); }, {});
}

// Tells an activation by the user from one that follows present(). The first merely uses up
// justShown_; a later one is passed to the model when the dialog is shown, is not already active
// and no model action is running.
bool DialogWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && !dead_) {
    if (justShown_) {
      justShown_ = false;  // the window system activating what the model just showed
    } else if (busyDepth() == 0 && dialog_.isShown() &&
               dialog_.application().active() != &dialog_) {
      // The user brought this window to the front: it becomes the active dialog.
      View* v = viewOf(focusWidget());
      // Giving the control its focus again goes through the same user action as a click into it.
      // Without a focusable control, the dialog itself is activated.
      if (v && v->control->focusable()) {
        model::Control* c = v->control;
        act(c, [c] { model::user::focus(*c); });
      } else {
        model::Dialog* d = &dialog_;
        frontEnd_.userAction(
            this, [d] { d->application().act([d] { d->application().activate(*d); }); }, {});
      }
    }
  }
  return QWidget::event(event);
}

// ---- mirroring the model

void DialogWindow::controlChanged(model::Control& c, Prop p) {
  auto it = byControl_.find(&c);
  if (it == byControl_.end() || dead_) return;
  apply(*it->second, p);
}

// Brings the widget back to the model's state after a user action, limited to what the user can
// alter directly: text, value or list. Size and colours arrive through apply().
void DialogWindow::refresh(model::Control& c) {
  auto it = byControl_.find(&c);
  if (it == byControl_.end() || dead_) return;
  View& v = *it->second;
  switch (c.kind()) {
    case Kind::TextBox:
      applyText(v);
      break;
    case Kind::CheckBox:
    case Kind::OptionButton:
    case Kind::HScrollBar:
    case Kind::VScrollBar:
    case Kind::Slider:
      applyValue(v);
      break;
    case Kind::ComboBox:
    case Kind::ListBox:
      applyList(v);
      break;
    case Kind::Grid:
      // The cell the user clicked stays marked where it is: the cell a handler makes current
      // to read it neither moves the view nor the mark.
      break;
    default:
      break;
  }
}

// Fills a new widget from the model. The range goes before the value, because a Qt slider clamps
// its value to the range in force: with the initial 0 to 99, a value of 150 would be cut to 99.
void DialogWindow::applyAll(View& v) {
  const Kind k = v.control->kind();
  applyGeometry(v);
  v.widget->setHidden(!v.control->visible());
  v.widget->setEnabled(v.control->enabled());
  applyColours(v);
  applyText(v);
  applyRange(v);
  applyValue(v);
  if (k == Kind::ComboBox || k == Kind::ListBox) applyList(v);
  if (k == Kind::Grid) applyGrid(v);
  if (k == Kind::TextBox) apply(v, Prop::Locked);
}

void DialogWindow::apply(View& v, Prop p) {
  QWidget* w = v.widget;
  model::Control& c = *v.control;
  // Held for the whole change: hiding, disabling or focusing a widget makes Qt send focus and
  // activation events at once, and the handlers skip those while the depth is above zero.
  Busy busy;
  switch (p) {
    case Prop::Text:
    case Prop::Caption:
      applyText(v);
      // A new text may need more or less room than the old one, so the fit is worked out afresh;
      // the same holds after a change of geometry.
      fitCaption(v);
      break;
    case Prop::Value:
      applyValue(v);
      break;
    case Prop::Enabled:
      w->setEnabled(c.enabled());
      break;
    case Prop::Visible:
      w->setHidden(!c.visible());
      break;
    case Prop::Locked:
      if (auto* e = qobject_cast<QLineEdit*>(w)) e->setReadOnly(as<model::TextBox>(c).locked());
      if (auto* e = qobject_cast<QPlainTextEdit*>(w))
        e->setReadOnly(as<model::TextBox>(c).locked());
      break;
    case Prop::BackColor:
    case Prop::ForeColor:
      applyColours(v);
      break;
    case Prop::Geometry:
      applyGeometry(v);
      fitCaption(v);
      break;
    case Prop::List:
    case Prop::ListIndex:
      applyList(v);
      break;
    case Prop::Grid:
      applyGrid(v);
      break;
    case Prop::Drawing:
    case Prop::Picture:
      if (auto* pic = dynamic_cast<PictureWidget*>(w)) pic->invalidate();
      break;
    case Prop::Range:
      // The new range comes first, so that the value is not clamped to the old one.
      applyRange(v);
      applyValue(v);
      break;
    case Prop::Font:
      break;  // fonts are those of the design
    case Prop::Focus:
      applyFocus(v);
      break;
  }
}

// Offset in pixels from the container's widget to the zero point of its fields: a frame's downward
// shift, a picture box's border, otherwise nothing.
QPoint DialogWindow::origin(const model::Control* container) const {
  if (!container) return {0, 0};
  auto it = byControl_.find(container);
  if (it == byControl_.end() || !it->second->widget) return {0, 0};
  if (container->kind() == Kind::Frame) return {0, it->second->shift};
  if (container->kind() != Kind::PictureBox) return {0, 0};
  const int b = static_cast<PictureWidget*>(it->second->widget)->borderWidth();
  return {b, b};
}

// Moves the fields of a frame down together, so that none starts above the inner area or under the
// caption, as far as the room below the lowest field allows. With the inner top at 8, the
// caption's bottom at 15 and a field beneath it at 10, the need is 16 - 10 = 6; with 4 pixels left
// below, the shift is 4.
void DialogWindow::clearCaption(View& frame) {
  auto* f = static_cast<FrameWidget*>(frame.widget);
  const QRect caption = f->captionRect();
  const QRect inner = f->inner();
  std::vector<View*> fields;
  for (auto& v : views_)
    if (v->control->container() == frame.control) fields.push_back(v.get());
  int need = 0, lowest = inner.top();
  for (View* v : fields) {
    // The present shift is taken off first, so that a second call measures from the same places
    // and does not add to the first.
    const QRect g = v->widget->geometry().translated(0, -frame.shift);
    // A field beside the caption has to clear the inner top alone; one that overlaps it sideways
    // has to clear its bottom edge too.
    const bool under = g.right() >= caption.left() && g.left() <= caption.right();
    need = std::max(need,
                    (under ? std::max(inner.top(), caption.bottom() + 1) : inner.top()) - g.top());
    lowest = std::max(lowest, g.bottom());
  }
  const int shift = std::clamp(inner.bottom() - lowest, 0, std::max(need, 0));
  if (shift == frame.shift) return;
  frame.shift = shift;
  // The fields pick up the new shift through origin().
  for (View* v : fields) applyGeometry(*v);
}

void DialogWindow::applyGeometry(View& v) {
  model::Control& c = *v.control;
  const QPoint o = origin(c.container());
  const model::Props& d = c.design();
  if (c.kind() == Kind::Line) {
    // A line lives in a widget around it, as wide as the pen.
    const int pen = std::max(1, d.borderWidth);
    auto& line = static_cast<model::Line&>(c);  // its ends may have moved since the design
    const QPoint a(toPixels(line.x1()), toPixels(line.y1()));
    const QPoint b(toPixels(line.x2()), toPixels(line.y2()));
    // The box is widened by the pen on each side, so the stroke is not cut off and a horizontal
    // line still has a height. With pen 1, a line from (10, 20) to (110, 20) gets a box starting
    // at (9, 19) and is drawn from (1, 1) to (101, 1) within it.
    const QRect box = QRect(a, b).normalized().adjusted(-pen, -pen, pen, pen);
    v.widget->setGeometry(box.translated(o));
    GraphicWidget::Look look;
    look.line = true;
    look.from = QPointF(a - box.topLeft());
    look.to = QPointF(b - box.topLeft());
    look.border = toQColor(c.foreColor(), palette().color(QPalette::WindowText));
    look.width = pen;
    static_cast<GraphicWidget*>(v.widget)->setLook(look);
    return;
  }
  const long long l = c.left(), t = c.top();
  // The size depends on the position as well, since spanPixels() rounds both ends.
  v.widget->setGeometry(o.x() + toPixels(l), o.y() + toPixels(t), spanPixels(l, c.width()),
                        spanPixels(t, c.height()));
  if (c.kind() == Kind::Grid) static_cast<GridWidget*>(v.widget)->placeCorner();
}

// The width in pixels that a caption lacks; zero or less means that more width is not needed.
// fitCaption() calls it again after each change of size or font.
int DialogWindow::captionShortfall(const View& v) const {
  switch (v.control->kind()) {
    case Kind::Label: {
      const auto* l = static_cast<QLabel*>(v.widget);
      const QString text = l->text();
      const QRect box = l->contentsRect().adjusted(0, 0, -std::max(0, l->indent()), 0);
      if (text.trimmed().isEmpty() || box.width() <= 0) return 0;
      // A label wraps at word boundaries: it needs each word to fit and the lines to fit its
      // height; otherwise it needs its text on one line.
      const QFontMetrics fm(l->font());
      const int flags = Qt::TextWordWrap | int(l->alignment());
      // Measured in a box of the label's width and practically unlimited height, so the result
      // shows how tall the wrapped text becomes.
      const QRect wrapped = fm.boundingRect(QRect(0, 0, box.width(), 1 << 20), flags, text);
      if (wrapped.width() <= box.width() && wrapped.height() <= box.height()) return 0;
      // A text that needs 84 pixels on one line in a box of 60 lacks 24. A single word wider than
      // the box counts through the wrapped width.
      const int line = fm.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), 0, text).width();
      return std::max(line, wrapped.width()) - box.width();
    }
    case Kind::CheckBox:
      return static_cast<CheckBox*>(v.widget)->captionShortfall();
    case Kind::OptionButton:
      return static_cast<RadioButton*>(v.widget)->captionShortfall();
    case Kind::CommandButton:
      return static_cast<PushButton*>(v.widget)->captionShortfall();
    default:
      return 0;
  }
}

// The part of a container that its fields may use: within the border of a picture box or frame,
// otherwise the whole widget.
QRect DialogWindow::bounds(const QWidget& container) {
  if (const auto* pic = dynamic_cast<const PictureWidget*>(&container)) return pic->inner();
  if (const auto* frame = dynamic_cast<const FrameWidget*>(&container)) return frame->inner();
  return container.rect();
}

// How far a widget can grow to one side before it meets the container's edge or a neighbour on the
// same row. The edge gives the first limit and each neighbour can only lower it.
int DialogWindow::roomBeside(const View& v, bool towardRight) const {
  const QWidget* w = v.widget;
  const QWidget* parent = w->parentWidget();
  if (!parent) return 0;
  const QRect r = w->geometry();
  const QRect inner = bounds(*parent);
  int room = towardRight ? inner.right() - r.right() : r.left() - inner.left();
  // Every other field of the container stops it, shown or not (it may be shown later); a
  // shape only by its outline.
  for (QObject* o : parent->children()) {
    auto* other = qobject_cast<QWidget*>(o);
    View* ov = other && other != w ? viewOf(other) : nullptr;
    // Skips children without a view and inner parts, such as a grid's corner, that are listed
    // under another widget's view.
    if (!ov || ov->widget != other) continue;
    std::vector<QRect> blocks{other->geometry()};
    if (ov->control->kind() == Kind::Shape) {
      // Four strips of one pixel stand for the outline, so a caption inside a shape can grow up to
      // its border instead of being blocked by the whole area.
      const QRect g = other->geometry();
      blocks = {QRect(g.left(), g.top(), 1, g.height()), QRect(g.right(), g.top(), 1, g.height()),
                QRect(g.left(), g.top(), g.width(), 1), QRect(g.left(), g.bottom(), g.width(), 1)};
    }
    for (const QRect& b : blocks) {
      if (b.bottom() < r.top() || b.top() > r.bottom()) continue;  // not on this row
      // Two pixels stay free: with the right edge at 100 and a neighbour starting at 130, the room
      // is 28. An overlapping neighbour gives a negative gap, which ends as 0.
      const int gap = towardRight ? b.left() - r.right() - 2 : r.left() - b.right() - 2;
      if (towardRight ? b.right() > r.right() : b.left() < r.left()) room = std::min(room, gap);
    }
  }
  return std::max(0, room);
}

// Tells whether the side where the text starts touches a vertical line, within 2 pixels and at an
// overlapping height. fitCaption() then indents the text so that it does not stick to the line.
// Centred text has no such side.
bool DialogWindow::abutsLine(const View& v, Qt::Alignment a) const {
  if (a & Qt::AlignHCenter) return false;
  const QRect r = v.widget->geometry();
  // QRect::right() is the last pixel inside, so 1 is added to get the edge itself.
  const int edge = (a & Qt::AlignRight) ? r.right() + 1 : r.left();
  for (QObject* o : v.widget->parentWidget()->children()) {
    View* ov = viewOf(o);
    if (!ov || ov->widget != o || ov->control->kind() != Kind::Line) continue;
    const model::Props& d = ov->control->design();
    if (d.x1 != d.x2) continue;
    const QPoint at = origin(ov->control->container());
    const int x = at.x() + toPixels(d.x1);
    const int top = at.y() + toPixels(std::min(d.y1, d.y2));
    const int bottom = at.y() + toPixels(std::max(d.y1, d.y2));
    if (std::abs(x - edge) <= 2 && top <= r.bottom() && bottom >= r.top()) return true;
  }
  return false;
}

// Makes a caption fit in steps: back to the design's place and font, clipped to the container,
// widened into free room, and last a smaller font. Because it starts over from the design,
// repeated calls neither widen nor shrink a caption further.
void DialogWindow::fitCaption(View& v) {
  const Kind k = v.control->kind();
  if (k != Kind::Label && k != Kind::CheckBox && k != Kind::OptionButton &&
      k != Kind::CommandButton)
    return;
  QWidget* w = v.widget;
  applyGeometry(v);  // from the design's place and size
  // What reaches over its container's edge (a picture box's border) is drawn within it.
  const QRect inner = bounds(*w->parentWidget());
  if (const QRect g = w->geometry(); g.intersects(inner) && !inner.contains(g))
    w->setGeometry(g.intersected(inner));
  if (w->font() != v.font) w->setFont(v.font);
  Qt::Alignment a = Qt::AlignLeft;
  if (auto* l = qobject_cast<QLabel*>(w)) {
    a = QStyle::visualAlignment(w->layoutDirection(), l->alignment() & Qt::AlignHorizontal_Mask);
    // An indent of -1 hands the choice back to Qt. It is set before the measuring, because
    // captionShortfall() subtracts it from the width.
    l->setIndent(abutsLine(v, a) ? 3 : -1);
  } else {
    a = QStyle::visualAlignment(w->layoutDirection(), a);
  }
  int lacking = captionShortfall(v);
  if (lacking <= 0) return;
  // Buttons keep their size and can only get a smaller font.
  if (k != Kind::CommandButton) {
    // Toward where the text runs: after a left-aligned text, before a right-aligned one.
    QRect g = w->geometry();
    if (a & Qt::AlignHCenter) {
      // Both sides grow by the same amount, so the text stays centred; the tighter side sets the
      // limit. A lack of 9 asks for 9 / 2 + 1 = 5 on each side.
      const int grow = std::min({lacking / 2 + 1, roomBeside(v, true), roomBeside(v, false)});
      g.adjust(-grow, 0, grow, 0);
    } else if (a & Qt::AlignRight) {
      g.setLeft(g.left() - std::min(lacking, roomBeside(v, false)));
    } else {
      g.setRight(g.right() + std::min(lacking, roomBeside(v, true)));
    }
    w->setGeometry(g);
    lacking = captionShortfall(v);
  }
  // A little smaller, never below four fifths of the design's size.
  QFont f = v.font;
  const qreal points = f.pointSizeF();
  // Quarter-point steps: a font of 8 points goes from 7.75 down to 6.5, as 6.25 would fall below
  // 6.4. The loop stops at the first size that fits, and a caption that still lacks room keeps the
  // smallest size tried.
  for (qreal p = points - 0.25; lacking > 0 && p >= points * 0.8; p -= 0.25) {
    f.setPointSizeF(p);
    w->setFont(f);
    lacking = captionShortfall(v);
  }
}

// Puts the model's colours into the palette roles that the kind of widget paints with: fields use
// Base and Text, buttons Button and ButtonText, the rest Window and WindowText. Shapes and lines
// carry their colours in the look of their widget.
void DialogWindow::applyColours(View& v) {
  model::Control& c = *v.control;
  const model::Color back = c.backColor(), fore = c.foreColor();
  QWidget* w = v.widget;
  QPalette::ColorRole backRole = QPalette::Window, foreRole = QPalette::WindowText;
  bool fill = true;
  switch (c.kind()) {
    case Kind::TextBox:
    case Kind::ComboBox:
    case Kind::ListBox:
    case Kind::Grid:
      backRole = QPalette::Base;
      foreRole = QPalette::Text;
      fill = false;
      break;
    case Kind::CommandButton:
      backRole = QPalette::Button;
      foreRole = QPalette::ButtonText;
      fill = false;
      break;
    case Kind::PictureBox:
    case Kind::Image:
      static_cast<PictureWidget*>(w)->invalidate();
      fill = false;
      break;
    case Kind::Shape: {
      const model::Props& d = c.design();
      GraphicWidget::Look look;
      look.line = false;
      look.style = d.style;
      look.border = toQColor(fore, palette().color(QPalette::WindowText));
      look.fill = toQColor(back, QColor());
      look.width = std::max(1, d.borderWidth);
      static_cast<GraphicWidget*>(w)->setLook(look);
      return;
    }
    case Kind::Line:
      // A line's colour is part of the look that applyGeometry() builds.
      applyGeometry(v);
      return;
    case Kind::HScrollBar:
    case Kind::VScrollBar:
    case Kind::Slider:
      return;
    default:
      break;
  }
  const bool plain = back == model::kDefaultColor && fore == model::kDefaultColor;
  // Without colours of its own the widget keeps the style's look. If it already has a palette, the
  // code goes on, so that colours given earlier are taken back.
  if (plain && !w->testAttribute(Qt::WA_SetPalette)) return;
  // Starts from the application's palette and not the widget's, which drops whatever an earlier
  // call had set.
  QPalette pal = QApplication::palette(w);
  if (back != model::kDefaultColor) pal.setColor(backRole, toQColor(back));
  if (fore != model::kDefaultColor) {
    // A disabled field keeps its colour but greys its text, as the original does.
    const QColor f = toQColor(fore);
    pal.setColor(QPalette::Active, foreRole, f);
    pal.setColor(QPalette::Inactive, foreRole, f);
  }
  w->setPalette(pal);
  w->setAutoFillBackground(fill && back != model::kDefaultColor);
}

// Writes the model's text or caption into the widget, then sets reading direction and alignment,
// which depend on the text shown.
void DialogWindow::applyText(View& v) {
  model::Control& c = *v.control;
  QWidget* w = v.widget;
  const model::Props& d = c.design();
  QString shown;
  switch (c.kind()) {
    case Kind::TextBox: {
      auto& t = as<model::TextBox>(c);
      if (auto* e = qobject_cast<QLineEdit*>(w)) {
        shown = qs(t.text());
        // Setting a text moves the caret to the end, so an equal text is left alone; otherwise
        // each refresh during typing would throw the caret out of its place.
        if (e->text() != shown) {
          QSignalBlocker block(e);
          e->setText(shown);
        }
      } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        shown = toEditor(t.text());
        if (p->toPlainText() != shown) {
          QSignalBlocker block(p);
          p->setPlainText(shown);
        }
      }
      break;
    }
    case Kind::Label: {
      shown = labelText(as<model::Label>(c).caption());
      if (v.symbol) shown = symbolText(shown);
      static_cast<QLabel*>(w)->setText(shown);
      break;
    }
    case Kind::CheckBox:
    case Kind::OptionButton:
    case Kind::CommandButton: {
      std::string caption = c.kind() == Kind::CheckBox ? as<model::CheckBox>(c).caption()
                            : c.kind() == Kind::OptionButton
                                ? as<model::OptionButton>(c).caption()
                                : as<model::CommandButton>(c).caption();
      shown = qs(caption);  // Qt reads "&" and "&&" as the original does
      if (v.symbol) shown = symbolText(shown);
      static_cast<QAbstractButton*>(w)->setText(shown);
      break;
    }
    case Kind::Frame:
      shown = qs(as<model::Frame>(c).caption());
      if (v.symbol) shown = symbolText(shown);
      static_cast<FrameWidget*>(w)->setCaption(shown);
      break;
    case Kind::ComboBox: {
      auto* b = static_cast<QComboBox*>(w);
      shown = qs(as<model::ComboBox>(c).text());
      if (b->isEditable() && b->currentText() != shown) {
        QSignalBlocker block(b);
        b->setEditText(shown);
      }
      break;
    }
    // Kinds without text have no direction or alignment to set either.
    default:
      return;
  }
  // Right to left: where the design says so, or where the text is Persian.
  const bool designRtl = d.rightToLeft || dialog_.design().rightToLeft;
  const bool rtl = designRtl || hasArabicScript(shown);
  if (rtl != (w->layoutDirection() == Qt::RightToLeft) || rtl != v.rightToLeft)
    w->setLayoutDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
  v.rightToLeft = rtl;
  // "Left" follows the reading direction; "right" and "centre" stay where they are unless the
  // design itself reads right to left.
  Qt::Alignment h = d.alignment == 1
                        ? Qt::AlignRight | (designRtl ? Qt::Alignment() : Qt::AlignAbsolute)
                    : d.alignment == 2 ? Qt::AlignHCenter
                                       : Qt::AlignLeft;
  if (auto* l = qobject_cast<QLabel*>(w)) l->setAlignment(h | Qt::AlignTop);
  if (auto* e = qobject_cast<QLineEdit*>(w)) e->setAlignment(h | Qt::AlignVCenter);
}

// Copies the state with the signals blocked; a slider would otherwise report the new value as a
// scroll by the user.
void DialogWindow::applyValue(View& v) {
  model::Control& c = *v.control;
  QWidget* w = v.widget;
  switch (c.kind()) {
    case Kind::CheckBox: {
      QSignalBlocker block(w);
      static_cast<QCheckBox*>(w)->setChecked(as<model::CheckBox>(c).value() == 1);
      break;
    }
    case Kind::OptionButton: {
      QSignalBlocker block(w);
      static_cast<QRadioButton*>(w)->setChecked(as<model::OptionButton>(c).value());
      break;
    }
    case Kind::HScrollBar:
    case Kind::VScrollBar:
    case Kind::Slider: {
      QSignalBlocker block(w);
      static_cast<QAbstractSlider*>(w)->setValue(as<model::RangeControl>(c).value());
      break;
    }
    default:
      break;
  }
}

void DialogWindow::applyRange(View& v) {
  model::Control& c = *v.control;
  if (c.kind() != Kind::HScrollBar && c.kind() != Kind::VScrollBar && c.kind() != Kind::Slider)
    return;
  auto& range = as<model::RangeControl>(c);
  const int lo = range.min(), hi = range.max();
  auto* s = static_cast<QAbstractSlider*>(v.widget);
  // A narrower range can clamp the value at once, and that change must not reach the model.
  QSignalBlocker block(s);
  // A minimum above the maximum turns the bar round.
  s->setInvertedAppearance(lo > hi);
  s->setInvertedControls(lo > hi);
  // Qt wants the lower bound first: a minimum of 100 and a maximum of 0 become the range 0 to 100
  // with the direction inverted.
  s->setRange(std::min(lo, hi), std::max(lo, hi));
}

void DialogWindow::applyList(View& v) {
  auto& l = as<model::ListControl>(*v.control);
  const int n = l.listCount();
  QStringList entries;
  entries.reserve(n);
  for (int i = 0; i < n; ++i) entries << qs(l.list(i));
  const int index = l.listIndex();
  if (auto* b = qobject_cast<QComboBox*>(v.widget)) {
    QSignalBlocker block(b);
    // The entries are replaced only when they differ, since clearing the list also loses its
    // current row and scroll position.
    bool same = b->count() == n;
    for (int i = 0; same && i < n; ++i) same = b->itemText(i) == entries[i];
    if (!same) {
      b->clear();
      b->addItems(entries);
    }
    // An index of -1 clears the choice.
    if (b->currentIndex() != index) b->setCurrentIndex(index);
    // Written after the index, because choosing an entry overwrites the edit text, while the
    // model's text may differ from the entries.
    if (b->isEditable()) {
      const QString t = qs(l.text());
      if (b->currentText() != t) b->setEditText(t);
    }
  } else if (auto* w = qobject_cast<QListWidget*>(v.widget)) {
    QSignalBlocker block(w);
    bool same = w->count() == n;
    for (int i = 0; same && i < n; ++i) same = w->item(i)->text() == entries[i];
    if (!same) {
      w->clear();
      w->addItems(entries);
    }
    if (w->currentRow() != index) w->setCurrentRow(index);
  }
}

// Copies the model's grid into the table. Row 0 and column 0 go to the headers, their crossing to
// the corner widget and the rest to the cells, so a model of 5 by 4 gives 4 by 3 cells.
void DialogWindow::applyGrid(View& v) {
  auto& grid = as<model::Grid>(*v.control);
  auto* g = static_cast<GridWidget*>(v.widget);
  QSignalBlocker block(g);
  const int rows = grid.rows(), cols = grid.cols();
  const int dataRows = std::max(rows - 1, 0), dataCols = std::max(cols - 1, 0);
  if (g->rowCount() != dataRows) g->setRowCount(dataRows);
  if (g->columnCount() != dataCols) g->setColumnCount(dataCols);
  const int rowHeight = g->fontMetrics().height() + 4;
  g->verticalHeader()->setDefaultSectionSize(rowHeight);
  g->horizontalHeader()->setVisible(rows >= 1);
  g->verticalHeader()->setVisible(cols >= 1);
  g->horizontalHeader()->setFixedHeight(rowHeight);
  std::vector<int>& need = g->textWidths();
  // Widths needed by the texts, by model column. They survive between calls and only grow, so
  // columns do not jump as values change.
  need.resize(std::size_t(std::max(cols, 0)), 0);
  auto setItem = [&](QTableWidgetItem* item, const QString& text, int c, const QFont& font) {
    // Unchanged cells are neither written nor measured, which keeps the refresh of a large grid
    // cheap.
    if (item->text() == text) return;
    item->setText(text);
    need[std::size_t(c)] = std::max(need[std::size_t(c)], g->textWidth(text, font));
  };
  for (int c = 1; c < cols; ++c) {
    const QString t = rows >= 1 ? qs(grid.textMatrix(0, c)) : QString();
    auto* item = g->horizontalHeaderItem(c - 1);
    if (!item) {
      item = new QTableWidgetItem;
      g->setHorizontalHeaderItem(c - 1, item);
    }
    setItem(item, t, c, g->horizontalHeader()->font());
  }
  for (int r = 1; r < rows; ++r) {
    const QString t = cols >= 1 ? qs(grid.textMatrix(r, 0)) : QString();
    auto* header = g->verticalHeaderItem(r - 1);
    if (!header) {
      header = new QTableWidgetItem;
      g->setVerticalHeaderItem(r - 1, header);
    }
    setItem(header, t, 0, g->verticalHeader()->font());
    for (int c = 1; c < cols; ++c) {
      const QString cell = qs(grid.textMatrix(r, c));
      auto* item = g->item(r - 1, c - 1);
      // The table has no item in a cell until one is set, and it owns the item from then on. The
      // flags leave out editing, so the user can select a cell but not type into it.
      if (!item) {
        item = new QTableWidgetItem;
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        g->setItem(r - 1, c - 1, item);
      }
      setItem(item, cell, c, g->font());
    }
  }
  const QString corner = rows >= 1 && cols >= 1 ? qs(grid.textMatrix(0, 0)) : QString();
  if (cols >= 1) need[0] = std::max(need[0], g->textWidth(corner, g->corner()->font()));
  g->corner()->setText(corner);
  g->corner()->setVisible(rows >= 1 && cols >= 1);
  // The design's column widths, or wider where a value needs it.
  std::vector<int>& design = g->designWidths();
  design.resize(std::size_t(std::max(cols, 0)));
  for (int c = 0; c < cols; ++c) {
    const int w = grid.colWidth(c);
    // A negative width in the model means that none was set.
    design[std::size_t(c)] = w < 0 ? 64 : toPixels(w);  // 64: the usual width
  }
  g->applyWidths();
}

// The check against the dialog's focused control drops a late call for one that has lost the focus
// meanwhile. The reason given to Qt is not among those that eventFilter() takes for the user's.
void DialogWindow::applyFocus(View& v) {
  if (dialog_.focused() != v.control) return;
  QWidget* t = v.focusTarget ? v.focusTarget : v.widget;
  if (!t->hasFocus()) t->setFocus(Qt::OtherFocusReason);
}

// ---- the window itself

void DialogWindow::applyDialog() {
  Busy busy;
  setWindowTitle(qs(dialog_.caption()));  // ampersands as they are
  // At least one pixel each way, even if the model holds zero.
  const QSize size(std::max(1, toPixels(dialog_.width())), std::max(1, toPixels(dialog_.height())));
  if (dialog_.design().fixedBorder)
    setFixedSize(size);
  else
    resize(size);
  const model::Color back = dialog_.backColor();
  // The palette is rebuilt only when the colour differs from the one shown last.
  if (back != shownBack_) {
    QPalette pal = QApplication::palette(this);
    if (back != model::kButtonFace) pal.setColor(QPalette::Window, toQColor(back));
    setPalette(pal);
    setAutoFillBackground(true);
    shownBack_ = back;
  }
  const int l = dialog_.left(), t = dialog_.top();
  // The first call places the window, centred on the primary screen or at the model's position.
  // Later calls move it only when the model's position has changed, so a window that the user
  // dragged stays where it is.
  if (!placed_) {
    placed_ = true;
    shownLeft_ = l, shownTop_ = t;
    if (dialog_.design().centred) {
      if (QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect area = s->availableGeometry();
        move(area.center() - QPoint(size.width() / 2, size.height() / 2));
      }
    } else {
      move(toPixels(l), toPixels(t));
    }
  } else if (l != shownLeft_ || t != shownTop_) {
    shownLeft_ = l, shownTop_ = t;
    move(toPixels(l), toPixels(t));
  }
}

// Shows the window or brings it forward in the state that the model asks for. Held busy
// throughout, so that the activation and focus events it causes are not reported as the user's.
void DialogWindow::present() {
  Busy busy;
  applyDialog();
  const Qt::WindowModality modality = dialog_.isModal() ? Qt::ApplicationModal : Qt::NonModal;
  if (windowModality() != modality) {
    // Qt applies a new modality only when the window is shown, so a visible one is hidden first.
    if (isVisible()) hide();
    setWindowModality(modality);
  }
  // Shown again from behind another window, it is brought forward: that activation is the
  // model's too, no action of the user's.
  if (!isVisible() || !isActiveWindow()) justShown_ = true;
  show();
  // Where typing goes is marked from the start, not only after the first key; showing a window
  // clears the mark.
  setAttribute(Qt::WA_KeyboardFocusChange);
  // The offscreen platform (scenario runs, tests) stacks nothing and says so on every call.
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) raise();
  activateWindow();
  // Comes last, when the window is shown and activated and can take the keyboard.
  if (model::Control* f = dialog_.focused()) {
    auto it = byControl_.find(f);
    if (it != byControl_.end()) applyFocus(*it->second);
  }
}

}  // namespace gui
