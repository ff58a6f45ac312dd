// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The gutter's columns and the pictures of its markers.
#include "ui/editor/gutter.h"

#include <Qsci/qsciscintilla.h>

#include <QFont>
#include <QPainter>
#include <algorithm>
#include <string>
#include <utility>

#include "ui/editor/change_marks.h"
#include "ui/editor/sci_channel.h"

namespace csedit::editor {
namespace {

using B = QsciScintillaBase;

// Column widths in pixels. The marks width also bounds the bookmark images, which are at most 4
// pixels narrower.
constexpr int kMarksWidth = 24;
constexpr int kChangesWidth = 4;
constexpr int kFoldWidth = 10;
constexpr int kLineNumberPadding = 8;

// A mask of 0 keeps Scintilla from drawing any line marker in the column, and sensitivity 0 means
// that clicks there send no margin-click notification.
void SetMargin(SciChannel& view, int margin, int type, int width, unsigned mask) {
  view.Send(B::SCI_SETMARGINTYPEN, margin, type);
  view.Send(B::SCI_SETMARGINWIDTHN, margin, width);
  view.Send(B::SCI_SETMARGINMASKN, margin, static_cast<long>(mask));
  view.Send(B::SCI_SETMARGINSENSITIVEN, margin, 0);
}

}  // namespace

void SetUpGutter(QsciScintilla& e) {
  SciChannel view(e);
  // The margin count is set first, because the calls after it address margins up to kFoldMargin by
  // index.
  view.Send(B::SCI_SETMARGINS, kMarginCount);
  SetMargin(view, kMarksMargin, B::SC_MARGIN_SYMBOL, kMarksWidth, 0);
  // The number column starts at width 0 and stays hidden until FitLineNumberWidth gives it one.
  SetMargin(view, kLineNumberMargin, B::SC_MARGIN_NUMBER, 0, 0);
  SetMargin(view, kChangesMargin, B::SC_MARGIN_SYMBOL, kChangesWidth, 0);
  SetMargin(view, kSeparatorGapMargin, B::SC_MARGIN_COLOUR, 1, 0);
  SetMargin(view, kSeparatorLineMargin, B::SC_MARGIN_COLOUR, 1, 0);
  SetMargin(view, kFoldMargin, B::SC_MARGIN_SYMBOL, kFoldWidth, 0);
  view.SendColour(B::SCI_SETMARGINBACKN, kSeparatorGapMargin, QColor(Qt::white));
  view.SendColour(B::SCI_SETMARGINBACKN, kSeparatorLineMargin, kSeparatorLineColour);
  // Symbol and number columns are painted in the line-number style's colours.
  view.SendColour(B::SCI_STYLESETBACK, B::STYLE_LINENUMBER, kGutterColour);
  view.SendColour(B::SCI_STYLESETFORE, B::STYLE_LINENUMBER, QColor(Qt::black));
}

// Counts the divisions by ten: 1000 goes to 100, 10, 1 and gives 4 digits, while 0 to 9 lines
// still give 2.
int LineNumberDigits(int lineCount) {
  int digits = 1;
  for (int n = lineCount; n >= 10; n /= 10) ++digits;
  return std::max(2, digits);
}

// Measures a run of nines in the line-number style, so that style's font must be set before the
// call. `digits` must not be negative, since it becomes the string's length.
void FitLineNumberWidth(QsciScintilla& e, int digits) {
  SciChannel view(e);
  const std::string nines(static_cast<std::size_t>(digits), '9');
  const long width = view.SendText(B::SCI_TEXTWIDTH, B::STYLE_LINENUMBER, nines.c_str());
  view.Send(B::SCI_SETMARGINWIDTHN, kLineNumberMargin, width + kLineNumberPadding);
}

BookmarkImages FitBookmarkImages(SciChannel& view) {
  const int lineHeight = static_cast<int>(view.Ask(B::SCI_TEXTHEIGHT, 0));
  // Leaves a pixel above and below within the line: a line height of 17 gives 15, 40 is held to 20
  // by the column, and 9 is raised to 8.
  const int size = std::clamp(lineHeight - 2, 8, kMarksWidth - 4);
  BookmarkImages images;
  for (int digit = 0; digit < Bookmarks::kCount; ++digit) images[digit] = BookmarkImage(digit, size);
  return images;
}

namespace {

// Left edge and width of a margin: Scintilla's margins start at the
// viewport's left edge, one after another.
std::pair<int, int> MarginSpan(SciChannel& view, int margin) {
  int left = 0;
  for (int before = 0; before < margin; ++before) left += static_cast<int>(view.Ask(B::SCI_GETMARGINWIDTHN, before));
  // kMarginCount is accepted as the position after the last margin: its left edge is the whole
  // gutter's width, which GutterRect uses, and its own width is 0.
  const int width = margin < kMarginCount ? static_cast<int>(view.Ask(B::SCI_GETMARGINWIDTHN, margin)) : 0;
  return {left, width};
}

}  // namespace

QRect GutterRect(SciChannel& view, int viewportHeight) {
  return QRect(0, 0, MarginSpan(view, kMarginCount).first, viewportHeight);
}

void PaintGutterMarks(SciChannel& view, const GutterMarks& marks, QPainter& painter, const QRect& dirty) {
  // A key's paint covers only its line's text, right of the gutter: nothing to do then.
  if (!dirty.intersects(GutterRect(view, dirty.bottom() + 1))) return;
  const auto [marksLeft, marksWidth] = MarginSpan(view, kMarksMargin);
  const auto [changesLeft, changesWidth] = MarginSpan(view, kChangesMargin);
  const int lineHeight = static_cast<int>(view.Ask(B::SCI_TEXTHEIGHT, 0));
  // The height divides below, so zero must not get past here.
  if (lineHeight <= 0) return;
  // This is a display row, not a text line: folded lines are left out and a wrapped line counts
  // once for each of its rows.
  const int top = static_cast<int>(view.Ask(B::SCI_GETFIRSTVISIBLELINE));
  const int lineCount = view.LineCount();
  // Shown lines are text lines unless folded or wrapped: asked for each row.
  for (int row = std::max(0, dirty.top() / lineHeight); row <= dirty.bottom() / lineHeight; ++row) {
    const int line = static_cast<int>(view.Ask(B::SCI_DOCLINEFROMVISIBLE, top + row));
    // Rows below the end of the text map to the line count, which ends the painting.
    if (line >= lineCount) break;
    const int y = row * lineHeight;
    const ChangeMark change = marks.changes.Shown(line);
    if (change != ChangeMark::None && changesWidth > 0) {
      const QColor& colour = change == ChangeMark::Saved ? kSavedChangeColour : kUnsavedChangeColour;
      painter.fillRect(QRect(changesLeft, y, changesWidth, lineHeight), colour);
    }
    // Several on one line: the highest digit on top.
    for (int n = 0; n < Bookmarks::kCount; ++n) {
      if (marks.bookmarks.LineOf(n) != line || marksWidth <= 0) continue;
      const QImage& image = marks.images[n];
      // Centres the image in column and row: 15 pixels in a 24 by 17 cell start 4 from the left
      // and 1 from the top.
      painter.drawImage(marksLeft + (marksWidth - image.width()) / 2, y + (lineHeight - image.height()) / 2, image);
    }
  }
}

QImage BookmarkImage(int digit, int size) {
  QImage image(size, size, QImage::Format_ARGB32);
  // A new QImage holds uninitialised pixels, and the corners outside the rounded square are never
  // painted.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QColor(150, 100, 0));
  painter.setBrush(QColor(255, 214, 90));
  // The half-pixel inset centres the one-pixel outline on whole pixels, so it stays sharp under
  // antialiasing and is not cut off at the edge.
  painter.drawRoundedRect(QRectF(0.5, 0.5, size - 1.0, size - 1.0), size / 5.0, size / 5.0);
  QFont font(QStringLiteral("Liberation Sans"));
  font.setBold(true);
  font.setPixelSize(std::max(6, size - 4));
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(QRect(0, 0, size, size), Qt::AlignCenter, QString::number(digit));
  return image;
}

}  // namespace csedit::editor
