// The popup list's look, size and place under the caret.
#include "ui/completion/completion_popup.h"

#include <QFontMetrics>
#include <QScrollBar>

namespace csedit {

TCompletionPopup::TCompletionPopup(QWidget* parent) : QListWidget(parent) {
  setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
  setObjectName(QStringLiteral("SynCompletionPopup"));
  setFrameShape(QFrame::Box);
  setLineWidth(1);
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setTextElideMode(Qt::ElideRight);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  FitSize();
}

void TCompletionPopup::SetEntries(const std::vector<std::string>& entries) {
  clear();
  QStringList texts;
  texts.reserve(static_cast<int>(entries.size()));
  for (const auto& entry : entries) {
    texts.push_back(QString::fromUtf8(entry.data(), static_cast<int>(entry.size())));
  }
  addItems(texts);
  FitSize();
}

void TCompletionPopup::SetPosition(int row) {
  if (row < 0 || row >= count()) return;
  setCurrentRow(row);
  scrollToItem(item(row));
}

void TCompletionPopup::ShowAt(const QPoint& globalTopLeft) {
  FitSize();
  move(globalTopLeft);
  show();
  raise();
}

int TCompletionPopup::RowHeight() const {
  int row = count() > 0 ? sizeHintForRow(0) : -1;
  return row > 0 ? row : fontMetrics().height();
}

void TCompletionPopup::FitSize() {
  setFixedSize(kWidth, kLinesInWindow * RowHeight() + 2 * frameWidth());
}

void TCompletionPopup::hideEvent(QHideEvent* event) {
  QListWidget::hideEvent(event);
  emit Hidden();
}

}  // namespace csedit
