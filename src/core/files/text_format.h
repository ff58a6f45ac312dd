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

// The file form of lines joined by '\n', made piece by piece into a buffer
// of the caller's: every line followed by CR LF; the lines listed in
// trimLines (ascending) lose their trailing blanks, every other byte is kept.
// The text must outlive the encoder.
class CrLfEncoder {
 public:
  // The least room a piece may be asked to fill.
  static constexpr std::size_t kMinRoom = 2;

  CrLfEncoder(std::string_view joined, bool hasLines, std::vector<int> trimLines);
  // Fills out with the next piece of at most room bytes (room >= kMinRoom)
  // and returns its size: 0 once everything has been given.
  std::size_t Next(char* out, std::size_t room);

 private:
  // Copies lines that keep their bytes, up to the next line to trim.
  std::size_t CopyKeptLines(char* out, std::size_t room);
  // Copies the line to trim, which starts at pos_, without its trailing blanks.
  std::size_t CopyTrimmedLine(char* out, std::size_t room);
  void EndLine(std::size_t breakAt);
  void SkipPassedTrims();
  int NextTrimLine() const;

  std::string_view joined_;
  std::vector<int> trimLines_;
  std::size_t pos_ = 0;        // the next byte of joined_ to take
  int line_ = 0;               // the line pos_ is in
  std::size_t nextTrim_ = 0;   // the first entry of trimLines_ not behind line_
  bool done_;
  // A line being trimmed: where its kept bytes end and where its break is.
  bool trimming_ = false;
  std::size_t keptEnd_ = 0;
  std::size_t breakAt_ = 0;
};

// Writes the file form of lines joined by '\n' (CrLfEncoder): the sink is
// called with pieces of the output in order.
template <typename Sink>
void WriteLinesCrLf(std::string_view joined, bool hasLines, const std::vector<int>& trimLines,
                    Sink&& sink) {
  CrLfEncoder encoder(joined, hasLines, trimLines);
  char piece[4096];
  while (std::size_t size = encoder.Next(piece, sizeof piece)) sink(piece, size);
}

}  // namespace csedit
