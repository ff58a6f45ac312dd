// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The open, save, save-as and re-encoding commands, and the file named at
// start, on the program state and the window's lines.
#include "core/files/file_commands.h"

#include <memory>
#include <optional>
#include <utility>

#include "core/program/errors.h"
#include "core/program/working_folder.h"
#include "core/files/cp1251.h"
#include "core/files/long_work.h"
#include "core/files/text_file.h"
#include "platform/file_io.h"
#include "platform/path_parts.h"
#include "platform/working_directory.h"

namespace csedit {
namespace {

constexpr std::size_t kCountBlock = 1u << 20;

// The size of the file's text in UTF-8 as far as a fast count tells: each
// byte from 0x80 on takes two bytes (the few that take three make the editor
// grow once). 0 when the file cannot be read: the load then reports it.
std::size_t Utf8SizeOfCp1251File(const std::string& fileName) {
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
    LongWork::GiveWindowItsTurn();
  }
  return size;
}

// The lines of a file taken as Windows-1251, handed on in UTF-8. Line breaks
// are below 0x80 and come through unchanged, so converting each piece as it
// is read gives the text that converting the whole would give.
class Cp1251Lines : public LineStore {
 public:
  Cp1251Lines(LineStore& lines, std::size_t utf8Size) : lines_(lines), utf8Size_(utf8Size) {}

  void BeginLoad(std::size_t, LoadKind kind) override { lines_.BeginLoad(utf8Size_, kind); }
  void AppendLoadChunk(const char* data, std::size_t size) override {
    Cp1251ToUtf8(std::string_view(data, size),
                 [&](const char* converted, std::size_t bytes) { lines_.AppendLoadChunk(converted, bytes); });
  }
  void CommitLoad(bool hasLines) override { lines_.CommitLoad(hasLines); }
  void AbandonLoad() override { lines_.AbandonLoad(); }
  std::string_view JoinedBytes() override { return lines_.JoinedBytes(); }
  bool HasLines() const override { return lines_.HasLines(); }
  std::vector<int> EditedLines() override { return lines_.EditedLines(); }
  void MarkSaved() override { lines_.MarkSaved(); }

 private:
  LineStore& lines_;
  std::size_t utf8Size_;
};

// Reads the whole file into the lines, as long work.
void LoadFile(const ProgramState& state, LineStore& lines, const std::string& fileName) {
  const LongWork work = state.StartLongWork();
  LoadEditorLines(lines, fileName);
}

}  // namespace

// The name is resolved once, here: the commands enter other folders later,
// and the file must stay the one that was named. The title keeps the name as
// it was typed. A name with no file behind it (or a folder) silently becomes
// the current file: that is how a new file is begun. A file that exists but
// cannot be loaded is reported, and does not become the current file, so
// that no save writes the editor's text over it.
void OpenStartFile(ProgramState& state, FileHost& host) {
  const std::string named = state.Arguments().Argument(1);
  const std::string fileName = platform::FullPath(named);
  try {
    LoadFile(state, host.Lines(), fileName);
  } catch (...) {
    if (platform::IsExistingFile(fileName)) throw;
    state.SetCurrentFileName(fileName);
    return;
  }
  state.SetCurrentFileName(fileName);
  host.SetCaption(named);
}

// A name with no file behind it (or only a folder) is how a new file is
// begun: it becomes the current file although nothing could be read. A file
// that exists but cannot be read whole keeps the name and the text as they
// were, so that no save writes over it.
void OpenCommand(ProgramState& state, FileHost& host) {
  if (const std::optional<std::string> chosen = state.ChooseFile(FileDialogKind::Open)) {
    try {
      LoadFile(state, host.Lines(), *chosen);
    } catch (...) {
      if (!platform::IsExistingFile(*chosen)) {
        state.SetCurrentFileName(*chosen);
        host.SetCaption(*chosen);
      }
      throw;
    }
    state.SetCurrentFileName(*chosen);
    host.SetCaption(*chosen);
  }
  // Confirmed or not, the file's folder becomes the working directory.
  EnterDirectory(platform::DirectoryPart(state.CurrentFileName()) + std::string(state.PathSeparator()));
}

void SaveCurrentFile(const ProgramState& state, LineStore& lines) {
  const LongWork work = state.StartLongWork();
  SaveEditorLines(lines, state.CurrentFileName());
}

void SaveAsCommand(ProgramState& state, FileHost& host) {
  std::optional<std::string> chosen = state.ChooseFile(FileDialogKind::Save);
  if (!chosen) return;
  state.SetCurrentFileName(std::move(*chosen));
  SaveCurrentFile(state, host.Lines());
}

void SaveCommand(ProgramState& state, FileHost& host) {
  if (state.CurrentFileName().empty()) {
    SaveAsCommand(state, host);
    return;
  }
  SaveCurrentFile(state, host.Lines());
}

void ReencodeCommand(ProgramState& state, FileHost& host) {
  // Read and converted piece by piece: no copy of the whole text besides the
  // editor's, and the window keeps painting while a large file goes through.
  // A file that cannot be read whole leaves the text as it was. The text
  // typed since the last save is not lost: undo gives it back.
  const LongWork work = state.StartLongWork();
  Cp1251Lines converted(host.Lines(), Utf8SizeOfCp1251File(state.CurrentFileName()));
  LoadEditorLines(converted, state.CurrentFileName(), LoadKind::Undoable);
}

}  // namespace csedit
