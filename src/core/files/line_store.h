// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the file operations need of the editor that holds the lines.
#include <cstddef>
#include <string_view>
#include <vector>

namespace csedit {

class LineStore {
 public:
  virtual ~LineStore() = default;

  // Replacing all lines in one update: lines joined by '\n'.
  virtual void BeginLoad(std::size_t sizeHint) = 0;
  virtual void AppendLoadChunk(const char* data, std::size_t size) = 0;
  virtual void EndLoad(bool hasLines) = 0;

  // The lines joined by '\n' and whether there is any line at all.
  virtual std::string_view JoinedBytes() = 0;
  virtual bool HasLines() const = 0;
  // Lines whose trailing blanks a save drops (edited by the user), ascending.
  // Not const: the editor may first have to take in its latest change.
  virtual std::vector<int> EditedLines() = 0;
  // After a successful save.
  virtual void MarkSaved() = 0;
};

}  // namespace csedit
