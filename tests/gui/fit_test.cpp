// Every dialog the program registers, shown offscreen as a user meets it (and a few as a road
// leaves them): each visible caption has the width its text needs, each field lies inside its
// window, clear of its frame's caption and border lines and of the fields beside it, and grid
// values show whole. The dialogs are read from the program's registry, so dialogs added later
// are covered without a change here. Fonts are the platform's, as in a real window.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/program.h"
#include "concrete/concrete_member_calc.h"
#include "gui/qt_frontend.h"
#include "gui/qt_platform.h"
#include "gui/text.h"
#include "gui/widgets.h"
#include "model/application.h"
#include "model/controls.h"
#include "model/dialog.h"
#include "model/platform.h"
#include "model/user.h"
#include "shared/profile_picker.h"
#include "shared/shear_capacity.h"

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
      if (!w) continue;
      control_ = c->displayName();
      // A hidden field is shown by some road: it must fit where it will appear.
      if (!w->isVisibleTo(window_)) {
        if (w->parentWidget() && w->parentWidget()->isVisibleTo(window_)) inside(*c, w);
        continue;
      }
      inside(*c, w);
      if (w->width() <= 0 || w->height() <= 0) continue;
      inFrame(*c, w);
      if (auto* l = qobject_cast<QLabel*>(w); l && c->kind() == Kind::Label)
        label(l);
      else if (auto* b = qobject_cast<QAbstractButton*>(w))
        button(b);
      else if (auto* g = qobject_cast<QGroupBox*>(w))
        frame(g);
      else if (auto* t = qobject_cast<QTableWidget*>(w))
        grid(t);
    }
    siblings(fe);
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
    // A window a caller has made smaller than its design may leave rows wholly out of view, but
    // never cut one.
    const bool designSize = dialog_.height() == dialog_.design().height;
    if (!client.contains(r) && (designSize || r.intersects(client))) {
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
    auto* f = dynamic_cast<gui::FrameWidget*>(g);
    if (!f) {
      add("is drawn by the style, not as a frame");
      return;
    }
    const QString text = f->caption();
    if (text.trimmed().isEmpty()) return;
    const int need = QFontMetrics(f->font()).horizontalAdvance(text);
    const int has = f->captionRect().width() - 4;  // inside the caption's padding
    if (need > has) tooNarrow(text, need, has);
  }

  // The rectangle a field covers in its container; a line only along its pen.
  static QRect covered(const model::Control& c, const QWidget* w) {
    QRect r = w->geometry();
    if (c.kind() == Kind::Line) {
      const int pen = std::max(1, c.design().borderWidth);
      r = r.adjusted(pen, pen, -pen, -pen);
    }
    return r;
  }

  // A frame's fields stay below its caption and inside its border lines.
  void inFrame(const model::Control& c, QWidget* w) {
    auto* f = dynamic_cast<gui::FrameWidget*>(w->parentWidget());
    if (!f) return;
    const QRect r = covered(c, w);
    const std::string frameName = c.container() ? c.container()->displayName() : "its frame";
    if (r.intersects(f->captionRect()))
      add("overlaps the caption of " + frameName + ": at " + where(r) + ", caption at " +
          where(f->captionRect()));
    else if (!f->inner().contains(r))
      add("crosses the border of " + frameName + ": at " + where(r) + ", inside the lines " +
          where(f->inner()));
  }

  // Where a frame or picture box holds fields, whether they are its own or only lie on it.
  static std::optional<QRect> holds(const QWidget* w) {
    if (auto* f = dynamic_cast<const gui::FrameWidget*>(w)) return f->inner();
    if (auto* p = dynamic_cast<const gui::PictureWidget*>(w)) return p->inner();
    return std::nullopt;
  }

  // No two shown fields cover each other in the window, unless one lies wholly inside a frame or
  // picture box (its own or one it only lies on). Lines and shapes are drawing over the fields.
  void siblings(gui::QtFrontEnd& fe) {
    struct Placed {
      model::Control* c;
      QWidget* w;
      QRect r;  // in the window
    };
    std::vector<Placed> shown;
    for (model::Control* c : dialog_.controls()) {
      QWidget* w = fe.widget(*c);
      if (!w || !w->isVisibleTo(window_) || w->width() <= 0 || w->height() <= 0) continue;
      if (c->kind() == Kind::Line || c->kind() == Kind::Shape) continue;
      shown.push_back({c, w, QRect(w->mapTo(window_, QPoint(0, 0)), w->size())});
    }
    auto inside = [&](const Placed& outer, const Placed& inner) {
      if (outer.w->isAncestorOf(inner.w)) return true;
      const auto area = holds(outer.w);
      return area && area->translated(outer.r.topLeft()).contains(inner.r);
    };
    for (std::size_t i = 0; i < shown.size(); ++i)
      for (std::size_t j = i + 1; j < shown.size(); ++j) {
        const Placed& a = shown[i];
        const Placed& b = shown[j];
        const QRect r = a.r.intersected(b.r);
        if (r.isEmpty() || inside(a, b) || inside(b, a)) continue;
        control_ = a.c->displayName();
        add("overlaps " + b.c->displayName() + " by " + size(r.width(), r.height()) + " px at " +
            std::to_string(r.left()) + "," + std::to_string(r.top()));
      }
  }

  // Cells and headers measured in the fonts they are drawn in.
  void grid(QTableWidget* t) {
    // The wider of a header's margins and a cell's text margins (the focus frame's and one).
    const int margin =
        2 * std::max(t->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, t),
                     t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1);
    auto check = [&](const QTableWidgetItem* item, const QFont& font, int has,
                     const std::string& where) {
      if (!item || item->text().isEmpty()) return;
      const int need = QFontMetrics(font).horizontalAdvance(item->text()) + margin;
      if (need > has) {
        const std::string keep = control_;
        control_ += " " + where;
        tooNarrow(item->text(), need, has);
        control_ = keep;
      }
    };
    QHeaderView* top = t->horizontalHeader();
    QHeaderView* left = t->verticalHeader();
    for (int k = 0; k < t->columnCount(); ++k) {
      if (t->isColumnHidden(k) || t->columnWidth(k) <= 0) continue;
      const std::string col = "column " + std::to_string(k + 1);
      if (top->isVisible())
        check(t->horizontalHeaderItem(k), top->font(), top->sectionSize(k), col);
      for (int r = 0; r < t->rowCount(); ++r)
        if (auto* i = t->item(r, k))
          check(i, i->data(Qt::FontRole).isValid() ? i->font() : t->font(), t->columnWidth(k),
                "cell " + std::to_string(r + 1) + "," + std::to_string(k + 1));
    }
    if (left->isVisible())
      for (int r = 0; r < t->rowCount(); ++r)
        check(t->verticalHeaderItem(r), left->font(), left->width(),
              "row " + std::to_string(r + 1));
  }

  model::Dialog& dialog_;
  QWidget* window_;
  std::string control_;
  std::vector<Finding> findings_;
};

