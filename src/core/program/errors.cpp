// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The standard error messages.
#include "core/program/errors.h"

namespace csedit {

std::string UnableToOpenMessage(const std::string& fileName) {
  return "Unable to open file \"" + fileName + "\"";
}

std::string UnableToCreateMessage(const std::string& fileName) {
  return "Unable to create file \"" + fileName + "\"";
}

std::string InvalidLineIndexMessage(long long index) {
  return "Invalid stringlist index " + std::to_string(index);
}

}  // namespace csedit
