// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Saving the 100 MB document held by a real editor against `cp` of the same
// bytes to the same folder. Both write a new file each run. Prints one line per
// run: "save SECONDS cp SECONDS".
//
//   save_bench FILE OUT_FOLDER RUNS
#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench_util.h"
#include "core/files/text_file.h"
#include "tuned_editor.h"
#include "ui/code_editor.h"
#include "core/program/progress.h"
#include "ui/toolkit_setup.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: save_bench FILE OUT_FOLDER RUNS\n");
    return 2;
  }
  const std::string source = argv[1];
  const std::string saved = std::string(argv[2]) + "/saved_by_editor.cs";
  const std::string copied = std::string(argv[2]) + "/copied_by_cp.cs";
  const int runs = std::atoi(argv[3]);
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  csedit::SetUpToolkit();  // as the program does, once

  csedit::CodeEditor editor;
  csedit::NoProgress unwatched;  // no window to give turns to
  csedit::LoadEditorLines(editor, source, unwatched);

  // Round 0 warms both up (the first large write of a process is slower on
  // some machines) and is not printed.
  for (int run = -1; run < runs; ++run) {
    ::unlink(saved.c_str());
    ::sync();
    bench::Clock::time_point start = bench::Clock::now();
    csedit::SaveEditorLines(editor, saved, unwatched);
    double save = bench::SecondsSince(start);

    ::unlink(copied.c_str());
    ::sync();
    double cp = bench::TimeProgram({"cp", source, copied}, "/dev/null");
    if (cp < 0) {
      std::fprintf(stderr, "save_bench: cp failed\n");
      return 1;
    }
    if (run >= 0) std::printf("save %.6f cp %.6f\n", save, cp);
    std::fflush(stdout);
  }
  // The editor must have written the very bytes it read (the file ends with CR LF).
  if (bench::ReadWholeFile(saved) != bench::ReadWholeFile(source)) {
    std::fprintf(stderr, "save_bench: the saved file differs from the source\n");
    return 1;
  }
  ::unlink(saved.c_str());
  ::unlink(copied.c_str());
  return 0;
}
