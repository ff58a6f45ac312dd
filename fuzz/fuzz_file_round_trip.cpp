// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A file read and written back keeps every line's bytes and ends in CR LF.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "core/files/text_file.h"
#include "core/files/text_format.h"
#include "support/memory_lines.h"
#include "core/program/progress.h"

namespace {

// The file operations here run unwatched: no window gets turns.
csedit::NoProgress unwatched;

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string folder = [] {
    char pattern[] = "/tmp/csedit-fuzz-XXXXXX";
    return std::string(mkdtemp(pattern));
  }();
  const std::string path = folder + "/in.cs";
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  testsupport::MemoryLines lines;
  csedit::LoadEditorLines(lines, path, unwatched);
  csedit::SaveEditorLines(lines, path, unwatched);
  const std::string written = Slurp(path);
  std::string_view input(reinterpret_cast<const char*>(data), size);
  if (csedit::SplitLines(written) != csedit::SplitLines(input)) std::abort();
  if (!written.empty() && written.compare(written.size() - 2, 2, "\r\n") != 0) std::abort();
  return 0;
}
