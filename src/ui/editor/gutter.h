// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The gutter left of the text: bookmarks, line numbers, change marks, a
// separator and an (empty) fold column, and the line markers behind them.
#include <QColor>
#include <QImage>
#include <array>

#include "ui/editor/bookmarks.h"

class QsciScintilla;
class QPainter;
class QRect;

namespace csedit::editor {

class ChangeMarks;
class SciChannel;

enum Margin : int {
  kMarksMargin = 0,
  kLineNumberMargin = 1,
  kChangesMargin = 2,
  kSeparatorGapMargin = 3,   // white
  kSeparatorLineMargin = 4,  // the grey line on the separator's right
  kFoldMargin = 5,
  kMarginCount = 6,
};


inline const QColor kGutterColour(240, 240, 240);  // button face
inline const QColor kUnsavedChangeColour(252, 233, 0);
inline const QColor kSavedChangeColour(0, 128, 0);
inline const QColor kSeparatorLineColour(128, 128, 128);

void SetUpGutter(QsciScintilla& editor);

// Digits the line numbers need for lineCount lines: at least 2.
int LineNumberDigits(int lineCount);

// After a font change, and when the line count needs another digit: the
// line-number column's width follows the digits' width.
void FitLineNumberWidth(QsciScintilla& editor, int digits);

// The bookmarks' images for the line height the editor has now.
using BookmarkImages = std::array<QImage, Bookmarks::kCount>;
BookmarkImages FitBookmarkImages(SciChannel& view);

// The gutter's strip in the viewport, as high as the viewport.
QRect GutterRect(SciChannel& view, int viewportHeight);
// Paints the bookmarks and change marks of the lines shown into their
// columns, over what Scintilla painted there (the gutter's colour). They are
// not Scintilla's line markers: the table those live in costs eight bytes a
// line as soon as one line of the text has one, made in one step.
struct GutterMarks {
  const ChangeMarks& changes;
  const Bookmarks& bookmarks;
  const BookmarkImages& images;
};
// Only the rows that `dirty` (the part of the viewport being painted) meets.
void PaintGutterMarks(SciChannel& view, const GutterMarks& marks, QPainter& painter, const QRect& dirty);

// The image of bookmark `digit`, `size` pixels square.
QImage BookmarkImage(int digit, int size);

}  // namespace csedit::editor
