// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the widget tests inside one QApplication on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>
#include "ui/toolkit_setup.h"

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // The user's own configuration is never read or written by a test.
  QTemporaryDir configHome;
  if (configHome.isValid()) setenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit().constData(), 1);
  QApplication application(argc, argv);
  csedit::SetUpToolkit();  // as the program does, once
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
