// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editor/clipboard_bytes.h"

#include <QMimeData>
#include <QString>

namespace csedit::editor {
namespace {

// Private to the editor: other programs never offer it, so whatever holds it
// was copied by an editor together with the plain text beside it.
const QString kExactBytesFormat = QStringLiteral("application/x-csedit-text-bytes");

}  // namespace

void AddExactBytes(QMimeData& data, const QByteArray& bytes) { data.setData(kExactBytesFormat, bytes); }

std::optional<QByteArray> ExactBytes(const QMimeData& data) {
  if (!data.hasFormat(kExactBytesFormat)) return std::nullopt;
  return data.data(kExactBytesFormat);
}

}  // namespace csedit::editor
