#include "core/program/program_state.h"

namespace csedit {

std::string PlatformMode;
std::string PathSeparator;
std::string ProgramPath;
std::string CurrentFileName;

const char* BuiltPlatformMode() { return CSEDIT_PLATFORM_MODE; }

}  // namespace csedit
