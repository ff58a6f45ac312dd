// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Starting and waiting for a program on Windows: CreateProcessW with the whole command line.
#include <windows.h>

#include <string>
#include <string_view>

#include "platform/console_code_page.h"
#include "platform/process.h"
#include "platform/utf16_win.h"

namespace platform {
namespace {

HANDLE AsHandle(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

// Characters the command interpreter would read as its own syntax.
bool HasInterpreterSyntax(std::string_view line) {
  return line.find_first_of("&|<>^%()\"") != std::string_view::npos;
}

// The program a line starts (its first word) can be found as CreateProcessW
// would find it: a relative name is looked for in the editor's own working
// folder, which the commands have made the program's folder too.
bool ProgramExists(const std::string& commandLine) {
  std::wstring program = ToUtf16(commandLine.substr(0, commandLine.find(' ')));
  wchar_t found[MAX_PATH];
  return ::SearchPathW(nullptr, program.c_str(), L".exe", MAX_PATH, found, nullptr) != 0;
}

// The system's own command interpreter, never one from the working directory.
std::wstring CommandInterpreter() {
  wchar_t folder[MAX_PATH];
  UINT length = ::GetSystemDirectoryW(folder, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return L"cmd.exe";
  return std::wstring(folder, length) + L"\\cmd.exe";
}

// The line run by the command interpreter, which gathers what the program
// prints (standard output and error) in the output file, then shows it in its
// window with "type", the bytes as the program wrote them, and pauses there
// when the program failed (a status other than 0, negative ones included) and
// then reports a failure of its own. The program runs in an inner
// interpreter ("cmd /c "line"" takes the quotes away and ends with the
// program's status), redirected before its "/c": a redirection after the
// program's own words would hand the blank before it to the program as the
// end of its command line, and so would a blank before "&". The outer
// interpreter takes away the first and the last quote of a line that starts
// with one: the whole line is quoted once more. Without an output file the
// program runs in the outer interpreter itself, its output not kept. "||" is
// avoided: Wine's interpreter (8.0) runs what follows it whatever the status.
std::wstring KeptOpenOnFailure(const std::string& commandLine, const std::wstring& outputFile) {
  const std::wstring interpreter = L"\"" + CommandInterpreter() + L"\"";
  if (outputFile.empty()) {
    return interpreter + L" /c " + ToUtf16(commandLine) +
           L"& if errorlevel 1 (pause & exit 1) else if not errorlevel 0 (pause & exit 1)";
  }
  const std::wstring show = L"type \"" + outputFile + L"\"";
  return interpreter + L" /c \"" + interpreter + L" >\"" + outputFile + L"\" 2>&1 /c \"" + ToUtf16(commandLine) +
         L"\"& if errorlevel 1 (" + show + L"& pause & exit 1) else if not errorlevel 0 (" + show +
         L"& pause & exit 1) else " + show + L"\"";
}

// A new empty file of this user's in the temporary folder; empty when none
// can be made, or when its name holds what the interpreter would expand even
// inside quotes ("%") or end a quoted name with (").
std::wstring MakeOutputFile() {
  wchar_t folder[MAX_PATH + 1];
  DWORD length = ::GetTempPathW(MAX_PATH + 1, folder);
  if (length == 0 || length > MAX_PATH) return {};
  wchar_t name[MAX_PATH];
  if (::GetTempFileNameW(folder, L"cse", 0, name) == 0) return {};
  std::wstring path = name;
  if (path.find_first_of(L"%\"") != std::wstring::npos) {
    ::DeleteFileW(path.c_str());
    return {};
  }
  return path;
}

// The whole content of a file, which is then removed.
std::string TakeOutputFile(const std::wstring& path) {
  std::string content;
  HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file != INVALID_HANDLE_VALUE) {
    char buffer[65536];
    DWORD got = 0;
    while (::ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0) content.append(buffer, got);
    ::CloseHandle(file);
  }
  ::DeleteFileW(path.c_str());
  return content;
}

}  // namespace

Process::~Process() { Release(); }

void Process::Release() {
  // The process runs on by itself; only our handle to it goes, and its
  // output file (removed once the interpreter has closed it).
  if (handle_ != 0) ::CloseHandle(AsHandle(handle_));
  handle_ = 0;
  if (!outputFile_.empty()) ::DeleteFileW(ToUtf16(outputFile_).c_str());
  outputFile_.clear();
}

int Process::Start(const std::string& commandLine, ConsoleWindow console, const std::string& folder) {
  // No program name of its own: the system takes it from the front of the
  // line and searches for it as usual. CreateProcessW may write into the
  // line, so it gets a buffer of its own.
  std::wstring line = ToUtf16(commandLine);
  std::wstring outputFile;
  if (console == ConsoleWindow::NewKeptOpenOnFailure && !HasInterpreterSyntax(commandLine)) {
    // The interpreter would start anyway; a program that cannot be found
    // must still be reported as such.
    if (!ProgramExists(commandLine)) return ERROR_FILE_NOT_FOUND;
    // Without a temporary file the program still runs and is shown; only
    // its output is not kept.
    outputFile = MakeOutputFile();
    line = KeptOpenOnFailure(commandLine, outputFile);
  }
  line.push_back(L'\0');
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION created{};
  DWORD flags = CREATE_UNICODE_ENVIRONMENT | NORMAL_PRIORITY_CLASS |
                (console == ConsoleWindow::None ? CREATE_NO_WINDOW : CREATE_NEW_CONSOLE);
  // It starts in the folder it was given, not in whatever the editor's own is.
  const std::wstring startFolder = ToUtf16(folder);
  if (!::CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, flags, nullptr,
                        startFolder.empty() ? nullptr : startFolder.c_str(), &startup, &created)) {
    const DWORD error = ::GetLastError();
    if (!outputFile.empty()) ::DeleteFileW(outputFile.c_str());
    return static_cast<int>(error);
  }
  ::CloseHandle(created.hThread);
  Release();
  handle_ = reinterpret_cast<std::intptr_t>(created.hProcess);
  outputFile_ = ToUtf8(outputFile);
  exitStatus_.reset();
  output_.clear();
  return 0;
}

bool Process::Running() {
  if (handle_ == 0) return false;
  if (::WaitForSingleObject(AsHandle(handle_), 0) == WAIT_TIMEOUT) return true;
  DWORD code = 0;
  if (::GetExitCodeProcess(AsHandle(handle_), &code)) exitStatus_ = static_cast<int>(code);
  if (!outputFile_.empty()) {
    // The program wrote in the console's code page.
    output_ = FromConsoleCodePage(TakeOutputFile(ToUtf16(outputFile_)));
    outputFile_.clear();
  }
  Release();
  return false;
}

bool Process::WaitFor(int milliseconds) {
  if (handle_ == 0) return true;
  DWORD limit = milliseconds < 0 ? INFINITE : static_cast<DWORD>(milliseconds);
  if (::WaitForSingleObject(AsHandle(handle_), limit) == WAIT_TIMEOUT) return false;
  Running();  // keeps the exit status
  return true;
}

std::string Process::Output() {
  Running();
  return output_;
}

std::optional<int> Process::ExitStatus() {
  Running();
  return exitStatus_;
}

}  // namespace platform
