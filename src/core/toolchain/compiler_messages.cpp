// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Recognises the compiler's message lines by hand: the output may hold a
// thousand of them, and a line's shape is simple enough that a regex would
// only add cost.
#include "core/toolchain/compiler_messages.h"

#include <array>
#include <optional>
#include <utility>

#include <QString>

#include "platform/path_parts.h"

namespace csedit {
namespace {

constexpr char kEscape = '\x1b';

struct SeverityWord {
  std::string_view word;
  MessageSeverity severity;
};

constexpr std::array<SeverityWord, 2> kSeverityWords = {{
    {"error CS", MessageSeverity::Error},
    {"warning CS", MessageSeverity::Warning},
}};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The line without CR and without terminal colour codes (ESC [ ... letter).
std::string PlainLine(std::string_view line) {
  std::string plain;
  plain.reserve(line.size());
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == kEscape && i + 1 < line.size() && line[i + 1] == '[') {
      i += 2;
      while (i < line.size() && !(line[i] >= '@' && line[i] <= '~')) ++i;
      continue;
    }
    if (c != '\r') plain.push_back(c);
  }
  return plain;
}

// A non-negative number that fills the whole text, or nothing.
std::optional<int> WholeNumber(std::string_view text) {
  if (text.empty() || text.size() > 9) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (!IsDigit(c)) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

struct Place {
  std::string file;
  int line = 0;
  int column = 0;
};

// The place before ": error CS...": "File.cs(7,26)", "File.cs(7)" or
// "File.cs(7,26,7,30)" (csc's end locations). Without the brackets it is
// nothing, or the tool's own name ("CSC : error CS2001: ..."), not a file.
std::optional<Place> ParsePlace(std::string_view head) {
  Place place;
  if (head.empty() || head.back() != ')') return place;
  const std::size_t open = head.rfind('(');
  if (open == std::string_view::npos || open == 0) return std::nullopt;
  std::string_view numbers = head.substr(open + 1, head.size() - open - 2);
  std::array<int, 4> values{};
  std::size_t count = 0;
  while (true) {
    const std::size_t comma = numbers.find(',');
    const auto value = WholeNumber(numbers.substr(0, comma));
    if (!value || count == values.size()) return std::nullopt;
    values[count++] = *value;
    if (comma == std::string_view::npos) break;
    numbers.remove_prefix(comma + 1);
  }
  // Lines count from 1: line 0 is not a place. mcs gives column 0 to some
  // messages about a line's start, which is what a place without a column
  // stands for too.
  if (count == 3 || values[0] == 0) return std::nullopt;
  place.file = std::string(head.substr(0, open));
  place.line = values[0];
  place.column = count >= 2 ? values[1] : 0;
  return place;
}

// "error CS1002: " at the start of the text: its severity, if the code has
// digits and the colon follows them.
std::optional<MessageSeverity> SeverityAt(std::string_view text) {
  for (const SeverityWord& entry : kSeverityWords) {
    if (text.substr(0, entry.word.size()) != entry.word) continue;
    std::size_t i = entry.word.size();
    const std::size_t digitsStart = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    if (i == digitsStart || i >= text.size() || text[i] != ':') return std::nullopt;
    return entry.severity;
  }
  return std::nullopt;
}

std::optional<CompilerMessage> ParseLine(std::string_view rawLine) {
  std::string text = PlainLine(rawLine);
  std::string_view view = text;
  // A message line either starts with its severity or has its place, then
  // ": ", then the severity.
  std::size_t at = 0;
  std::optional<MessageSeverity> severity = SeverityAt(view);
  if (!severity) {
    for (std::size_t colon = view.find(": "); colon != std::string_view::npos;
         colon = view.find(": ", colon + 1)) {
      severity = SeverityAt(view.substr(colon + 2));
      if (severity) {
        at = colon;
        break;
      }
    }
  }
  if (!severity) return std::nullopt;
  std::optional<Place> place = ParsePlace(view.substr(0, at));
  if (!place) return std::nullopt;
  CompilerMessage message;
  message.severity = *severity;
  message.file = std::move(place->file);
  message.line = place->line;
  message.column = place->column;
  message.text = std::move(text);
  return message;
}

}  // namespace

std::vector<CompilerMessage> ParseCompilerOutput(std::string_view output) {
  std::vector<CompilerMessage> messages;
  while (!output.empty()) {
    const std::size_t end = output.find('\n');
    const std::string_view line = output.substr(0, end);
    if (auto message = ParseLine(line)) messages.push_back(std::move(*message));
    if (end == std::string_view::npos) break;
    output.remove_prefix(end + 1);
  }
  return messages;
}

namespace {

platform::PathRules RulesOf(Mode mode) {
  return mode == Mode::Win ? platform::PathRules::Windows : platform::PathRules::Posix;
}

// Two names of one file by the mode's rules.
bool SameName(const std::string& a, const std::string& b, Mode mode) {
  if (mode != Mode::Win) return a == b;
  QString left = QString::fromStdString(a).replace(u'/', u'\\');
  QString right = QString::fromStdString(b).replace(u'/', u'\\');
  return left.compare(right, Qt::CaseInsensitive) == 0;
}

}  // namespace

std::vector<CompilerMessage> MessagesInFile(std::vector<CompilerMessage> messages, const std::string& currentFile,
                                            Mode mode) {
  const platform::PathRules rules = RulesOf(mode);
  const std::string namePart = platform::NamePart(currentFile, rules);
  std::erase_if(messages, [&](const CompilerMessage& message) {
    if (message.line <= 0 || message.file.empty()) return true;
    const bool bare = platform::DirectoryPart(message.file, rules).empty();
    return !SameName(message.file, bare ? namePart : currentFile, mode);
  });
  return messages;
}

}  // namespace csedit
