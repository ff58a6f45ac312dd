// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Error kinds raised by the file, directory, process and line-list operations.
// A handler does not catch them: they end the handler and reach the standard
// error dialog (see ui/error_dialog.h).
#include <stdexcept>
#include <string>

namespace csedit {

class EError : public std::runtime_error {
 public:
  EError(const char* kind, const std::string& message)
      : std::runtime_error(message), kind_(kind) {}
  const char* kind() const { return kind_; }

 private:
  const char* kind_;
};

#define CSEDIT_ERROR_KIND(Name)                                         \
  class Name : public EError {                                          \
   public:                                                              \
    explicit Name(const std::string& message) : EError(#Name, message) {} \
  };

CSEDIT_ERROR_KIND(EFOpenError)       // a file cannot be opened for reading
CSEDIT_ERROR_KIND(EFCreateError)     // a file cannot be created or replaced
CSEDIT_ERROR_KIND(EWriteError)       // writing failed after the file was created
CSEDIT_ERROR_KIND(EReadError)        // reading failed after the file was opened
CSEDIT_ERROR_KIND(EInOutError)       // the working directory cannot be entered
CSEDIT_ERROR_KIND(EProcess)          // a process cannot be started
CSEDIT_ERROR_KIND(ELineIndexError)  // a line index out of range

#undef CSEDIT_ERROR_KIND

// The standard messages.
std::string UnableToOpenMessage(const std::string& fileName);
std::string UnableToCreateMessage(const std::string& fileName);
inline const char* StreamWriteErrorMessage() { return "Stream write error"; }
inline const char* StreamReadErrorMessage() { return "Stream read error"; }
// Memory that cannot be had (std::bad_alloc).
inline const char* OutOfMemoryMessage() { return "Out of memory"; }
std::string InvalidLineIndexMessage(long long index);

}  // namespace csedit
