// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Telling the bytes of UTF-8 text apart without decoding it.
namespace csedit {

// A byte that continues a character (10xxxxxx) rather than starting one.
inline bool IsUtf8ContinuationByte(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace csedit
