// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a file into the editor's lines and saving them, through the platform layer.
#include "core/files/text_file.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

#include "core/program/errors.h"
#include "core/files/long_work.h"
#include "core/files/text_format.h"
#include "platform/file_io.h"

namespace csedit {
namespace {

// Pieces of 1 MB: large enough for few calls, small enough to add little to
// the memory a large file takes.
constexpr std::size_t kReadBlock = 1u << 20;
constexpr std::size_t kWriteBlock = 1u << 20;

// Gathers small pieces into large writes.
class BlockWriter {
 public:
  BlockWriter(platform::ReplacingOutputFile& file, std::size_t sizeHint) : file_(file) {
    buffer_.reserve(std::min(sizeHint + 2, kWriteBlock));
  }

  void operator()(const char* data, std::size_t size) {
    if (!ok_) return;
    if (buffer_.size() + size > kWriteBlock) Flush();
    if (size >= kWriteBlock) {
      ok_ = file_.Write(data, size);
      return;
    }
    buffer_.append(data, size);
  }

  bool Flush() {
    if (ok_ && !buffer_.empty()) ok_ = file_.Write(buffer_.data(), buffer_.size());
    buffer_.clear();
    LongWork::GiveWindowItsTurn();
    return ok_;
  }

 private:
  platform::ReplacingOutputFile& file_;
  std::string buffer_;
  bool ok_ = true;
};

}  // namespace

void LoadEditorLines(LineStore& editor, const std::string& fileName, LoadKind kind) {
  platform::InputFile file;
  if (!file.Open(fileName)) throw EFOpenError(UnableToOpenMessage(fileName));

  // Small files need no large buffers; the size is only a hint (files grow).
  const std::size_t blockSize =
      static_cast<std::size_t>(std::min<std::uint64_t>(file.Size() + 4096, kReadBlock));
  std::unique_ptr<char[]> block(new char[blockSize]);
  LineBreakNormalizer normalizer;
  std::string piece;
  piece.reserve(blockSize);
  LoadTransaction load(editor, static_cast<std::size_t>(file.Size()), kind);
  for (;;) {
    long long got = file.Read(block.get(), blockSize);
    if (got < 0) throw EReadError(StreamReadErrorMessage());
    if (got == 0) break;
    piece.clear();
    normalizer.Feed(block.get(), static_cast<std::size_t>(got), piece);
    load.Append(piece.data(), piece.size());
    LongWork::GiveWindowItsTurn();
  }
  piece.clear();
  bool hasLines = normalizer.Finish(piece);
  load.Append(piece.data(), piece.size());
  load.Commit(hasLines);
}

void SaveEditorLines(LineStore& editor, const std::string& fileName) {
  platform::ReplacingOutputFile file;
  if (!file.Create(fileName)) throw EFCreateError(UnableToCreateMessage(fileName));
  {
    BlockWriter writer(file, editor.JoinedBytes().size());
    WriteLinesCrLf(editor.JoinedBytes(), editor.HasLines(), editor.EditedLines(), writer);
    if (!writer.Flush()) {
      file.Abort();
      throw EWriteError(StreamWriteErrorMessage());
    }
  }
  if (!file.Commit()) throw EWriteError(StreamWriteErrorMessage());
  editor.MarkSaved();
}

}  // namespace csedit
