// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The open, save, save-as and re-encoding commands.
#include <string>

#include "core/files/line_store.h"

namespace csedit {

class FileHost {
 public:
  virtual ~FileHost() = default;
  virtual LineStore& Lines() = 0;
  // Show the dialog; true when confirmed, with the chosen full path.
  virtual bool ExecuteOpenDialog(std::string& fileName) = 0;
  virtual bool ExecuteSaveDialog(std::string& fileName) = 0;
  virtual void SetCaption(const std::string& caption) = 0;
};

void OpenCommand(FileHost& host);          // openButton
void SaveCommand(FileHost& host);          // saveButton
void SaveAsCommand(FileHost& host);        // saveAsButton
void ReencodeCommand(FileHost& host);      // reencodeButton: CP1251toUTF8

}  // namespace csedit
