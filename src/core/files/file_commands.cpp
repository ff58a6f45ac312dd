// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The open, save, save-as and re-encoding commands, and the file named at
// start, on the program state and the window.
#include "core/files/file_commands.h"

#include <memory>
#include <optional>
#include <utility>

#include "core/program/errors.h"
#include "core/program/working_folder.h"
#include "core/files/cp1251.h"
#include "core/files/text_file.h"
#include "platform/file_io.h"
#include "platform/working_directory.h"

namespace csedit {
namespace {

constexpr std::size_t kCountBlock = 1u << 20;

// The size of the file's text in UTF-8 as far as a fast count tells: each
// byte from 0x80 on takes two bytes (the few that take three make the editor
// grow once). 0 when the file cannot be read: the load then reports it.
std::size_t Utf8SizeOfCp1251File(const std::string& fileName, Progress& progress) {
  platform::InputFile file;
  if (!file.Open(fileName)) return 0;
  std::unique_ptr<unsigned char[]> block(new unsigned char[kCountBlock]);
  std::size_t size = 0;
  for (;;) {
    const long long got = file.Read(reinterpret_cast<char*>(block.get()), kCountBlock);
    if (got <= 0) break;
    std::size_t high = 0;
    for (long long i = 0; i < got; ++i) high += block[i] >> 7;
    size += static_cast<std::size_t>(got) + high;
    progress.Step();
  }
  return size;
}

// The lines of a file taken as Windows-1251, handed on in UTF-8. Line breaks
// are below 0x80 and come through unchanged, so converting each piece as it
// is read gives the text that converting the whole would give.
class Cp1251Lines : public EditorText {
 public:
  Cp1251Lines(EditorText& lines, std::size_t utf8Size) : lines_(lines), utf8Size_(utf8Size) {}

  void BeginLoad(std::size_t, LoadKind kind) override { lines_.BeginLoad(utf8Size_, kind); }
  void AppendLoadChunk(const char* data, std::size_t size, Progress& progress) override {
    Cp1251ToUtf8(std::string_view(data, size), [&](const char* converted, std::size_t bytes) {
      lines_.AppendLoadChunk(converted, bytes, progress);
    });
  }
  void CommitLoad(bool hasLines, Progress& progress) override { lines_.CommitLoad(hasLines, progress); }
  void AbandonLoad() override { lines_.AbandonLoad(); }
  std::string_view JoinedBytes() override { return lines_.JoinedBytes(); }
  bool HasLines() const override { return lines_.HasLines(); }
  std::vector<int> EditedLines() override { return lines_.EditedLines(); }
  void MarkSaved() override { lines_.MarkSaved(); }

 private:
  EditorText& lines_;
  std::size_t utf8Size_;
};

// Reads the whole file into the editor's text, as long work.
void LoadFile(CommandWindow& window, const std::string& fileName) {
  const std::unique_ptr<Progress> progress = window.StartLongWork();
  LoadEditorLines(window.Text(), fileName, *progress);
}

}  // namespace

// The name is resolved once, here: the commands enter other folders later,
// and the file must stay the one that was named. The title keeps the name as
// it was typed. A name with no file behind it (or a folder) silently becomes
// the current file: that is how a new file is begun. A file that exists but
// cannot be loaded is reported, and does not become the current file, so
// that no save writes the editor's text over it.
void OpenStartFile(ProgramState& state, CommandWindow& window) {
  const std::string named = state.Arguments().Argument(1);
  const std::string fileName = platform::FullPath(named);
  try {
    LoadFile(window, fileName);
  } catch (...) {
    if (platform::IsExistingFile(fileName)) throw;
    state.SetCurrentFileName(fileName);
    return;
  }
  state.SetCurrentFileName(fileName);
  window.SetCaption(named);
}

// A name with no file behind it (or only a folder) is how a new file is
// begun: it becomes the current file although nothing could be read. A file
// that exists but cannot be read whole keeps the name and the text as they
// were, so that no save writes over it.
void OpenCommand(ProgramState& state, CommandWindow& window) {
  if (const std::optional<std::string> chosen = window.ChooseFile(FileDialogKind::Open)) {
    try {
      LoadFile(window, *chosen);
    } catch (...) {
      if (!platform::IsExistingFile(*chosen)) {
        state.SetCurrentFileName(*chosen);
        window.SetCaption(*chosen);
      }
      throw;
    }
    state.SetCurrentFileName(*chosen);
    window.SetCaption(*chosen);
  }
  // Confirmed or not, the file's folder becomes the working directory.
  EnterFileFolder(state, FileFolder::WithSeparator);
}

void SaveCurrentFile(const ProgramState& state, CommandWindow& window) {
  const std::unique_ptr<Progress> progress = window.StartLongWork();
  SaveEditorLines(window.Text(), state.CurrentFileName(), *progress);
}

void SaveAsCommand(ProgramState& state, CommandWindow& window) {
  std::optional<std::string> chosen = window.ChooseFile(FileDialogKind::Save);
  if (!chosen) return;
  const bool renamed = *chosen != state.CurrentFileName();
  state.SetCurrentFileName(std::move(*chosen));
  SaveCurrentFile(state, window);
  // The underlines were for the file under its old name: the next compile
  // is of another file. (Open and re-encode load a new text, which has none.)
  if (renamed) window.ShowCompilerMessages({});
}

void SaveCommand(ProgramState& state, CommandWindow& window) {
  if (state.CurrentFileName().empty()) {
    SaveAsCommand(state, window);
    return;
  }
  SaveCurrentFile(state, window);
}

void ReencodeCommand(ProgramState& state, CommandWindow& window) {
  // Read and converted piece by piece: no copy of the whole text besides the
  // editor's, and the window keeps painting while a large file goes through.
  // A file that cannot be read whole leaves the text as it was. The text
  // typed since the last save is not lost: undo gives it back.
  const std::unique_ptr<Progress> progress = window.StartLongWork();
  Cp1251Lines converted(window.Text(), Utf8SizeOfCp1251File(state.CurrentFileName(), *progress));
  LoadEditorLines(converted, state.CurrentFileName(), *progress, LoadKind::Undoable);
}

}  // namespace csedit
