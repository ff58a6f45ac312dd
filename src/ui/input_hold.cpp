// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping user input back during a wait and handing it over afterwards.
#include "ui/input_hold.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

namespace csedit {
namespace {

// Queues copies of mouse, key, wheel and context menu events while an InputHold exists. The
// constructor filters the whole application, eventFilter stores each copy with its receiver and
// stops delivery, and the destructor posts the copies back in order.
bool IsUserInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
      return true;
    default:
      return false;
  }
}

// The event filter only borrows the event, so a copy is kept.
std::unique_ptr<QEvent> Copy(QEvent* event) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
  return std::unique_ptr<QEvent>(event->clone());
#else
  // Each event is copied as its concrete class; copying through QEvent would lose the position or
  // key data.
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
      return std::make_unique<QMouseEvent>(*static_cast<QMouseEvent*>(event));
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      return std::make_unique<QKeyEvent>(*static_cast<QKeyEvent*>(event));
    case QEvent::Wheel:
      return std::make_unique<QWheelEvent>(*static_cast<QWheelEvent*>(event));
    case QEvent::ContextMenu:
      return std::make_unique<QContextMenuEvent>(*static_cast<QContextMenuEvent*>(event));
    default:
      return nullptr;
  }
#endif
}

}  // namespace

InputHold::InputHold() {
  if (QCoreApplication::instance() != nullptr) QCoreApplication::instance()->installEventFilter(this);
}

InputHold::~InputHold() {
  if (QCoreApplication::instance() == nullptr) return;
  // The filter goes before the events are posted, so this object cannot catch them again.
  QCoreApplication::instance()->removeEventFilter(this);
  for (auto& held : held_) {
    // A receiver destroyed meanwhile reads as null and its event is dropped. postEvent takes
    // ownership, hence release().
    if (held.receiver) QCoreApplication::postEvent(held.receiver, held.event.release());
  }
}

bool InputHold::eventFilter(QObject* watched, QEvent* event) {
  if (!IsUserInput(event->type())) return false;
  std::unique_ptr<QEvent> copy = Copy(event);
  // Without a copy the event is delivered normally rather than lost.
  if (!copy) return false;
  held_.push_back({watched, std::move(copy)});
  return true;
}

}  // namespace csedit