// One step of a user's road, written as in the scenario files: "click Form4.Command6",
// "type Form9.Text1 17", "cell Form46.GRID 1 0".
void step(model::Application& app, const std::string& line) {
  std::istringstream in(line);
  std::string verb, target, arg;
  in >> verb >> target;
  std::getline(in >> std::ws, arg);
  const auto dot = target.find('.');
  model::Dialog* d = app.find(target.substr(0, dot));
  ASSERT_NE(d, nullptr) << line;
  std::string field = target.substr(dot + 1);
  int index = -1;
  if (const auto paren = field.find('('); paren != std::string::npos) {
    index = std::stoi(field.substr(paren + 1));
    field = field.substr(0, paren);
  }
  model::Control* c = d->find(field, index);
  ASSERT_NE(c, nullptr) << line;
  if (verb == "click") {
    model::user::click(*c);
  } else if (verb == "type") {
    model::user::type(*c, arg);
  } else if (verb == "cell") {
    std::istringstream rc(arg);
    int row = 0, col = 0;
    rc >> row >> col;
    model::user::cell(*c, row, col);
  } else {
    FAIL() << "unknown step " << line;
  }
}

void checkWindow(gui::QtFrontEnd& frontEnd, model::Dialog& d, const std::string& road,
                 std::ostringstream& report, int& count) {
  QWidget* window = frontEnd.window(d);
  if (!window) return;
  for (const Finding& f : FitCheck(d, window).run(frontEnd)) {
    report << f.where << road << ": " << f.what << "\n";
    ++count;
  }
}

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
    checkWindow(frontEnd, *d, "", report, count);
  }
  EXPECT_EQ(count, 0) << report.str();
}

