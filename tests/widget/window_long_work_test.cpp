// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading, converting and writing a file that takes longer than a frame, in
// the real window: between the pieces the window's event loop turns (so it
// paints), the cursor and the status bar show that it is busy, keys given
// meanwhile wait until the work is over and then act, and afterwards the
// window looks as before. A small file stands in for a large one: every
// piece of work is made to count as long.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/files/cp1251.h"
#include "support/form_fixture.h"
#include "support/temp_dir.h"
#include "ui/busy_scope.h"

#ifdef __linux__
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

using testsupport::ReadBytes;
using testsupport::TempDir;
using testsupport::WriteBytes;

constexpr int kLines = 200000;  // about 5 MB: several pieces of 1 MB
const QString kCompileLine = QStringLiteral("mcs Hello.cs");

// Windows-1251 lines with CR LF; Cyrillic "Привет" in each.
std::string Cp1251Text() {
  std::string text;
  for (int i = 0; i < kLines; ++i) text += "// \xCF\xF0\xE8\xE2\xE5\xF2 " + std::to_string(i) + " int x;\r\n";
  return text;
}

// What the window showed at each turn of its event loop during the work.
struct Turns {
  int count = 0;
  int busyCursor = 0;
  int busyStatus = 0;
};

class LongWorkTest : public testsupport::FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    root = std::filesystem::canonical(dir.path()).string();
    longWorkFrame = std::chrono::milliseconds(0);
  }

  // Runs the command while a zero-interval timer notes every turn of the
  // event loop; at the first turn, 'duringWork' runs, at every turn 'atTurn'.
  Turns WatchTurns(csedit::MainWindow& form, const std::function<void()>& command,
                   const std::function<void()>& duringWork = {}, const std::function<void()>& atTurn = {}) {
    Turns turns;
    QTimer turn;
    turn.setInterval(0);
    QObject::connect(&turn, &QTimer::timeout, [&] {
      if (atTurn) atTurn();
      if (turns.count++ == 0 && duringWork) duringWork();
      const QCursor* cursor = QApplication::overrideCursor();
      turns.busyCursor += cursor != nullptr && cursor->shape() == Qt::WaitCursor;
      turns.busyStatus += form.statusBar->SimpleText() == QString::fromUtf8(csedit::kBusyStatusText);
    });
    turn.start();
    command();
    turn.stop();
    return turns;
  }

  void ExpectQuietAgain(csedit::MainWindow& form) {
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the busy cursor stayed";
    EXPECT_EQ(form.statusBar->SimpleText(), kCompileLine) << "the status bar did not show its text again";
  }

  TempDir dir;
  std::string root;
};

TEST_F(LongWorkTest, ReencodingKeepsTheWindowTurningShowsItIsBusyAndKeepsKeysUntilDone) {
  const std::string bytes = Cp1251Text();
  WriteBytes(root + "/Big.cs", bytes);
  csedit::MainWindow& form = Start({root + "/Big.cs"});
  form.statusBar->SetSimpleText(kCompileLine);
  std::string firstLineDuringWork;

  const Turns turns = WatchTurns(form, [&] { form.reencodeButton->click(); },
                                 [&] {
                                   QTest::keyClick(form.editor, Qt::Key_Z);
                                   firstLineDuringWork = std::string(form.editor->JoinedBytes().substr(0, 40));
                                 });

  EXPECT_GE(turns.count, 3) << "the event loop did not turn between the pieces";
  EXPECT_EQ(turns.busyCursor, turns.count) << "not every turn showed the busy cursor";
  EXPECT_EQ(turns.busyStatus, turns.count) << "not every turn showed the busy note in the status bar";
  EXPECT_EQ(firstLineDuringWork.find('z'), std::string::npos) << "a key acted during the work";
  ExpectQuietAgain(form);
  // The converted text, as converting the whole file at once gives it.
  std::string expected = csedit::Cp1251ToUtf8(bytes);
  const std::vector<std::string> lines = form.editor->AllLines();
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(kLines));
  EXPECT_EQ(lines.front() + "\r\n", expected.substr(0, expected.find('\n') + 1));
  EXPECT_EQ(lines.back() + "\r\n", expected.substr(expected.rfind('\n', expected.size() - 2) + 1));
  std::string joined;
  for (const std::string& line : lines) joined += line + "\r\n";
  EXPECT_EQ(joined, expected);
  // The key given during the work acts once the event loop runs again.
  auto firstByte = [&] { return form.editor->JoinedBytes().substr(0, 1); };
  for (int wait = 0; wait < 500 && firstByte() != "z"; ++wait) QTest::qWait(10);
  EXPECT_EQ(firstByte(), "z") << "the key given during the work was lost (5 s)";
}

