// The Qt front-end, offscreen: widgets follow the model, user actions reach it, drawings paint
// the expected pixels, and a dialog can be saved as a picture.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "gui/qt_frontend.h"
#include "gui/qt_platform.h"
#include "gui/text.h"
#include "model/application.h"
#include "model/controls.h"
#include "model/dialog.h"
#include "model/platform.h"

namespace {

using namespace model;

// A dialog with the control kinds these tests need. Its handlers write to journal, so a test can
// compare which handlers ran, in what order and how often. Positions and sizes are in twips, 15 to
// a pixel, and are chosen to give whole pixels.
class GuiForm final : public Dialog {
 public:
  explicit GuiForm(Application& app)
      : Dialog(app, "Form1", {.caption = "Beam && column", .width = 6000, .height = 4500}) {
    // The constructor body runs once the members declared below are built, so handlers can be
    // attached here to controls that come later in the class.
    onUnload = [this] { journal.push_back("Unload"); };
    Text1.onChange = [this] { journal.push_back("Text1.Change " + Text1.text()); };
    Text2.onChange = [this] {
      // Writes back into the field being typed in: the window must show the result once.
      std::string t = Text2.text();
      // toupper is undefined for negative values other than EOF, and a char of UTF-8 text can be
      // negative, hence the cast to unsigned char.
      for (char& ch : t) ch = char(std::toupper(static_cast<unsigned char>(ch)));
      // This write runs the handler a second time. By then the text is already upper case and
      // stays the same, which ends the chain.
      Text2.setText(t);
    };
    Text2.onGotFocus = [this] { journal.push_back("Text2.GotFocus"); };
    Check1.onClick = [this] { journal.push_back("Check1.Click"); };
    Option2.onClick = [this] { journal.push_back("Option2.Click"); };
    Command1.onClick = [this] { journal.push_back("Command1.Click"); };
    Command2.onClick = [this] { unload(); };  // closes its own window from its handler
    // msgBox returns only when the box is closed, so the journal entry marks the moment the
    // handler resumes.
    Command3.onClick = [this] {
      application().msgBox("Check the input");
      journal.push_back("after the message");
    };
    HScroll1.onChange = [this] {
      journal.push_back("HScroll1.Change " + std::to_string(HScroll1.value()));
    };
    Combo1.onClick = [this] { journal.push_back("Combo1.Click " + Combo1.text()); };
    Grid1.onClick = [this] {
      journal.push_back("Grid1.Click " + std::to_string(Grid1.row()) + " " +
                        std::to_string(Grid1.col()));
    };
    Picture1.onMouseMove = [this](double x, double y) {
      journal.push_back("MouseMove " + std::to_string(x) + " " + std::to_string(y));
    };
  }
  std::vector<std::string> journal;

