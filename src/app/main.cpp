#include <QApplication>

#include "app/command_line.h"
#include "ui/unit1.h"

int main(int argc, char** argv) {
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
  // Positions and sizes are for 96 dots per inch; scale them to the screen.
  QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
  QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
#endif
  csedit::InitArguments(argc, argv);
  QApplication application(argc, argv);
  application.setApplicationName(QStringLiteral("csedit"));

  csedit::TForm1 form;
  application.setWindowIcon(form.windowIcon());
  form.showMaximized();
  application.exec();
  // Closing the window ends the program with status 0, whatever happened.
  return 0;
}
