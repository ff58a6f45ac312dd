// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Name part and directory part of a path.
#include "platform/path_parts.h"

namespace platform {
namespace {

// On Windows the colon counts too, so "C:Hello.cs" splits after the drive.
bool IsSeparator(char c, PathRules rules) {
  if (rules == PathRules::Posix) return c == '/';
  return c == '\\' || c == '/' || c == ':';
}

// Leaves out the colon, which DirectoryPart must never strip: "C:" without it would be a plain
// name.
bool IsSlash(char c, PathRules rules) {
  if (rules == PathRules::Posix) return c == '/';
  return c == '\\' || c == '/';
}

std::string_view::size_type LastSeparator(std::string_view path, PathRules rules) {
  // The unsigned counter stays one above the index tested, so it stops at 0 without wrapping; an
  // empty path skips the loop.
  for (auto i = path.size(); i > 0; --i) {
    if (IsSeparator(path[i - 1], rules)) return i - 1;
  }
  return std::string_view::npos;
}

}  // namespace

PathRules NativePathRules() {
#ifdef _WIN32
  return PathRules::Windows;
#else
  return PathRules::Posix;
#endif
}

std::string NamePart(std::string_view path, PathRules rules) {
  auto last = LastSeparator(path, rules);
  if (last == std::string_view::npos) return std::string(path);
  // A path ending in a separator gives an empty name, since substr accepts a start equal to the
  // size.
  return std::string(path.substr(last + 1));
}

std::string DirectoryPart(std::string_view path, PathRules rules) {
  auto last = LastSeparator(path, rules);
  if (last == std::string_view::npos) return {};
  std::string_view dir = path.substr(0, last + 1);
  if (dir.size() > 1 && IsSlash(dir.back(), rules)) {
    char before = dir[dir.size() - 2];
    // For "C:\Hello.cs" the character before the slash is ":", so "C:\" stays whole; "C:" would
    // mean the drive's current directory instead of its root.
    if (!IsSeparator(before, rules)) dir.remove_suffix(1);
  }
  return std::string(dir);
}

}  // namespace platform
