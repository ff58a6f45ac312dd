// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scintilla's document loader (SCI_CREATELOADER), declared as Scintilla
// declares it: QScintilla does not install the header. It is the same type
// as the one the library's documents derive from, so it must stay exactly
// this: three methods in this order, no destructor, the global namespace.
//
// Scintilla documents the loader for use on a background thread: a document
// that no view shows may be filled (AddData) and let go (Release) there. The
// loader is the document itself, seen through another of its bases: Release
// drops one reference to the document, whatever took it.
#include <cstddef>

class ILoader {
 public:
  virtual int Release() = 0;
  virtual int AddData(const char* data, std::ptrdiff_t length) = 0;
  virtual void* ConvertToDocument() = 0;
};
