// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a text into the editor: Scintilla's loader as the editor declares
// it, the worker that fills documents through it (and only through it), and
// a load that is all or nothing.
#include <gtest/gtest.h>

#include <Qsci/qsciscintillabase.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/files/editor_text.h"
#include "ui/editor/document/fill_worker.h"
#include "ui/editor/document/scintilla_loader.h"
#include "ui/editor/sci_channel.h"
#include "ui/code_editor.h"
#include "core/program/progress.h"

namespace {

// The file operations here run unwatched: no window gets turns.
csedit::NoProgress unwatched;

using B = QsciScintillaBase;
using Lines = std::vector<std::string>;

// --- The declared loader against the real Scintilla -----------------------

// The declaration must match Scintilla's type method for method: a method in
// the wrong place would be another method here.
TEST(ScintillaLoader, TheDeclaredLoaderFillsADocument) {
  B view;
  csedit::editor::SciChannel sci(view);
  auto* loader = reinterpret_cast<ILoader*>(sci.SendWide(B::SCI_CREATELOADER, 0, 0));
  ASSERT_NE(loader, nullptr);
  for (const char* piece : {"first line\n", "second ", "line"}) {
    EXPECT_EQ(loader->AddData(piece, static_cast<std::ptrdiff_t>(std::char_traits<char>::length(piece))),
              B::SC_STATUS_OK);
  }
  const auto document = reinterpret_cast<intptr_t>(loader->ConvertToDocument());
  sci.SendWide(B::SCI_SETDOCPOINTER, 0, document);
  EXPECT_EQ(sci.Text(0, sci.Length()), "first line\nsecond line");
  EXPECT_EQ(sci.LineCount(), 2);
  // The view took a reference of its own: letting go of the loader's leaves one.
  EXPECT_EQ(loader->Release(), 1);
  EXPECT_EQ(sci.Text(0, sci.Length()), "first line\nsecond line");
  sci.SendWide(B::SCI_SETDOCPOINTER, 0, 0);
}

// --- The worker, with a loader that records what reaches it ----------------

class RecordingLoader : public ILoader {
 public:
  explicit RecordingLoader(int failAtPiece = -1) : failAt_(failAtPiece) {}

  int Release() override {
    Seen();
    ++releases_;
    return 0;
  }
  int AddData(const char* data, std::ptrdiff_t length) override {
    Seen();
    std::lock_guard<std::mutex> lock(mutex_);
    if (static_cast<int>(pieces_.size()) == failAt_) return B::SC_STATUS_BADALLOC;
    pieces_.emplace_back(data, static_cast<std::size_t>(length));
    return B::SC_STATUS_OK;
  }
  void* ConvertToDocument() override { return this; }

  Lines pieces() {
    std::lock_guard<std::mutex> lock(mutex_);
    return pieces_;
  }
  int releases() const { return releases_; }
  std::set<std::thread::id> threads() {
    std::lock_guard<std::mutex> lock(mutex_);
    return threads_;
  }

 private:
  void Seen() {
    std::lock_guard<std::mutex> lock(mutex_);
    threads_.insert(std::this_thread::get_id());
  }

