// The worker-thread side of loading: a loader document reserved and an old
// document freed away from the window.
#include "ui/editor/document_loader.h"

#include <chrono>
#include <new>

#include "core/files/long_work.h"
#include "ui/editor/sci_view.h"

namespace csedit::editor {

using B = QsciScintillaBase;

// Scintilla's document loader (SCI_CREATELOADER) as its documentation gives
// it; QScintilla does not install the header. Only these three methods, in
// this order, and no virtual destructor: the loader is ended by Release.
class SciLoader {
 public:
  virtual int Release() = 0;
  virtual int AddData(const char* data, std::ptrdiff_t length) = 0;
  virtual void* ConvertToDocument() = 0;

 protected:
  ~SciLoader() = default;
};

namespace {

// How long the window waits for the worker between its turns.
constexpr std::chrono::milliseconds kPoll{2};

// Any marker: it is set and taken away again at once.
constexpr unsigned long kAnyMarker = 0;

template <typename T>
T WaitGivingTurns(std::future<T>& work) {
  while (work.wait_for(kPoll) != std::future_status::ready) LongWork::GiveWindowItsTurn();
  return work.get();
}

}  // namespace

DocumentLoader::DocumentLoader() : factory_(std::make_unique<QsciScintillaBase>()) {
  // The factory reports nothing: its changes are made on the worker.
  SciView(*factory_).Send(B::SCI_SETMODEVENTMASK, 0);
}

DocumentLoader::~DocumentLoader() { Abandon(); }

void DocumentLoader::Begin(std::size_t bytes, int options, DocumentHandle retired) {
  Abandon();
  const SciView factory(*factory_);
  reserving_ = std::async(std::launch::async, [factory, bytes, options, retired] {
    // Freed before the new room is taken: the two large texts never coexist.
    if (retired != 0) factory.SendWide(B::SCI_RELEASEDOCUMENT, 0, retired);
    const intptr_t loader = factory.SendWide(B::SCI_CREATELOADER, bytes, options);
    return reinterpret_cast<SciLoader*>(loader);
  });
}

SciLoader* DocumentLoader::Ready() {
  if (reserving_.valid()) loader_ = WaitGivingTurns(reserving_);  // a failed reservation throws here
  return loader_;
}

bool DocumentLoader::Add(const char* data, std::size_t size) {
  SciLoader* loader = Ready();
  return loader != nullptr && loader->AddData(data, static_cast<std::ptrdiff_t>(size)) == B::SC_STATUS_OK;
}

DocumentHandle DocumentLoader::Finish() {
  SciLoader* loader = Ready();
  loader_ = nullptr;
  if (loader == nullptr) throw std::bad_alloc();
  const auto document = reinterpret_cast<DocumentHandle>(loader->ConvertToDocument());
  // Scintilla makes room for the marks of every line when the first mark is
  // set: for a large text most of a second, which the first key typed would
  // wait for (its line gets a change mark). Made now, on the worker, in a
  // view that no one sees.
  const SciView factory(*factory_);
  std::future<void> marking = std::async(std::launch::async, [factory, document] {
    factory.SendWide(B::SCI_SETDOCPOINTER, 0, document);
    factory.Send(B::SCI_MARKERADD, 0, kAnyMarker);
    factory.Send(B::SCI_MARKERDELETE, 0, kAnyMarker);
    factory.SendWide(B::SCI_SETDOCPOINTER, 0, 0);
  });
  WaitGivingTurns(marking);
  return document;
}

// Only after a load that did not finish, or when the editor goes: no turns
// for the window here.
void DocumentLoader::Abandon() {
  if (reserving_.valid()) {
    try {
      loader_ = reserving_.get();
    } catch (...) {
      loader_ = nullptr;  // a failed reservation left nothing to release
    }
  }
  if (loader_ != nullptr) loader_->Release();
  loader_ = nullptr;
}

}  // namespace csedit::editor
