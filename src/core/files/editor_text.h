// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the file operations need of the editor that holds the text: its lines
// joined by '\n', replaced in one load, and which of them a save trims.
#include <cstddef>
#include <string_view>
#include <vector>

#include "core/program/progress.h"

namespace csedit {

// What becomes of the text that a load replaces.
enum class LoadKind {
  Fresh,     // another text: the old one goes, and its undo history with it
  Undoable,  // the same file read anew: one undo step gives the old text back
};

class EditorText {
 public:
  virtual ~EditorText() = default;

  // Replacing all lines in one update (lines joined by '\n'), all or
  // nothing: the lines change only when the load is committed. A load that
  // is abandoned, or whose step fails, leaves them as they were. The steps
  // that wait for the editor's loading tell the progress meanwhile.
  virtual void BeginLoad(std::size_t sizeHint, LoadKind kind) = 0;
  virtual void AppendLoadChunk(const char* data, std::size_t size, Progress& progress) = 0;
  // hasLines: false when the text held no line at all (an empty file).
  virtual void CommitLoad(bool hasLines, Progress& progress) = 0;
  virtual void AbandonLoad() = 0;

  // The lines joined by '\n' and whether there is any line at all.
  virtual std::string_view JoinedBytes() = 0;
  virtual bool HasLines() const = 0;
  // Lines whose trailing blanks a save drops (edited by the user), ascending.
  // Not const: the editor may first have to take in its latest change.
  virtual std::vector<int> EditedLines() = 0;
  // After a successful save.
  virtual void MarkSaved() = 0;

 protected:
  EditorText() = default;
  EditorText(const EditorText&) = delete;
  EditorText& operator=(const EditorText&) = delete;
};

// One load into the editor's text: abandoned unless committed, so that an
// error anywhere on the way leaves the text as it was.
class LoadTransaction {
 public:
  LoadTransaction(EditorText& text, std::size_t sizeHint, Progress& progress, LoadKind kind = LoadKind::Fresh)
      : text_(text), progress_(progress) {
    text_.BeginLoad(sizeHint, kind);
  }
  ~LoadTransaction() {
    if (!committed_) text_.AbandonLoad();
  }
  LoadTransaction(const LoadTransaction&) = delete;
  LoadTransaction& operator=(const LoadTransaction&) = delete;

  void Append(const char* data, std::size_t size) { text_.AppendLoadChunk(data, size, progress_); }
  void Commit(bool hasLines) {
    text_.CommitLoad(hasLines, progress_);
    committed_ = true;
  }

 private:
  EditorText& text_;
  Progress& progress_;
  bool committed_ = false;
};

}  // namespace csedit
