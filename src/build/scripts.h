#pragma once
// The build-and-run scripts: compile_run.bat ("win" mode) and compile_run.sh
// ("linux" mode), as plain functions of the mode and the file's name part.
#include <string>
#include <string_view>
#include <vector>

#include "build/command_lines.h"

namespace csedit {

// "compile_run.bat", "compile_run.sh", or empty for another mode.
std::string ScriptFileName(const std::string& mode);

// The script's lines, without line breaks. The name part and FileStem go in
// unquoted. Empty for another mode.
std::vector<std::string> ScriptLines(const std::string& mode, ProgramKind kind, std::string_view namePart);

// The file's bytes: every line followed by CR LF, the last one included.
std::string ScriptBytes(const std::vector<std::string>& lines);

// The names are written unquoted, so a name may only hold what bash and cmd
// take literally: letters of any script, digits, blanks and . - _ + ,
// Returns the offset of the first other byte, or npos.
std::string_view::size_type FirstUnsafeNameByte(std::string_view namePart);

// The error message for a name refused for that reason.
std::string UnsafeScriptNameMessage(std::string_view namePart, std::string_view::size_type offset);

}  // namespace csedit
