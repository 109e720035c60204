// The desktop program: the start-up routine on the Qt front-end.

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>

#include "app/program.h"
#include "gui/qt_frontend.h"
#include "gui/qt_platform.h"

namespace {

// Shown while the start-up routine shows no dialog of its own.
QWidget* placeholderWindow() {
  auto* w = new QWidget;
  w->setAttribute(Qt::WA_DeleteOnClose);
  w->setWindowTitle(QStringLiteral("Drenmak"));
  auto* layout = new QVBoxLayout(w);
  auto* text = new QLabel(
      QStringLiteral("Drenmak\n\nNo calculator has been built yet: the main menu will appear "
                     "here."),
      w);
  text->setAlignment(Qt::AlignCenter);
  text->setWordWrap(true);
  layout->addWidget(text);
  w->resize(360, 160);
  QObject::connect(w, &QObject::destroyed, qApp, &QCoreApplication::quit);
  return w;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Drenmak"));
  // The model decides when the program ends: when its main menu is closed, or when no dialog
  // is left to show.
  QApplication::setQuitOnLastWindowClosed(false);

  gui::QtPlatform platform;
  drenmak::Program program(platform, QCoreApplication::applicationDirPath().toStdString());
  auto frontEnd = std::make_unique<gui::QtFrontEnd>(program);
  frontEnd->onRunEnded = [] { QCoreApplication::exit(0); };
  frontEnd->onNoDialogShown = [] { QCoreApplication::exit(0); };

  program.act([&] { program.start(); });
  if (program.ended()) return 0;

  bool shown = false;
  for (model::Dialog* d : program.dialogs()) shown = shown || d->isShown();
  if (!shown) placeholderWindow()->show();

  const int status = QApplication::exec();
  frontEnd.reset();  // the windows go before the dialogs they show
  return status;
}
