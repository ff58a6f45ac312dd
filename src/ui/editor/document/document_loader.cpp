// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Loading on the window's side: the new document made, the worker fed, what
// stood for the room deleted, the finished document given its table of line
// marks.
#include "ui/editor/document/document_loader.h"

#include <algorithm>
#include <new>
#include <utility>

#include "ui/editor/document/scintilla_loader.h"
#include "ui/editor/sci_channel.h"

namespace csedit::editor {

using B = QsciScintillaBase;

namespace {

// What the window's thread deletes of the placeholder at a time: Scintilla
// looks at each deleted byte for line ends (about 7 ns a byte here) and moves
// as many bytes of text and of styles: about 15 ms.
constexpr std::size_t kPlaceholderChunk = 2u << 20;

// The worker's waits tell the progress of the load.
FillWorker::Turn TurnOf(Progress& progress) {
  return [&progress] { progress.Step(); };
}

}  // namespace

DocumentLoader::DocumentLoader() = default;

DocumentLoader::~DocumentLoader() { Abandon(); }

QsciScintillaBase& DocumentLoader::Factory() {
  if (!factory_) {
    factory_ = std::make_unique<QsciScintillaBase>();
    // The factory reports nothing: nobody listens to it.
    SciChannel(*factory_).Send(B::SCI_SETMODEVENTMASK, 0);
  }
  return *factory_;
}

void DocumentLoader::Begin(std::size_t bytes, int options) {
  Abandon();
  // Made empty: Scintilla zero-fills the room of the text and of its styles
  // (about a second for a gigabyte), which the worker does instead.
  auto* loader = reinterpret_cast<ILoader*>(SciChannel(Factory()).SendWide(B::SCI_CREATELOADER, 0, options));
  if (loader == nullptr) throw std::bad_alloc();
  filling_ = {reinterpret_cast<DocumentHandle>(loader->ConvertToDocument()), loader};
  placeholderDue_ = bytes > 0;
  worker_.Start(*loader, bytes);
}

bool DocumentLoader::Add(const char* data, std::size_t size, Progress& progress) {
  if (filling_.loader == nullptr || !worker_.Add(data, size, TurnOf(progress))) return false;
  if (placeholderDue_ && size > 0) {
    placeholderDue_ = false;
    const std::size_t placeholder = worker_.WaitForPlaceholder(TurnOf(progress));
    try {
      DropPlaceholder(placeholder, progress);
    } catch (...) {
      worker_.ResumeAfterPlaceholder();
      throw;
    }
    worker_.ResumeAfterPlaceholder();
  }
  return true;
}

// The room stands in the document as NUL bytes after the first piece. They
// go from the end, a chunk at a time: Scintilla moves its gap to each
// deletion, so a chunk moves only its own bytes, and the room stays (only
// deleting the whole text would free it). The window gets its turns between.
// Nothing reports the deletions: the factory listens to nothing and the
// loader's document collects no undo.
void DocumentLoader::DropPlaceholder(std::size_t bytes, Progress& progress) {
  SciChannel factory(Factory());
  while (bytes > 0 && filling_.loader != nullptr) {  // a turn may have dropped the load
    const std::size_t chunk = std::min(bytes, kPlaceholderChunk);
    factory.SendWide(B::SCI_SETDOCPOINTER, 0, filling_.handle);
    const intptr_t end = factory.SendWide(B::SCI_GETLENGTH);
    factory.SendWide(B::SCI_DELETERANGE, static_cast<uintptr_t>(end - static_cast<intptr_t>(chunk)),
                     static_cast<intptr_t>(chunk));
    factory.SendWide(B::SCI_SETDOCPOINTER, 0, 0);
    bytes -= chunk;
    progress.Step();
  }
}

LoadedDocument DocumentLoader::Finish(Progress& progress) {
  LoadedDocument document = std::exchange(filling_, LoadedDocument{});
  if (document.loader == nullptr || !worker_.Finish(TurnOf(progress))) throw std::bad_alloc();
  return document;
}

void DocumentLoader::Abandon() {
  if (filling_.loader == nullptr) return;
  filling_ = {};
  placeholderDue_ = false;
  worker_.Abandon();
}

void DocumentLoader::Release(const LoadedDocument& document) {
  if (document.loader != nullptr) worker_.Release(*document.loader);
}

}  // namespace csedit::editor
