// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The process runners' wait as a local event loop that holds back user input.
#include "ui/process_wait.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include "ui/input_hold.h"

namespace csedit {
namespace {

constexpr int kPollMilliseconds = 15;

}  // namespace

void WaitKeepingWindowPainted(const std::function<bool()>& running) {
  if (QCoreApplication::instance() == nullptr) {
    while (running()) QThread::msleep(kPollMilliseconds);
    return;
  }
  // A local event loop keeps the window painting; it leaves the window
  // system's input queued, and InputHold keeps back any other input, so no
  // command runs before this one has finished.
  InputHold hold;
  QEventLoop loop;
  QTimer poll;
  poll.setInterval(kPollMilliseconds);
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (!running()) loop.quit();
  });
  poll.start();
  loop.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace csedit
