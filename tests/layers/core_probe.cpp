// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A program built on the core alone. Built as it is, it shows that the core
// stands without the window layer; built with a widget, it must fail: the
// core's include path has no QtWidgets folder, and nothing it links brings one.
#include "core/program/errors.h"

#if defined(CSEDIT_PROBE_WIDGET_HEADER)
#include <QWidget>
#elif defined(CSEDIT_PROBE_WIDGET_LINK)
#include <QtWidgets/QWidget>
#endif

int main() {
#if defined(CSEDIT_PROBE_WIDGET_HEADER) || defined(CSEDIT_PROBE_WIDGET_LINK)
  QWidget widget;
#endif
  csedit::EInOutError error("probe");
  return error.what()[0] == 'p' ? 0 : 1;
}
