#pragma once
// The program state shared by every command: four process-wide UTF-8 strings.
#include <string>

namespace csedit {

// "win" or "linux"; fixed once at start-up from the build's platform mode.
extern std::string PlatformMode;
// "\" in "win" mode, "/" in "linux" mode.
extern std::string PathSeparator;
// Full path of the running executable; used only to find key_c#.ini.
extern std::string ProgramPath;
// The C# file being edited; empty when no file has been named.
extern std::string CurrentFileName;

// The platform mode this program was built for ("win" or "linux").
const char* BuiltPlatformMode();

inline bool IsLinuxMode(const std::string& mode) { return mode == "linux"; }
inline bool IsWinMode(const std::string& mode) { return mode == "win"; }

}  // namespace csedit
