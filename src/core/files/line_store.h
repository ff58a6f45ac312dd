// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the file operations need of the editor that holds the lines.
#include <cstddef>
#include <string_view>
#include <vector>

namespace csedit {

// What becomes of the text that a load replaces.
enum class LoadKind {
  Fresh,     // another text: the old one goes, and its undo history with it
  Undoable,  // the same file read anew: one undo step gives the old text back
};

class LineStore {
 public:
  virtual ~LineStore() = default;

  // Replacing all lines in one update (lines joined by '\n'), all or
  // nothing: the lines change only when the load is committed. A load that
  // is abandoned, or whose step fails, leaves them as they were.
  virtual void BeginLoad(std::size_t sizeHint, LoadKind kind) = 0;
  virtual void AppendLoadChunk(const char* data, std::size_t size) = 0;
  // hasLines: false when the text held no line at all (an empty file).
  virtual void CommitLoad(bool hasLines) = 0;
  virtual void AbandonLoad() = 0;

  // The lines joined by '\n' and whether there is any line at all.
  virtual std::string_view JoinedBytes() = 0;
  virtual bool HasLines() const = 0;
  // Lines whose trailing blanks a save drops (edited by the user), ascending.
  // Not const: the editor may first have to take in its latest change.
  virtual std::vector<int> EditedLines() = 0;
  // After a successful save.
  virtual void MarkSaved() = 0;
};

// One load into a line store: abandoned unless committed, so that an error
// anywhere on the way leaves the lines as they were.
class LoadTransaction {
 public:
  LoadTransaction(LineStore& lines, std::size_t sizeHint, LoadKind kind = LoadKind::Fresh) : lines_(lines) {
    lines_.BeginLoad(sizeHint, kind);
  }
  ~LoadTransaction() {
    if (!committed_) lines_.AbandonLoad();
  }
  LoadTransaction(const LoadTransaction&) = delete;
  LoadTransaction& operator=(const LoadTransaction&) = delete;

  void Append(const char* data, std::size_t size) { lines_.AppendLoadChunk(data, size); }
  void Commit(bool hasLines) {
    lines_.CommitLoad(hasLines);
    committed_ = true;
  }

 private:
  LineStore& lines_;
  bool committed_ = false;
};

}  // namespace csedit
