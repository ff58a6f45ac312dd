// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of the lexer-state scan that loading runs over every piece of a
// file (editor::LexCheckpoints::Append), on the file's bytes already in
// memory, handed over in the loader's 1 MB pieces. Prints "scan S" per run.
//
//   scan_bench FILE RUNS
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench_util.h"
#include "tuned_editor.h"
#include "core/editing/lex_checkpoints.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: scan_bench FILE RUNS\n");
    return 2;
  }
  const std::string bytes = bench::ReadWholeFile(argv[1]);
  const int runs = std::atoi(argv[2]);
  constexpr std::size_t kPiece = 1u << 20;  // the loader's piece
  for (int run = 0; run < runs; ++run) {
    csedit::editor::LexCheckpoints checkpoints;
    const bench::Clock::time_point start = bench::Clock::now();
    for (std::size_t at = 0; at < bytes.size(); at += kPiece) {
      checkpoints.Append(bytes.data() + at, std::min(kPiece, bytes.size() - at));
    }
    const double seconds = bench::SecondsSince(start);
    std::printf("scan %.6f checkpoints %zu\n", seconds, checkpoints.All().size());
  }
  return 0;
}
