#pragma once
// The application's standard error dialog and the one place where handlers'
// errors are caught.
#include <exception>
#include <functional>
#include <string>

namespace csedit {

// The dialog's text for an error message: the message (with "." appended
// unless it already ends in one), a blank line, and the OK/Abort advice.
std::string ErrorDialogText(const std::string& message);

// The dialog's title: the executable's file name without folder and extension.
std::string ErrorDialogTitle(const std::string& executablePath);

// Shows an error. The default shows the modal dialog (OK returns, Abort ends
// the program with status 0); tests replace it to observe the messages.
using ErrorReporter = std::function<void(const std::string& message)>;
void ShowError(const std::string& message);
// Installs a reporter and returns the one it replaces (empty: the dialog).
ErrorReporter SetErrorReporter(ErrorReporter reporter);

// Runs a handler; an error it raises ends it and is shown by ShowError.
void RunGuarded(const std::function<void()>& handler);

}  // namespace csedit
