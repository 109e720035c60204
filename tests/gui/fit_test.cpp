// Every dialog the program registers, shown offscreen as a user meets it: each visible caption
// has the width its text needs, and each visible field lies inside its window. The dialogs are
// read from the program's registry, so dialogs added later are covered without a change here.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTableWidget>
#include <QTest>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/program.h"
#include "gui/qt_frontend.h"
#include "gui/text.h"
#include "gui/widgets.h"
#include "model/application.h"
#include "model/controls.h"
#include "model/dialog.h"
#include "model/platform.h"
#include "shared/profile_picker.h"

namespace {

using model::Kind;

std::string exeDir() { return std::filesystem::path(DRENMAK_SECTION_DB).parent_path().string(); }

std::string plain(const QString& s) { return s.toUtf8().toStdString(); }

// A caption with "&" access keys as the user reads it.
QString shownCaption(const QString& s) { return gui::labelText(plain(s)); }

struct Finding {
  std::string where;  // Form5 Label3
  std::string what;
};

class FitCheck {
 public:
  explicit FitCheck(model::Dialog& d, QWidget* window) : dialog_(d), window_(window) {}

  std::vector<Finding> run(gui::QtFrontEnd& fe) {
    for (model::Control* c : dialog_.controls()) {
      QWidget* w = fe.widget(*c);
      if (!w || !w->isVisibleTo(window_)) continue;
      control_ = c->displayName();
      inside(*c, w);
      if (w->width() <= 0 || w->height() <= 0) continue;
      if (auto* l = qobject_cast<QLabel*>(w); l && c->kind() == Kind::Label)
        label(l);
      else if (auto* b = qobject_cast<QAbstractButton*>(w))
        button(b);
      else if (auto* g = qobject_cast<QGroupBox*>(w))
        frame(g);
      else if (auto* t = qobject_cast<QTableWidget*>(w))
        grid(t);
    }
    return std::move(findings_);
  }

 private:
  void add(const std::string& what) {
    findings_.push_back({dialog_.name() + " " + control_, what});
  }

  static std::string size(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }

  // The window clips what lies beyond its client area, and a frame or picture box what lies
  // beyond its own.
  void inside(model::Control& c, QWidget* w) {
    QRect r(w->mapTo(window_, QPoint(0, 0)), w->size());
    if (c.kind() == Kind::Line) {
      // A line's widget reaches a pen's width beyond its ends.
      const int pen = std::max(1, c.design().borderWidth);
      r = r.adjusted(pen, pen, -pen, -pen);
    }
    if (r.width() <= 0 && r.height() <= 0) return;
    const QRect client = window_->rect();
    if (!client.contains(r)) {
      add("lies partly outside the client area: at " + where(r) + ", client " +
          size(client.width(), client.height()) + " px");
      return;
    }
    QWidget* parent = w->parentWidget();
    if (!parent || parent == window_) return;
    QRect box(parent->mapTo(window_, QPoint(0, 0)), parent->size());
    if (auto* pic = dynamic_cast<gui::PictureWidget*>(parent)) {
      // A line on a drawing surface is drawing, not a field: the surface clips it (a plot's
      // cross-hair waits outside it until a point is shown).
      if (c.kind() == Kind::Line) return;
      box = pic->inner().translated(box.topLeft());
    }
    if (!box.contains(r))
      add("lies partly outside its container " + c.container()->displayName() + ": at " + where(r) +
          ", container at " + where(box));
  }

  static std::string where(const QRect& r) {
    return std::to_string(r.left()) + "," + std::to_string(r.top()) + " size " +
           size(r.width(), r.height()) + " px";
  }

  void tooNarrow(const QString& text, int need, int has) {
    add("\"" + plain(text) + "\" needs " + std::to_string(need) + " px, has " +
        std::to_string(has) + " px");
  }

