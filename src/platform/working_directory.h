#pragma once
// The process's working directory.
#include <string>

namespace platform {

// Makes the UTF-8 path the working directory. Returns 0, or the system's error
// number in Windows numbering (see io_errors.h).
int ChangeDirectory(const std::string& path);

// The working directory as a UTF-8 path.
std::string CurrentDirectory();

// The full path that a file name given now stands for: a relative name is
// taken relative to the working directory as it is now, so that it keeps
// naming the same file after the working directory changes. An empty name
// stays empty; a name that cannot be resolved is returned unchanged.
std::string FullPath(const std::string& name);

// The full path of the running executable, as the system reports it.
std::string ExecutablePath();

}  // namespace platform
