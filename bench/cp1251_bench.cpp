// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Cp1251ToUtf8 on the bytes of a Windows-1251 file already in memory, its
// output written in pieces to /dev/null, against
// `iconv -f CP1251 -t UTF-8 FILE` with its output sent to /dev/null (the file
// is in the page cache). Prints one line per run: "ours SECONDS iconv SECONDS".
//
//   cp1251_bench FILE RUNS
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench_util.h"
#include "core/files/cp1251.h"
#include "tuned_editor.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: cp1251_bench FILE RUNS\n");
    return 2;
  }
  const std::string path = argv[1];
  const int runs = std::atoi(argv[2]);
  const std::string bytes = bench::ReadWholeFile(path);

  // Both must produce the same text, else the comparison means nothing.
  const std::string reference = path + ".iconv-utf8";
  if (bench::TimeProgram({"iconv", "-f", "CP1251", "-t", "UTF-8", path}, reference) < 0 ||
      bench::ReadWholeFile(reference) != csedit::Cp1251ToUtf8(bytes)) {
    std::fprintf(stderr, "cp1251_bench: the conversion differs from iconv's\n");
    return 1;
  }
  std::remove(reference.c_str());

  std::size_t checksum = 0;
  for (int run = -1; run < runs; ++run) {  // round -1 warms up and is not printed
    // Like iconv: the converted text is written to /dev/null piece by piece.
    bench::Clock::time_point start = bench::Clock::now();
    std::FILE* sink = std::fopen("/dev/null", "wb");
    csedit::Cp1251ToUtf8(bytes, [&](const char* data, std::size_t size) {
      checksum += std::fwrite(data, 1, size, sink);
    });
    std::fclose(sink);
    double ours = bench::SecondsSince(start);

    double iconv = bench::TimeProgram({"iconv", "-f", "CP1251", "-t", "UTF-8", path}, "/dev/null");
    if (iconv < 0) {
      std::fprintf(stderr, "cp1251_bench: iconv failed\n");
      return 1;
    }
    if (run >= 0) std::printf("ours %.6f iconv %.6f\n", ours, iconv);
    std::fflush(stdout);
  }
  return checksum == 0 ? 1 : 0;
}
