// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A new document for the editor, filled on a worker thread while the window
// goes on: freeing the text shown before, reserving the room of the new one,
// taking in its pieces and making its table of line marks are each single
// Scintilla calls that grow with the text, which would stop the window for
// up to seconds on a large file.
#include <Qsci/qsciscintillabase.h>

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

class ILoader;  // Scintilla's

namespace csedit::editor {

// A Scintilla document, as the messages that take one pass it.
using DocumentHandle = intptr_t;

class DocumentLoader {
 public:
  DocumentLoader();
  ~DocumentLoader();
  DocumentLoader(const DocumentLoader&) = delete;
  DocumentLoader& operator=(const DocumentLoader&) = delete;

  // Starts a document (Scintilla's document options) with room for `bytes`.
  // `retired`, if not 0, is a document no window shows any more whose last
  // reference passes to the loader; it is freed first.
  void Begin(std::size_t bytes, int options, DocumentHandle retired);
  // Hands a piece of text on; false when memory ran out, so that the text
  // handed on before is all the document gets.
  bool Add(const char* data, std::size_t size);
  // The document with every piece in it, once the worker is done (the window
  // keeps its turns meanwhile), with one reference that passes to the caller.
  // Throws when not even an empty document could be made.
  DocumentHandle Finish();

 private:
  void Work(std::size_t bytes, int options, DocumentHandle retired);
  void FillAndMark(std::size_t bytes, int options);
  void TakeInPieces(ILoader& loader);
  // Waits until `ready` holds (checked under the lock), giving the window its
  // turns.
  template <typename Ready>
  void WaitGivingTurns(Ready ready);
  void Abandon();

  // A window of its own that is never shown: Scintilla's loader message and
  // the table of marks change the view they are sent to, so they must not
  // reach the editor's, which paints meanwhile. Made by the first load; only
  // the worker uses it then.
  std::unique_ptr<QsciScintillaBase> factory_;
  std::thread worker_;

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::string> pieces_;   // handed on, not yet taken in
  bool ending_ = false;              // no more pieces come
  bool done_ = false;                // the worker has finished
  bool outOfMemory_ = false;         // a piece did not fit: the rest are dropped
  DocumentHandle document_ = 0;      // the worker's result
  std::exception_ptr error_;         // why there is none
};

}  // namespace csedit::editor
