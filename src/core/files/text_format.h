// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The byte format of C# files.
//
// Reading: CR LF, a lone CR and a lone LF each end a line (so LF CR is two
// breaks); a break at the very end adds no line; bytes are kept as they are.
// Writing: every line followed by CR LF; no lines give an empty file.
//
// Inside the editor the lines are joined by '\n' with no break after the last.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace csedit {

// Cuts a byte stream, fed in pieces of any size, into lines joined by '\n'.
class LineBreakNormalizer {
 public:
  // Appends the normalized form of the next piece to out.
  void Feed(const char* data, std::size_t size, std::string& out);
  // Ends the stream. Returns whether it held at least one line.
  bool Finish(std::string& out);

 private:
  bool pendingBreak_ = false;  // a break was read and no byte after it yet
  bool afterCr_ = false;       // the last byte read was CR
  bool anyByte_ = false;
};

// Cuts a whole text into lines (joined by '\n'); hasLines is false for no lines.
std::string JoinLines(std::string_view bytes, bool* hasLines);

// The lines of a text, for tests and small inputs.
std::vector<std::string> SplitLines(std::string_view bytes);

// Writes the file form of lines joined by '\n': every line followed by CR LF.
// The lines listed in trimLines (ascending) lose their trailing blanks.
// The sink is called with pieces of the output in order.
template <typename Sink>
void WriteLinesCrLf(std::string_view joined, bool hasLines, const std::vector<int>& trimLines,
                    Sink&& sink);

// --- implementation of the template ---
inline std::size_t WithoutTrailingBlanks(std::string_view line) {
  std::size_t end = line.size();
  while (end > 0 && (line[end - 1] == ' ' || line[end - 1] == '\t')) --end;
  return end;
}

template <typename Sink>
void WriteLinesCrLf(std::string_view joined, bool hasLines, const std::vector<int>& trimLines,
                    Sink&& sink) {
  if (!hasLines) return;
  static constexpr char kCrLf[] = "\r\n";
  std::size_t start = 0;
  std::size_t nextTrim = 0;
  int line = 0;
  for (;;) {
    std::size_t end = joined.find('\n', start);
    bool last = end == std::string_view::npos;
    if (last) end = joined.size();
    while (nextTrim < trimLines.size() && trimLines[nextTrim] < line) ++nextTrim;
    bool trim = nextTrim < trimLines.size() && trimLines[nextTrim] == line;
    std::string_view text = joined.substr(start, end - start);
    sink(text.data(), trim ? WithoutTrailingBlanks(text) : text.size());
    sink(kCrLf, 2);
    if (last) break;
    start = end + 1;
    ++line;
  }
}

}  // namespace csedit
