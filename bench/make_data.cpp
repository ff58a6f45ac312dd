// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the benchmark's input files: C#-like source text of several sizes
// with CR LF and with LF breaks, C# text with Russian comments and strings
// in Windows-1251, and C# statements all on one line of 100 KB and of 1 MB.
// The text is pseudo-random but the same on every run.
//
//   make_data OUT_FOLDER
//   make_data --one PATH MEGABYTES lf|crlf|cp1251   (one file, e.g. 1,000 MB in /tmp)
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::size_t kMegabyte = 1000 * 1000;
// Raise when the text changes, so that older data is made again.
constexpr const char* kStampName = ".made-by-make_data-2";

// Small deterministic generator (xorshift); the files must not change between runs.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return state_;
  }
  int Below(int limit) { return static_cast<int>(Next() % static_cast<std::uint64_t>(limit)); }
  template <typename T>
  const T& Pick(const std::vector<T>& items) { return items[Below(static_cast<int>(items.size()))]; }

 private:
  std::uint64_t state_;
};

const std::vector<std::string> kNouns = {
    "Widget", "Order",  "Customer", "Invoice", "Buffer",  "Parser", "Token",  "Matrix",
    "Vector", "Report", "Session",  "Account", "Printer", "Queue",  "Record", "Sensor"};
const std::vector<std::string> kVerbs = {"Compute", "Load",  "Save",   "Update", "Find",
                                         "Check",   "Build", "Render", "Merge",  "Split"};
const std::vector<std::string> kFields = {"count", "total", "name",  "index", "limit",
                                          "value", "width", "scale", "items", "offset"};
const std::vector<std::string> kTypes = {"int", "double", "string", "bool", "long", "char"};
const std::vector<std::string> kEnglish = {
    "keeps", "the", "running", "total", "of", "all", "values", "seen", "so", "far",
    "returns", "zero", "when", "list", "is", "empty", "checks", "bounds", "first"};

// Russian words in UTF-8; written to the Cyrillic file in Windows-1251.
const std::vector<std::string> kRussian = {
    "Считает", "сумму", "значений", "списка", "и", "возвращает", "результат", "для",
    "каждого", "элемента", "массива", "Проверка", "границ", "индекса", "перед",
    "чтением", "Ошибка", "открытия", "файла", "Привет", "мир", "Введите", "число",
    "строку", "ещё", "раз", "Ёлка", "пользователь", "нажал", "клавишу", "окно",
    "закрыто", "Всего", "записей", "обработано", "успешно", "щётка", "объём", "съезд"};
const std::vector<std::string> kRussianMarks = {"—", "«", "»", "№", "…", "–"};

// UTF-8 to Windows-1251 for the characters the word lists use.
std::string ToCp1251(std::string_view utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    unsigned char lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80) {
      out += static_cast<char>(lead);
      ++i;
      continue;
    }
    std::uint32_t code;
    std::size_t length = lead >= 0xE0 ? 3 : 2;
    if (length == 2) {
      code = ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
    } else {
      code = ((lead & 0x0Fu) << 12) | ((static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu) << 6) |
             (static_cast<unsigned char>(utf8[i + 2]) & 0x3Fu);
    }
    i += length;
    unsigned char byte = '?';
    if (code >= 0x410 && code <= 0x44F) byte = static_cast<unsigned char>(0xC0 + (code - 0x410));
    else if (code == 0x401) byte = 0xA8;  // Ё
    else if (code == 0x451) byte = 0xB8;  // ё
    else if (code == 0x2014) byte = 0x97;  // em dash
    else if (code == 0x2013) byte = 0x96;  // en dash
    else if (code == 0xAB) byte = 0xAB;
    else if (code == 0xBB) byte = 0xBB;
    else if (code == 0x2116) byte = 0xB9;  // numero sign
    else if (code == 0x2026) byte = 0x85;  // ellipsis
    out += static_cast<char>(byte);
  }
  return out;
}

// One source file's worth of C#-like text, broken into lines (no breaks).
class SourceWriter {
 public:
  SourceWriter(Random& random, bool russian) : random_(random), russian_(russian) {}

