// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The fast scan of the lexer's state at line starts, and the checkpoints it
// keeps in step with edits.
#include "core/editing/lex_checkpoints.h"

#include <algorithm>
#include <initializer_list>
#include <limits>

#include "core/editing/cpp_styles.h"

namespace csedit::editor {
namespace {

using L = CppStyle;
using State = LexStateScanner::State;

constexpr long kReadPiece = 64 * 1024;
constexpr long kNowhere = std::numeric_limits<long>::max();

constexpr bool IsBlank(unsigned char c) { return c == ' ' || (c >= 0x09 && c <= 0x0d); }

// The bytes that can change the scan's state, for the states that see long
// runs of bytes that cannot: most of a text is passed over a table lookup at
// a time instead of a step of the state machine each. A line break always
// counts.
struct ByteSet {
  bool has[256] = {};
  constexpr ByteSet(std::initializer_list<unsigned char> bytes, bool allButBlanks = false) {
    for (int b = 0; b < 256; ++b) has[b] = allButBlanks && !IsBlank(static_cast<unsigned char>(b));
    has[static_cast<unsigned char>('\n')] = true;
    for (unsigned char b : bytes) has[b] = true;
  }
};

// Code on a line that already holds something visible: a '#' starts nothing
// there, and blanks change nothing. Before that, only blanks pass.
constexpr ByteSet kCodeBytes{'/', '"', '\''};
constexpr ByteSet kLineStartBytes({}, /*allButBlanks=*/true);
constexpr ByteSet kLineCommentBytes{};
constexpr ByteSet kBlockCommentBytes{'*', '/'};
constexpr ByteSet kQuotedBytes{'\\', '"', '\''};
constexpr ByteSet kVerbatimBytes{'"'};
constexpr ByteSet kPreprocessorBytes{'"', '>', '/'};

constexpr std::uint8_t Style(CppStyle style) { return StyleNumber(style); }

}  // namespace

// --- The scan ---

void LexStateScanner::StartAt(long pos, std::uint8_t style) {
  *this = LexStateScanner{};
  pos_ = pos;
  breakStyle_ = style;
  switch (static_cast<CppStyle>(style)) {
    case L::Comment: state_ = State::Comment; break;
    case L::CommentDoc: state_ = State::DocComment; break;
    case L::CommentLine: state_ = State::LineComment; break;
    case L::CommentLineDoc: state_ = State::LineDocComment; break;
    case L::DoubleQuotedString: state_ = State::String; break;
    case L::SingleQuotedString: state_ = State::Character; break;
    case L::VerbatimString: state_ = State::Verbatim; break;
    case L::PreProcessor: state_ = State::Preprocessor; break;
    case L::PreProcessorComment: state_ = State::PreprocessorComment; break;
    case L::PreProcessorCommentLineDoc: state_ = State::PreprocessorDocComment; break;
    default: state_ = State::Code; break;
  }
}

// Only in a state whose steps depend on nothing but the byte itself (and the
// one before it, kept in prev_) may bytes be passed over.
const bool* LexStateScanner::PassableBytes() const {
  switch (state_) {
    case State::Code: return visible_ ? kCodeBytes.has : kLineStartBytes.has;
    case State::LineComment:
    case State::LineDocComment: return kLineCommentBytes.has;
    case State::Comment:
    case State::DocComment: return star_ ? nullptr : kBlockCommentBytes.has;
    case State::String:
    case State::Character: return escape_ ? nullptr : kQuotedBytes.has;
    case State::Verbatim: return kVerbatimBytes.has;
    case State::Preprocessor: return kPreprocessorBytes.has;
    default: return nullptr;
  }
}

void LexStateScanner::Feed(const char* data, std::size_t size,
                           const std::function<void(long, std::optional<std::uint8_t>)>& lineStart) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) {
    if (const bool* stops = PassableBytes()) {
      const std::size_t from = i;
      while (i < size && !stops[bytes[i]]) ++i;
      if (i > from) {
        prev_ = bytes[i - 1];
        pos_ += static_cast<long>(i - from);
        if (i == size) break;
      }
    }
    const auto c = bytes[i];
    if (c == '\n') {
      AtBreak();
      prev_ = c;
      ++pos_;
      lineStart(pos_, StyleOfBreak());
      continue;
    }
    Step(c);
    prev_ = c;
    ++pos_;
  }
}

std::optional<std::uint8_t> LexStateScanner::StyleOfBreak() const {
  // Inside a raw string the lexer needs the string's terminator, which it
  // keeps for itself: it cannot start there.
  if (state_ == State::RawString || state_ == State::Unknown) return std::nullopt;
  return breakStyle_;
}

