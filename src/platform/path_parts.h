// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Name part and directory part of a path, by the rules of a file system.
#include <string>
#include <string_view>

namespace platform {

enum class PathRules {
  Windows,  // "\", "/" and ":" separate
  Posix,    // only "/" separates: "a:b.cs" and "x\y.cs" are plain names
};

// The rules of the system this program runs on.
PathRules NativePathRules();

// Everything after the last separator (the whole text when there is none).
std::string NamePart(std::string_view path, PathRules rules);

// The text up to and including the last separator, without a final "\" or "/"
// unless that is the first character or follows ":", "\" or "/":
// D:\src\Hello.cs gives D:\src, C:\Hello.cs gives C:\, C:Hello.cs gives C:.
// Empty when the text has no separator.
std::string DirectoryPart(std::string_view path, PathRules rules);

inline std::string NamePart(std::string_view path) { return NamePart(path, NativePathRules()); }
inline std::string DirectoryPart(std::string_view path) {
  return DirectoryPart(path, NativePathRules());
}

}  // namespace platform
