// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The status bar's one line of text.
#include "ui/status_bar.h"

#include <QHBoxLayout>

namespace csedit {

StatusBar::StatusBar(QWidget* parent) : QWidget(parent), label_(new QLabel(this)) {
  setFixedHeight(23);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(4, 0, 4, 0);
  label_->setObjectName(QStringLiteral("StatusBarText"));
  label_->setTextFormat(Qt::PlainText);
  label_->setTextInteractionFlags(Qt::NoTextInteraction);
  layout->addWidget(label_, 1);
  setAutoFillBackground(true);
}

}  // namespace csedit
