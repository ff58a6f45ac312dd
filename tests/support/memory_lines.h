// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor's lines as the file operations see them (joined by LF), held in
// memory: for the file operations without an editor, on every platform. A
// load replaces them only when it is committed, as the editor's do.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/files/editor_text.h"

namespace testsupport {

class MemoryLines : public csedit::EditorText {
 public:
  MemoryLines() = default;
  explicit MemoryLines(std::string joined) : joined_(std::move(joined)), hasLines_(true) {}

  void BeginLoad(std::size_t, csedit::LoadKind) override { loading_.clear(); }
  void AppendLoadChunk(const char* data, std::size_t size, csedit::Progress&) override {
    loading_.append(data, size);
  }
  void CommitLoad(bool hasLines, csedit::Progress&) override {
    joined_ = std::exchange(loading_, std::string());
    hasLines_ = hasLines;
  }
  void AbandonLoad() override {
    loading_.clear();
    ++abandoned_;
  }
  std::string_view JoinedBytes() override { return joined_; }
  bool HasLines() const override { return hasLines_; }
  std::vector<int> EditedLines() override { return {}; }
  void MarkSaved() override { saved_ = true; }

  const std::string& joined() const { return joined_; }
  bool saved() const { return saved_; }
  int abandoned() const { return abandoned_; }

 private:
  std::string joined_;
  std::string loading_;
  bool hasLines_ = false;
  bool saved_ = false;
  int abandoned_ = 0;
};

}  // namespace testsupport