// The line break ends most constructs; a backslash before it continues
// line comments, strings and preprocessor lines.
void LexStateScanner::AtBreak() {
  const bool backslash = prev_ == '\\';
  continued_ = backslash;
  // The break's style, and the state the next line starts in.
  const auto to = [this](CppStyle style, State next) {
    breakStyle_ = Style(style);
    state_ = next;
  };
  switch (state_) {
    case State::LineCommentStart:
    case State::LineComment: to(L::CommentLine, backslash ? State::LineComment : State::Code); break;
    case State::LineCommentStart2:
    case State::LineDocComment: to(L::CommentLineDoc, backslash ? State::LineDocComment : State::Code); break;
    case State::BlockStart:
    case State::Comment: to(L::Comment, State::Comment); break;
    case State::DocComment: to(L::CommentDoc, State::DocComment); break;
    case State::String:
    case State::Character:
      // Only a backslash that is not itself escaped continues the string.
      if (escape_) to(state_ == State::String ? L::DoubleQuotedString : L::SingleQuotedString, state_);
      else to(L::UnclosedString, State::Code);
      break;
    case State::Verbatim: to(L::VerbatimString, State::Verbatim); break;
    case State::Preprocessor:
    case State::PreprocessorSlash:
      to(L::PreProcessor, backslash ? State::Preprocessor : State::Code);
      if (!backslash) preString_ = false;
      break;
    case State::PreprocessorCommentStart:
    case State::PreprocessorComment: to(L::PreProcessorComment, State::PreprocessorComment); break;
    case State::PreprocessorDocComment: to(L::PreProcessorCommentLineDoc, State::PreprocessorDocComment); break;
    case State::RawString:
    case State::Unknown: break;
    default:  // code, a pending slash, the end of a verbatim string, a bare '#'
      to(L::Default, State::Code);
      break;
  }
  escape_ = false;
  star_ = false;
  visible_ = false;
}

void LexStateScanner::StepCode(unsigned char c) {
  switch (c) {
    case '/': state_ = State::Slash; return;  // visible unless a comment starts
    case '"':
      if (prev_ == 'R') state_ = State::RawString;
      else state_ = prev_ == '@' ? State::Verbatim : State::String;
      break;
    case '\'': state_ = State::Character; break;
    case '#':
      if (!visible_) state_ = State::PreprocessorHash;
      break;
    default:
      if (IsBlank(c)) return;
      break;
  }
  visible_ = true;
}

// The byte after "/*": "/**" and "/*!" start a doc comment.
void LexStateScanner::StartBlockComment(unsigned char c, State doc, State plain) {
  state_ = (c == '*' || c == '!') ? doc : plain;
  star_ = c == '*';
}

void LexStateScanner::StepBlockComment(unsigned char c, State after) {
  if (star_ && c == '/') state_ = after;
  star_ = c == '*';
}

void LexStateScanner::Step(unsigned char c) {
  switch (state_) {
    case State::Code: StepCode(c); break;
    case State::Slash:
      if (c == '/') {
        state_ = State::LineCommentStart;
      } else if (c == '*') {
        state_ = State::BlockStart;
      } else {
        visible_ = true;
        state_ = State::Code;
        StepCode(c);
      }
      break;
    case State::LineCommentStart:
      state_ = c == '/' ? State::LineCommentStart2 : c == '!' ? State::LineDocComment : State::LineComment;
      break;
    case State::LineCommentStart2: state_ = c == '/' ? State::LineComment : State::LineDocComment; break;
    case State::LineComment:
    case State::LineDocComment: break;  // only the line's end ends it
    case State::BlockStart: StartBlockComment(c, State::DocComment, State::Comment); break;
    case State::Comment:
    case State::DocComment: StepBlockComment(c, State::Code); break;
    case State::String:
    case State::Character:
      if (escape_) {
        escape_ = false;
        if (c == '"' || c == '\'' || c == '\\') break;  // taken by the escape
      }
      if (c == '\\') escape_ = true;
      else if (c == (state_ == State::String ? '"' : '\'')) state_ = State::Code;
      break;
    case State::Verbatim:
      if (c == '"') state_ = State::VerbatimQuote;
      break;
    case State::VerbatimQuote:  // "" stays inside, anything else ends the string
      if (c == '"') {
        state_ = State::Verbatim;
      } else {
        state_ = State::Code;
        StepCode(c);
      }
      break;
    case State::PreprocessorHash:
      // The lexer passes over the first character after '#' and its blanks.
      if (!IsBlank(c)) state_ = State::Preprocessor;
      break;
    case State::Preprocessor:
      if (preString_) {
        if (c == '>' || c == '"') preString_ = false;
      } else if (c == '"') {
        preString_ = true;
      } else if (c == '/') {
        state_ = State::PreprocessorSlash;
      }
      break;
    case State::PreprocessorSlash:
      if (c == '*') {
        state_ = State::PreprocessorCommentStart;
      } else if (c == '/') {
        state_ = State::LineCommentStart;  // "//" ends the preprocessor line
      } else {
        state_ = State::Preprocessor;
        Step(c);
      }
      break;
    case State::PreprocessorCommentStart:
      StartBlockComment(c, State::PreprocessorDocComment, State::PreprocessorComment);
      break;
    case State::PreprocessorComment:
    case State::PreprocessorDocComment: StepBlockComment(c, State::Preprocessor); break;
    case State::RawString:
    case State::Unknown:
      // Not followed: the next checkpoints come after a fresh start (the
      // lexer's own styling still colours such text correctly).
      break;
  }
}

