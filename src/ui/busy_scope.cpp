// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Painting turns, held input, busy cursor and status note during waits and long work.
#include "ui/busy_scope.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include "ui/status_bar.h"

namespace csedit {
namespace {

// How often a wait looks whether the program it waits for still runs.
constexpr int kPollMilliseconds = 15;

}  // namespace

const char* const kBusyStatusText = "Подождите…";

BusyScope::~BusyScope() {
  if (statusBar_ == nullptr) return;
  // The status bar shows again what only the compile and run commands write.
  statusBar_->SetSimpleText(statusBefore_);
  QApplication::restoreOverrideCursor();
}

void BusyScope::ShowBusy(StatusBar& statusBar) {
  if (statusBar_ != nullptr) return;
  statusBar_ = &statusBar;
  QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  statusBefore_ = statusBar.SimpleText();
  statusBar.SetSimpleText(QString::fromUtf8(kBusyStatusText));
}

// Painting and timers, but no input from the window system; the hold keeps
// any other input.
void BusyScope::Paint() { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

void BusyScope::WaitWhile(const std::function<bool()>& running) {
  if (QCoreApplication::instance() == nullptr) {
    while (running()) QThread::msleep(kPollMilliseconds);
    return;
  }
  // A local event loop keeps the window painting; it leaves the window
  // system's input queued, and the hold keeps back any other input, so no
  // command runs before this one has finished.
  QEventLoop loop;
  QTimer poll;
  poll.setInterval(kPollMilliseconds);
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (!running()) loop.quit();
  });
  poll.start();
  if (running()) loop.exec(QEventLoop::ExcludeUserInputEvents);
}

WindowProgress::WindowProgress(StatusBar& statusBar, std::chrono::milliseconds frame)
    : statusBar_(statusBar), frame_(frame) {}

void WindowProgress::Step() {
  if (Clock::now() - lastTurn_ < frame_) return;
  if (!scope_) {
    scope_.emplace();
    scope_->ShowBusy(statusBar_);
  }
  scope_->Paint();
  lastTurn_ = Clock::now();
}

}  // namespace csedit
