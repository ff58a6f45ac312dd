// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The popup list's look, size and place under the caret.
#include "ui/completion/completion_popup.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMetaObject>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWindow>

namespace csedit {

CompletionPopup::CompletionPopup(QWidget* parent) : QListWidget(parent) {
  setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
  // The click that closes the popup is handed on here, on every platform;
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

void CompletionPopup::SetEntries(const std::vector<std::string>& entries) {
  clear();
  QStringList texts;
  texts.reserve(static_cast<int>(entries.size()));
  for (const auto& entry : entries) {
    texts.push_back(QString::fromUtf8(entry.data(), static_cast<int>(entry.size())));
  }
  addItems(texts);
  FitSize();
}

void CompletionPopup::SetPosition(int row) {
  if (row < 0 || row >= count()) return;
  setCurrentRow(row);
  scrollToItem(item(row));
}

void CompletionPopup::ShowAt(const QPoint& globalTopLeft) {
  FitSize();
  move(globalTopLeft);
  show();
  raise();
}

int CompletionPopup::RowHeight() const {
  int row = count() > 0 ? sizeHintForRow(0) : -1;
  return row > 0 ? row : fontMetrics().height();
}

void CompletionPopup::FitSize() {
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

// Hands the click whose press closed the popup on to the window under it, as
// if the popup had not been there: through the window, so that focus and the
// pressed button are handled as for any click. The press and its release go
// together: the window system sends the release to the popup's window (the
// one that had the press), often before a press handed on later is
// delivered, and a press without its release would leave the editor dragging
// a selection after the pointer. Both are made when they are delivered, once
// the popup's own event is done: Qt 6 keeps a mouse event's point shared with
// the pointer's state until the next event is made, so an event made now and
// delivered later would take the position of the release sent meanwhile.
void ReplayClick(const QMouseEvent& press) {
  const QPoint global = GlobalPointOf(press);
  QWidget* target = QApplication::widgetAt(global);
  QWindow* window = target ? target->window()->windowHandle() : nullptr;
  if (window == nullptr) return;
  const Qt::MouseButton button = press.button();
  const Qt::MouseButtons buttons = press.buttons();
  const Qt::KeyboardModifiers modifiers = press.modifiers();
  QMetaObject::invokeMethod(
      window,
      [window, global, button, buttons, modifiers] {
        const QPointF local = window->mapFromGlobal(global);
        QMouseEvent down(QEvent::MouseButtonPress, local, local, QPointF(global), button, buttons, modifiers);
        QCoreApplication::sendEvent(window, &down);
        QMouseEvent up(QEvent::MouseButtonRelease, local, local, QPointF(global), button, buttons & ~button,
                       modifiers);
        QCoreApplication::sendEvent(window, &up);
      },
      Qt::QueuedConnection);
}

}  // namespace

bool CompletionPopup::event(QEvent* event) {
  // A scroll area hands mouse events to its viewport and drops those outside
  // it, so the press that should close the popup is seen here.
  if (event->type() == QEvent::MouseButtonPress && !rect().contains(PointOf(*static_cast<QMouseEvent*>(event)))) {
    hide();
    ReplayClick(*static_cast<QMouseEvent*>(event));
    return true;
  }
  return QListWidget::event(event);
}

void CompletionPopup::hideEvent(QHideEvent* event) {
  QListWidget::hideEvent(event);
  emit Hidden();
}

}  // namespace csedit
