// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's entry: reads the arguments, starts the toolkit, builds the
// program state with the window's services and starts it in the main window.
#include <QApplication>
#include <utility>

#include "core/program/command_line.h"
#include "core/program/program_state.h"
#include "platform/density_scaling.h"
#include "ui/main_window.h"
#include "ui/window_services.h"

namespace {

// Positions and sizes are for 96 dots per inch; the toolkit scales them to
// the screen. Set before the application object exists.
void ScaleToTheScreen() {
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
  QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
  QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
#endif
  if (platform::DensityScaleRounding() == platform::ScaleRounding::None) {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
  }
}

}  // namespace

int main(int argc, char** argv) {
  ScaleToTheScreen();
  csedit::ProgramArguments arguments = csedit::ReadArguments(argc, argv);
  // The program has no options: argument 1 names the file whatever it looks
  // like. The toolkit would take its own switches (-platform, -qwindowtitle,
  // -style, ...) out of the arguments it is given, so it gets the program's
  // name alone. Its environment variables still apply.
  static char programName[] = "csedit";
  char* toolkitArgv[] = {argc > 0 && argv[0] != nullptr ? argv[0] : programName, nullptr};
  int toolkitArgc = 1;
  QApplication application(toolkitArgc, toolkitArgv);
  application.setApplicationName(QStringLiteral("csedit"));

  csedit::MainWindow window;
  application.setWindowIcon(window.windowIcon());
  // Errors are shown in the error dialog; waits for outside programs keep
  // the window painting; the open and save dialogs belong to the window; long
  // file work shows itself in its status bar.
  csedit::WindowServices windowServices(window);
  csedit::ProgramServices services = windowServices.Services(arguments.Argument(0));
  csedit::ProgramState state(std::move(arguments), std::move(services));
  window.Start(state);
  window.showMaximized();
  application.exec();
  // Closing the window ends the program with status 0, whatever happened.
  return 0;
}
