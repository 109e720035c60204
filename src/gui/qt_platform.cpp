/*
 * Puts the model's requests to the user as application-modal Qt dialogs and hands the answers back
 * as plain strings. Each request holds a Busy for as long as its dialog is open: exec() runs a
 * nested event loop, and the front-end's userAction drops whatever arrives while busyDepth() is
 * above 0. Texts pass through isolateNumbers and setDirection so that right-to-left messages read
 * properly, and titleWidth keeps titles from being cut.
 */
#include "gui/qt_platform.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QStringList>

#include "gui/busy.h"
#include "gui/text.h"

namespace gui {

namespace {

// Persian messages read right to left.
void setDirection(QWidget& w, const QString& text) {
  // One Arabic-script letter is enough, even in a mostly Latin text. Otherwise the widget keeps
  // the direction it has.
  if (hasArabicScript(text)) w.setLayoutDirection(Qt::RightToLeft);
}

}  // namespace

// A title that measures 200 pixels gives 360. Both callers put the result into a spacer of no
// height, which widens the layout without adding a visible row.
int titleWidth(const QString& title) {
  // The theme's title bar font where it names one, else the application's; bold, as many
  // window managers draw titles.
  QFont f = QApplication::font("QMdiSubWindowTitleBar");
  f.setBold(true);
  constexpr int kTitleBarExtras = 160;  // the window menu icon, three buttons and the margins
  return QFontMetrics(f).horizontalAdvance(title) + kTitleBarExtras;
}

void QtPlatform::messageBox(const std::string& text, const std::string& title, model::Icon icon) {
  Busy busy;
  QMessageBox::Icon qicon = QMessageBox::NoIcon;
  switch (icon) {
    case model::Icon::None:
      break;
    case model::Icon::Information:
      qicon = QMessageBox::Information;
      break;
    case model::Icon::Exclamation:
      qicon = QMessageBox::Warning;
      break;
    case model::Icon::Critical:
      qicon = QMessageBox::Critical;
      break;
  }
  // The active window becomes the parent, which keeps the box above it; with no active window the
  // box stands alone.
  QMessageBox box(qicon, qs(title), isolateNumbers(qs(text)), QMessageBox::Ok,
                  QApplication::activeWindow());
  // By default Qt guesses the format, and a message containing something like <b> would be shown
  // as rich text.
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  setDirection(box, box.text());
  // A message box sizes itself to its text only; a short text would cut its title.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
    grid->addItem(new QSpacerItem(titleWidth(box.windowTitle()), 0, QSizePolicy::Minimum,
                                  QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
  box.exec();
}

// Cancel gives an empty string, the same as OK on an emptied field, so callers can't tell the two
// apart.
std::string QtPlatform::inputBox(const std::string& prompt, const std::string& title,
                                 const std::string& defaultText) {
  Busy busy;
  QInputDialog dialog(QApplication::activeWindow());
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setWindowTitle(qs(title));
  dialog.setLabelText(isolateNumbers(qs(prompt)));
  dialog.setTextValue(qs(defaultText));
  // The prompt alone decides the direction; the title and the default text have no say.
  setDirection(dialog, dialog.labelText());
  // The dialog's own layout sets its minimum size, so the title's width goes into the layout.
  (void)dialog.sizeHint();  // builds the layout
  if (QLayout* layout = dialog.layout())
    layout->addItem(new QSpacerItem(titleWidth(dialog.windowTitle()), 0, QSizePolicy::Minimum,
                                    QSizePolicy::Minimum));
  if (dialog.exec() != QDialog::Accepted) return {};
  return ss(dialog.textValue());
}

// Returns nullopt when the user cancels. Empty fields of the request leave Qt's own defaults in
// place.
std::optional<std::string> QtPlatform::saveDialog(const model::SaveRequest& request) {
  Busy busy;
  QFileDialog dialog(QApplication::activeWindow());
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // The option is a negative one: it is switched on when no confirmation is wanted.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
  if (!request.title.empty()) dialog.setWindowTitle(qs(request.title));
  const QString filter = toQtFilter(request.filter);
  if (!filter.isEmpty()) dialog.setNameFilters(filter.split(QStringLiteral(";;")));
  // The suffix is added only to a name typed without one: with "txt", "report" becomes
  // "report.txt".
  if (!request.defaultExtension.empty()) dialog.setDefaultSuffix(qs(request.defaultExtension));
  // The directory is set before the file is selected, so a default name without a path is looked
  // for there.
  dialog.setDirectory(qs(currentDirectory()));
  if (!request.defaultName.empty()) dialog.selectFile(qs(request.defaultName));
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList files = dialog.selectedFiles();
  if (files.isEmpty()) return std::nullopt;
  return ss(QDir::toNativeSeparators(files.front()));
}

// "Data|*.csv;*.dat" becomes "Data (*.csv *.dat)", since Qt separates patterns with spaces. "Text
// (*.txt)|*.txt" stays "Text (*.txt)" because the description already ends with its patterns.
QString toQtFilter(const std::string& filter) {
  const QStringList parts = qs(filter).split(u'|');
  QStringList out;
  // Parts come in pairs; an odd last one is a description without patterns and is passed on as it
  // is.
  for (qsizetype i = 0; i < parts.size(); i += 2) {
    const QString description = parts[i].trimmed();
    const QString patterns =
        i + 1 < parts.size()
            ? parts[i + 1].split(u';', Qt::SkipEmptyParts).join(QLatin1Char(' ')).trimmed()
            : QString();
    // An empty filter splits into one empty part, which is skipped here, so the result is empty
    // and saveDialog sets no filters.
    if (description.isEmpty() && patterns.isEmpty()) continue;
    if (patterns.isEmpty() || description.endsWith(QLatin1Char('(') + patterns + QLatin1Char(')')))
      out << description;
    else if (description.isEmpty())
      out << patterns;
    else
      out << description + QStringLiteral(" (") + patterns + QLatin1Char(')');
  }
  return out.join(QStringLiteral(";;"));
}

}  // namespace gui
