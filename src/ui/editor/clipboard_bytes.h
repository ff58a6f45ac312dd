// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor's text on the clipboard: the plain text for every program, and
// beside it the exact bytes in a format of the editor's own, so that a cut or
// copy pasted back into an editor keeps bytes that are not UTF-8 (text not yet
// re-encoded) instead of their replacement characters.
#include <QByteArray>
#include <optional>

class QMimeData;

namespace csedit::editor {

// Adds the exact bytes to clipboard data that already holds their plain text.
void AddExactBytes(QMimeData& data, const QByteArray& bytes);

// The exact bytes, when the data came from an editor.
std::optional<QByteArray> ExactBytes(const QMimeData& data);

}  // namespace csedit::editor
