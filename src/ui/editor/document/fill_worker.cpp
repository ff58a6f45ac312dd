// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The loading worker: pieces into a document through Scintilla's loader, and
// documents let go of, on a thread of its own.
#include "ui/editor/document/fill_worker.h"

#include <chrono>
#include <new>
#include <utility>

#include "platform/zero_pages.h"
#include "ui/editor/document/scintilla_loader.h"

namespace csedit::editor {
namespace {

// What the loader answers when a piece went in (Scintilla's SC_STATUS_OK).
constexpr int kLoaderOk = 0;

// Pieces handed on but not yet taken in: enough to keep the worker busy
// while the next piece is read, few enough to cost no memory worth naming.
constexpr std::size_t kQueuedPieces = 4;

// How long the window's thread waits for the worker between its turns.
constexpr std::chrono::milliseconds kPoll{2};

}  // namespace

FillWorker::FillWorker() : thread_([this] { Run(); }) {}

FillWorker::~FillWorker() {
  Abandon();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void FillWorker::Start(ILoader& loader, std::size_t room) {
  Abandon();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    fill_ = Fill{&loader};
    fill_.room = room;
    filling_ = true;
  }
  changed_.notify_all();
}

void FillWorker::WaitGivingTurns(const std::function<bool()>& ready, const Turn& turn) {
  for (;;) {
    {
      std::unique_lock<std::mutex> lock(mutex_);
      if (changed_.wait_for(lock, kPoll, ready)) return;
    }
    if (turn) turn();
  }
}

bool FillWorker::Add(const char* data, std::size_t size, const Turn& turn) {
  WaitGivingTurns([this] { return fill_.pieces.size() < kQueuedPieces || fill_.outOfMemory; }, turn);
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (fill_.outOfMemory) return false;
    fill_.pieces.emplace_back(data, size);
  }
  changed_.notify_all();
  return true;
}

std::size_t FillWorker::WaitForPlaceholder(const Turn& turn) {
  WaitGivingTurns([this] { return fill_.firstIn || fill_.outOfMemory || !filling_; }, turn);
  std::lock_guard<std::mutex> lock(mutex_);
  return fill_.holding ? fill_.placeholder : 0;
}

void FillWorker::ResumeAfterPlaceholder() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    fill_.holding = false;
    fill_.placeholder = 0;
  }
  changed_.notify_all();
}

bool FillWorker::Finish(const Turn& turn) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    fill_.ending = true;
  }
  changed_.notify_all();
  WaitGivingTurns([this] { return !filling_; }, turn);
  std::lock_guard<std::mutex> lock(mutex_);
  if (!fill_.outOfMemory) return true;
  // Only what fitted is in: the document is of no use.
  toRelease_.push_back(std::exchange(fill_.loader, nullptr));
  changed_.notify_all();
  return false;
}

void FillWorker::Abandon() {
  std::unique_lock<std::mutex> lock(mutex_);
  if (!filling_) return;
  fill_.pieces.clear();
  fill_.ending = true;
  fill_.holding = false;
  changed_.notify_all();
  // At most the piece being taken in is still to go (with the room when it
  // is the first): no turns.
  changed_.wait(lock, [this] { return !filling_; });
  toRelease_.push_back(std::exchange(fill_.loader, nullptr));
  changed_.notify_all();
}

void FillWorker::Release(ILoader& loader) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    toRelease_.push_back(&loader);
  }
  changed_.notify_all();
}

// One reallocation makes the whole room: Scintilla grows a document by the
// size asked for when that is more than its spare room. The NUL bytes start
// no lines.
bool FillWorker::TakeIn(ILoader& loader, const std::string& piece, std::size_t room, std::size_t& placeholder) {
  if (loader.AddData(piece.data(), static_cast<std::ptrdiff_t>(piece.size())) != kLoaderOk) return false;
  if (room <= piece.size()) return true;
  try {
    const platform::ZeroPages zeros(room - piece.size());
    if (loader.AddData(zeros.data(), static_cast<std::ptrdiff_t>(zeros.size())) != kLoaderOk) return false;
    placeholder = zeros.size();
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

void FillWorker::Run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] {
      return stopping_ || !toRelease_.empty() ||
             (filling_ && !fill_.holding && (!fill_.pieces.empty() || fill_.ending));
    });
    if (!toRelease_.empty()) {
      ILoader* loader = toRelease_.front();
      toRelease_.pop_front();
      lock.unlock();
      loader->Release();
      lock.lock();
      continue;
    }
    if (filling_ && !fill_.holding && !fill_.pieces.empty()) {
      std::string piece = std::move(fill_.pieces.front());
      fill_.pieces.pop_front();
      ILoader* loader = fill_.loader;
      // The room goes with the first piece that has text: deleting the
      // placeholder must leave some text, or Scintilla frees the room.
      const bool first = !fill_.firstIn && !piece.empty();
      const std::size_t room = first ? std::exchange(fill_.room, 0) : 0;
      std::size_t placeholder = 0;
      lock.unlock();
      changed_.notify_all();  // room for the next piece
      const bool fitted = TakeIn(*loader, piece, room, placeholder);
      piece = std::string();
      lock.lock();
      if (!fitted) {
        fill_.outOfMemory = true;
        fill_.pieces.clear();
      }
      if (first) {
        fill_.firstIn = true;
        fill_.placeholder = placeholder;
        fill_.holding = fitted && placeholder > 0;
        changed_.notify_all();
      }
      continue;
    }
    if (filling_ && !fill_.holding && fill_.ending) {
      filling_ = false;
      changed_.notify_all();
      continue;
    }
    if (stopping_) return;
  }
}

}  // namespace csedit::editor
