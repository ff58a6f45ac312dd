// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Loading on the window's side: the new document made and its room reserved,
// the worker fed, the finished document given its table of line marks.
#include "ui/editor/large_text/document_loader.h"

#include <new>
#include <utility>

#include "core/files/long_work.h"
#include "ui/editor/large_text/scintilla_loader.h"
#include "ui/editor/sci_view.h"

namespace csedit::editor {

using B = QsciScintillaBase;

namespace {

// Any marker: it is set and taken away again at once.
constexpr intptr_t kAnyMarker = 0;

// Room from which reserving it stops the window for more than a frame or so
// (Scintilla zero-fills the text and its styles): the window first shows
// that it is busy.
constexpr std::size_t kLongReserve = 16u << 20;

void GiveTurn() { LongWork::GiveWindowItsTurn(); }

}  // namespace

DocumentLoader::DocumentLoader() = default;

DocumentLoader::~DocumentLoader() { Abandon(); }

QsciScintillaBase& DocumentLoader::Factory() {
  if (!factory_) {
    factory_ = std::make_unique<QsciScintillaBase>();
    // The factory reports nothing: nobody listens to it.
    SciView(*factory_).Send(B::SCI_SETMODEVENTMASK, 0);
  }
  return *factory_;
}

void DocumentLoader::Begin(std::size_t bytes, int options) {
  Abandon();
  const SciView factory(Factory());
  // Made empty and given its room through the view, here on the window's
  // thread: a loader made with its room would be lost if the room could not
  // be had, and no view may be used from the worker.
  auto* loader = reinterpret_cast<ILoader*>(factory.SendWide(B::SCI_CREATELOADER, 0, options));
  if (loader == nullptr) throw std::bad_alloc();
  const auto document = reinterpret_cast<DocumentHandle>(loader->ConvertToDocument());
  try {
    factory.SendWide(B::SCI_SETDOCPOINTER, 0, document);
    if (bytes >= kLongReserve) LongWork::BeforeLongStep();
    factory.SendWide(B::SCI_ALLOCATE, bytes);
    factory.SendWide(B::SCI_SETDOCPOINTER, 0, 0);
  } catch (...) {
    factory.SendWide(B::SCI_SETDOCPOINTER, 0, 0);
    loader->Release();
    throw;
  }
  filling_ = {document, loader};
  worker_.Start(*loader);
}

bool DocumentLoader::Add(const char* data, std::size_t size) {
  if (filling_.loader == nullptr) return false;
  return worker_.Add(data, size, GiveTurn);
}

LoadedDocument DocumentLoader::Finish() {
  LoadedDocument document = std::exchange(filling_, LoadedDocument{});
  if (document.loader == nullptr || !worker_.Finish(GiveTurn)) throw std::bad_alloc();
  try {
    MakeLineMarks(document.handle);
  } catch (...) {
    worker_.Release(*document.loader);
    throw;
  }
  return document;
}

// Scintilla makes room for the marks of every line when the first mark is
// set: for a large text a good part of a second, which the first key typed
// would wait for (its line gets a change mark). Made here, in the hidden view,
// before the editor shows the document.
void DocumentLoader::MakeLineMarks(DocumentHandle document) {
  const SciView factory(Factory());
  factory.SendWide(B::SCI_SETDOCPOINTER, 0, document);
  try {
    factory.SendWide(B::SCI_MARKERADD, 0, kAnyMarker);
    factory.SendWide(B::SCI_MARKERDELETE, 0, kAnyMarker);
  } catch (...) {
    factory.SendWide(B::SCI_SETDOCPOINTER, 0, 0);
    throw;
  }
  factory.SendWide(B::SCI_SETDOCPOINTER, 0, 0);
}

void DocumentLoader::Abandon() {
  if (filling_.loader == nullptr) return;
  filling_ = {};
  worker_.Abandon();
}

void DocumentLoader::Release(const LoadedDocument& document) {
  if (document.loader != nullptr) worker_.Release(*document.loader);
}

}  // namespace csedit::editor
