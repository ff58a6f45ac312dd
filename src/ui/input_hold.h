// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Holding back user input while the window waits for an outside program.
#include <QObject>
#include <QPointer>
#include <memory>
#include <vector>

class QEvent;

namespace csedit {

// While it exists, clicks, keys and wheel turns addressed to any object of
// the application are kept back instead of handled; when it goes, they are
// handed over again in the order given, to be handled once the event loop
// runs. Together with an event loop that excludes the window system's input
// events, no command of the window can start during a wait, yet nothing the
// user did is lost.
class InputHold : public QObject {
 public:
  InputHold();
  ~InputHold() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct HeldEvent {
    QPointer<QObject> receiver;
    std::unique_ptr<QEvent> event;
  };
  std::vector<HeldEvent> held_;
};

}  // namespace csedit
