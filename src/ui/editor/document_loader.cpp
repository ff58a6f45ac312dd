// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The worker-thread side of loading: the old document freed and the new one
// reserved, filled and given its table of line marks away from the window.
#include "ui/editor/document_loader.h"

#include <chrono>
#include <cstddef>
#include <new>
#include <utility>

#include "core/files/long_work.h"
#include "ui/editor/sci_view.h"

// Scintilla's document loader (SCI_CREATELOADER), declared as Scintilla
// declares it: QScintilla does not install the header. It is the same type
// as the one the library's documents derive from, so it must stay exactly
// this: three methods in this order, no destructor, the global namespace.
// The loader is ended by Release.
class ILoader {
 public:
  virtual int Release() = 0;
  virtual int AddData(const char* data, std::ptrdiff_t length) = 0;
  virtual void* ConvertToDocument() = 0;
};

namespace csedit::editor {

using B = QsciScintillaBase;

namespace {

// How long the window waits for the worker between its turns.
constexpr std::chrono::milliseconds kPoll{2};

// Pieces handed on but not yet taken in: enough to keep the worker busy
// while the next piece is read, few enough to cost no memory worth naming.
constexpr std::size_t kQueuedPieces = 4;

// Any marker: it is set and taken away again at once.
constexpr intptr_t kAnyMarker = 0;

}  // namespace

DocumentLoader::DocumentLoader() = default;

DocumentLoader::~DocumentLoader() { Abandon(); }

template <typename Ready>
void DocumentLoader::WaitGivingTurns(Ready ready) {
  for (;;) {
    {
      std::unique_lock<std::mutex> lock(mutex_);
      if (changed_.wait_for(lock, kPoll, ready)) return;
    }
    LongWork::GiveWindowItsTurn();
  }
}

void DocumentLoader::Begin(std::size_t bytes, int options, DocumentHandle retired) {
  Abandon();
  if (!factory_) {
    factory_ = std::make_unique<QsciScintillaBase>();
    // The factory reports nothing: its changes are made on the worker.
    SciView(*factory_).Send(B::SCI_SETMODEVENTMASK, 0);
  }
  pieces_.clear();
  ending_ = done_ = outOfMemory_ = false;
  document_ = 0;
  error_ = nullptr;
  worker_ = std::thread([this, bytes, options, retired] { Work(bytes, options, retired); });
}

bool DocumentLoader::Add(const char* data, std::size_t size) {
  WaitGivingTurns([this] { return pieces_.size() < kQueuedPieces || done_; });
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (done_ || outOfMemory_) return false;
    pieces_.emplace_back(data, size);
  }
  changed_.notify_all();
  return true;
}

DocumentHandle DocumentLoader::Finish() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    ending_ = true;
  }
  changed_.notify_all();
  WaitGivingTurns([this] { return done_; });
  worker_.join();
  if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
  return std::exchange(document_, 0);
}

void DocumentLoader::Work(std::size_t bytes, int options, DocumentHandle retired) {
  try {
    // Freed before the new room is taken: the two large texts never coexist.
    if (retired != 0) SciView(*factory_).SendWide(B::SCI_RELEASEDOCUMENT, 0, retired);
    FillAndMark(bytes, options);
  } catch (...) {
    std::lock_guard<std::mutex> lock(mutex_);
    error_ = std::current_exception();
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    done_ = true;
  }
  changed_.notify_all();
}

void DocumentLoader::FillAndMark(std::size_t bytes, int options) {
  const SciView factory(*factory_);
  // Made empty: a loader made with its room would be lost if the room could
  // not be had.
  auto* loader = reinterpret_cast<ILoader*>(factory.SendWide(B::SCI_CREATELOADER, 0, options));
  if (loader == nullptr) throw std::bad_alloc();
  // The loader is the document itself, seen through another of its bases.
  const auto document = reinterpret_cast<DocumentHandle>(loader->ConvertToDocument());
  try {
    // The hidden view reserves the room; a size that cannot be had throws
    // here, where nothing else is lost.
    factory.SendWide(B::SCI_SETDOCPOINTER, 0, document);
    factory.SendWide(B::SCI_ALLOCATE, bytes);
    factory.SendWide(B::SCI_SETDOCPOINTER, 0, 0);
    TakeInPieces(*loader);
    // Scintilla makes room for the marks of every line when the first mark
    // is set: for a large text most of a second, which the first key typed
    // would wait for (its line gets a change mark). Made here, in the hidden
    // view; the document then holds only the loader's reference, which
    // passes on.
    factory.SendWide(B::SCI_SETDOCPOINTER, 0, document);
    factory.SendWide(B::SCI_MARKERADD, 0, kAnyMarker);
    factory.SendWide(B::SCI_MARKERDELETE, 0, kAnyMarker);
    factory.SendWide(B::SCI_SETDOCPOINTER, 0, 0);
  } catch (...) {
    factory.SendWide(B::SCI_SETDOCPOINTER, 0, 0);
    loader->Release();
    throw;
  }
  std::lock_guard<std::mutex> lock(mutex_);
  document_ = document;
}

void DocumentLoader::TakeInPieces(ILoader& loader) {
  for (;;) {
    std::string piece;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      changed_.wait(lock, [this] { return !pieces_.empty() || ending_; });
      if (pieces_.empty()) break;
      piece = std::move(pieces_.front());
      pieces_.pop_front();
    }
    changed_.notify_all();  // room for the next piece
    if (loader.AddData(piece.data(), static_cast<std::ptrdiff_t>(piece.size())) != B::SC_STATUS_OK) {
      std::lock_guard<std::mutex> lock(mutex_);
      outOfMemory_ = true;
      pieces_.clear();
    }
  }
}

// Only after a load that did not finish, or when the editor goes: no turns
// for the window here.
void DocumentLoader::Abandon() {
  if (!worker_.joinable()) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    ending_ = true;
    pieces_.clear();
  }
  changed_.notify_all();
  worker_.join();
  if (document_ != 0) SciView(*factory_).SendWide(B::SCI_RELEASEDOCUMENT, 0, std::exchange(document_, 0));
}

}  // namespace csedit::editor