  // The focusable controls are declared in the order in which the focus test walks them: Text1,
  // Text2, Check1, the options, Command1. Moving a declaration may change what Tab reaches.
  TextBox Text1{
      *this, "Text1", {.text = "12.5", .left = 120, .top = 120, .width = 1200, .height = 285}};
  TextBox Text2{*this, "Text2", {.left = 120, .top = 480, .width = 1200, .height = 285}};
  Label Label1{
      *this,
      "Label1",
      {.caption = "&Length && width", .left = 1440, .top = 120, .width = 1800, .height = 255}};
  Label Label2{*this,
               "Label2",
               {.caption = "طول دهانه", .left = 1440, .top = 480, .width = 1800, .height = 255}};
  Label Label3{*this,
               "Label3",
               {.caption = "q = Dt",
                .left = 1440,
                .top = 840,
                .width = 1800,
                .height = 255,
                .font = "Symbol"}};
  CheckBox Check1{*this,
                  "Check1",
                  {.caption = "&Joint", .left = 120, .top = 840, .width = 1200, .height = 255}};
  // Declared before the two options that name it as their container, so it is already built when
  // their constructors receive its address.
  Frame Frame1{*this,
               "Frame1",
               {.caption = "Case", .left = 3300, .top = 120, .width = 2400, .height = 1200}};
  OptionButton Option1{*this,
                       "Option1",
                       {.caption = "I",
                        .value = 1,
                        .left = 150,
                        .top = 300,
                        .width = 900,
                        .height = 255,
                        .in = &Frame1}};
  OptionButton Option2{
      *this,
      "Option2",
      {.caption = "II", .left = 150, .top = 660, .width = 900, .height = 255, .in = &Frame1}};
  CommandButton Command1{
      *this,
      "Command1",
      {.caption = "&Calculate", .left = 120, .top = 1200, .width = 1200, .height = 375}};
  CommandButton Command2{
      *this,
      "Command2",
      {.caption = "Close", .left = 1440, .top = 1200, .width = 1200, .height = 375}};
  CommandButton Command3{
      *this,
      "Command3",
      {.caption = "Check", .left = 2760, .top = 1200, .width = 1200, .height = 375}};
  HScrollBar HScroll1{
      *this, "HScroll1", {.left = 120, .top = 3300, .width = 1200, .height = 255, .max = 10}};
  ComboBox Combo1{*this,
                  "Combo1",
                  {.left = 120,
                   .top = 1680,
                   .width = 1200,
                   .height = 315,
                   .list = {"A", "B", "C"},
                   .style = 2}};
  // The 4 rows and 3 columns include a fixed top row and a fixed left column, which the window
  // shows as headers. The table widget therefore has 3 rows and 2 columns of cells.
  Grid Grid1{*this,
             "Grid1",
             {.left = 1440, .top = 1680, .width = 2700, .height = 1500, .rows = 4, .cols = 3}};
  // 150 twips make 10 pixels, and without a border the whole widget is drawing surface. The pixel
  // probes below depend on both.
  PictureBox Picture1{
      *this,
      "Picture1",
      {.back = kWhite, .left = 4500, .top = 1680, .width = 150, .height = 150, .border = false}};
  PictureBox Picture2{*this,
                      "Picture2",
                      {.back = kWhite,
                       .left = 4800,
                       .top = 1680,
                       .width = 300,
                       .height = 300,
                       .border = false,
                       .toolTip = "Span sketch"}};
};

class GuiApp final : public Application {
 public:
  explicit GuiApp(Platform& p) : Application(p) {}
  GuiForm form{*this};
  Dialog second{*this, "Form2", {.caption = "Second", .width = 3000, .height = 2000}};
};

// Members are built in the order written and destroyed in reverse, so the front end goes before
// the application whose dialogs it shows, and the application before its platform.
class Gui : public ::testing::Test {
 protected:
  // Finds the widget that stands for a control and checks its class. A missing widget or another
  // class gives null; EXPECT only records that, since ASSERT cannot be used in a function that
  // returns a value. The dialog needs a window first, so tests show the form before calling this.
  template <class W>
  W* widget(Control& c) {
    auto* w = qobject_cast<W*>(frontEnd.widget(c));
    EXPECT_NE(w, nullptr) << c.displayName();
    return w;
  }
  HeadlessPlatform platform;
  GuiApp app{platform};
  GuiForm& form = app.form;
  gui::QtFrontEnd frontEnd{app};
};

// Color keeps red in its lowest byte, then green, then blue: 0x0000FF becomes QColor(255, 0, 0).
QColor rgb(Color c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

TEST_F(Gui, WidgetsFollowTheModel) {
  form.show();
  QWidget* window = frontEnd.window(form);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Beam && column"));  // titles keep "&&"
  EXPECT_EQ(window->size(), QSize(400, 300));                          // 15 twips a pixel

  auto* text = widget<QLineEdit>(form.Text1);
  EXPECT_EQ(text->text(), QStringLiteral("12.5"));
  // The design in twips divided by 15: 120 gives 8, 1200 gives 80 and 285 gives 19.
  EXPECT_EQ(text->geometry(), QRect(8, 8, 80, 19));
  form.Text1.setText("7.25");
  EXPECT_EQ(text->text(), QStringLiteral("7.25"));
  form.Text1.setBackColor(kRed);
  EXPECT_EQ(text->palette().color(QPalette::Base), rgb(kRed));
  // This colour stands for the platform's own field background, so the widget must return to the
  // application palette and not to a fixed colour.
  form.Text1.setBackColor(kWindowBackground);
  EXPECT_EQ(text->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
  form.Text1.setEnabled(false);
  EXPECT_FALSE(text->isEnabled());
  form.Text1.move(1500, 300, 1200, 450);
  EXPECT_EQ(text->geometry(), QRect(100, 20, 80, 30));
  form.Text1.setVisible(false);
  EXPECT_TRUE(text->isHidden());

  auto* label = widget<QLabel>(form.Label1);
  // The label drops the single "&" of the access key and turns "&&" into one "&". The check box
  // below keeps its "&" because Qt interprets it there.
  EXPECT_EQ(label->text(), QStringLiteral("Length & width"));
  form.Label1.setCaption("Span (m)");
  EXPECT_EQ(label->text(), QStringLiteral("Span (m)"));
  form.Label1.setForeColor(kRed);
  EXPECT_EQ(label->palette().color(QPalette::WindowText), rgb(kRed));

  auto* check = widget<QCheckBox>(form.Check1);
  EXPECT_EQ(check->text(), QStringLiteral("&Joint"));  // Qt shows "&" as the access key
  form.Check1.setValue(1);
  EXPECT_TRUE(check->isChecked());

  // Fields inside a frame sit relative to it.
  auto* option2 = widget<QRadioButton>(form.Option2);
  EXPECT_EQ(option2->parentWidget(), frontEnd.widget(form.Frame1));
  // From left 150, top 660, width 900 and height 255 in twips, counted from the corner of Frame1
  // and not from that of the window.
  EXPECT_EQ(option2->geometry(), QRect(10, 44, 60, 17));
  form.Option2.setValue(true);
  EXPECT_TRUE(option2->isChecked());
  // Options in the same frame exclude each other, so choosing Option2 in the model must also clear
  // Option1 in the window.
  EXPECT_FALSE(widget<QRadioButton>(form.Option1)->isChecked());
  form.Frame1.setCaption("Load case");
  EXPECT_EQ(widget<QGroupBox>(form.Frame1)->title(), QStringLiteral("Load case"));

  auto* combo = widget<QComboBox>(form.Combo1);
  EXPECT_EQ(combo->count(), 3);
  form.Combo1.addItem("D");
  // List indexes start at 0, so 3 is the entry "D" just added after A, B and C.
  form.Combo1.setListIndex(3);
  EXPECT_EQ(combo->count(), 4);
  EXPECT_EQ(combo->currentText(), QStringLiteral("D"));

  auto* grid = widget<QTableWidget>(form.Grid1);
  form.Grid1.setTextMatrix(0, 0, "name");
  form.Grid1.setTextMatrix(0, 1, "h");
  form.Grid1.setTextMatrix(2, 0, "IPE 200");
  // Model cell (2, 1) is widget cell (1, 0), as the fixed row and column do not count in the
  // table. In the same way model column 1 is widget column 0, and its 1500 twips are 100 pixels.
  form.Grid1.setTextMatrix(2, 1, "200");
  form.Grid1.setColWidth(1, 1500);
  EXPECT_EQ(grid->rowCount(), 3);  // the fixed top row is the header
  EXPECT_EQ(grid->columnCount(), 2);
  EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), QStringLiteral("h"));
  EXPECT_EQ(grid->verticalHeaderItem(1)->text(), QStringLiteral("IPE 200"));
  EXPECT_EQ(grid->item(1, 0)->text(), QStringLiteral("200"));
  EXPECT_EQ(grid->columnWidth(0), 100);
  form.Grid1.setRows(6);
  EXPECT_EQ(grid->rowCount(), 5);

  form.setCaption("Renamed");
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Renamed"));
  // Hiding keeps the window and makes it invisible, while unloading takes it away, after which
  // window() returns null.
  form.hide();
  EXPECT_FALSE(window->isVisible());
  form.unload();
  frontEnd.processEvents();
  EXPECT_EQ(frontEnd.window(form), nullptr);
}

TEST_F(Gui, PersianLabelsReadRightToLeftAndSymbolShowsGreek) {
  form.show();
  auto* persian = widget<QLabel>(form.Label2);
  EXPECT_EQ(persian->layoutDirection(), Qt::RightToLeft);
  EXPECT_EQ(widget<QLabel>(form.Label1)->layoutDirection(), Qt::LeftToRight);
  // In the Symbol font the letters q, D and t are drawn as theta, Delta and tau. The label must
  // hold the real Greek characters, so that it reads the same in an ordinary font.
  EXPECT_EQ(widget<QLabel>(form.Label3)->text(), QStringLiteral("θ = Δτ"));
}

TEST_F(Gui, TypingRunsTheChangeHandlerOncePerEdit) {
  form.show();
  auto* text = widget<QLineEdit>(form.Text1);
  // With "12.5" selected the first key replaces the whole text in one edit, so the first entry is
  // "3" and not "12.53".
  text->selectAll();
  QTest::keyClicks(text, "30");
  EXPECT_EQ(form.Text1.text(), "30");
  EXPECT_EQ(form.journal, (std::vector<std::string>{"Text1.Change 3", "Text1.Change 30"}));

  // A handler that rewrites the field: the window shows the model's text, and the handler ran
  // once per key (the rewrite itself runs it once more, as in the original).
  auto* echo = widget<QLineEdit>(form.Text2);
  QTest::keyClicks(echo, "ab");
  // After the first key the handler has already replaced "a" by "A". The second letter lands
  // behind it only if that rewrite leaves the cursor at the end of the text.
  EXPECT_EQ(form.Text2.text(), "AB");
  EXPECT_EQ(echo->text(), QStringLiteral("AB"));
}

TEST_F(Gui, ClicksChoicesAndGridClicksReachTheModel) {
  form.show();
  QTest::mouseClick(widget<QPushButton>(form.Command1), Qt::LeftButton);
  QTest::mouseClick(widget<QCheckBox>(form.Check1), Qt::LeftButton);
  QTest::mouseClick(widget<QRadioButton>(form.Option2), Qt::LeftButton);
  EXPECT_EQ(form.Check1.value(), 1);
  EXPECT_TRUE(form.Option2.value());
  EXPECT_FALSE(form.Option1.value());
  EXPECT_FALSE(widget<QRadioButton>(form.Option1)->isChecked());

  // Clicking the chosen option again leaves it chosen in the window too.
  QTest::mouseClick(widget<QRadioButton>(form.Option2), Qt::LeftButton);
  EXPECT_TRUE(widget<QRadioButton>(form.Option2)->isChecked());

  auto* combo = widget<QComboBox>(form.Combo1);
  combo->setFocus();
  // The list starts with nothing chosen, so the first Down picks entry 0 and the second picks
  // entry 1.
  QTest::keyClick(combo, Qt::Key_Down);
  EXPECT_EQ(form.Combo1.listIndex(), 0);
  QTest::keyClick(combo, Qt::Key_Down);
  EXPECT_EQ(form.Combo1.listIndex(), 1);

  auto* grid = widget<QTableWidget>(form.Grid1);
  const QRect cell = grid->visualRect(grid->model()->index(1, 0));
  // visualRect gives viewport coordinates, so the click goes to the viewport and not to the table
  // itself. Widget cell (1, 0) then arrives in the model as row 2, column 1.
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
  EXPECT_EQ(form.Grid1.row(), 2);
  EXPECT_EQ(form.Grid1.col(), 1);

  widget<QScrollBar>(form.HScroll1)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(form.HScroll1.value(), 1);

  // Option2 was clicked twice but appears once: clicking an option that is already chosen runs no
  // handler.
  EXPECT_EQ(form.journal, (std::vector<std::string>{
                              "Command1.Click", "Check1.Click", "Option2.Click", "Combo1.Click A",
                              "Combo1.Click B", "Grid1.Click 2 1", "HScroll1.Change 1"}));
}

TEST_F(Gui, KeysFollowTheModelsFocusOrder) {
  form.show();
  QWidget* window = frontEnd.window(form);
  auto press = [&](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    // Looked up anew for each key, because the key before may have moved the focus to another
    // widget.
    QWidget* at = window->focusWidget();
    ASSERT_NE(at, nullptr);
    QTest::keyClick(at, k, m);
  };
  auto focusIs = [&](Control& c) {
    // The model and the window each keep a focus of their own. Both are compared, since a key
    // could move one and leave the other behind.
    EXPECT_EQ(form.focused(), &c) << (form.focused() ? form.focused()->displayName() : "-");
    EXPECT_EQ(window->focusWidget(), frontEnd.widget(c)) << c.displayName();
  };
  ASSERT_EQ(form.focused(), &form.Text1);
  press(Qt::Key_Tab);
  press(Qt::Key_Tab);
  focusIs(form.Check1);
  // The options of Frame1 are one stop, entered on the chosen Option1, and left for Command1.
  press(Qt::Key_Tab);
  focusIs(form.Option1);
  press(Qt::Key_Tab);
  focusIs(form.Command1);
  EXPECT_EQ(form.journal, std::vector<std::string>{"Text2.GotFocus"});

  // Back into the group, then Down moves to Option2 and chooses it.
  press(Qt::Key_Tab, Qt::ShiftModifier);
  focusIs(form.Option1);
  press(Qt::Key_Down);
  focusIs(form.Option2);
  EXPECT_TRUE(form.Option2.value());
  EXPECT_TRUE(widget<QRadioButton>(form.Option2)->isChecked());
  EXPECT_FALSE(widget<QRadioButton>(form.Option1)->isChecked());
  // Leaving the group and coming back shows that its Tab stop follows the choice: it was Option1
  // before and is Option2 now.
  press(Qt::Key_Tab);
  press(Qt::Key_Tab, Qt::ShiftModifier);
  focusIs(form.Option2);  // now the chosen one

  // Enter presses the focused command button.
  press(Qt::Key_Tab);
  focusIs(form.Command1);
  press(Qt::Key_Return);
  // Moving to Option2 with the arrow key counts as a click, while returning to it with Tab adds no
  // second entry.
  EXPECT_EQ(form.journal,
            (std::vector<std::string>{"Text2.GotFocus", "Option2.Click", "Command1.Click"}));
}

// Tab onto a text box, a check box, an option and a command button: each time the field that
// takes the focus looks different in the window, so the user sees where the focus went.
TEST_F(Gui, TabShowsWhereTheFocusWent) {
  form.show();
  frontEnd.processEvents();
  QWidget* window = frontEnd.window(form);
  ASSERT_EQ(form.focused(), &form.Text1);
  // The list has to follow the Tab order from Text1, as a single Tab leads from one entry to the
  // next.
  for (Control* c :
       std::vector<Control*>{&form.Text2, &form.Check1, &form.Option1, &form.Command1}) {
    QWidget* w = frontEnd.widget(*c);
    const QRect place(w->mapTo(window, QPoint(0, 0)), w->size());
    // Taken while the field does not yet have the focus. The picture is cut from the whole window,
    // so a marker drawn over the field by something other than its own widget counts too.
    const QImage before = window->grab().toImage().copy(place);
    ASSERT_NE(window->focusWidget(), nullptr);
    QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
    frontEnd.processEvents();
    ASSERT_EQ(form.focused(), c) << c->displayName();
    EXPECT_NE(window->grab().toImage().copy(place), before) << c->displayName();
  }
}

// A dialog marks its focus from the start, before any key: a check box, option, grid or scroll
// bar that the dialog's own code gives the focus is outlined in the highlight colour, on both
// sides at least, where the style alone would show a faint tint or nothing.
TEST_F(Gui, FocusIsMarkedFromTheStartAndClearly) {
  form.show();
  frontEnd.processEvents();
  QWidget* window = frontEnd.window(form);
  const QRgb mark = window->palette().color(QPalette::Highlight).rgb();
  // Counts the pixels that have exactly the highlight colour.
  auto marked = [&](Control& c) {
    const QImage image = frontEnd.widget(c)->grab().toImage();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == mark;
    return n;
  };
  for (Control* c :
       std::vector<Control*>{&form.Check1, &form.Option1, &form.Grid1, &form.HScroll1}) {
    // A control may already use the highlight colour for something else, so only the pixels added
    // by the focus are counted.
    const int before = marked(*c);
    ASSERT_TRUE(app.act([&] { c->setFocus(); }));
    frontEnd.processEvents();
    ASSERT_EQ(window->focusWidget(), frontEnd.widget(*c)) << c->displayName();
    // Two vertical sides, one pixel wide, less 4 pixels for the corners. Check1 is 255 / 15 = 17
    // pixels high and so needs at least 2 x 17 - 4 = 30.
    EXPECT_GE(marked(*c) - before, 2 * frontEnd.widget(*c)->height() - 4) << c->displayName();
  }
}

TEST_F(Gui, ClosingTheWindowUnloadsTheDialog) {
  form.show();
  frontEnd.window(form)->close();
  EXPECT_FALSE(form.isLoaded());
  // The whole journal is compared, so closing the window must run the unload handler exactly once.
  EXPECT_EQ(form.journal, std::vector<std::string>{"Unload"});
  EXPECT_EQ(frontEnd.window(form), nullptr);

  // A button whose handler unloads its own dialog takes its window away safely.
  form.show();
  // The handler unloads the form while Qt is still delivering the click to a button of that form.
  // Events are processed before the check that the window is gone.
  QTest::mouseClick(widget<QPushButton>(form.Command2), Qt::LeftButton);
  frontEnd.processEvents();
  EXPECT_FALSE(form.isLoaded());
  EXPECT_EQ(frontEnd.window(form), nullptr);
}

TEST_F(Gui, ShowingAnOpenDialogAgainBringsItForward) {
  form.show();
  app.second.show();
  frontEnd.processEvents();
  // The user goes back to the first window; the second stays open behind it.
  frontEnd.window(form)->activateWindow();
  frontEnd.processEvents();
  // Without this state the test would prove nothing, as the second window might already be in
  // front.
  ASSERT_EQ(QApplication::activeWindow(), frontEnd.window(form));
  ASSERT_EQ(app.active(), &form);
  // A button of the first shows the second again: it comes forward, and that is no user action.
  const long actions = app.actions();
  app.act([&] { app.second.show(); });
  frontEnd.processEvents();
  EXPECT_EQ(QApplication::activeWindow(), frontEnd.window(app.second));
  EXPECT_EQ(app.active(), &app.second);
  // The call to act counts as one action. The window coming forward must not add another, although
  // the front end also sees its activation.
  EXPECT_EQ(app.actions(), actions + 1);
}

TEST_F(Gui, ModalDialogBlocksTheOtherWindows) {
  form.showModal();
  EXPECT_EQ(frontEnd.window(form)->windowModality(), Qt::ApplicationModal);
}

struct Probe {
  int x, y;
  Color colour;
};

struct DrawCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture and receive the form as
  // an argument.
  void (*draw)(GuiForm&);
  std::vector<Probe> probes;
};

