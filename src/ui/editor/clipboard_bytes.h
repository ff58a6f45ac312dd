// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor's text on the clipboard: the plain text for every program, and
// beside it the exact bytes in a format of the editor's own, so that a cut or
// copy pasted back into an editor keeps bytes that are not UTF-8 (text not yet
// re-encoded) instead of their replacement characters, and NUL bytes.
//
// Scintilla's own copy and paste turn every NUL byte into a blank (so that
// other programs, which end clipboard text at a NUL, get all of it). The
// plain text keeps those blanks; the exact bytes are taken from the text
// itself, and a paste puts the NUL bytes back where they land.
#include <QByteArray>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/editor/sci_channel.h"

class QMimeData;

namespace csedit::editor {

// Adds the exact bytes to clipboard data that already holds their plain text.
void AddExactBytes(QMimeData& data, const QByteArray& bytes);

// The exact bytes, when the data came from an editor.
std::optional<QByteArray> ExactBytes(const QMimeData& data);

// The selected bytes as Scintilla copies them: a stream selection's text, or
// the rows of a column block in order, each followed by a line break.
std::string SelectedBytes(const SciChannel& view);

// The bytes of a copy, kept while Scintilla copies them with blanks for NUL
// bytes: the clipboard then gets these as the exact bytes.
class ExactCopy {
 public:
  void Begin(std::string bytes) { bytes_ = std::move(bytes); }
  void End() { bytes_.reset(); }
  // What the exact bytes are for the text Scintilla copies: those of the copy
  // under way, else those `selected` gives (Scintilla copies the selection
  // by itself for the primary selection and for a drag).
  QByteArray ExactFor(const QByteArray& copied, const std::function<std::string()>& selected) const;

 private:
  std::optional<std::string> bytes_;
};

// A paste through Scintilla that keeps NUL bytes: Scintilla is given the
// bytes with a stand-in, a byte they do not hold, for each NUL; the
// insertions it makes are followed, and afterwards the stand-ins among them
// become NUL bytes again.
class NulPaste {
 public:
  // The bytes to hand to Scintilla.
  QByteArray Prepare(QByteArray bytes);
  // Scintilla is about to insert text during the paste.
  void Inserted(long position, long length);
  // After the paste: puts the NUL bytes back (in the paste's undo step);
  // false when there was none.
  bool Restore(SciChannel& view) const;

 private:
  std::optional<char> standIn_;
  std::vector<std::pair<long, long>> inserted_;  // position, length
};

// The editor's copy, cut and paste with the exact bytes, as the editor's
// commands, the middle button and QScintilla's clipboard hooks use them.
class ExactClipboard {
 public:
  explicit ExactClipboard(SciChannel& channel) : channel_(channel) {}

  // Copy or cut of the selection (SCI_COPY or SCI_CUT); nothing without one:
  // the clipboard stays as it was.
  void CopySelection(unsigned int message);
  // Copies bytes that are not the selection as it stands (whole lines).
  void CopyBytes(const std::string& bytes);
  // A paste that `paste` makes Scintilla do (of the clipboard, or of the
  // primary selection), with its NUL bytes put back: one undo step.
  void Paste(const std::function<void()>& paste);
  // Scintilla is about to insert text (during a paste, what is pasted).
  void Inserting(long position, long length);

  // QScintilla's hooks: the exact bytes beside the plain text Scintilla
  // copies, and the bytes a paste of `source` hands to Scintilla.
  void AddExactBytesTo(QMimeData& data, const QByteArray& copied) const;
  QByteArray PastedBytes(const QMimeData& source, QByteArray plain) const;

 private:
  SciChannel& channel_;
  ExactCopy exactCopy_;
  // During a paste; Scintilla asks for the pasted bytes through a const function.
  mutable std::optional<NulPaste> nulPaste_;
};

}  // namespace csedit::editor
