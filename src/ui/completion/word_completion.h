// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The completion popup attached to the code editor: Ctrl+Space completes the
// word at the caret from the word list.
#include <QObject>
#include <QString>
#include <string>
#include <vector>

class QKeyEvent;
class QsciScintilla;

namespace csedit {

class CompletionPopup;

class WordCompletion : public QObject {
  Q_OBJECT

 public:
  // Takes Ctrl+Space (and every key while the popup is open) from the editor
  // before the editor's own key handling.
  explicit WordCompletion(QsciScintilla* editor);
  ~WordCompletion() override;

  // The word list; replacing it highlights the first entry again.
  const std::vector<std::string>& ItemList() const { return items_; }
  void SetItemList(std::vector<std::string> items);

  // Ctrl+Space: take the word before the caret as the prefix, highlight the
  // first entry it begins (letter case ignored), then accept a single entry at
  // once, do nothing for no entries, or open the popup.
  void Execute();

  bool IsActive() const;
  int Position() const { return position_; }
  const QString& CurrentString() const { return prefix_; }
  CompletionPopup* Popup() const { return popup_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void HandlePopupKey(const QKeyEvent& key);
  void Rehighlight();
  void SetPosition(int position);
  // Replaces the word at the caret (whole, or only its part left of the caret)
  // by the highlighted entry in one undo step and closes the popup.
  void Accept(bool wholeWord);
  void Close();
  void TypeIntoText(const QString& text);
  void DropLastPrefixChar();

  QsciScintilla* editor_;
  CompletionPopup* popup_;
  std::vector<std::string> items_{"using"};
  std::vector<QString> foldedItems_;
  QString prefix_;
  int position_ = 0;
};

}  // namespace csedit
