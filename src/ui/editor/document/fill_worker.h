// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The worker thread of loading: it takes the pieces of a text into a new
// document through Scintilla's loader, and lets go of documents no view shows
// any more. It is plain C++ with no Qt: it reaches a document only through
// the loader, never through a view or any other QObject, so the window's
// thread alone drives the widgets.
//
// The room of a large text is reserved here too, not on the window's thread
// (Scintilla zero-fills the room of the text and of its styles, about a
// second for a gigabyte): after the first piece, the worker takes in as many
// NUL bytes as the room still wanted, so that Scintilla makes the whole room
// at once, and waits while the window's thread deletes them again (see
// DocumentLoader::DropPlaceholder); then the pieces go on.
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

  // Starts filling `loader`, an empty document that no view shows, with
  // room for `room` bytes reserved along with the first piece.
  void Start(ILoader& loader, std::size_t room = 0);
  // Hands a piece on (waiting, with turns, while enough are queued); false
  // when memory ran out for an earlier piece: the fill has failed.
  bool Add(const char* data, std::size_t size, const Turn& turn);
  // After the first piece was handed on: waits, with turns, until it is in,
  // with the room reserved behind it as NUL bytes; their count (0 when no
  // room was wanted or memory ran out). The worker then holds the next
  // pieces back until ResumeAfterPlaceholder.
  std::size_t WaitForPlaceholder(const Turn& turn);
  // The NUL bytes are gone from the document: the pieces go on.
  void ResumeAfterPlaceholder();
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
    std::size_t room = 0;            // to reserve with the first piece
    bool firstIn = false;            // the first piece (and the room) went in
    std::size_t placeholder = 0;     // NUL bytes standing for the room
    bool holding = false;            // the placeholder is not yet deleted
  };

  void Run();
  // Takes a piece into the fill's document (the first with the room behind
  // it); false when memory ran out.
  static bool TakeIn(ILoader& loader, const std::string& piece, std::size_t room, std::size_t& placeholder);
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
