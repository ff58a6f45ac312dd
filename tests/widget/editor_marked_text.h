// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Editor text with the selection written into it, for readable expectations:
//   '|' caret and '^' anchor of a stream selection,
//   ']' caret and '[' anchor of a column selection,
//   '~' before a marker: one column of virtual space past the line's end.
#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <string>
#include <string_view>

#include "ui/editor/sci_channel.h"
#include "ui/code_editor.h"

namespace editortest {

using csedit::editor::SelPos;

struct MarkedText {
  std::string text;
  SelPos caret, anchor;
  bool rectangular = false;
  bool hasAnchor = false;
};

inline MarkedText ParseMarked(std::string_view marked) {
  MarkedText m;
  long virtualColumns = 0;
  for (char c : marked) {
    const SelPos here{static_cast<long>(m.text.size()), virtualColumns};
    switch (c) {
      case '~': ++virtualColumns; continue;
      case '|': m.caret = here; break;
      case ']': m.caret = here; m.rectangular = true; break;
      case '^': m.anchor = here; m.hasAnchor = true; break;
      case '[': m.anchor = here; m.hasAnchor = true; m.rectangular = true; break;
      default: m.text.push_back(c); break;
    }
    virtualColumns = 0;
  }
  if (!m.hasAnchor) m.anchor = m.caret;
  return m;
}

// Loads the text as a file would be loaded and sets the selection.
inline void SetMarked(csedit::CodeEditor& editor, std::string_view marked) {
  const MarkedText m = ParseMarked(marked);
  editor.SetJoinedText(m.text, true);
  csedit::editor::SciChannel view(editor);
  if (m.rectangular) {
    view.SetRect(m.anchor, m.caret);
  } else {
    view.SetStream(m.anchor, m.caret);
  }
  view.RememberCaretColumn();
}

inline std::string Marked(csedit::CodeEditor& editor) {
  const csedit::editor::SciChannel view(editor);
  const std::string text = view.Text(0, view.Length());
  const SelPos caret = view.Caret();
  const SelPos anchor = view.Anchor();
  const bool rect = view.IsRectangular() && !(caret == anchor);
  const char caretMark = rect ? ']' : '|';
  const char anchorMark = rect ? '[' : '^';
  std::string out;
  auto marksAt = [&](long pos) {
    std::string marks;
    long written = 0;
    auto put = [&](const SelPos& p, char mark) {
      marks.append(static_cast<std::size_t>(p.vs - written), '~');
      written = p.vs;
      marks.push_back(mark);
    };
    const bool caretHere = caret.pos == pos;
    const bool anchorHere = anchor.pos == pos && !(anchor == caret);
    if (caretHere && anchorHere && anchor.vs < caret.vs) {
      put(anchor, anchorMark);
      put(caret, caretMark);
    } else {
      if (caretHere) put(caret, caretMark);
      if (anchorHere) put(anchor, anchorMark);
    }
    return marks;
  };
  for (long pos = 0; pos <= static_cast<long>(text.size()); ++pos) {
    out += marksAt(pos);
    if (pos < static_cast<long>(text.size())) out.push_back(text[static_cast<std::size_t>(pos)]);
  }
  return out;
}

// A key as the window system delivers it: shortcut override, press, release.
inline void Press(QWidget* widget, int key, Qt::KeyboardModifiers modifiers, const QString& text = {},
                  quint32 nativeScanCode = 0, quint32 nativeVirtualKey = 0) {
  QKeyEvent override(QEvent::ShortcutOverride, key, modifiers, nativeScanCode, nativeVirtualKey, 0, text);
  QApplication::sendEvent(widget, &override);
  QKeyEvent press(QEvent::KeyPress, key, modifiers, nativeScanCode, nativeVirtualKey, 0, text);
  QApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, nativeScanCode, nativeVirtualKey, 0, text);
  QApplication::sendEvent(widget, &release);
}

// Types UTF-8 text key by key, as a keyboard layout of any script would:
// letters arrive with their own key code and their text, capitals after a
// press of Shift.
inline void TypeText(QWidget* widget, std::string_view utf8) {
  const QString text = QString::fromUtf8(utf8.data(), static_cast<int>(utf8.size()));
  for (const QChar c : text) {
    const int key = c.isLetterOrNumber() ? c.toUpper().unicode() : c.unicode();
    const bool capital = c.isUpper();
    const Qt::KeyboardModifiers modifiers = capital ? Qt::ShiftModifier : Qt::NoModifier;
    if (capital) QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_Shift, QString(), Qt::ShiftModifier);
    QTest::sendKeyEvent(QTest::Click, widget, static_cast<Qt::Key>(key), QString(c), modifiers);
    if (capital) QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_Shift, QString(), Qt::NoModifier);
  }
}

}  // namespace editortest
