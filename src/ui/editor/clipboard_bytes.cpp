// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The exact bytes beside the clipboard's plain text, and copy and paste that keep NUL bytes.
#include "ui/editor/clipboard_bytes.h"

#include <QMimeData>
#include <QString>
#include <algorithm>

namespace csedit::editor {
namespace {

using B = QsciScintillaBase;

// Private to the editor: other programs never offer it, so whatever holds it
// was copied by an editor together with the plain text beside it.
const QString kExactBytesFormat = QStringLiteral("application/x-csedit-text-bytes");

// What Scintilla puts on the clipboard for bytes holding NUL.
QByteArray BlanksForNuls(const std::string& bytes) {
  QByteArray copied(bytes.data(), static_cast<int>(bytes.size()));
  copied.replace('\0', ' ');
  return copied;
}

// A byte the text does not hold that Scintilla's paste leaves alone: no line
// break, blank or tab. None when the text holds every such byte.
std::optional<char> StandInFor(const QByteArray& bytes) {
  bool held[256] = {};
  for (char c : bytes) held[static_cast<unsigned char>(c)] = true;
  for (int value = 1; value < 256; ++value) {
    const bool kept = value != '\t' && value != '\n' && value != '\r' && value != ' ';
    if (kept && !held[value]) return static_cast<char>(value);
  }
  return std::nullopt;
}

}  // namespace

void AddExactBytes(QMimeData& data, const QByteArray& bytes) { data.setData(kExactBytesFormat, bytes); }

std::optional<QByteArray> ExactBytes(const QMimeData& data) {
  if (!data.hasFormat(kExactBytesFormat)) return std::nullopt;
  return data.data(kExactBytesFormat);
}

std::string SelectedBytes(const SciChannel& view) {
  std::vector<std::pair<long, long>> ranges;
  const long count = view.Ask(B::SCI_GETSELECTIONS);
  for (long i = 0; i < count; ++i) {
    ranges.emplace_back(view.Ask(B::SCI_GETSELECTIONNSTART, i), view.Ask(B::SCI_GETSELECTIONNEND, i));
  }
  const bool rectangular = view.IsRectangular();
  if (rectangular) std::sort(ranges.begin(), ranges.end());
  std::string bytes;
  for (const auto& [start, end] : ranges) {
    bytes += view.Text(start, end);
    if (rectangular) bytes += '\n';
  }
  return bytes;
}

QByteArray ExactCopy::ExactFor(const QByteArray& copied, const std::function<std::string()>& selected) const {
  const std::string ownSelection = bytes_ ? std::string() : selected();
  const std::string& bytes = bytes_ ? *bytes_ : ownSelection;
  if (BlanksForNuls(bytes) == copied) return QByteArray(bytes.data(), static_cast<int>(bytes.size()));
  return copied;
}

QByteArray NulPaste::Prepare(QByteArray bytes) {
  if (!bytes.contains('\0')) return bytes;
  standIn_ = StandInFor(bytes);
  if (standIn_) bytes.replace('\0', *standIn_);
  return bytes;
}

void NulPaste::Inserted(long position, long length) {
  if (!standIn_) return;
  for (auto& [start, size] : inserted_) {
    if (start >= position) start += length;
  }
  inserted_.emplace_back(position, length);
}

bool NulPaste::Restore(SciChannel& view) const {
  if (!standIn_) return false;
  for (const auto& [start, size] : inserted_) {
    const std::string text = view.Text(start, start + size);
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] != *standIn_) continue;
      const long at = start + static_cast<long>(i);
      view.Send(B::SCI_SETTARGETRANGE, at, at + 1);
      view.SendText(B::SCI_REPLACETARGET, 1, "\0");
    }
  }
  return true;
}

void ExactClipboard::CopySelection(unsigned int message) {
  if (channel_.SelectionEmpty()) return;
  exactCopy_.Begin(SelectedBytes(channel_));
  channel_.Send(message);
  exactCopy_.End();
}

void ExactClipboard::CopyBytes(const std::string& bytes) {
  exactCopy_.Begin(bytes);
  channel_.SendText(B::SCI_COPYTEXT, bytes.size(), bytes.c_str());
  exactCopy_.End();
}

void ExactClipboard::Paste(const std::function<void()>& paste) {
  // The paste and the NUL bytes put back are one undo step.
  UndoStep step(channel_);
  nulPaste_.emplace();
  paste();
  const NulPaste made = std::move(*nulPaste_);
  nulPaste_.reset();
  const SelPos anchor = channel_.Anchor();
  const SelPos caret = channel_.Caret();
  if (made.Restore(channel_)) channel_.SetStream(anchor, caret);
}

void ExactClipboard::Inserting(long position, long length) {
  if (nulPaste_) nulPaste_->Inserted(position, length);
}

void ExactClipboard::AddExactBytesTo(QMimeData& data, const QByteArray& copied) const {
  // A copy names its bytes; the primary selection and a drag are of the selection.
  AddExactBytes(data, exactCopy_.ExactFor(copied, [this] { return SelectedBytes(channel_); }));
}

QByteArray ExactClipboard::PastedBytes(const QMimeData& source, QByteArray plain) const {
  if (std::optional<QByteArray> exact = ExactBytes(source)) plain = *exact;
  return nulPaste_ ? nulPaste_->Prepare(plain) : plain;
}

}  // namespace csedit::editor