TEST_F(Gui, DrawingOperationsPaintTheExpectedPixels) {
  // Picture1 is 10 x 10 pixels; its scale makes one unit one pixel.
  const DrawCase cases[] = {
      {"filled box",
       [](GuiForm& f) { f.Picture1.fillBox(2, 2, 5, 5, kRed); },
       {{3, 3, kRed}, {4, 4, kRed}, {1, 1, kWhite}, {7, 7, kWhite}}},
      {"line",
       [](GuiForm& f) { f.Picture1.line(0, 6, 10, 6, kBlack); },
       {{1, 6, kBlack}, {8, 6, kBlack}, {8, 5, kWhite}, {8, 7, kWhite}}},
      {"negative height puts y = 0 at the bottom",
       [](GuiForm& f) {
         // The scale starts at y = 10 at the top and runs down by 10, so a point y lies at pixel
         // 10 - y. The band from y = 0 to 2 covers pixel rows 8 and 9.
         f.Picture1.setScale(0, 10, 10, -10);
         f.Picture1.fillBox(0, 0, 10, 2, kGreen);
       },
       {{5, 9, kGreen}, {5, 8, kGreen}, {5, 1, kWhite}}},
      {"cleared",
       [](GuiForm& f) {
         f.Picture1.fillBox(0, 0, 10, 10, kRed);
         f.Picture1.clear();
       },
       {{5, 5, kWhite}}},
  };
  form.show();
  auto* picture = frontEnd.widget(form.Picture1);
  ASSERT_EQ(picture->size(), QSize(10, 10));
  for (const auto& c : cases) {
    form.Picture1.clear();
    // The scale outlasts a case, so it is set again each time; otherwise the flipped one would
    // also apply to the case after it.
    form.Picture1.setScale(0, 0, 10, 10);
    c.draw(form);
    const QImage image = picture->grab().toImage();
    for (const auto& p : c.probes)
      EXPECT_EQ(image.pixelColor(p.x, p.y), rgb(p.colour)) << c.name << " at " << p.x << "," << p.y;
  }

  // What a box holds is painted again after any repaint, and can be copied into another box
  // at another size.
  form.Picture1.clear();
  form.Picture1.fillBox(0, 0, 5, 10, kRed);
  picture->repaint();
  EXPECT_EQ(picture->grab().toImage().pixelColor(2, 5), rgb(kRed));
  form.Picture2.setScale(0, 0, 20, 20);
  // The 10 x 10 picture is stretched over 20 x 20 pixels, so its red left half, 5 pixels wide,
  // becomes 10 wide. Column 8 is then red and column 12 still white.
  form.Picture2.paintFrom(form.Picture1, 0, 0, 20, 20);  // twice the size
  const QImage copy = frontEnd.widget(form.Picture2)->grab().toImage();
  EXPECT_EQ(copy.pixelColor(8, 15), rgb(kRed));
  EXPECT_EQ(copy.pixelColor(12, 15), rgb(kWhite));
}

