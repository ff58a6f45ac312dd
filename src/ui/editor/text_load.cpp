// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A load into the editor: gathered for one undo step, or filled beside the
// document shown.
#include "ui/editor/text_load.h"

#include <utility>

namespace csedit::editor {
namespace {

// The largest text an undoable load (re-encoding) puts in place as one undo
// step. The undo history then holds the old text and the new one besides the
// one shown, and the new text goes into the shown document in one piece, not
// filled beside it while the window keeps turning: for a large file that is
// three times its memory and a long stop. A larger one loads as an opened
// file does, and what was there before it is gone.
constexpr std::size_t kLargestUndoableLoad = 16u << 20;

}  // namespace

void TextLoad::Begin(std::size_t sizeHint, LoadKind kind) {
  Abandon();
  editor_.settle();
  if (kind == LoadKind::Undoable && sizeHint <= kLargestUndoableLoad) {
    gathered_.emplace().reserve(sizeHint);
    return;
  }
  document_.BeginLoad(sizeHint);
}

void TextLoad::Append(const char* data, std::size_t size, Progress& progress) {
  if (!gathered_) {
    document_.AppendLoad(data, size, progress);
    return;
  }
  if (gathered_->size() + size <= kLargestUndoableLoad) {
    gathered_->append(data, size);
    return;
  }
  // The file grew past the size it had: it loads as a fresh text after all.
  const std::string gathered = std::exchange(gathered_, std::nullopt).value();
  document_.BeginLoad(gathered.size() + size);
  document_.AppendLoad(gathered.data(), gathered.size(), progress);
  document_.AppendLoad(data, size, progress);
}

void TextLoad::Commit(Progress& progress) {
  if (gathered_) {
    editor_.replaceAll(std::exchange(gathered_, std::nullopt).value());
    return;
  }
  document_.CommitLoad(editor_.forgetOld, progress);
  editor_.documentShown();
}

void TextLoad::Abandon() {
  gathered_.reset();
  document_.AbandonLoad();
}

}  // namespace csedit::editor
