#include <windows.h>

#include <string>

#include "platform/process.h"
#include "platform/utf16_win.h"

namespace platform {
namespace {

HANDLE AsHandle(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

}  // namespace

Process::~Process() { Release(); }

void Process::Release() {
  // The process runs on by itself; only our handle to it goes.
  if (handle_ != 0) ::CloseHandle(AsHandle(handle_));
  handle_ = 0;
}

int Process::Start(const std::string& commandLine, ConsoleWindow console) {
  // No program name of its own: the system takes it from the front of the
  // line and searches for it as usual. CreateProcessW may write into the
  // line, so it gets a buffer of its own.
  std::wstring line = ToUtf16(commandLine);
  line.push_back(L'\0');
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION created{};
  DWORD flags = CREATE_UNICODE_ENVIRONMENT | NORMAL_PRIORITY_CLASS |
                (console == ConsoleWindow::New ? CREATE_NEW_CONSOLE : CREATE_NO_WINDOW);
  if (!::CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, flags, nullptr, nullptr, &startup,
                        &created)) {
    return static_cast<int>(::GetLastError());
  }
  ::CloseHandle(created.hThread);
  Release();
  handle_ = reinterpret_cast<std::intptr_t>(created.hProcess);
  return 0;
}

bool Process::Running() {
  return handle_ != 0 && ::WaitForSingleObject(AsHandle(handle_), 0) == WAIT_TIMEOUT;
}

bool Process::WaitFor(int milliseconds) {
  if (handle_ == 0) return true;
  DWORD limit = milliseconds < 0 ? INFINITE : static_cast<DWORD>(milliseconds);
  return ::WaitForSingleObject(AsHandle(handle_), limit) != WAIT_TIMEOUT;
}

}  // namespace platform