  // A label wraps at word boundaries, as in the original: it needs every word to fit its width
  // and the wrapped lines to fit its height.
  void label(QLabel* l) {
    const QString text = l->text();
    if (text.trimmed().isEmpty()) return;
    const QFontMetrics fm(l->font());
    const QRect box = l->contentsRect().adjusted(0, 0, -std::max(0, l->indent()), 0);
    const int flags = Qt::TextWordWrap | int(l->alignment());
    const QRect wrapped = fm.boundingRect(QRect(0, 0, box.width(), 1 << 20), flags, text);
    const QRect oneLine = fm.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), 0, text);
    if (wrapped.width() > box.width()) {
      tooNarrow(text, wrapped.width(), box.width());
    } else if (wrapped.height() > box.height() && wrapped.height() > oneLine.height()) {
      // Wrapped onto more lines than its height shows.
      tooNarrow(text, oneLine.width(), box.width());
    }
  }

  void button(QAbstractButton* b) {
    const QString text = shownCaption(b->text());
    if (text.trimmed().isEmpty()) return;
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    QStyle::SubElement area = QStyle::SE_PushButtonContents;
    if (qobject_cast<QCheckBox*>(b)) area = QStyle::SE_CheckBoxContents;
    if (qobject_cast<QRadioButton*>(b)) area = QStyle::SE_RadioButtonContents;
    QRect box = b->style()->subElementRect(area, &opt, b);
    if (area == QStyle::SE_PushButtonContents) {
      // The caption keeps clear of the button's frame.
      const int m = b->style()->pixelMetric(QStyle::PM_ButtonMargin, &opt, b) / 2;
      box.adjust(m, 0, -m, 0);
    }
    const QFontMetrics fm(b->font());
    const int oneLine = fm.horizontalAdvance(text);
    // A button whose caption wraps (as the original's do where the height allows) needs each
    // word to fit and the lines to fit its height; any other needs the caption on one line.
    if (b->property("wordWrap").toBool()) {
      const QRect wrapped =
          fm.boundingRect(QRect(0, 0, box.width(), 1 << 20), Qt::TextWordWrap, text);
      if (wrapped.width() > box.width() ||
          (wrapped.height() > box.height() && wrapped.height() > fm.height()))
        tooNarrow(text, oneLine, box.width());
    } else if (oneLine > box.width()) {
      tooNarrow(text, oneLine, box.width());
    }
  }

  void frame(QGroupBox* g) {
    const QString text = shownCaption(g->title());
    if (text.trimmed().isEmpty()) return;
    QStyleOptionGroupBox opt;
    opt.initFrom(g);
    opt.text = g->title();
    opt.lineWidth = 1;
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect label =
        g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
    const int need = QFontMetrics(g->font()).horizontalAdvance(text);
    // The title's place: from where it starts to the box's far edge.
    const int has =
        g->layoutDirection() == Qt::RightToLeft ? label.right() + 1 : g->width() - label.left();
    if (need > has) tooNarrow(text, need, has);
  }

  void grid(QTableWidget* t) {
    const QFontMetrics fm(t->font());
    const int margin = 2 * t->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, t);
    auto check = [&](const QString& text, int has, const std::string& where) {
      if (text.isEmpty()) return;
      const int need = fm.horizontalAdvance(text) + margin;
      if (need > has) {
        const std::string keep = control_;
        control_ += " " + where;
        tooNarrow(text, need, has);
        control_ = keep;
      }
    };
    QHeaderView* top = t->horizontalHeader();
    QHeaderView* left = t->verticalHeader();
    for (int k = 0; k < t->columnCount(); ++k) {
      if (t->isColumnHidden(k) || t->columnWidth(k) <= 0) continue;
      const std::string col = "column " + std::to_string(k + 1);
      if (top->isVisible())
        if (auto* h = t->horizontalHeaderItem(k)) check(h->text(), top->sectionSize(k), col);
      for (int r = 0; r < t->rowCount(); ++r)
        if (auto* i = t->item(r, k))
          check(i->text(), t->columnWidth(k),
                "cell " + std::to_string(r + 1) + "," + std::to_string(k + 1));
    }
    if (left->isVisible())
      for (int r = 0; r < t->rowCount(); ++r)
        if (auto* h = t->verticalHeaderItem(r))
          check(h->text(), left->width(), "row " + std::to_string(r + 1));
  }

  model::Dialog& dialog_;
  QWidget* window_;
  std::string control_;
  std::vector<Finding> findings_;
};

TEST(EveryDialog, CaptionsFitAndFieldsLieInsideTheWindow) {
  std::vector<std::string> names;
  {
    model::HeadlessPlatform platform;
    drenmak::Program program(platform, exeDir());
    for (model::Dialog* d : program.dialogs()) names.push_back(d->name());
  }
  ASSERT_FALSE(names.empty());
  std::ostringstream report;
  int count = 0;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // A fresh run for each, so that one dialog's state does not reach the next.
    model::HeadlessPlatform platform;
    drenmak::Program program(platform, exeDir());
    program.startupDirectory = platform.currentDirectory();
    gui::QtFrontEnd frontEnd(program);
    model::Dialog* d = program.dialogs()[i];
    program.act([&] { d->show(); });
    frontEnd.processEvents();
    if (program.ended() || !d->isLoaded()) continue;
    QWidget* window = frontEnd.window(*d);
    if (!window) continue;
    for (const Finding& f : FitCheck(*d, window).run(frontEnd)) {
      report << f.where << ": " << f.what << "\n";
      ++count;
    }
  }
  EXPECT_EQ(count, 0) << report.str();
}

TEST(ProfilePicker, GridOpensAtTopLeftShowsWholeValuesAndStaysOnARowClick) {
  model::HeadlessPlatform platform;
  drenmak::Program program(platform, exeDir());
  gui::QtFrontEnd frontEnd(program);
  drenmak::Form13& picker = program.form13();
  ASSERT_TRUE(program.act(
      [&] { drenmak::requestProfile(program, "ipe", drenmak::ProfilePicture::ISection, 16, 12); }));
  frontEnd.processEvents();
  auto* grid = qobject_cast<QTableWidget*>(frontEnd.widget(picker.Grid));
  ASSERT_NE(grid, nullptr);
  ASSERT_GT(grid->rowCount(), 7);
  EXPECT_EQ(grid->verticalScrollBar()->value(), 0);
  EXPECT_EQ(grid->horizontalScrollBar()->value(), 0);
  EXPECT_TRUE(grid->selectedItems().isEmpty());
  std::string cut;
  for (const Finding& f : FitCheck(picker, frontEnd.window(picker)).run(frontEnd))
    cut += f.where + ": " + f.what + "\n";
  EXPECT_EQ(cut, "");

  // The handler reads cells far to the right; the view stays where the user clicked.
  grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum() / 2);
  const int across = grid->horizontalScrollBar()->value();
  const int column = grid->columnAt(grid->viewport()->width() / 2);
  const QRect cell = grid->visualRect(grid->model()->index(6, column));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
  frontEnd.processEvents();
  EXPECT_EQ(picker.Text15.text(), "200");  // IPE 200, the seventh row
  EXPECT_EQ(grid->horizontalScrollBar()->value(), across);
  EXPECT_EQ(grid->currentRow(), 6);
  EXPECT_EQ(grid->currentColumn(), column);
}

}  // namespace
