// The open, save, save-as and re-encoding commands on the window's lines.
#include "core/files/file_commands.h"

#include "core/program/errors.h"
#include "core/program/program_state.h"
#include "core/program/working_folder.h"
#include "core/files/cp1251.h"
#include "core/files/text_file.h"
#include "platform/path_parts.h"

namespace csedit {

void OpenCommand(FileHost& host) {
  std::string chosen;
  if (host.ExecuteOpenDialog(chosen)) {
    CurrentFileName = chosen;
    host.SetCaption(CurrentFileName);
    LoadEditorLines(host.Lines(), CurrentFileName);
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
  LineStore& lines = host.Lines();
  lines.BeginLoad(0);
  lines.EndLoad(false);
  LoadEditorLines(lines, CurrentFileName);
  // Breaks are below 0x80 and survive the conversion, so each line is
  // converted on its own. The read text is converted in pieces, without a
  // second full copy beside the editor's.
  const bool hasLines = lines.HasLines();
  const std::string_view read = lines.JoinedBytes();
  std::string original(read);
  lines.BeginLoad(original.size() + original.size() / 2);
  Cp1251ToUtf8(original, [&](const char* data, std::size_t size) { lines.AppendLoadChunk(data, size); });
  lines.EndLoad(hasLines);
}

}  // namespace csedit
