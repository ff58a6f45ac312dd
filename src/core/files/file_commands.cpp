// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The open, save, save-as and re-encoding commands on the window's lines.
#include "core/files/file_commands.h"

#include <memory>

#include "core/program/errors.h"
#include "core/program/program_state.h"
#include "core/program/working_folder.h"
#include "core/files/cp1251.h"
#include "core/files/long_work.h"
#include "core/files/text_file.h"
#include "platform/file_io.h"
#include "platform/path_parts.h"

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

  void BeginLoad(std::size_t) override { lines_.BeginLoad(utf8Size_); }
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

}  // namespace

// A name with no file behind it (or only a folder) is how a new file is
// begun: it becomes the current file although nothing could be read. A file
// that exists but cannot be read whole keeps the name and the text as they
// were, so that no save writes over it.
void OpenCommand(FileHost& host) {
  std::string chosen;
  if (host.ExecuteOpenDialog(chosen)) {
    try {
      LoadEditorLines(host.Lines(), chosen);
    } catch (...) {
      if (!platform::IsExistingFile(chosen)) {
        CurrentFileName = chosen;
        host.SetCaption(CurrentFileName);
      }
      throw;
    }
    CurrentFileName = chosen;
    host.SetCaption(CurrentFileName);
  }
  // Confirmed or not, the file's folder becomes the working directory.
  EnterDirectory(platform::DirectoryPart(CurrentFileName) + PathSeparator);
}

void SaveAsCommand(FileHost& host) {
  std::string chosen;
  if (!host.ExecuteSaveDialog(chosen)) return;
  CurrentFileName = chosen;
  SaveEditorLines(host.Lines(), CurrentFileName);
}

void SaveCommand(FileHost& host) {
  if (CurrentFileName.empty()) {
    SaveAsCommand(host);
    return;
  }
  SaveEditorLines(host.Lines(), CurrentFileName);
}

void ReencodeCommand(FileHost& host) {
  // Read and converted piece by piece: no copy of the whole text besides the
  // editor's, and the window keeps painting while a large file goes through.
  // A file that cannot be read whole leaves the text as it was.
  LongWork work;
  Cp1251Lines converted(host.Lines(), Utf8SizeOfCp1251File(CurrentFileName));
  LoadEditorLines(converted, CurrentFileName);
}

}  // namespace csedit
