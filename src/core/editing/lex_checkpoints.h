// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the C/C++ colouring can start without colouring everything before:
// a fast scan of the text, far cheaper than the lexer, keeps the lexer's
// state (inside a block comment, a verbatim string, a preprocessor line, ...)
// at line starts about every kCheckpointSpacing bytes. After an edit the
// checkpoints behind it are scanned again when next asked for, up to where
// they agree with the old ones.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace csedit::editor {

// The lexer's state at a line start: the style the lexer gives the line
// break before it (QsciLexerCPP style numbers).
struct Checkpoint {
  long pos = 0;  // a line start, > 0
  std::uint8_t style = 0;
  friend bool operator==(const Checkpoint&, const Checkpoint&) = default;
};

// The scan of one stretch of text, byte after byte: the lexer's rules for the
// constructs that reach over a line break.
class LexStateScanner {
 public:
  enum class State : std::uint8_t {
    Code, Slash, LineCommentStart, LineCommentStart2, LineComment, LineDocComment,
    BlockStart, Comment, DocComment, String, Character, Verbatim, VerbatimQuote,
    Preprocessor, PreprocessorHash, PreprocessorSlash, PreprocessorComment,
    PreprocessorDocComment, PreprocessorCommentStart, RawString, Unknown
  };

  // Starts at a line start whose line break before it has `style`.
  void StartAt(long pos, std::uint8_t style);
  // Scans the next bytes; calls `lineStart` at every line start it reaches
  // with the state there (nullopt where the scan cannot tell it).
  void Feed(const char* data, std::size_t size,
            const std::function<void(long pos, std::optional<std::uint8_t> style)>& lineStart);
  long Pos() const { return pos_; }

 private:
  std::optional<std::uint8_t> StyleOfBreak() const;
  // The bytes that stop a run passed over in the present state, as a table;
  // nullptr where every byte must be stepped.
  const bool* PassableBytes() const;
  void Step(unsigned char c);
  void StepCode(unsigned char c);
  void StartBlockComment(unsigned char c, State doc, State plain);
  void StepBlockComment(unsigned char c, State after);  // `after`: where "*/" leads
  void AtBreak();

  State state_ = State::Code;
  long pos_ = 0;
  unsigned char prev_ = '\n';
  bool escape_ = false;        // the previous byte was an escaping backslash
  bool visible_ = false;       // the line holds more than blanks and comments
  bool star_ = false;          // the previous byte of a comment was '*'
  bool preString_ = false;     // inside "..." on a preprocessor line
  bool continued_ = false;     // a backslash ended the previous line
  std::uint8_t breakStyle_ = 0;  // the style of the line break just passed
};

class LexCheckpoints {
 public:
  static constexpr long kCheckpointSpacing = 256 * 1024;
  // Reads `size` bytes of the document from `pos` into `out`.
  using TextReader = std::function<void(long pos, long size, std::string& out)>;

  LexCheckpoints() { Reset(); }
  // A fresh document: the scan restarts at its start.
  void Reset();
  // Loading appends the text in pieces: they are scanned as they come.
  void Append(const char* data, std::size_t size);

  // After a change at `pos`: the later checkpoints move and must be checked.
  void Inserted(long pos, long length);
  void Deleted(long pos, long length);

  // The last checkpoint at or before `pos` (and after `notBefore`), scanning
  // again behind an edit first as far as needed.
  std::optional<Checkpoint> Before(long pos, long notBefore, const TextReader& read, long length);

  const std::vector<Checkpoint>& All() const { return points_; }

 private:
  void Record(long pos, std::optional<std::uint8_t> style);
  void Rescan(long upTo, const TextReader& read, long length);

  std::vector<Checkpoint> points_;  // ascending
  LexStateScanner scanner_;
  long nextAt_ = kCheckpointSpacing;  // where the next checkpoint is due
  long validUpTo_ = 0;  // checkpoints after this are not yet checked again
  bool dirty_ = false;
};

}  // namespace csedit::editor
