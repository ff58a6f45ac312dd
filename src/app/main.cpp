// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's entry: reads the arguments, starts the toolkit, builds the
// main window, its port for the commands and the program state, and starts
// the state in the window.
#include <QApplication>
#include <utility>

#include "core/program/command_line.h"
#include "core/program/program_state.h"
#include "platform/density_scaling.h"
#include "ui/main_window.h"
#include "ui/toolkit_setup.h"
#include "ui/window_port.h"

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
  char programName[] = "csedit";
  char* toolkitArgv[] = {argc > 0 && argv[0] != nullptr ? argv[0] : programName, nullptr};
  int toolkitArgc = 1;
  QApplication application(toolkitArgc, toolkitArgv);
  application.setApplicationName(QStringLiteral("csedit"));
  csedit::SetUpToolkit();

  csedit::MainWindow window;
  application.setWindowIcon(window.windowIcon());
  // Errors are shown in the error dialog (titled after the executable), the
  // open and save dialogs belong to the window, and long work and the waits
  // for outside programs keep it painting.
  csedit::WindowPort port(window, arguments.Argument(0));
  csedit::ProgramState state(std::move(arguments));
  window.Start(state, port);
  window.showMaximized();
  application.exec();
  // Closing the window ends the program with status 0, whatever happened.
  return 0;
}
