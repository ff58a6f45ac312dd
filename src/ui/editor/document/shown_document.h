// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The document the editor shows, of any size, behind one door: a load of new
// text is made beside the text shown and shown only when complete (all or nothing),
// and colouring covers what is about to be shown without colouring all the
// text before it. How is this folder's own affair: Scintilla's documents and
// loader, the worker thread that fills them, the hidden views, the lexer's
// state at checkpoints.
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "core/program/progress.h"
#include "ui/editor/document/spans.h"

namespace csedit::editor {

class SciChannel;

class ShownDocument {
 public:
  // The view whose text this is; it must outlive the door.
  explicit ShownDocument(SciChannel& view);
  // Drops a load under way and lets go of the text it showed.
  ~ShownDocument();
  ShownDocument(const ShownDocument&) = delete;
  ShownDocument& operator=(const ShownDocument&) = delete;

  // --- Loading: the bytes of a text, all or nothing ---
  // The view goes on showing its own text, untouched, until the load is
  // committed. Each step throws std::bad_alloc when memory runs out (a
  // commit, when a piece did not fit); the load is then of no use, and
  // abandoning it leaves everything as it was. The steps that wait for the
  // loading thread tell the progress meanwhile.
  // Starts a load with room for about `sizeHint` bytes and typing after them.
  void BeginLoad(std::size_t sizeHint);
  void AppendLoad(const char* data, std::size_t size, Progress& progress);
  // Shows the loaded text in the view in place of the old one, from its
  // start. `forgetOld` runs while the view shows no text: what belonged to
  // the old one (marks, bookmarks, the caret's line) goes there at no cost.
  // Scintilla keeps some settings with the text (code page, line ends, tabs,
  // the lexer): the new text needs them again.
  void CommitLoad(const std::function<void()>& forgetOld, Progress& progress);
  void AbandonLoad();
  // From the load's start until it is committed or abandoned: the view's
  // text changes then only by the load.
  bool Loading() const { return loading_; }

  // --- Colouring ---
  // Before painting: colours the lines on screen (and one screen below).
  void StyleVisible();
  // After `length` bytes were typed at `pos` into text coloured up to
  // `styledEnd` before: colours at once, before the caret is brought into
  // view, only the stretch the typing changed where that can be told nearby,
  // else the lines on screen.
  void ColourTyped(long pos, long length, long styledEnd);
  // What the colouring knows follows each change, as Scintilla reports it
  // before making it.
  void Inserted(long pos, long length);
  void Deleted(long pos, long length);
  // The view's text was cleared: nothing of it is coloured or known.
  void Cleared();
  // Stretches that count as coloured for Scintilla but are not yet
  // (coloured once shown).
  const std::vector<Spans::Span>& SkippedColouring() const;

 private:
  struct Parts;  // the loader, the shown document, the colouring

  SciChannel& view_;
  std::unique_ptr<Parts> parts_;
  bool loading_ = false;
};

}  // namespace csedit::editor
