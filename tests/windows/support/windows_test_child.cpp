// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A child program for the process and command-line tests: it records how it
// was started and ends with the status it is told to.
//
// Environment:
//   CSEDIT_CHILD_RECORD  file to write, UTF-8, one item a line: the working
//                        directory, whether the process has a console window
//                        ("console" or "no console"), the command line as
//                        the system handed it over, then the arguments as
//                        the program splits that line
//   CSEDIT_CHILD_STATUS  exit status (default 0)
//   CSEDIT_CHILD_PRINT   file whose bytes it writes to its standard output
//                        as they are (a compiler's stand-in printing in the
//                        console's code page)
#include <windows.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/program/command_line.h"
#include "platform/utf16_win.h"
#include "platform/working_directory.h"

namespace {

std::wstring Variable(const wchar_t* name) {
  wchar_t buffer[4096];
  DWORD length = ::GetEnvironmentVariableW(name, buffer, 4096);
  return length > 0 && length < 4096 ? std::wstring(buffer, length) : std::wstring();
}

void Record(const std::wstring& file, const csedit::ProgramArguments& arguments) {
  std::ofstream out(std::filesystem::path(file), std::ios::binary | std::ios::trunc);
  out << platform::CurrentDirectory() << '\n';
  out << (::GetConsoleWindow() != nullptr ? "console" : "no console") << '\n';
  out << platform::ToUtf8(::GetCommandLineW()) << '\n';
  for (int i = 1; i <= arguments.Count(); ++i) out << arguments.Argument(i) << '\n';
}

void Print(const std::wstring& file) {
  std::ifstream in(std::filesystem::path(file), std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  DWORD written = 0;
  ::WriteFile(::GetStdHandle(STD_OUTPUT_HANDLE), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  const csedit::ProgramArguments arguments = csedit::ReadArguments(argc, argv);
  std::wstring record = Variable(L"CSEDIT_CHILD_RECORD");
  if (!record.empty()) Record(record, arguments);
  std::wstring print = Variable(L"CSEDIT_CHILD_PRINT");
  if (!print.empty()) Print(print);
  std::wstring status = Variable(L"CSEDIT_CHILD_STATUS");
  return status.empty() ? 0 : std::wcstol(status.c_str(), nullptr, 10);
}