TEST_F(LongWorkTest, OpeningAndSavingKeepTheWindowTurningAndShowItIsBusy) {
  const std::string bytes = Cp1251Text();
  WriteBytes(root + "/Big.cs", bytes);
  csedit::MainWindow& form = Start();
  form.statusBar->SetSimpleText(kCompileLine);
  struct Case {
    const char* name;
    std::function<void()> command;
  };
  const Case cases[] = {
      {"open", [&] {
         answers.push_back(root + "/Big.cs");
         form.openButton->click();
       }},
      {"save", [&] {
         state->SetCurrentFileName(root + "/Saved.cs");
         form.saveButton->click();
       }},
  };
  for (const Case& c : cases) {
    const Turns turns = WatchTurns(form, c.command);
    EXPECT_GE(turns.count, 3) << c.name << ": the event loop did not turn between the pieces";
    EXPECT_EQ(turns.busyCursor, turns.count) << c.name << ": not every turn showed the busy cursor";
    EXPECT_EQ(turns.busyStatus, turns.count) << c.name << ": not every turn showed the busy note";
    ExpectQuietAgain(form);
  }
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(form.editor->LinesCount(), kLines);
  EXPECT_EQ(ReadBytes(root + "/Saved.cs"), bytes);
}

// Writes about `bytes` of 62-character lines with CR LF; returns the count of lines.
int WriteLargeText(const std::string& path, std::size_t bytes) {
  const std::string line = std::string(60, 'x') + "\r\n";
  std::string text;
  text.reserve(bytes + line.size());
  int lines = 0;
  for (; text.size() < bytes; ++lines) text += line;
  WriteBytes(path, text);
  return lines;
}

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    count += event->type() == QEvent::Paint;
    return false;
  }
};

// While a large file is read again, with the program's own frame, the window
// paints: a timer asks the editor for a paint at each turn, and paints come
// before the command is over.
TEST_F(LongWorkTest, TheEditorPaintsWhileALargeFileIsReadAgain) {
  longWorkFrame = csedit::kLongWorkFrame;
  const int lines = WriteLargeText(root + "/Large.cs", 48u << 20);
  csedit::MainWindow& form = Start({root + "/Large.cs"});
  ASSERT_EQ(form.editor->LinesCount(), lines);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form)) << "the window was not shown within 5 s";

  PaintCounter paints(*form.editor->viewport());
  int asked = 0;
  QTimer ask;
  ask.setInterval(0);
  QObject::connect(&ask, &QTimer::timeout, [&] {
    ++asked;
    form.editor->viewport()->update();
  });
  ask.start();
  form.reencodeButton->click();
  ask.stop();
  const int paintsDuringTheReread = paints.count;

  EXPECT_GT(asked, 0) << "the window's timer never fired during the re-read";
  EXPECT_GT(paintsDuringTheReread, 0) << "the editor was never painted during the re-read";
  EXPECT_EQ(form.editor->LinesCount(), lines);
  EXPECT_TRUE(errors.empty());
}

#ifdef __linux__
// The fresh memory (pages the system has to clear) the window's thread took
// since the thread began; the pages of this system's size.
std::size_t FreshBytesOfThisThread() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return static_cast<std::size_t>(usage.ru_minflt) * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// Between two turns of the window, no step of a large load takes fresh memory
// in proportion to the text: the room of the text and of its styles, which
// Scintilla clears as it makes it, is made on the worker. What a step costs
// is counted in memory, not in time: clearing pages is what held the window.
TEST_F(LongWorkTest, NoStepOfALargeLoadClearsTheTextsRoomWithoutATurn) {
  // Huge pages would be cleared 2 MB at a time and hide the count.
  prctl(PR_SET_THP_DISABLE, 1, 0, 0, 0);
  constexpr std::size_t kTextBytes = 48u << 20;
  // Less than the text's room alone (the text's and its styles' are twice
  // the text), more than any piece of the work takes.
  constexpr std::size_t kMostBetweenTurns = kTextBytes / 2;
  const int lines = WriteLargeText(root + "/Large.cs", kTextBytes);
  csedit::MainWindow& form = Start();
  struct Case {
    const char* name;
    std::function<void()> command;
  };
  const Case cases[] = {
      {"open", [&] {
         answers.push_back(root + "/Large.cs");
         form.openButton->click();
       }},
      {"re-read", [&] { form.reencodeButton->click(); }},
  };
  for (const Case& c : cases) {
    std::size_t last = FreshBytesOfThisThread();
    std::size_t most = 0;
    auto step = [&] {
      const std::size_t now = FreshBytesOfThisThread();
      most = std::max(most, now - last);
      last = now;
    };
    const Turns turns = WatchTurns(form, c.command, {}, step);
    step();
    EXPECT_GE(turns.count, 3) << c.name << ": the event loop did not turn between the pieces";
    EXPECT_LT(most, kMostBetweenTurns) << c.name << ": one step took " << (most >> 20)
                                       << " MB of fresh memory without a turn of the window";
    EXPECT_EQ(form.editor->LinesCount(), lines) << c.name;
  }
  EXPECT_TRUE(errors.empty());
  prctl(PR_SET_THP_DISABLE, 0, 0, 0, 0);
}
#endif

TEST_F(LongWorkTest, AFailedReadLeavesTheWindowAsBefore) {
  csedit::MainWindow& form = Start();
  form.statusBar->SetSimpleText(kCompileLine);
  state->SetCurrentFileName(root + "/Missing.cs");
  form.reencodeButton->click();
  EXPECT_EQ(errors.size(), 1u);
  ExpectQuietAgain(form);
}

}  // namespace