  void Part(int number, std::vector<std::string>& lines) {
    lines_ = &lines;
    const std::string noun = random_.Pick(kNouns) + std::to_string(number);
    Emit(0, Comment(8));
    Emit(0, "using System;");
    Emit(0, "using System.Collections.Generic;");
    Emit(0, "");
    Emit(0, "namespace Bench.Part" + std::to_string(number));
    Emit(0, "{");
    Emit(1, "/// <summary>" + Words(7) + "</summary>");
    Emit(1, "public class " + noun + " : IComparable<" + noun + ">");
    Emit(1, "{");
    Emit(2, "#region Fields");
    for (int i = 0, n = 2 + random_.Below(4); i < n; ++i) {
      Emit(2, "private " + random_.Pick(kTypes) + " " + random_.Pick(kFields) + std::to_string(i) +
                  " = " + std::to_string(random_.Below(1000)) + ";  " + Comment(5));
    }
    Emit(2, "private readonly List<int> values = new List<int>();");
    Emit(2, "private string title = \"" + Words(4) + "\";");
    Emit(2, "#endregion");
    for (int m = 0, methods = 2 + random_.Below(3); m < methods; ++m) Method(noun);
    Emit(2, "public int CompareTo(" + noun + " other) => values.Count.CompareTo(other.values.Count);");
    Emit(1, "}");
    Emit(0, "}");
    Emit(0, "");
  }

 private:
  void Method(const std::string& noun) {
    const std::string field = random_.Pick(kFields);
    Emit(0, "");
    Emit(2, "/* " + Words(6));
    Emit(2, "   " + Words(5) + " */");
    Emit(2, "public " + random_.Pick(kTypes) + " " + random_.Pick(kVerbs) + noun + "(int limit, string text)");
    Emit(2, "{");
    Emit(3, "int sum = 0;");
    Emit(3, "for (int i = 0; i < limit && i < values.Count; i++)");
    Emit(3, "{");
    Emit(4, "if (values[i] % " + std::to_string(2 + random_.Below(7)) + " == 0) sum += values[i] * " +
                std::to_string(random_.Below(100)) + "; " + Comment(4));
    Emit(4, "else sum -= 0x" + std::to_string(10 + random_.Below(89)) + ";");
    Emit(3, "}");
    Emit(3, "char mark = '" + std::string(1, static_cast<char>('a' + random_.Below(26))) + "';");
    Emit(3, "Console.WriteLine(\"" + Words(5) + ": {0} {1}\", sum, mark);");
    Emit(3, "var " + field + " = @\"" + Words(3) + "\" + text;");
    Emit(3, "return " + field + ".Length > sum ? sum : " + std::to_string(random_.Below(50)) + ";");
    Emit(2, "}");
  }

  std::string Words(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
      if (i > 0) text += ' ';
      if (russian_) {
        text += random_.Below(6) == 0 ? random_.Pick(kRussianMarks) : random_.Pick(kRussian);
      } else {
        text += random_.Pick(kEnglish);
      }
    }
    return text;
  }

  std::string Comment(int words) { return "// " + Words(words); }

  void Emit(int indent, const std::string& text) {
    std::string line(static_cast<std::size_t>(indent) * 4, ' ');
    line += text;
    lines_->push_back(russian_ ? ToCp1251(line) : line);
  }

  Random& random_;
  bool russian_;
  std::vector<std::string>* lines_ = nullptr;
};

// Writes whole lines until the file reaches its size (the last line is cut
// so that the size is exact; the file ends with a break).
bool WriteFile(const std::string& path, std::size_t size, std::string_view lineBreak, bool russian,
               std::uint64_t seed) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  Random random(seed);
  SourceWriter writer(random, russian);
  std::string block;
  std::size_t written = 0;
  std::vector<std::string> lines;
  for (int part = 1; written < size; ++part) {
    lines.clear();
    writer.Part(part, lines);
    block.clear();
    for (const std::string& line : lines) {
      block += line;
      block += lineBreak;
    }
    if (written + block.size() > size) {
      // Keep the size exact and end on a line break.
      std::size_t keep = size - written;
      block.resize(keep);
      if (keep >= lineBreak.size()) block.replace(keep - lineBreak.size(), lineBreak.size(), lineBreak);
    }
    out.write(block.data(), static_cast<std::streamsize>(block.size()));
    written += block.size();
  }
  return static_cast<bool>(out.flush());
}

