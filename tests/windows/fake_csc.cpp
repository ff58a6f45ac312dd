// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Test helper: a stand-in for the C# compiler csc.exe of the .NET Framework,
// which cannot run under Wine here. Installed as csc.exe it records how it
// was started and "compiles" by copying itself to the program's name; started
// under any other name it plays that compiled program.
//
// As csc.exe: appends its command line (GetCommandLineW, as UTF-8) and its
// working directory to the record file (CSEDIT_FAKE_CSC_RECORD, else
// csc-calls.txt beside itself), then writes <stem>.exe for the first *.cs
// file of the working directory, in name order, as csc names its output
// after the first source file. Exit status 0, or 1 when there is no source
// or when csc-fail.txt lies beside it (a compile with errors: nothing written;
// it prints that file's bytes as its messages, or a default one).
//
// As the program: prints "Hello from the compiled program" and appends to
// <stem>-ran.txt beside itself its command line, working directory and the
// number of processes attached to its console (1 in a console of its own).
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/utf16_win.h"

namespace {

using platform::ToUtf8;

std::wstring OwnPath() {
  std::wstring buffer(32768, L'\0');
  DWORD length = ::GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
  buffer.resize(length);
  return buffer;
}

std::wstring FolderOf(const std::wstring& path) {
  size_t slash = path.find_last_of(L"\\/");
  return slash == std::wstring::npos ? L"." : path.substr(0, slash);
}

// The file name without folder and without its last extension.
std::wstring StemOf(const std::wstring& path) {
  size_t slash = path.find_last_of(L"\\/");
  std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
  size_t dot = name.rfind(L'.');
  return dot == std::wstring::npos ? name : name.substr(0, dot);
}

std::wstring WorkingDirectory() {
  std::wstring buffer(32768, L'\0');
  DWORD length = ::GetCurrentDirectoryW(static_cast<DWORD>(buffer.size()), buffer.data());
  buffer.resize(length);
  return buffer;
}

// The bytes of a file; empty when it cannot be read.
std::string ReadWholeFile(const std::wstring& path) {
  std::string bytes;
  HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return bytes;
  char buffer[4096];
  DWORD got = 0;
  while (::ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0) bytes.append(buffer, got);
  ::CloseHandle(file);
  return bytes;
}

bool AppendToFile(const std::wstring& path, const std::string& bytes) {
  HANDLE file = ::CreateFileW(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  bool ok = ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
            written == bytes.size();
  ::CloseHandle(file);
  return ok;
}

std::wstring RecordPath(const std::wstring& ownPath) {
  wchar_t named[32768];
  DWORD length = ::GetEnvironmentVariableW(L"CSEDIT_FAKE_CSC_RECORD", named, 32768);
  if (length > 0 && length < 32768) return std::wstring(named, length);
  return FolderOf(ownPath) + L"\\csc-calls.txt";
}

// The names of the working directory's *.cs files, in name order.
std::vector<std::wstring> SourceFiles() {
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW found;
  HANDLE search = ::FindFirstFileW(L"*.cs", &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.emplace_back(found.cFileName);
  } while (::FindNextFileW(search, &found));
  ::FindClose(search);
  std::sort(names.begin(), names.end());
  return names;
}

int Compile(const std::wstring& ownPath) {
  std::string record = "command line: " + ToUtf8(::GetCommandLineW()) + "\r\n" +
                       "working directory: " + ToUtf8(WorkingDirectory()) + "\r\n";
  if (!AppendToFile(RecordPath(ownPath), record)) {
    std::fprintf(stderr, "stand-in csc: cannot write the record file\n");
    return 2;
  }
  const std::wstring failFile = FolderOf(ownPath) + L"\\csc-fail.txt";
  if (::GetFileAttributesW(failFile.c_str()) != INVALID_FILE_ATTRIBUTES) {
    // The messages to print, as bytes in the console's code page; a default
    // one when the file is empty.
    std::string messages = ReadWholeFile(failFile);
    if (messages.empty()) messages = "Hello.cs(1,1): error CS1002: ; expected\n";
    std::fwrite(messages.data(), 1, messages.size(), stdout);
    return 1;
  }
  std::vector<std::wstring> sources = SourceFiles();
  if (sources.empty()) {
    std::printf("error CS2008: No source files specified.\n");
    return 1;
  }
  std::wstring program = StemOf(sources.front()) + L".exe";
  if (!::CopyFileW(ownPath.c_str(), program.c_str(), FALSE)) {
    std::printf("error CS0016: Could not write to output file '%s'\n", ToUtf8(program).c_str());
    return 1;
  }
  std::printf("stand-in csc: wrote %s\n", ToUtf8(program).c_str());
  return 0;
}

int PlayProgram(const std::wstring& ownPath) {
  DWORD attached[16];
  DWORD consoleProcesses = ::GetConsoleProcessList(attached, 16);
  std::string record = "command line: " + ToUtf8(::GetCommandLineW()) + "\r\n" +
                       "working directory: " + ToUtf8(WorkingDirectory()) + "\r\n" +
                       "console processes: " + std::to_string(consoleProcesses) + "\r\n";
  AppendToFile(FolderOf(ownPath) + L"\\" + StemOf(ownPath) + L"-ran.txt", record);
  std::printf("Hello from the compiled program\n");
  return 0;
}

}  // namespace

int main() {
  std::wstring ownPath = OwnPath();
  return ::lstrcmpiW(StemOf(ownPath).c_str(), L"csc") == 0 ? Compile(ownPath) : PlayProgram(ownPath);
}
