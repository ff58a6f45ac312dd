// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a file into the editor's lines and saving them, through the platform layer.
#include "core/files/text_file.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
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

// Pieces of the file form are made on the caller's thread and written by a
// thread of their own: for a large text, handing the pieces to the system
// (its copy into the page cache) takes about as long as making them, so a
// save then takes the longer of the two rather than their sum. The last
// step, replacing the file, runs there too: ext4 starts writing the new file
// out and lets the old one go within the rename (60 to 80 ms for 100 MB).
// The caller's thread gives the window its turns whenever it waits.
class BackgroundWriter {
 public:
  // Whether a thread could be had; without one, nothing may be handed.
  BackgroundWriter(platform::ReplacingOutputFile& file, std::size_t pieceSize, Progress& progress)
      : file_(file), progress_(progress) {
    for (auto& piece : pieces_) piece.reset(new char[pieceSize]);
    try {
      thread_ = std::thread([this] { Run(); });
    } catch (const std::system_error&) {
    }
  }
  ~BackgroundWriter() {
    if (!thread_.joinable()) return;
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
  }
  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;

  bool Started() const { return thread_.joinable(); }

  // The piece to fill next, once the writer has a free one; nullptr after a
  // failed write.
  char* FreePiece() {
    std::unique_lock<std::mutex> lock(mutex_);
    WaitGivingTurns(lock, [this] { return failed_ || filled_ < kPieces; });
    return failed_ ? nullptr : pieces_[(first_ + filled_) % kPieces].get();
  }
  // Hands the piece FreePiece gave, filled with size bytes.
  void Hand(std::size_t size) {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      sizes_[(first_ + filled_) % kPieces] = size;
      ++filled_;
    }
    changed_.notify_all();
  }
  // Waits for every piece to be written, then puts the file in place; false
  // when a write or the replacing failed.
  bool Commit() {
    std::unique_lock<std::mutex> lock(mutex_);
    committing_ = true;
    changed_.notify_all();
    WaitGivingTurns(lock, [this] { return failed_ || committed_; });
    return !failed_;
  }

 private:
  static constexpr std::size_t kPieces = 3;

  template <typename Done>
  void WaitGivingTurns(std::unique_lock<std::mutex>& lock, Done done) {
    constexpr std::chrono::milliseconds kPoll{4};
    while (!changed_.wait_for(lock, kPoll, done)) {
      lock.unlock();
      progress_.Step();
      lock.lock();
    }
  }

  void Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      changed_.wait(lock, [this] { return stopping_ || filled_ > 0 || committing_; });
      if (stopping_) return;
      if (filled_ == 0) {  // every piece is written: the commit was asked for
        lock.unlock();
        const bool committed = file_.Commit();
        lock.lock();
        (committed ? committed_ : failed_) = true;
        changed_.notify_all();
        return;
      }
      char* piece = pieces_[first_].get();
      const std::size_t size = sizes_[first_];
      lock.unlock();
      const bool written = file_.Write(piece, size);
      lock.lock();
      first_ = (first_ + 1) % kPieces;
      --filled_;
      if (!written) failed_ = true;
      changed_.notify_all();
      if (failed_) return;
    }
  }

  platform::ReplacingOutputFile& file_;
  Progress& progress_;
  std::array<std::unique_ptr<char[]>, kPieces> pieces_;
  std::array<std::size_t, kPieces> sizes_{};
  std::mutex mutex_;
  std::condition_variable changed_;
  std::size_t first_ = 0;   // the oldest piece handed and not yet written
  std::size_t filled_ = 0;  // pieces handed and not yet written
  bool committing_ = false;
  bool committed_ = false;
  bool failed_ = false;
  bool stopping_ = false;
  std::thread thread_;  // last: it starts once the rest is made
};

// Writes a text of a piece or less, or any text when no thread can be had, on
// the caller's thread.
bool WriteAndCommitHere(CrLfEncoder& encoder, std::size_t room, platform::ReplacingOutputFile& file,
                        Progress& progress) {
  std::unique_ptr<char[]> piece(new char[room]);
  while (const std::size_t size = encoder.Next(piece.get(), room)) {
    if (!file.Write(piece.get(), size)) return false;
    progress.Step();
  }
  return file.Commit();
}

// Writes the lines' file form in large pieces and puts the file in place.
bool WriteFileForm(EditorText& editor, platform::ReplacingOutputFile& file, Progress& progress) {
  std::vector<int> trimLines = editor.EditedLines();
  const std::string_view joined = editor.JoinedBytes();
  CrLfEncoder encoder(joined, editor.HasLines(), std::move(trimLines));
  // Small texts need no large buffer: a CR for every byte is the most it grows.
  const std::size_t room = std::min(2 * joined.size() + CrLfEncoder::kMinRoom, kWriteBlock);
  if (room < kWriteBlock) return WriteAndCommitHere(encoder, room, file, progress);
  BackgroundWriter writer(file, room, progress);
  if (!writer.Started()) return WriteAndCommitHere(encoder, room, file, progress);
  while (char* piece = writer.FreePiece()) {
    const std::size_t size = encoder.Next(piece, room);
    if (size == 0) return writer.Commit();
    writer.Hand(size);
    progress.Step();
  }
  return false;  // a write failed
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
  editor.MarkSaved();
}

}  // namespace csedit