TEST_F(Gui, MouseMovesArriveInTheBoxsUnits) {
  form.show();
  form.Picture1.setScale(0, 100, 20, -100);  // x 0..20 to the right, y 100..0 downwards
  QWidget* picture = frontEnd.widget(form.Picture1);
  const QPointF at(5, 2);
  QMouseEvent move(QEvent::MouseMove, at, picture->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(picture, &move);
  ASSERT_FALSE(form.journal.empty());
  // Pixel (5, 2) of 10 x 10 gives x = 5 / 10 x 20 = 10 and y = 100 - 2 / 10 x 100 = 80. The six
  // decimals come from std::to_string.
  EXPECT_EQ(form.journal.back(), "MouseMove 10.000000 80.000000");
}

TEST_F(Gui, SnapshotWritesThePictureOfTheWindow) {
  form.show();
  form.Text1.setBackColor(kYellow);
  // The process id keeps test runs that go on at the same time from writing to the same file.
  const auto path = std::filesystem::temp_directory_path() /
                    ("drenmak_gui_snapshot_" + std::to_string(::getpid()) + ".png");
  // A file left by an earlier run could otherwise be read in place of the new picture.
  std::filesystem::remove(path);
  std::string error;
  ASSERT_TRUE(frontEnd.snapshot(form, path.string(), error)) << error;
  QImage image(QString::fromStdString(path.string()));
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size() / image.devicePixelRatio(), QSize(400, 300));
  EXPECT_EQ(image.pixelColor(80, 20), rgb(kYellow));  // inside Text1, right of its text
  std::filesystem::remove(path);

  // A dialog loaded but never shown has a window to save too.
  form.unload();
  // Reading a field loads the dialog again without showing it. After the next unload nothing is
  // read, and there the snapshot fails.
  form.Text1.text();
  ASSERT_TRUE(frontEnd.snapshot(form, path.string(), error)) << error;
  EXPECT_EQ(QImage(QString::fromStdString(path.string())).size(), QSize(400, 300));
  std::filesystem::remove(path);

  form.unload();
  EXPECT_FALSE(frontEnd.snapshot(form, path.string(), error));
  EXPECT_EQ(error, "Form1 is not loaded");
}

