// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The worker thread of loading: it takes the pieces of a text into a new
// document through Scintilla's loader, and lets go of documents no view shows
// any more. It is plain C++ with no Qt: it reaches a document only through
// the loader, never through a view or any other QObject, so the window's
// thread alone drives the widgets.
//
// The calls below are made on one thread (the window's). The `turn`
// callbacks passed to the waiting calls run on that thread, between waits.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

class ILoader;  // scintilla_loader.h

namespace csedit::editor {

class FillWorker {
 public:
  using Turn = std::function<void()>;

  FillWorker();
  ~FillWorker();  // lets go of what is still queued, then ends the thread
  FillWorker(const FillWorker&) = delete;
  FillWorker& operator=(const FillWorker&) = delete;

  // Starts filling `loader`, an empty document that no view shows.
  void Start(ILoader& loader);
  // Hands a piece on (waiting, with turns, while enough are queued); false
  // when memory ran out for an earlier piece: the fill has failed.
  bool Add(const char* data, std::size_t size, const Turn& turn);
  // Waits, with turns, until every piece is in; false when one did not fit.
  bool Finish(const Turn& turn);
  // Drops the fill: pieces not yet taken in are dropped, and the document is
  // let go of on the worker.
  void Abandon();
  // Lets go of the loader's reference to a document no view shows, on the
  // worker: freeing a large text takes time that grows with it.
  void Release(ILoader& loader);

 private:
  struct Fill {
    ILoader* loader = nullptr;
    std::deque<std::string> pieces;  // handed on, not yet taken in
    bool ending = false;             // no more pieces come
    bool outOfMemory = false;        // a piece did not fit: the rest are dropped
  };

  void Run();
  // The next piece of the fill, or false once it has ended.
  bool NextPiece(std::string& piece);
  void WaitGivingTurns(const std::function<bool()>& ready, const Turn& turn);

  std::mutex mutex_;
  std::condition_variable changed_;
  Fill fill_;
  bool filling_ = false;               // a fill is started and not yet over
  std::deque<ILoader*> toRelease_;
  bool stopping_ = false;
  std::thread thread_;                 // last: started once the rest exists
};

}  // namespace csedit::editor
