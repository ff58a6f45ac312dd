// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Starting the test child (windows_test_child.exe, beside the test program)
// and reading what it recorded: its working directory, whether it had a
// console window, its command line, and its arguments as the program splits
// them.
#include <windows.h>
// After windows.h, which it needs.
#include <tlhelp32.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/utf16_win.h"
#include "platform/working_directory.h"
#include "support/windows_files.h"

namespace testsupport {

// Generous for a Wine process start on a busy two-core machine.
inline constexpr DWORD kChildLimitMs = 60000;

inline std::string ChildProgramName() { return "windows_test_child.exe"; }

inline std::string ChildProgramPath() {
  std::string self = platform::ExecutablePath();
  return self.substr(0, self.find_last_of('\\') + 1) + ChildProgramName();
}

// An environment variable of this process (and so of the children it starts)
// for one test.
class ScopedVariable {
 public:
  ScopedVariable(const wchar_t* name, const std::string& value) : name_(name) {
    wchar_t buffer[4096];
    DWORD length = ::GetEnvironmentVariableW(name, buffer, 4096);
    if (length > 0 && length < 4096) previous_ = std::wstring(buffer, length);
    ::SetEnvironmentVariableW(name, platform::ToUtf16(value).c_str());
  }
  ~ScopedVariable() { ::SetEnvironmentVariableW(name_, previous_ ? previous_->c_str() : nullptr); }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const wchar_t* name_;
  std::optional<std::wstring> previous_;
};

struct ChildRecord {
  std::string workingDirectory;
  bool hadConsoleWindow = false;
  std::string commandLine;
  std::vector<std::string> arguments;
};

// What the child wrote, or nothing when it wrote no record.
inline std::optional<ChildRecord> ReadChildRecord(const std::string& path) {
  if (!FileExists(path)) return std::nullopt;
  std::string bytes = ReadFileBytes(path);
  std::vector<std::string> lines;
  for (std::size_t start = 0, end; (end = bytes.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(bytes.substr(start, end - start));
  }
  if (lines.size() < 3) return std::nullopt;
  ChildRecord record{lines[0], lines[1] == "console", lines[2], {}};
  record.arguments.assign(lines.begin() + 3, lines.end());
  return record;
}

// Waits until the child has written its record; false after the limit.
inline bool RecordComes(const std::string& path, DWORD limitMs = kChildLimitMs) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
  while (!ReadChildRecord(path)) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

// Starts a command line as it stands with CreateProcessW (no console of its
// own) and waits for its end. The exit status, or nothing when it could not
// be started or did not end within the limit (it is then ended).
inline std::optional<DWORD> RunCommandLine(const std::wstring& commandLine) {
  std::wstring line = commandLine;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION created{};
  if (!::CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr, &startup,
                        &created)) {
    return std::nullopt;
  }
  ::CloseHandle(created.hThread);
  std::optional<DWORD> status;
  if (::WaitForSingleObject(created.hProcess, kChildLimitMs) == WAIT_OBJECT_0) {
    DWORD code = 0;
    if (::GetExitCodeProcess(created.hProcess, &code)) status = code;
  } else {
    ::TerminateProcess(created.hProcess, 1);
  }
  ::CloseHandle(created.hProcess);
  return status;
}

// The processes this process started that still run, by program name (all
// of them for nullptr).
inline std::vector<DWORD> ChildProcesses(const wchar_t* program = nullptr) {
  std::vector<DWORD> found;
  HANDLE snapshot = ::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return found;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = ::Process32FirstW(snapshot, &entry); more; more = ::Process32NextW(snapshot, &entry)) {
    if (entry.th32ParentProcessID != ::GetCurrentProcessId()) continue;
    if (program == nullptr || ::lstrcmpiW(entry.szExeFile, program) == 0) found.push_back(entry.th32ProcessID);
  }
  ::CloseHandle(snapshot);
  return found;
}

inline void EndChildProcesses() {
  for (DWORD id : ChildProcesses()) {
    HANDLE process = ::OpenProcess(PROCESS_TERMINATE, FALSE, id);
    if (process == nullptr) continue;
    ::TerminateProcess(process, 255);
    ::CloseHandle(process);
  }
}

}  // namespace testsupport
