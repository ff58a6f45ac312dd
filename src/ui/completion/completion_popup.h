// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The completion popup: a borderless list of all entries under the caret.
#include <QListWidget>
#include <string>
#include <vector>

namespace csedit {

class CompletionPopup : public QListWidget {
  Q_OBJECT

 public:
  static constexpr int kWidth = 262;
  static constexpr int kLinesInWindow = 10;

  explicit CompletionPopup(QWidget* parent);

  void SetEntries(const std::vector<std::string>& entries);
  // Highlights a row and keeps it in view.
  void SetPosition(int row);
  // Opens with the top-left corner at a point on the screen.
  void ShowAt(const QPoint& globalTopLeft);

  // Height of one row, from an entry or from the font when there is none.
  int RowHeight() const;

 signals:
  // The popup was hidden, whatever hid it.
  void Hidden();

 protected:
  // A press outside the popup closes it, as any popup; the click (the press
  // and its release) then goes on to whatever lies under it.
  bool event(QEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void FitSize();
};

}  // namespace csedit