// Dialogs in a state only a road reaches: fields the road shows, grids it fills.
TEST(EveryDialog, RoadsLeaveCaptionsAndFieldsInPlace) {
  struct Road {
    std::string name;
    std::vector<std::string> steps;
    const char* check;
  };
  std::vector<Road> roads{
      {"beam check under a V brace",
       {"click Form4.Command6", "click Form9.Command2", "type Form14.Text1 3",
        "type Form14.Text2 6", "click Form14.Command1", "click Form14.Command2",
        "type Form9.Text1 17", "type Form9.Text9 8", "type Form9.Text7 16",
        "type Form9.Text17 1500", "type Form9.Text21 40", "click Form9.Command1",
        "click Form9.Command5", "click Form31.Command1"},
       "Form34"},
      {"beam connection forces from the corner brace, without the sketch",
       {"click Form4.Command3", "type Form6.Text1 20", "type Form6.Text7 16",
        "type Form6.Text29 10", "type Form6.Text20 8", "type Form6.Text24 30",
        "type Form6.Text25 40", "type Form6.Text17 60", "type Form6.Text10 45",
        "click Form6.Command1", "click Form6.Command5"},
       "Form31"},
      {"compressive stress shortened by the effective length dialog",
       {"click Form4.Command1", "click Form5.Check1", "type Form5.Text1 500",
        "type Form5.Text2 8356", "type Form5.Text9 500", "type Form5.Text11 8356",
        "type Form5.Text3 300", "type Form5.Text4 8356", "type Form5.Text8 300",
        "type Form5.Text10 8356", "type Form5.Text18 500", "type Form5.Text19 8356",
        "type Form5.Text25 500", "type Form5.Text26 8356", "type Form5.Text29 300",
        "type Form5.Text30 8356", "click Form5.Command1", "click Form5.Command4"},
       "Form11"},
      {"belled pile deeper than its critical length",
       {"click Form4.Command4", "click Form54.Option2", "click Form54.Command1",
        "type Form55.Text2 6"},
       "Form55"},
  };
  // The section builder's grid filled from each table of the section database.
  const std::pair<const char*, const char*> families[] = {
      {"Command1", "Command2"}, {"Command1", "Command1"}, {"Command1", "Command3"},
      {"Command1", "Command6"}, {"Command1", "Command8"}, {"Command8", "Command4"},
      {"Command6", "Command7"}, {"Command7", "Command5"}};
  for (const auto& [arrangement, family] : families)
    roads.push_back({"section builder, table of Form45." + std::string(family),
                     {"click Form4.Command16", std::string("click Form47.") + arrangement,
                      std::string("click Form45.") + family, "cell Form46.GRID 1 0"},
                     "Form46"});
  std::ostringstream report;
  int count = 0;
  for (const Road& road : roads) {
    model::HeadlessPlatform platform;
    drenmak::Program program(platform, exeDir());
    program.startupDirectory = platform.currentDirectory();
    gui::QtFrontEnd frontEnd(program);
    program.act([&] { program.start(); });
    for (const std::string& line : road.steps) {
      step(program, line);
      frontEnd.processEvents();
    }
    model::Dialog* d = program.find(road.check);
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->isShown()) << road.name;
    checkWindow(frontEnd, *d, " (" + road.name + ")", report, count);
  }
  EXPECT_EQ(count, 0) << report.str();
}