// --- Checkpoints ---

void LexCheckpoints::Reset() {
  points_.clear();
  scanner_.StartAt(0, 0);
  nextAt_ = kCheckpointSpacing;
  validUpTo_ = kNowhere;
  dirty_ = false;
}

void LexCheckpoints::Record(long pos, std::optional<std::uint8_t> style) {
  if (pos < nextAt_ || !style) return;
  points_.push_back({pos, *style});
  nextAt_ = pos + kCheckpointSpacing;
}

void LexCheckpoints::Append(const char* data, std::size_t size) {
  scanner_.Feed(data, size, [this](long pos, std::optional<std::uint8_t> style) { Record(pos, style); });
}

void LexCheckpoints::Inserted(long pos, long length) {
  // A line start at the insertion point stays where it is.
  for (Checkpoint& point : points_) {
    if (point.pos > pos) point.pos += length;
  }
  if (!points_.empty() && points_.back().pos > pos) {
    validUpTo_ = std::min(validUpTo_, pos);
    dirty_ = true;
  }
}

void LexCheckpoints::Deleted(long pos, long length) {
  const long end = pos + length;
  points_.erase(std::remove_if(points_.begin(), points_.end(),
                               [&](const Checkpoint& p) { return p.pos > pos && p.pos <= end; }),
                points_.end());
  for (Checkpoint& point : points_) {
    if (point.pos > end) point.pos -= length;
  }
  if (!points_.empty() && points_.back().pos > pos) {
    validUpTo_ = std::min(validUpTo_, pos);
    dirty_ = true;
  }
}

// Scans from the last checkpoint before the first change until the states
// agree with the old checkpoints again (usually the next one) or `upTo`.
void LexCheckpoints::Rescan(long upTo, const TextReader& read, long length) {
  auto first = std::upper_bound(points_.begin(), points_.end(), validUpTo_,
                                [](long pos, const Checkpoint& p) { return pos < p.pos; });
  Checkpoint from = first == points_.begin() ? Checkpoint{} : *std::prev(first);
  std::vector<Checkpoint> fresh(points_.begin(), first);
  std::size_t old = static_cast<std::size_t>(first - points_.begin());
  LexStateScanner scanner;
  scanner.StartAt(from.pos, from.style);
  bool agreed = false;
  std::string piece;
  for (long pos = from.pos; pos < length && !agreed && pos <= upTo + kCheckpointSpacing; pos += kReadPiece) {
    read(pos, std::min(kReadPiece, length - pos), piece);
    scanner.Feed(piece.data(), piece.size(), [&](long at, std::optional<std::uint8_t> style) {
      while (old < points_.size() && points_[old].pos < at) ++old;  // moved off a line start
      if (agreed || old >= points_.size() || points_[old].pos != at) return;
      if (style && *style == points_[old].style) {
        agreed = true;
        return;
      }
      if (style) fresh.push_back({at, *style});
      ++old;
    });
  }
  if (agreed) {
    fresh.insert(fresh.end(), points_.begin() + static_cast<long>(old), points_.end());
    validUpTo_ = kNowhere;
    dirty_ = false;
  } else {
    // Not agreed yet: what lies beyond the scan is checked at the next ask.
    validUpTo_ = fresh.empty() ? 0 : fresh.back().pos;
    fresh.insert(fresh.end(), points_.begin() + static_cast<long>(old), points_.end());
    dirty_ = scanner.Pos() < length;
  }
  points_ = std::move(fresh);
}

std::optional<Checkpoint> LexCheckpoints::Before(long pos, long notBefore, const TextReader& read, long length) {
  if (dirty_ && validUpTo_ < pos) Rescan(pos, read, length);
  auto after = std::upper_bound(points_.begin(), points_.end(), pos,
                                [](long p, const Checkpoint& point) { return p < point.pos; });
  if (after == points_.begin()) return std::nullopt;
  const Checkpoint& point = *std::prev(after);
  if (point.pos < notBefore || (dirty_ && point.pos > validUpTo_)) return std::nullopt;
  return point;
}

}  // namespace csedit::editor
