// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The application-wide settings of the toolkit.
#include "ui/toolkit_setup.h"

#include <QAccessible>

#include "ui/code_editor.h"
#include "ui/file_dialogs.h"

namespace csedit {
namespace {

// QScintilla's accessibility interface counts characters from the start of
// the document on every edit and caret move, even with no screen reader: the
// editor's own counts from the nearest line start, and only when asked.
QAccessibleInterface* EditorAccessibleFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("csedit::CodeEditor") && object && object->isWidgetType()) {
    return static_cast<CodeEditor*>(object)->NewAccessibleInterface();
  }
  return nullptr;
}

}  // namespace

void SetUpToolkit() {
  QAccessible::installFactory(EditorAccessibleFactory);
  KeepDialogStateUnsaved();
}

}  // namespace csedit
