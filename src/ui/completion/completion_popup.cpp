// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The popup list's look, size and place under the caret.
#include "ui/completion/completion_popup.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWindow>

namespace csedit {

TCompletionPopup::TCompletionPopup(QWidget* parent) : QListWidget(parent) {
  setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
  // The press that closes the popup is handed on here, on every platform;
  // the platforms where Qt would hand it on too would get it twice.
  setAttribute(Qt::WA_NoMouseReplay);
  setObjectName(QStringLiteral("SynCompletionPopup"));
  setFrameShape(QFrame::Box);
  setLineWidth(1);
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setTextElideMode(Qt::ElideRight);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  FitSize();
}

void TCompletionPopup::SetEntries(const std::vector<std::string>& entries) {
  clear();
  QStringList texts;
  texts.reserve(static_cast<int>(entries.size()));
  for (const auto& entry : entries) {
    texts.push_back(QString::fromUtf8(entry.data(), static_cast<int>(entry.size())));
  }
  addItems(texts);
  FitSize();
}

void TCompletionPopup::SetPosition(int row) {
  if (row < 0 || row >= count()) return;
  setCurrentRow(row);
  scrollToItem(item(row));
}

void TCompletionPopup::ShowAt(const QPoint& globalTopLeft) {
  FitSize();
  move(globalTopLeft);
  show();
  raise();
}

int TCompletionPopup::RowHeight() const {
  int row = count() > 0 ? sizeHintForRow(0) : -1;
  return row > 0 ? row : fontMetrics().height();
}

void TCompletionPopup::FitSize() {
  setFixedSize(kWidth, kLinesInWindow * RowHeight() + 2 * frameWidth());
}

namespace {

QPoint PointOf(const QMouseEvent& event) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
  return event.position().toPoint();
#else
  return event.pos();
#endif
}

QPoint GlobalPointOf(const QMouseEvent& event) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
  return event.globalPosition().toPoint();
#else
  return event.globalPos();
#endif
}

// Hands a press that closed the popup on to the window under it, as if the
// popup had not been there: through the window, so that focus, the pressed
// button and the release that follows are handled as for any press.
void ReplayPress(const QMouseEvent& press) {
  const QPoint global = GlobalPointOf(press);
  QWidget* target = QApplication::widgetAt(global);
  QWindow* window = target ? target->window()->windowHandle() : nullptr;
  if (window == nullptr) return;
  const QPointF local = window->mapFromGlobal(global);
  QCoreApplication::postEvent(window, new QMouseEvent(QEvent::MouseButtonPress, local, local, QPointF(global),
                                                      press.button(), press.buttons(), press.modifiers()));
}

}  // namespace

bool TCompletionPopup::event(QEvent* event) {
  // A scroll area hands mouse events to its viewport and drops those outside
  // it, so the press that should close the popup is seen here.
  if (event->type() == QEvent::MouseButtonPress && !rect().contains(PointOf(*static_cast<QMouseEvent*>(event)))) {
    hide();
    ReplayPress(*static_cast<QMouseEvent*>(event));
    return true;
  }
  return QListWidget::event(event);
}

void TCompletionPopup::hideEvent(QHideEvent* event) {
  QListWidget::hideEvent(event);
  emit Hidden();
}

}  // namespace csedit
