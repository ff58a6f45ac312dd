// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading key_c#.ini: byte-order marks, line breaks and the file beside the executable.
#include "core/completion/word_list.h"

#include <QString>
#include <filesystem>
#include <system_error>

#include "core/program/errors.h"
#include "core/files/text_format.h"
#include "platform/file_io.h"
#include "platform/path_parts.h"

namespace csedit {
namespace {

// substr shortens its count to what is there, so input shorter than the mark compares unequal
// instead of reading past the end.
bool StartsWith(std::string_view bytes, std::string_view mark) {
  return bytes.substr(0, mark.size()) == mark;
}

std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
  std::u16string units;
  units.reserve(bytes.size() / 2);
  // An odd last byte is not a whole code unit and is dropped.
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    // Going through unsigned char keeps bytes of 0x80 and above from turning negative and filling
    // the high bits. The bytes 41 04 give 0x0441 in little-endian order and 0x4104 in big-endian
    // order.
    auto first = static_cast<unsigned char>(bytes[i]);
    auto second = static_cast<unsigned char>(bytes[i + 1]);
    units.push_back(static_cast<char16_t>(bigEndian ? (first << 8) | second : (second << 8) | first));
  }
  QByteArray utf8 = QString::fromUtf16(units.data(), static_cast<int>(units.size())).toUtf8();
  return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

// A path built from char8_t text is read as UTF-8 on each platform; built from plain char it would
// use the native narrow encoding, which on Windows can garble non-ASCII names.
std::filesystem::path NativePath(const std::string& utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

}  // namespace

// The mark is cut off before splitting, otherwise it would become part of the first entry and
// spoil its prefix matches. Input without a mark, empty input included, goes to SplitLines as it
// is.
std::vector<std::string> ParseWordList(std::string_view bytes) {
  if (StartsWith(bytes, "\xFF\xFE")) return SplitLines(Utf16ToUtf8(bytes.substr(2), false));
  if (StartsWith(bytes, "\xFE\xFF")) return SplitLines(Utf16ToUtf8(bytes.substr(2), true));
  if (StartsWith(bytes, "\xEF\xBB\xBF")) return SplitLines(bytes.substr(3));
  return SplitLines(bytes);
}

std::string WordListPath(const std::string& programPath, const std::string& pathSeparator) {
  return platform::DirectoryPart(programPath) + pathSeparator + kWordListFileName;
}

bool WordListFileExists(const std::string& path) {
  std::error_code error;
  // The overload with an error code reports failure through `error` instead of throwing, so a path
  // that cannot be examined answers false.
  auto status = std::filesystem::status(NativePath(path), error);
  if (error) return false;
  return std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

std::vector<std::string> ReadWordListFile(const std::string& path) {
  platform::InputFile file;
  if (!file.Open(path)) {
    throw EFOpenError(UnableToOpenMessage(path) + ": " + platform::LastErrorDescription());
  }
  std::string bytes;
  // The size only sets the capacity; the loop finds the end by a read of 0 bytes, so a file whose
  // length changes meanwhile is still read to its end.
  bytes.reserve(static_cast<std::size_t>(file.Size()));
  char block[64 * 1024];
  for (;;) {
    long long got = file.Read(block, sizeof block);
    // Checked before the append, where a negative count cast to size_t would become a huge length.
    if (got < 0) throw EReadError(StreamReadErrorMessage());
    if (got == 0) break;
    bytes.append(block, static_cast<std::size_t>(got));
  }
  // Parsed only once all blocks are joined, because a CR LF pair or a multi-byte character can lie
  // across a block boundary.
  return ParseWordList(bytes);
}

}  // namespace csedit
