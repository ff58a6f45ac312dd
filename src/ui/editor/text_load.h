// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One load into the editor, all or nothing. A re-read of the file the editor
// holds (an undoable load) that is not too large is gathered first and then
// takes the old text's place as one undo step; any other load fills a new
// document beside the one shown (ShownDocument) and starts a new undo
// history with it. Until the commit the editor shows its text untouched.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/files/editor_text.h"
#include "core/program/progress.h"
#include "ui/editor/document/shown_document.h"

namespace csedit::editor {

class TextLoad {
 public:
  // What a load asks of the editor around it.
  struct Editor {
    // Before a load: what the editor has pending (a run of typing, a change
    // not yet marked) is settled.
    std::function<void()> settle;
    // The gathered text in place of the whole text, as one undo step.
    std::function<void(std::string_view text)> replaceAll;
    // While the view shows no text: what belonged to the old one goes.
    std::function<void()> forgetOld;
    // A new document is shown: the settings Scintilla keeps with a text,
    // undo collected from here on, the text counted as saved.
    std::function<void()> documentShown;
  };

  TextLoad(ShownDocument& document, Editor editor) : document_(document), editor_(std::move(editor)) {}

  // The EditorText load, step by step (an earlier load under way is dropped).
  void Begin(std::size_t sizeHint, LoadKind kind);
  void Append(const char* data, std::size_t size, Progress& progress);
  void Commit(Progress& progress);
  void Abandon();

 private:
  ShownDocument& document_;
  Editor editor_;
  std::optional<std::string> gathered_;  // an undoable load, until it is committed
};

}  // namespace csedit::editor