TEST(QtFrontEnd, AMessageBoxHoldsOnlyTheHandlerThatShowedIt) {
  // The fixture's headless platform opens no real box, so this test builds its own application on
  // the Qt platform.
  gui::QtPlatform platform;
  GuiApp app(platform);
  gui::QtFrontEnd frontEnd(app);
  GuiForm& form = app.form;
  form.show();
  auto* check = qobject_cast<QPushButton*>(frontEnd.widget(form.Command3));
  auto* other = qobject_cast<QPushButton*>(frontEnd.widget(form.Command1));
  std::vector<std::string> whileShown;
  bool windowStayed = false;
  // Has to be queued before the click: the click does not return while the box is open, and the
  // timer fires in the event loop of the box.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("Check the input"));
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Drenmak"));
    // click() calls the button directly, which the modal box does not stop, so it is the front end
    // that has to refuse the action.
    other->click();  // no second action starts while the handler waits
    whileShown = form.journal;
    windowStayed = frontEnd.window(form) && frontEnd.window(form)->isVisible();
    box->accept();
  });
  QTest::mouseClick(check, Qt::LeftButton);
  EXPECT_TRUE(whileShown.empty());
  EXPECT_TRUE(windowStayed);
  // Command1.Click is still missing after the box has closed, so the refused click was dropped and
  // not saved for later.
  EXPECT_EQ(form.journal, std::vector<std::string>{"after the message"});
}

