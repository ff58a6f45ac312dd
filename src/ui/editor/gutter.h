// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The gutter left of the text: bookmarks, line numbers, change marks, a
// separator and an (empty) fold column, and the line markers behind them.
#include <QColor>
#include <QImage>

class QsciScintilla;
class QPainter;
class QRect;

namespace csedit::editor {

class ChangeMarks;
class SciView;

// Line markers. Markers move with their lines as text is inserted and deleted.
// The change marks are no markers: the editor paints them (PaintChangeMarks).
enum Marker : int {
  kBookmarkMarker0 = 0,  // bookmarks 0..9 are markers 0..9
};

enum Margin : int {
  kMarksMargin = 0,
  kLineNumberMargin = 1,
  kChangesMargin = 2,
  kSeparatorGapMargin = 3,   // white
  kSeparatorLineMargin = 4,  // the grey line on the separator's right
  kFoldMargin = 5,
  kMarginCount = 6,
};

inline constexpr unsigned kBookmarkMask = 0x3FFu;

inline const QColor kGutterColour(240, 240, 240);  // button face
inline const QColor kUnsavedChangeColour(252, 233, 0);
inline const QColor kSavedChangeColour(0, 128, 0);
inline const QColor kSeparatorLineColour(128, 128, 128);

void SetUpGutter(QsciScintilla& editor);

// Digits the line numbers need for lineCount lines: at least 2.
int LineNumberDigits(int lineCount);

// After a font change, and when the line count needs another digit: the
// line-number column's width and the bookmark images follow the line height.
void FitLineNumberWidth(QsciScintilla& editor, int digits);
void FitBookmarkImages(QsciScintilla& editor);

// The change column's strip in the viewport, as high as the viewport.
QRect ChangeColumn(const SciView& view, int viewportHeight);
// Paints the change marks of the lines shown into the change column, over
// what Scintilla painted there (the gutter's colour).
void PaintChangeMarks(const SciView& view, const ChangeMarks& marks, QPainter& painter, int viewportHeight);

// The image of bookmark `digit`, `size` pixels square.
QImage BookmarkImage(int digit, int size);

}  // namespace csedit::editor
