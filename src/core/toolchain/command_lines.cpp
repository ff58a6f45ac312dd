#include "core/toolchain/command_lines.h"

#include "core/program/program_state.h"

namespace csedit {
namespace {

// The doubled backslashes are part of these command lines.
constexpr const char* kCscConsole =
    "C:\\\\Windows\\\\Microsoft.NET\\\\Framework64\\\\v4.0.30319\\\\csc.exe -target:exe *.cs";
constexpr const char* kCscWindow =
    "C:\\\\Windows\\\\Microsoft.NET\\\\Framework64\\\\v4.0.30319\\\\csc.exe -target:winexe *.cs";
constexpr const char* kMcsConsole = "mcs /t:winexe ";
constexpr const char* kMcsWindow = "mcs -pkg:gtk-sharp-2.0  ";
constexpr const char* kMono = "mono ";
constexpr const char* kExe = ".exe";

}  // namespace

std::string FileStem(std::string_view namePart) {
  constexpr std::size_t kCut = 3;
  if (namePart.size() <= kCut) return {};
  return std::string(namePart.substr(0, namePart.size() - kCut));
}

std::string CompileCommandLine(const std::string& mode, ProgramKind kind, std::string_view namePart) {
  if (IsWinMode(mode)) return kind == ProgramKind::Console ? kCscConsole : kCscWindow;
  if (IsLinuxMode(mode)) {
    return (kind == ProgramKind::Console ? kMcsConsole : kMcsWindow) + std::string(namePart);
  }
  return {};
}

std::string RunCommandLine(const std::string& mode, std::string_view namePart) {
  if (IsWinMode(mode)) return FileStem(namePart) + kExe;
  if (IsLinuxMode(mode)) return kMono + FileStem(namePart) + kExe;
  return {};
}

}  // namespace csedit