// C# statements on one line until the file reaches its size, ending with a
// line break: minified code, with no line comment that would make the rest of
// the line one comment.
bool WriteOneLine(const std::string& path, std::size_t size, std::uint64_t seed) {
  Random random(seed);
  auto words = [&random](int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += (i > 0 ? " " : "") + random.Pick(kEnglish);
    return text;
  };
  std::string line;
  line.reserve(size);
  while (line.size() + 2 < size) {
    const std::string field = random.Pick(kFields) + std::to_string(random.Below(100));
    switch (random.Below(6)) {
      case 0: line += random.Pick(kTypes) + " " + field + " = " + std::to_string(random.Below(1000)) + ";"; break;
      case 1: line += "string " + field + " = \"" + words(4) + "\";"; break;
      case 2:
        line += "if (values[i] % " + std::to_string(2 + random.Below(7)) + " == 0) sum += values[i] * " +
                std::to_string(random.Below(100)) + ";";
        break;
      case 3: line += "Console.WriteLine(\"" + words(3) + ": {0}\", " + field + ");"; break;
      case 4: line += "for (int i = 0; i < limit; i++) { total += " + field + "; }"; break;
      default: line += "/* " + words(5) + " */"; break;
    }
    line += ' ';
  }
  line.resize(size - 2);
  line += "\r\n";
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(line.data(), static_cast<std::streamsize>(line.size()));
  return static_cast<bool>(out.flush());
}

// One file of the given size: C# text with LF or CR LF breaks, or C# text
// with Russian comments in Windows-1251 (CR LF).
int MakeOne(const std::string& path, std::size_t megabytes, const std::string& kind) {
  if (kind != "lf" && kind != "crlf" && kind != "cp1251") {
    std::cerr << "make_data: unknown kind " << kind << "\n";
    return 2;
  }
  std::error_code error;
  if (std::filesystem::file_size(path, error) == megabytes * kMegabyte) return 0;
  const bool russian = kind == "cp1251";
  if (!WriteFile(path, megabytes * kMegabyte, kind == "lf" ? "\n" : "\r\n", russian, 0x5eed0000 + megabytes)) {
    std::cerr << "make_data: cannot write " << path << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 5 && std::string(argv[1]) == "--one") {
    return MakeOne(argv[2], static_cast<std::size_t>(std::stoul(argv[3])), argv[4]);
  }
  if (argc != 2) {
    std::cerr << "usage: make_data OUT_FOLDER | make_data --one PATH MEGABYTES lf|crlf|cp1251\n";
    return 2;
  }
  const std::string folder = argv[1];
  struct Job {
    const char* name;
    std::size_t megabytes;
    const char* lineBreak;
    bool russian;
    std::size_t oneLineBytes = 0;
  };
  constexpr std::size_t kOneLine = 0;  // not megabytes: the size in bytes of a one-line file
  const Job jobs[] = {
      {"cs_1mb_crlf.cs", 1, "\r\n", false},   {"cs_20mb_crlf.cs", 20, "\r\n", false},
      {"cs_100mb_crlf.cs", 100, "\r\n", false}, {"cs_1mb_lf.cs", 1, "\n", false},
      {"cs_20mb_lf.cs", 20, "\n", false},     {"cs_100mb_lf.cs", 100, "\n", false},
      {"cyr_100mb_cp1251.cs", 100, "\r\n", true},
      {"cs_100kb_one_line.cs", kOneLine, "", false, 100 * 1000},
      {"cs_1mb_one_line.cs", kOneLine, "", false, 1000 * 1000},
  };
  auto bytesOf = [](const Job& job) { return job.megabytes == kOneLine ? job.oneLineBytes : job.megabytes * kMegabyte; };
  namespace fs = std::filesystem;
  const fs::path stamp = fs::path(folder) / kStampName;
  bool upToDate = fs::exists(stamp);
  for (const Job& job : jobs) {
    std::error_code error;
    upToDate = upToDate && fs::file_size(fs::path(folder) / job.name, error) == bytesOf(job);
  }
  if (upToDate) return 0;
  fs::remove(stamp);
  for (const Job& job : jobs) {
    const std::string path = folder + "/" + job.name;
    const bool written = job.megabytes == kOneLine
                             ? WriteOneLine(path, job.oneLineBytes, 0x5eed1000 + job.oneLineBytes)
                             : WriteFile(path, bytesOf(job), job.lineBreak, job.russian, 0x5eed0000 + job.megabytes);
    if (!written) {
      std::cerr << "make_data: cannot write " << path << "\n";
      return 1;
    }
  }
  std::ofstream(stamp.string()) << "made by bench/make_data\n";
  return 0;
}