TEST(QtPlatform, FiltersBecomeQtFilters) {
  const std::pair<const char*, const char*> cases[] = {
      {"Text (*.txt)|*.txt", "Text (*.txt)"},
      {"Text files|*.txt|All files|*.*", "Text files (*.txt);;All files (*.*)"},
      {"Model|*.e2k;*.$et", "Model (*.e2k *.$et)"},
      {"", ""},
  };
  // The input alternates names and patterns, separated by "|". Each pair becomes "name
  // (patterns)", with ";" between patterns turned into a space and ";;" between pairs. A name that
  // already shows its pattern does not get it twice.
  for (const auto& [in, out] : cases) EXPECT_EQ(gui::toQtFilter(in), QString(out)) << in;
}

TEST(QtPlatform, MessageBoxAndInputBoxWaitForTheUser) {
  gui::QtPlatform platform;
  QString title, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  int width = 0;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    // Copied out while the box is open, because the checks run after messageBox has returned.
    title = box->windowTitle(), text = box->text(), icon = box->icon();
    width = box->width();
    box->accept();
  });
  platform.messageBox("Done", "Information on the section tables", Icon::Information);
  EXPECT_EQ(title, QStringLiteral("Information on the section tables"));
  EXPECT_EQ(text, QStringLiteral("Done"));
  EXPECT_EQ(icon, QMessageBox::Information);
  // Wide enough for the whole title beside a title bar's buttons, however short the text.
  QFont bold = QApplication::font();
  bold.setBold(true);
  EXPECT_GE(width, QFontMetrics(bold).horizontalAdvance(title) + 100);

  QTimer::singleShot(0, [] {
    auto* input = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(input, nullptr);
    input->setTextValue(QStringLiteral("12.5"));
    input->accept();
  });
  // The text typed in replaces the default "1". The cancelled box further down returns empty text
  // and not that default.
  EXPECT_EQ(platform.inputBox("Length?", "Drenmak", "1"), "12.5");
  QTimer::singleShot(0, [] {
    if (auto* input = qobject_cast<QInputDialog*>(QApplication::activeModalWidget()))
      input->reject();
  });
  EXPECT_EQ(platform.inputBox("Length?", "Drenmak", "1"), "");  // cancel gives empty text
}

