// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The errors and warnings in a C# compiler's output (csc.exe and mcs print
// the same shape): "File.cs(line,col): error CS1002: text", with or without
// the column, the file, or both. Lines are recognised by "error CSnnnn" and
// "warning CSnnnn" only, never by the message, which a Russian .NET prints in
// Russian.
#include <string>
#include <string_view>
#include <vector>

#include "core/program/platform_mode.h"

namespace csedit {

enum class MessageSeverity {
  Error,
  Warning,
};

struct CompilerMessage {
  MessageSeverity severity = MessageSeverity::Error;
  std::string file;  // as printed, relative or full; empty when none
  int line = 0;      // 1-based; 0 when the message has no place
  int column = 0;    // 1-based UTF-16 units; 0 when the place has none (or names 0)
  std::string text;  // the whole line as printed, without colour codes
};

// Every error and warning in the output, in order. The output is UTF-8 (the
// caller decodes csc's OEM code page); CR, colour escape codes and lines
// that are not messages ("Compilation failed: ...") are passed over.
std::vector<CompilerMessage> ParseCompilerOutput(std::string_view output);

// The messages with a place in the file named currentFile (a full path): a
// printed name without a folder is compared with its name part, one with a
// folder with the whole name. In "win" mode "\" and "/" are the same and
// case does not count, as on Windows' file systems.
std::vector<CompilerMessage> MessagesInFile(std::vector<CompilerMessage> messages, const std::string& currentFile,
                                            Mode mode);

}  // namespace csedit
