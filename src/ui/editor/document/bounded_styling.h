// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colouring near the view without colouring everything before it: when the
// lines about to be painted lie far beyond the coloured text (or in a stretch
// that was skipped), the lexer starts at the checkpoint before them with the
// state recorded there. The skipped stretch counts as coloured for Scintilla
// and is kept here; it is coloured once it is shown, the same way.
//
// The lexer runs on a copy of each stretch in a small document of its own:
// QScintilla's C/C++ lexer keeps a record for every line up to the one it
// colours, so colouring line N in place first writes N records (300 MB at
// the end of a 1 GB file).
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/editing/lex_checkpoints.h"
#include "ui/editor/document/spans.h"
#include "ui/editor/sci_channel.h"

namespace csedit::editor {

// The C/C++ lexer on a scratch document: colours a stretch of text that starts
// at a line start in a given lexer state.
class StretchLexer {
 public:
  StretchLexer();
  ~StretchLexer();
  // The styles of `text`, or nullopt when the state cannot be set up.
  // `continued`: the line before ends with a backslash.
  std::optional<std::string> Styles(std::string_view text, int startStyle, bool continued);

 private:
  std::unique_ptr<QsciScintillaBase> editor_;
};

class BoundedStyling {
 public:
  // Text before the view up to this far is coloured at once; beyond it the
  // lexer starts at a checkpoint.
  static constexpr long kNearBytes = LexCheckpoints::kCheckpointSpacing;

  explicit BoundedStyling(SciChannel& view) : view_(view) {}

  // A fresh text; `checkpoints` were made as it was loaded.
  void Reset(LexCheckpoints checkpoints = {});
  void Inserted(long pos, long length);
  void Deleted(long pos, long length);

  // Before painting: colours the lines on screen (and one screen below).
  void StyleView();
  // After `length` bytes were typed at `pos` into text coloured up to
  // `styledEnd` before: colours again only from the last place before them
  // where the lexer can start over inside the line, up to where the colours
  // agree with the old ones again. False when no such stretch lies near: the
  // line is then coloured from its start when next shown.
  bool RecolourTyped(long pos, long length, long styledEnd);
  // Stretches that count as coloured but are not yet.
  const std::vector<Spans::Span>& Skipped() const { return skipped_.All(); }

 private:
  // The first place in [begin, end) whose colours are not known, and where
  // the uncoloured stretch around it begins.
  bool FindUncoloured(long begin, long end, long& from, long& at) const;
  void Colourise(long from, long to, const Checkpoint* start);
  // Colours [from, to) in pieces, each from the state the one before left.
  void ColourStretch(long from, long to, std::optional<int> startStyle);
  long LineStartAtOrBefore(long pos) const;
  // The bytes and styles of [begin, end).
  void ReadStyled(long begin, long end, std::string& text, std::string& styles) const;

  SciChannel& view_;
  LexCheckpoints checkpoints_;
  Spans skipped_;
  std::unique_ptr<StretchLexer> lexer_;  // made when first needed
};

}  // namespace csedit::editor
