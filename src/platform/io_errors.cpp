// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The working-directory error messages by the system's error number.
#include "platform/io_errors.h"

#include <cerrno>
#include <cstdio>

namespace platform {
namespace {

struct ErrorMessage {
  int number;
  const char* message;
};

constexpr ErrorMessage kMessages[] = {
    {2, "Invalid filename"},          {3, "Invalid filename"},
    {206, "Invalid filename"},        {4, "Too many open files"},
    {5, "Access denied"},             {32, "Access denied"},
    {145, "Access denied"},           {183, "Access denied"},
    {6, "Invalid file handle"},       {15, "Invalid drive specified"},
    {101, "Disk Full"},               {112, "Disk Full"},
    {100, "Read past end of file"},   {102, "File not assigned"},
    {103, "File not open"},           {104, "File not open for input"},
    {105, "File not open for output"}, {106, "Invalid input"},
};

struct ErrnoMapping {
  int errnoValue;
  int windowsNumber;
};

// POSIX errno values and the Windows error numbers that mean the same.
constexpr ErrnoMapping kErrnoMappings[] = {
    {ENOENT, 2},    {ENOTDIR, 3},      {ENAMETOOLONG, 206}, {ELOOP, 3},
    {EMFILE, 4},    {ENFILE, 4},       {EACCES, 5},         {EPERM, 5},
    {EROFS, 5},     {EBUSY, 32},       {ENOTEMPTY, 145},    {EEXIST, 183},
    {EBADF, 6},     {ENODEV, 15},      {ENXIO, 15},         {ENOSPC, 112},
    {EIO, 31},      {ENOMEM, 8},
#ifdef EDQUOT  // not in every C library (mingw-w64 has none)
    {EDQUOT, 112},
#endif
};

}  // namespace

std::string InOutErrorMessage(int number) {
  // Windows numbers 19 to 31 are reported as the runtime's 131 and above.
  int code = (number >= 19 && number <= 31) ? number + 131 : number;
  for (const auto& entry : kMessages) {
    if (entry.number == code) return entry.message;
  }
  char text[64];
  std::snprintf(text, sizeof text, "Unknown Run-Time error : %3.3d", code);
  return text;
}

int WindowsErrorFromErrno(int errnoValue) {
  for (const auto& entry : kErrnoMappings) {
    if (entry.errnoValue == errnoValue) return entry.windowsNumber;
  }
  return errnoValue;
}

}  // namespace platform
