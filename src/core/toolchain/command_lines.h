#pragma once
// The command lines of the compile, run and script commands, as plain
// functions of the platform mode ("win" or "linux") and the file's name part.
// Nothing in them is quoted: a name with blanks gives several words.
#include <string>
#include <string_view>

namespace csedit {

enum class ProgramKind {
  Console,
  Window,
};

// The name part without its last three bytes ("Hello.cs" gives "Hello");
// empty for a name part of three bytes or fewer. The ending is not checked.
std::string FileStem(std::string_view namePart);

// The compiler's command line. "win": csc.exe of .NET Framework 4 on every
// *.cs file of the folder; "linux": mcs on the file. Empty for another mode.
std::string CompileCommandLine(const std::string& mode, ProgramKind kind, std::string_view namePart);

// The command line that runs the compiled program: FileStem and ".exe", under
// mono in "linux" mode. Empty for another mode.
std::string RunCommandLine(const std::string& mode, std::string_view namePart);

// The script commands' command lines.
inline constexpr const char* kMakeShScriptRunnable = "chmod 755 compile_run.sh";
inline constexpr const char* kStartShScript = "./compile_run.sh";
inline constexpr const char* kStartBatScript = "compile_run.bat";

}  // namespace csedit
