// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a file into the editor's lines and saving them, through the platform layer.
#include "core/files/text_file.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <future>
#include <memory>
#include <system_error>
#include <utility>
#include <vector>

#include "core/program/errors.h"
#include "core/files/text_format.h"
#include "platform/file_io.h"

namespace csedit {
namespace {

// Pieces of 1 MB: large enough for few calls, small enough to add little to
// the memory a large file takes.
constexpr std::size_t kReadBlock = 1u << 20;
// Written pieces of 256 KB: made and handed to the system while they are
// still in the processor's cache.
constexpr std::size_t kWriteBlock = 256u << 10;

// Writes the lines' file form in large pieces, telling the progress between
// them. (A writer thread of its own, handed the pieces while the next ones
// were made, was measured slower: the pieces then leave the cache of the
// core that made them.)
bool WriteFileForm(EditorText& editor, platform::ReplacingOutputFile& file, Progress& progress) {
  std::vector<int> trimLines = editor.EditedLines();
  const std::string_view joined = editor.JoinedBytes();
  CrLfEncoder encoder(joined, editor.HasLines(), std::move(trimLines));
  // Small texts need no large buffer: a CR for every byte is the most it grows.
  const std::size_t room = std::min(2 * joined.size() + CrLfEncoder::kMinRoom, kWriteBlock);
  std::unique_ptr<char[]> piece(new char[room]);
  while (const std::size_t size = encoder.Next(piece.get(), room)) {
    if (!file.Write(piece.get(), size)) return false;
    progress.Step();
  }
  return true;
}

// Replacing a file can hold its caller: ext4 starts writing the new file out
// and lets the old one go within the rename (60 to 80 ms for 100 MB). It runs
// beside the window's thread, which keeps its turns meanwhile.
bool CommitTellingProgress(platform::ReplacingOutputFile& file, Progress& progress) {
  constexpr std::chrono::milliseconds kPoll{4};
  std::future<bool> committed;
  try {
    committed = std::async(std::launch::async, [&file] { return file.Commit(); });
  } catch (const std::system_error&) {  // no thread to be had: on this one, then
    return file.Commit();
  }
  while (committed.wait_for(kPoll) != std::future_status::ready) progress.Step();
  return committed.get();
}

}  // namespace

void LoadEditorLines(EditorText& editor, const std::string& fileName, Progress& progress, LoadKind kind) {
  platform::InputFile file;
  if (!file.Open(fileName)) throw EFOpenError(UnableToOpenMessage(fileName));

  // Small files need no large buffers; the size is only a hint (files grow).
  const std::size_t blockSize =
      static_cast<std::size_t>(std::min<std::uint64_t>(file.Size() + 4096, kReadBlock));
  std::unique_ptr<char[]> block(new char[blockSize]);
  LineBreakNormalizer normalizer;
  std::string piece;
  piece.reserve(blockSize);
  LoadTransaction load(editor, static_cast<std::size_t>(file.Size()), progress, kind);
  for (;;) {
    long long got = file.Read(block.get(), blockSize);
    if (got < 0) throw EReadError(StreamReadErrorMessage());
    if (got == 0) break;
    piece.clear();
    normalizer.Feed(block.get(), static_cast<std::size_t>(got), piece);
    load.Append(piece.data(), piece.size());
    progress.Step();
  }
  piece.clear();
  bool hasLines = normalizer.Finish(piece);
  load.Append(piece.data(), piece.size());
  load.Commit(hasLines);
}

void SaveEditorLines(EditorText& editor, const std::string& fileName, Progress& progress) {
  platform::ReplacingOutputFile file;
  if (!file.Create(fileName)) throw EFCreateError(UnableToCreateMessage(fileName));
  if (!WriteFileForm(editor, file, progress)) {
    file.Abort();
    throw EWriteError(StreamWriteErrorMessage());
  }
  if (!CommitTellingProgress(file, progress)) throw EWriteError(StreamWriteErrorMessage());
  editor.MarkSaved();
}

}  // namespace csedit