  std::mutex mutex_;
  int failAt_;
  Lines pieces_;
  std::atomic<int> releases_{0};
  std::set<std::thread::id> threads_;
};

// Everything the worker does to a document happens on its own thread.
void ExpectOnlyTheWorkerTouched(RecordingLoader& loader) {
  const std::set<std::thread::id> threads = loader.threads();
  EXPECT_EQ(threads.size(), 1u);
  EXPECT_EQ(threads.count(std::this_thread::get_id()), 0u);
}

// Waits a bounded time for the worker to let go of a document.
bool Released(RecordingLoader& loader, int times) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (loader.releases() < times && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return loader.releases() == times;
}

TEST(FillWorker, PiecesGoInInOrderAndTheDocumentPassesOn) {
  RecordingLoader loader;
  int turns = 0;
  {
    csedit::editor::FillWorker worker;
    worker.Start(loader);
    const Lines sent = {"a", "bc", "", "def", "g", "h", "i", "j"};
    for (const std::string& piece : sent) ASSERT_TRUE(worker.Add(piece.data(), piece.size(), [&] { ++turns; }));
    ASSERT_TRUE(worker.Finish([&] { ++turns; }));
    EXPECT_EQ(loader.pieces(), sent);
    EXPECT_EQ(loader.releases(), 0);  // the caller has it now
    worker.Release(loader);
    EXPECT_TRUE(Released(loader, 1));
  }
  ExpectOnlyTheWorkerTouched(loader);
}

TEST(FillWorker, APieceThatDoesNotFitFailsTheFillAndLetsTheDocumentGo) {
  RecordingLoader loader(/*failAtPiece=*/2);
  csedit::editor::FillWorker worker;
  worker.Start(loader);
  bool added = true;
  for (int i = 0; i < 50 && added; ++i) added = worker.Add("piece", 5, {});
  EXPECT_FALSE(worker.Finish({}));
  EXPECT_EQ(loader.pieces(), (Lines{"piece", "piece"}));
  EXPECT_TRUE(Released(loader, 1));
  ExpectOnlyTheWorkerTouched(loader);
}

TEST(FillWorker, AnAbandonedFillLetsItsDocumentGoOnceAndTakesNoMore) {
  RecordingLoader first;
  RecordingLoader second;
  {
    csedit::editor::FillWorker worker;
    worker.Start(first);
    ASSERT_TRUE(worker.Add("one", 3, {}));
    worker.Abandon();
    EXPECT_TRUE(Released(first, 1));
    // The worker goes on with the next fill; one abandoned as the worker
    // ends is let go of too.
    worker.Start(second);
    ASSERT_TRUE(worker.Add("two", 3, {}));
  }
  EXPECT_EQ(first.releases(), 1);
  EXPECT_EQ(second.releases(), 1);
  EXPECT_LE(second.pieces().size(), 1u);
  ExpectOnlyTheWorkerTouched(first);
  ExpectOnlyTheWorkerTouched(second);
}

// The room of a text is made on the worker: NUL bytes after the first piece
// of text, which the window's thread deletes before the next pieces go in.
TEST(FillWorker, TheRoomGoesInAsNulBytesAfterTheFirstTextAndTheRestWaitsForThem) {
  RecordingLoader loader;
  csedit::editor::FillWorker worker;
  worker.Start(loader, /*room=*/10);
  ASSERT_TRUE(worker.Add("", 0, {}));  // no text: no room yet
  ASSERT_TRUE(worker.Add("abc", 3, {}));
  EXPECT_EQ(worker.WaitForPlaceholder({}), 7u);
  ASSERT_TRUE(worker.Add("de", 2, {}));
  EXPECT_EQ(loader.pieces(), (Lines{"", "abc", std::string(7, '\0')})) << "a piece went in before the room was free";
  worker.ResumeAfterPlaceholder();
  ASSERT_TRUE(worker.Finish({}));
  EXPECT_EQ(loader.pieces(), (Lines{"", "abc", std::string(7, '\0'), "de"}));
  worker.Release(loader);
  EXPECT_TRUE(Released(loader, 1));
  ExpectOnlyTheWorkerTouched(loader);
}

TEST(FillWorker, RoomThatCannotBeHadFailsTheFill) {
  RecordingLoader loader(/*failAtPiece=*/1);
  csedit::editor::FillWorker worker;
  worker.Start(loader, /*room=*/1000);
  ASSERT_TRUE(worker.Add("abc", 3, {}));
  EXPECT_EQ(worker.WaitForPlaceholder({}), 0u);
  worker.ResumeAfterPlaceholder();
  EXPECT_FALSE(worker.Add("de", 2, {}));
  EXPECT_FALSE(worker.Finish({}));
  EXPECT_EQ(loader.pieces(), Lines{"abc"});
  EXPECT_TRUE(Released(loader, 1));
}

// --- All or nothing in the editor -------------------------------------------

TEST(EditorLoad, AnAbandonedLoadLeavesTextMarksAndUndoAsTheyWere) {
  csedit::CodeEditor editor;
  editor.SetJoinedText("one\ntwo", true);
  editor.SendScintilla(B::SCI_GOTOPOS, 3);
  editor.SendScintilla(B::SCI_ADDTEXT, 1, "!");
  {
    csedit::LoadTransaction load(editor, 100, unwatched);
    load.Append("new\ntext", 8);
    EXPECT_EQ(editor.AllLines(), (Lines{"one!", "two"}));  // shown until the new text is complete
  }
  EXPECT_EQ(editor.AllLines(), (Lines{"one!", "two"}));
  EXPECT_EQ(editor.EditedLines(), std::vector<int>{0});
  EXPECT_TRUE(editor.IsLineUnsaved(0));
  editor.undo();
  EXPECT_EQ(editor.AllLines(), (Lines{"one", "two"}));

  csedit::LoadTransaction load(editor, 8, unwatched);
  load.Append("new\ntext", 8);
  load.Commit(true);
  EXPECT_EQ(editor.AllLines(), (Lines{"new", "text"}));
  EXPECT_TRUE(editor.EditedLines().empty());
}

// Loads follow each other with the documents before them let go of on the
// worker: every text shown is the one loaded last.
TEST(EditorLoad, ManyLoadsInARowShowTheLastText) {
  csedit::CodeEditor editor;
  for (int i = 0; i < 20; ++i) {
    const std::string text = "load " + std::to_string(i) + "\n" + std::string(static_cast<std::size_t>(i) * 1000, 'x');
    editor.SetJoinedText(text, true);
    ASSERT_EQ(editor.Line(0), "load " + std::to_string(i));
  }
}

}  // namespace
