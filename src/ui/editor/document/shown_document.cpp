// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The door to the editor's text of any size: loads through the document
// loader, the lexer-state checkpoints made as the text comes, and the
// bounded colouring of what is shown.
#include "ui/editor/document/shown_document.h"

#include <algorithm>
#include <new>
#include <utility>

#include "core/editing/lex_checkpoints.h"
#include "ui/editor/document/bounded_styling.h"
#include "ui/editor/document/document_loader.h"
#include "ui/editor/sci_channel.h"

namespace csedit::editor {
namespace {

using B = QsciScintillaBase;

// Room for typing after a load, kept in the text and again in its styles: a
// 64th of the text and 64 KB more, at most 1 MB (far more than anyone types;
// once it is used up Scintilla grows its buffers by a sixth of the text).
constexpr std::size_t kTypingRoomPart = 64;
constexpr std::size_t kTypingRoomBytes = 64u << 10;
constexpr std::size_t kMostTypingRoom = 1u << 20;

}  // namespace

struct ShownDocument::Parts {
  explicit Parts(SciChannel& view) : styling(view) {}

  BoundedStyling styling;
  DocumentLoader loader;
  // The document shown, with the loader's reference when the loader made it.
  LoadedDocument shown;
  LexCheckpoints loadingCheckpoints;  // of the text being loaded
};

ShownDocument::ShownDocument(SciChannel& view) : view_(view), parts_(std::make_unique<Parts>(view)) {}

ShownDocument::~ShownDocument() {
  AbandonLoad();
  // The view lets go of its own reference as it goes.
  if (parts_->shown.loader != nullptr) view_.SendWide(B::SCI_RELEASEDOCUMENT, 0, parts_->shown.handle);
}

// --- Loading ---

void ShownDocument::BeginLoad(std::size_t sizeHint) {
  AbandonLoad();
  // Room for typing beyond the text: without it the first key pressed
  // anywhere makes Scintilla copy the whole text and its styles into new,
  // larger buffers (over a second at 100 MB on a machine with slow fresh
  // memory).
  const std::size_t typingRoom = std::min(sizeHint / kTypingRoomPart + kTypingRoomBytes, kMostTypingRoom);
  const std::size_t room = sizeHint > 0 ? sizeHint + typingRoom : 0;
  parts_->loader.Begin(room, static_cast<int>(view_.Ask(B::SCI_GETDOCUMENTOPTIONS)));
  parts_->loadingCheckpoints.Reset();
  loading_ = true;
}

void ShownDocument::AppendLoad(const char* data, std::size_t size, Progress& progress) {
  if (size == 0) return;
  if (!parts_->loader.Add(data, size, progress)) throw std::bad_alloc();
  parts_->loadingCheckpoints.Append(data, size);
}

void ShownDocument::CommitLoad(const std::function<void()>& forgetOld, Progress& progress) {
  const LoadedDocument loaded = parts_->loader.Finish(progress);
  // The old document leaves the view for an empty one, where what belongs to
  // the old text (marks, bookmarks, colouring) is dropped at no cost; the
  // worker frees the old text when the loader made it.
  const LoadedDocument old = std::exchange(parts_->shown, loaded);
  view_.SendWide(B::SCI_SETDOCPOINTER, 0, 0);
  parts_->loader.Release(old);
  view_.Send(B::SCI_SETFIRSTVISIBLELINE, 0);
  forgetOld();
  parts_->styling.Reset(std::move(parts_->loadingCheckpoints));
  parts_->loadingCheckpoints.Reset();
  view_.SendWide(B::SCI_SETDOCPOINTER, 0, loaded.handle);
  loading_ = false;
}

void ShownDocument::AbandonLoad() {
  parts_->loader.Abandon();
  parts_->loadingCheckpoints.Reset();
  loading_ = false;
}

// --- Colouring ---

void ShownDocument::StyleVisible() { parts_->styling.StyleView(); }

void ShownDocument::ColourTyped(long pos, long length, long styledEnd) {
  if (!parts_->styling.RecolourTyped(pos, length, styledEnd)) parts_->styling.StyleView();
}

void ShownDocument::Inserted(long pos, long length) { parts_->styling.Inserted(pos, length); }

void ShownDocument::Deleted(long pos, long length) { parts_->styling.Deleted(pos, length); }

void ShownDocument::Cleared() { parts_->styling.Reset(); }

const std::vector<Spans::Span>& ShownDocument::SkippedColouring() const { return parts_->styling.Skipped(); }

}  // namespace csedit::editor