TEST_F(Gui, ADesignToolTipReachesItsWidget) {
  form.show();
  EXPECT_EQ(frontEnd.widget(form.Picture2)->toolTip(), QStringLiteral("Span sketch"));
  EXPECT_TRUE(frontEnd.widget(form.Picture1)->toolTip().isEmpty());
}

// Numbers in a Persian message read left to right in their own isolate; a Latin text is as it was.
TEST(QtPlatform, NumbersInRightToLeftMessagesAreIsolated) {
  // The Unicode characters U+2066, left-to-right isolate, and U+2069, which ends the isolate.
  // Between them a number keeps its own direction inside right-to-left text.
  const QString lri(QChar(0x2066)), pdi(QChar(0x2069));
  const auto iso = [&](const char* n) { return lri + QString::fromUtf8(n) + pdi; };
  const std::pair<std::string, QString> cases[] = {
      {" 0.53 = ضريب کاهش ظرفيت کششي",
       " " + iso("0.53") + QString::fromUtf8(" = ضريب کاهش ظرفيت کششي")},
      {"ضريب -0.25 و 1.5E-05",
       QString::fromUtf8("ضريب ") + iso("-0.25") + QString::fromUtf8(" و ") + iso("1.5E-05")},
      {"بند 10-2-5-13", QString::fromUtf8("بند ") + iso("10-2-5-13")},
      {"alfa = 0.19", QStringLiteral("alfa = 0.19")},
  };
  // The sign, the exponent and the hyphens of a clause number such as 10-2-5-13 stay inside one
  // isolate. Split up, the parts could be shown in another order.
  for (const auto& [in, out] : cases) EXPECT_EQ(gui::isolateNumbers(gui::qs(in)), out) << in;

  gui::QtPlatform platform;
  QString text;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    text = box->text();
    box->accept();
  });
  // The same text as the first case, now passed through a real message box to show that messageBox
  // applies the isolation itself.
  platform.messageBox(" 0.53 = ضريب کاهش ظرفيت کششي", "Drenmak", Icon::None);
  EXPECT_EQ(text, cases[0].second);
}

}  // namespace
