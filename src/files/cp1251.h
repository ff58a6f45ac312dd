#pragma once
// Windows-1251 to UTF-8.
#include <string>
#include <string_view>

namespace csedit {

// The bytes taken as Windows-1251 text (byte 0x98 as U+0098), in UTF-8.
std::string Cp1251ToUtf8(std::string_view bytes);

}  // namespace csedit