// An input box whose title holds the question is wide enough for the whole title.
TEST(InputBox, ShowsItsWholeTitle) {
  for (const char* title : {drenmak::kTieSpacingTitleFull, drenmak::kTieSpacingTitleLengths}) {
    gui::QtPlatform platform;
    int width = 0;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      width = box->width();
      box->reject();
    });
    platform.inputBox(drenmak::kTieSpacingPrompt, title, "");
    QFont bold = QApplication::font();
    bold.setBold(true);
    // The title in a bold title bar font, with at least a window icon and three buttons.
    const int need = QFontMetrics(bold).horizontalAdvance(QString::fromUtf8(title)) + 4 * 24;
    EXPECT_GE(width, need) << title;
  }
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
  // The corner names the family from the start, over the left column's header.
  const QLabel* corner = static_cast<gui::GridWidget*>(grid)->corner();
  EXPECT_EQ(plain(corner->text()), "IPE");
  EXPECT_EQ(corner->size(),
            QSize(grid->verticalHeader()->width(), grid->horizontalHeader()->height()));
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

// The keys that move between rows choose the row they reach, as a click does: the whole row is
// marked, H, F and I show it and "Ok" hands it to the calculator that asked.
TEST(ProfilePicker, KeysChooseTheRowTheyReach) {
  model::HeadlessPlatform platform;
  drenmak::Program program(platform, exeDir());
  gui::QtFrontEnd frontEnd(program);
  drenmak::Form13& picker = program.form13();
  drenmak::Form2& caller = program.form2();
  ASSERT_TRUE(program.act([&] {
    caller.show();
    drenmak::requestProfile(program, "ipe", drenmak::ProfilePicture::ISection, 16, 12);
  }));
  frontEnd.processEvents();
  auto* grid = qobject_cast<QTableWidget*>(frontEnd.widget(picker.Grid));
  ASSERT_NE(grid, nullptr);
  const int rows = grid->rowCount();
  ASSERT_GT(rows, 12);
  auto shows = [&](int row) {
    EXPECT_EQ(grid->currentRow(), row);
    std::vector<int> marked;
    for (const QTableWidgetItem* i : grid->selectedItems()) marked.push_back(i->row());
    EXPECT_EQ(marked, std::vector<int>(std::size_t(grid->columnCount()), row));
    // Columns 1, 8 and 9 of the row: depth, area and moment of inertia.
    EXPECT_EQ(picker.Text15.text(), plain(grid->item(row, 0)->text()));
    EXPECT_EQ(picker.Text16.text(), plain(grid->item(row, 7)->text()));
    EXPECT_EQ(picker.Text17.text(), plain(grid->item(row, 8)->text()));
  };
  auto press = [&](Qt::Key k, int times = 1) {
    for (int i = 0; i < times; ++i) QTest::keyClick(grid, k);
    frontEnd.processEvents();
  };
  // Before any click the first key starts at the top.
  grid->setFocus();
  press(Qt::Key_Down);
  shows(0);

  // Clicked on IPE 220, then four rows down: IPE 330 is shown and handed on.
  int at = -1;
  for (int r = 0; r < rows; ++r)
    if (grid->verticalHeaderItem(r)->text() == QStringLiteral("220")) at = r;
  ASSERT_GE(at, 0);
  const QRect cell = grid->visualRect(grid->model()->index(at, 0));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
  frontEnd.processEvents();
  shows(at);
  EXPECT_EQ(picker.Text15.text(), "220");
  press(Qt::Key_Down, 4);
  shows(at + 4);
  EXPECT_EQ(picker.Text15.text(), "330");
  EXPECT_EQ(plain(grid->verticalHeaderItem(at + 4)->text()), "330");
  press(Qt::Key_Up);
  shows(at + 3);
  press(Qt::Key_End);
  shows(rows - 1);
  press(Qt::Key_PageUp);
  EXPECT_LT(grid->currentRow(), rows - 1);
  shows(grid->currentRow());
  press(Qt::Key_Home);
  shows(0);
  press(Qt::Key_PageDown);
  EXPECT_GT(grid->currentRow(), 0);
  shows(grid->currentRow());
  press(Qt::Key_Home);
  press(Qt::Key_Down, at + 4);
  shows(at + 4);

  ASSERT_EQ(model::user::click(picker.Command2), std::nullopt);
  EXPECT_FALSE(picker.isLoaded());
  EXPECT_EQ(caller.Text4.text(), "33");  // the depth in cm
}

}  // namespace
