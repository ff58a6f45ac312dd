// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Environment variables changed for one test and restored afterwards.
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace testsupport {

// Set and Unset record a variable's old state through Remember before they change the process
// environment, and the destructor puts each recorded state back.
class Environment {
 public:
  void Set(const char* name, const std::string& value) {
    Remember(name);
    ::setenv(name, value.c_str(), 1);
  }
  void Unset(const char* name) {
    Remember(name);
    ::unsetenv(name);
  }
  ~Environment() {
    for (const auto& [name, value] : saved_) {
      if (value) {
        ::setenv(name.c_str(), value->c_str(), 1);
      } else {
        ::unsetenv(name.c_str());
      }
    }
  }

 private:
  void Remember(const char* name) {
    // The first record wins: if A was "0", setting it to "1" and then "2" still restores "0".
    if (saved_.count(name) != 0) return;
    const char* value = std::getenv(name);
    // An absent variable is kept as nullopt, apart from an empty one, so that it is unset again.
    saved_[name] = value ? std::optional<std::string>(value) : std::nullopt;
  }
  std::map<std::string, std::optional<std::string>> saved_;
};

}  // namespace testsupport
