// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Busy cursor, status note and painting turns for long file work.
#include "ui/busy_window.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>

#include "ui/input_hold.h"
#include "ui/status_bar.h"

namespace csedit {

const char* const kBusyStatusText = "Подождите…";

BusyWindow::BusyWindow(StatusBar& statusBar) : statusBar_(statusBar) {}

BusyWindow::~BusyWindow() = default;

LongWorkHooks BusyWindow::Hooks() {
  LongWorkHooks hooks;
  hooks.begin = [this] { Begin(); };
  // Painting and timers, but no input from the window system; InputHold
  // keeps any other.
  hooks.pause = [] { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
  hooks.end = [this] { End(); };
  return hooks;
}

void BusyWindow::Begin() {
  hold_ = std::make_unique<InputHold>();
  QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  statusBefore_ = statusBar_.SimpleText();
  statusBar_.SetSimpleText(QString::fromUtf8(kBusyStatusText));
}

void BusyWindow::End() {
  // The status bar shows again what only the compile and run commands write.
  statusBar_.SetSimpleText(statusBefore_);
  QApplication::restoreOverrideCursor();
  hold_.reset();  // the input given meanwhile is handled from now on
}

}  // namespace csedit
