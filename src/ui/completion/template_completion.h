// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keyword templates attached to the code editor: Shift+Space replaces a
// template's name before the caret by its text.
#include <QObject>
#include <string>
#include <vector>

class QsciScintilla;

namespace csedit {

class TemplateCompletion : public QObject {
  Q_OBJECT

 public:
  // Takes Shift+Space from the editor before the editor's own key handling:
  // the chord never types a blank.
  explicit TemplateCompletion(QsciScintilla* editor);

  const std::vector<std::string>& AutoCompleteList() const { return list_; }
  void SetAutoCompleteList(std::vector<std::string> list) { list_ = std::move(list); }

  // Expands the template named by the word before the caret; nothing when
  // no template has that name.
  void Execute();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QsciScintilla* editor_;
  std::vector<std::string> list_;
};

}  // namespace csedit
