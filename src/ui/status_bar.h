// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The status bar: one line of plain text that only the program writes.
#include <QLabel>
#include <QWidget>

namespace csedit {

class StatusBar : public QWidget {
  Q_OBJECT

 public:
  explicit StatusBar(QWidget* parent = nullptr);

  QString SimpleText() const { return label_->text(); }
  void SetSimpleText(const QString& text) { label_->setText(text); }

 private:
  QLabel* label_;
};

}  // namespace csedit
