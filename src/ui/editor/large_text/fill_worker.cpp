// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The loading worker: pieces into a document through Scintilla's loader, and
// documents let go of, on a thread of its own.
#include "ui/editor/large_text/fill_worker.h"

#include <chrono>
#include <utility>

#include "ui/editor/large_text/scintilla_loader.h"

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

void FillWorker::Start(ILoader& loader) {
  Abandon();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    fill_ = Fill{&loader};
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
  changed_.notify_all();
  // At most the piece being taken in is still to go: no turns needed.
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

void FillWorker::Run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] {
      return stopping_ || !toRelease_.empty() || (filling_ && (!fill_.pieces.empty() || fill_.ending));
    });
    if (!toRelease_.empty()) {
      ILoader* loader = toRelease_.front();
      toRelease_.pop_front();
      lock.unlock();
      loader->Release();
      lock.lock();
      continue;
    }
    if (filling_ && !fill_.pieces.empty()) {
      std::string piece = std::move(fill_.pieces.front());
      fill_.pieces.pop_front();
      ILoader* loader = fill_.loader;
      lock.unlock();
      changed_.notify_all();  // room for the next piece
      const bool fitted = loader->AddData(piece.data(), static_cast<std::ptrdiff_t>(piece.size())) == kLoaderOk;
      piece = std::string();
      lock.lock();
      if (!fitted) {
        fill_.outOfMemory = true;
        fill_.pieces.clear();
      }
      continue;
    }
    if (filling_ && fill_.ending) {
      filling_ = false;
      changed_.notify_all();
      continue;
    }
    if (stopping_) return;
  }
}

}  // namespace csedit::editor
