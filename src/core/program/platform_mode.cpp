// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The build's platform mode, converted once from its text.
#include "core/program/platform_mode.h"

namespace csedit {
namespace {

constexpr std::string_view kWinName = "win";
constexpr std::string_view kLinuxName = "linux";

constexpr Mode kBuiltMode = std::string_view(CSEDIT_PLATFORM_MODE) == kWinName ? Mode::Win : Mode::Linux;
static_assert(std::string_view(CSEDIT_PLATFORM_MODE) == kWinName ||
                  std::string_view(CSEDIT_PLATFORM_MODE) == kLinuxName,
              "CSEDIT_PLATFORM_MODE must be \"win\" or \"linux\"");

}  // namespace

Mode BuiltPlatformMode() { return kBuiltMode; }

std::string_view ModeName(Mode mode) { return mode == Mode::Win ? kWinName : kLinuxName; }

std::string_view PathSeparatorOf(Mode mode) { return mode == Mode::Win ? "\\" : "/"; }

}  // namespace csedit
