#pragma once
// A new text for the editor, filled while the window goes on: reserving the
// room of a large text, and freeing the text shown before, happen on a worker
// thread, so that neither stops the window.
#include <Qsci/qsciscintillabase.h>

#include <cstddef>
#include <cstdint>
#include <future>
#include <memory>

namespace csedit::editor {

class SciLoader;

// A Scintilla document, as the messages that take one pass it.
using DocumentHandle = intptr_t;

class DocumentLoader {
 public:
  DocumentLoader();
  ~DocumentLoader();
  DocumentLoader(const DocumentLoader&) = delete;
  DocumentLoader& operator=(const DocumentLoader&) = delete;

  // Starts a new document (Scintilla's document options) with room for
  // `bytes`. `retired`, if not 0, is a document no window shows any more whose
  // last reference passes to the loader; it is freed first.
  void Begin(std::size_t bytes, int options, DocumentHandle retired);
  // Appends text to the new document; false when memory ran out.
  bool Add(const char* data, std::size_t size);
  // The filled document, with one reference that passes to the caller.
  DocumentHandle Finish();

 private:
  SciLoader* Ready();
  void Abandon();

  // A window of its own that is never shown: the loader's messages change
  // the view they are sent to, so they must not reach the editor's, which
  // paints meanwhile.
  std::unique_ptr<QsciScintillaBase> factory_;
  std::future<SciLoader*> reserving_;
  SciLoader* loader_ = nullptr;
};

}  // namespace csedit::editor
