// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The lower bound for opening a file: read it, hand it to a tuned QScintilla
// editor in one SCI_SETTEXT, show the window. Without a file: the bare window.
//
//   lower_bound [FILE]
#include <QApplication>

#include "tuned_editor.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QsciScintilla* editor = bench::MakeTunedEditor();
  editor->resize(875, 550);
  if (argc > 1) {
    // The bytes are dropped once the editor holds them, as the editor's reader does.
    bench::LoadWithSetText(*editor, bench::ReadWholeFile(argv[1]));
  }
  editor->showMaximized();
  int status = application.exec();
  delete editor;
  return status;
}
