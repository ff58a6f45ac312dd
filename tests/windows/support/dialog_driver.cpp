// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Test helper: reads and drives the dialog windows of another Windows
// program (an installer's pages, a message box) as a user would, through
// the Windows calls, so that a test under Wine can check what a dialog says
// and answer it. A dialog is a visible top-level window of the dialog class
// that shows MARK in its title or in one of its controls.
//
//   dialog_driver.exe SECONDS texts MARK       prints the dialog's title and
//                                              every control's text, one a line
//   dialog_driver.exe SECONDS press MARK ID    clicks the dialog's button ID
//                                              once it is enabled, then waits
//                                              until MARK is gone (next page,
//                                              closed box)
//   dialog_driver.exe SECONDS uncheck MARK     clears the dialog's check boxes
//
// Output in UTF-8. Exit status 0; 1 when no such dialog came (or MARK stayed)
// within SECONDS, naming the dialogs there were; 2 for wrong arguments.
#include <windows.h>

#include <cwchar>
#include <string>
#include <vector>

#include "platform/utf16_win.h"

namespace {

using platform::ToUtf8;

void Print(HANDLE stream, const std::string& text) {
  DWORD written = 0;
  ::WriteFile(stream, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

// A window's text, also of another process's control (WM_GETTEXT; bounded,
// as the other program may be busy).
std::wstring TextOf(HWND window) {
  DWORD_PTR length = 0;
  if (!::SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 2000, &length)) return {};
  std::wstring text(length + 1, L'\0');
  DWORD_PTR copied = 0;
  if (!::SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                             SMTO_ABORTIFHUNG, 2000, &copied)) {
    return {};
  }
  text.resize(copied);
  return text;
}

std::wstring ClassOf(HWND window) {
  wchar_t name[256];
  int length = ::GetClassNameW(window, name, 256);
  return std::wstring(name, length > 0 ? length : 0);
}

BOOL CALLBACK AddWindow(HWND window, LPARAM list) {
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  return TRUE;
}

std::vector<HWND> VisibleDialogs() {
  std::vector<HWND> all;
  ::EnumWindows(AddWindow, reinterpret_cast<LPARAM>(&all));
  std::vector<HWND> dialogs;
  for (HWND window : all) {
    if (::IsWindowVisible(window) && ClassOf(window) == L"#32770") dialogs.push_back(window);
  }
  return dialogs;
}

// Every control of the dialog, its pages' controls included.
std::vector<HWND> ControlsOf(HWND dialog) {
  std::vector<HWND> controls;
  ::EnumChildWindows(dialog, AddWindow, reinterpret_cast<LPARAM>(&controls));
  return controls;
}

// The title, then the text of every visible control.
std::vector<std::wstring> TextsOf(HWND dialog) {
  std::vector<std::wstring> texts{TextOf(dialog)};
  for (HWND control : ControlsOf(dialog)) {
    if (::IsWindowVisible(control)) texts.push_back(TextOf(control));
  }
  return texts;
}

bool Shows(HWND dialog, const std::wstring& mark) {
  for (const auto& text : TextsOf(dialog)) {
    if (text.find(mark) != std::wstring::npos) return true;
  }
  return false;
}

HWND DialogShowing(const std::wstring& mark) {
  for (HWND dialog : VisibleDialogs()) {
    if (Shows(dialog, mark)) return dialog;
  }
  return nullptr;
}

// Polls every 100 ms until `found` gives a window, or the time is up.
template <typename Find>
HWND WaitFor(ULONGLONG deadline, Find found) {
  for (;;) {
    if (HWND window = found()) return window;
    if (::GetTickCount64() >= deadline) return nullptr;
    ::Sleep(100);
  }
}

int NotFound(const std::wstring& what) {
  std::string report = "dialog_driver: " + ToUtf8(what) + "; the dialogs there are:\n";
  for (HWND dialog : VisibleDialogs()) {
    report += "  -";
    for (const auto& text : TextsOf(dialog)) report += " [" + ToUtf8(text) + "]";
    report += "\n";
  }
  Print(::GetStdHandle(STD_ERROR_HANDLE), report);
  return 1;
}

int Texts(HWND dialog) {
  std::string out;
  for (const auto& text : TextsOf(dialog)) out += ToUtf8(text) + "\n";
  Print(::GetStdHandle(STD_OUTPUT_HANDLE), out);
  return 0;
}

int Uncheck(HWND dialog) {
  for (HWND control : ControlsOf(dialog)) {
    if (ClassOf(control) != L"Button") continue;
    LONG style = ::GetWindowLongW(control, GWL_STYLE) & BS_TYPEMASK;
    if (style == BS_CHECKBOX || style == BS_AUTOCHECKBOX) {
      DWORD_PTR ignored = 0;
      ::SendMessageTimeoutW(control, BM_SETCHECK, BST_UNCHECKED, 0, SMTO_ABORTIFHUNG, 2000, &ignored);
    }
  }
  return 0;
}

int Press(const std::wstring& mark, int id, ULONGLONG deadline) {
  HWND dialog = WaitFor(deadline, [&]() -> HWND {
    HWND found = DialogShowing(mark);
    HWND button = found != nullptr ? ::GetDlgItem(found, id) : nullptr;
    return button != nullptr && ::IsWindowEnabled(button) && ::IsWindowVisible(button) ? found : nullptr;
  });
  if (dialog == nullptr) return NotFound(L"no dialog showing \"" + mark + L"\" with an enabled button " + std::to_wstring(id));
  // As a click does: the button tells its dialog.
  ::PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(dialog, id)));
  HWND stayed = WaitFor(deadline, [&]() -> HWND { return DialogShowing(mark) == nullptr ? dialog : nullptr; });
  if (stayed == nullptr) return NotFound(L"\"" + mark + L"\" still shown after a click on button " + std::to_wstring(id));
  return 0;
}

}  // namespace

// The wide-character entry point (-municode); no header declares it.
int wmain(int argc, wchar_t** argv);

int wmain(int argc, wchar_t** argv) {
  if (argc < 4) {
    Print(::GetStdHandle(STD_ERROR_HANDLE), "usage: dialog_driver SECONDS texts|press|uncheck MARK [ID]\n");
    return 2;
  }
  const ULONGLONG deadline = ::GetTickCount64() + 1000ull * std::wcstoul(argv[1], nullptr, 10);
  const std::wstring command = argv[2];
  const std::wstring mark = argv[3];
  if (command == L"press" && argc == 5) return Press(mark, static_cast<int>(std::wcstol(argv[4], nullptr, 10)), deadline);
  if (command != L"texts" && command != L"uncheck") return 2;
  HWND dialog = WaitFor(deadline, [&] { return DialogShowing(mark); });
  if (dialog == nullptr) return NotFound(L"no dialog showing \"" + mark + L"\"");
  return command == L"texts" ? Texts(dialog) : Uncheck(dialog);
}
