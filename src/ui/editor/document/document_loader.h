// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A new document for the editor, made while the window goes on showing the
// old one: the window's thread makes the document, the worker reserves its
// room and takes the text's pieces in through Scintilla's loader, and the
// window's thread, through the hidden view below, deletes what stood for the
// room, a little at a time. Only a complete document is handed out; a load that
// fails anywhere lets go of its document and leaves the editor's own as it
// was. Documents no view shows any more are let go of on the worker too:
// freeing a large text takes time that grows with it.
#include <Qsci/qsciscintillabase.h>

#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/program/progress.h"
#include "ui/editor/document/fill_worker.h"

class ILoader;  // scintilla_loader.h

namespace csedit::editor {

// A Scintilla document, as the messages that take one pass it.
using DocumentHandle = intptr_t;

// A document the loader made, with the loader's reference to it.
struct LoadedDocument {
  DocumentHandle handle = 0;
  ILoader* loader = nullptr;
};

class DocumentLoader {
 public:
  DocumentLoader();
  ~DocumentLoader();
  DocumentLoader(const DocumentLoader&) = delete;
  DocumentLoader& operator=(const DocumentLoader&) = delete;

  // Starts a document (Scintilla's document options) with room for `bytes`,
  // reserved along with the first piece. Throws std::bad_alloc when no
  // document can be made; nothing is kept then.
  void Begin(std::size_t bytes, int options);
  // Hands a piece of text on; false when memory ran out (for the room too):
  // the load has failed. The progress is told while it waits.
  bool Add(const char* data, std::size_t size, Progress& progress);
  // The document with every piece in it, once the worker is done (the
  // progress is told meanwhile). The loader's reference passes to the
  // caller. Throws std::bad_alloc when a piece did not fit; the document is
  // let go of then.
  LoadedDocument Finish(Progress& progress);
  // Drops a load that is under way; its document is let go of.
  void Abandon();
  // Lets go of the loader's reference to a document that no view shows.
  void Release(const LoadedDocument& document);

 private:
  QsciScintillaBase& Factory();
  void DropPlaceholder(std::size_t bytes, Progress& progress);

  // A window of its own that is never shown, used on the window's thread
  // only: it deletes what stood for a new document's room, which must not
  // reach the editor's view (that one shows the old text meanwhile). Made by
  // the first load.
  std::unique_ptr<QsciScintillaBase> factory_;
  LoadedDocument filling_;  // the document of the load under way
  bool placeholderDue_ = false;  // the room comes with the next piece of text
  FillWorker worker_;       // last: it ends before the rest goes
};

}  // namespace csedit::editor
