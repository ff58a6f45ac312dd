// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's layout: controls, places, pictures, hints and menu.
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QImage>
#include <QMenu>
#include <QToolButton>
#include <QTest>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "support/form_fixture.h"
#include "ui/editor_menu.h"

namespace {

// Compares the window that Start() returns with fixed names, sizes, captions and places, so a
// change to the layout must be matched by a change here. The toolbar test walks kExpectedButtons,
// and the menu test walks csedit::kEditorMenu beside its own list of captions. Tests that need
// laid-out sizes or a visible menu show the window and let the event loop run before they measure.
class WindowLayoutTest : public testsupport::FormTest {};

TEST_F(WindowLayoutTest, NormalBoundsAndTitle) {
  csedit::MainWindow& form = Start();
  EXPECT_EQ(form.objectName(), "MainWindow");
  // geometry() leaves out the window's frame, so 875 by 550 is the size inside the border and
  // title bar.
  EXPECT_EQ(form.geometry(), QRect(346, 119, 875, 550));
  EXPECT_EQ(form.windowTitle(), QString::fromUtf8("Простой редактор C# файлов (Win7-10)"));
  EXPECT_FALSE(form.windowIcon().isNull());
}

// The toolbar as a person sees it, left to right: each button's name, its
// place in the toolbar panel's client area and its hint. Every button is
// 30 by 30 pixels, takes no focus, is not raised only under the mouse, and
// shows a picture of its own and no text.
struct ExpectedButton {
  // A pointer to member needs no window, so the table can be a constant; the test applies it to
  // its own form with form.*member.
  QToolButton* csedit::MainWindow::*member;
  const char* name;
  int left, top;
  const char* hint;  // empty: none
};

// Rows must stand in order of their left edge, because the test pairs row i with the i-th button
// from the left. Lefts step by 32, which leaves 2 pixels between 30-pixel buttons; only the step
// from 328 to 368 leaves 10.
const ExpectedButton kExpectedButtons[] = {
    {&csedit::MainWindow::templateButton, "templateButton", 8, 4, "Шаблон консольной программы"},
    {&csedit::MainWindow::openButton, "openButton", 40, 4, ""},
    {&csedit::MainWindow::saveButton, "saveButton", 72, 3, ""},
    {&csedit::MainWindow::saveAsButton, "saveAsButton", 104, 3, ""},
    {&csedit::MainWindow::compileConsoleButton, "compileConsoleButton", 136, 3, "Компилировать консольную программу"},
    {&csedit::MainWindow::compileWindowButton, "compileWindowButton", 168, 3, "Компилировать оконную программу"},
    {&csedit::MainWindow::consoleScriptButton, "consoleScriptButton", 200, 3, ""},
    {&csedit::MainWindow::windowScriptButton, "windowScriptButton", 232, 3, ""},
    {&csedit::MainWindow::compileThenRunButton, "compileThenRunButton", 264, 4, ""},
    {&csedit::MainWindow::runConsoleButton, "runConsoleButton", 296, 4, ""},
    {&csedit::MainWindow::runWindowButton, "runWindowButton", 328, 4, ""},
    {&csedit::MainWindow::fontLargerButton, "fontLargerButton", 368, 4, ""},
    {&csedit::MainWindow::fontSmallerButton, "fontSmallerButton", 400, 4, ""},
};

// The picture a button shows, at the size it shows it.
QImage Picture(const QToolButton& button) { return button.icon().pixmap(button.iconSize()).toImage(); }

// Counts pixels that are not fully transparent. A null image has no width or height and gives 0,
// so a button without an icon fails the caller's check.
int PaintedPixels(const QImage& image) {
  int painted = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) painted += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
  }
  return painted;
}

TEST_F(WindowLayoutTest, ToolbarButtonsAtTheirPlaces) {
  csedit::MainWindow& form = Start();
  // The table's places count from inside the panel's frame; with a frame of 2 pixels, place (8, 4)
  // would be (10, 6) in the panel's own coordinates.
  const QPoint client = form.toolbarPanel->contentsRect().topLeft();
  QList<QToolButton*> shown = form.toolbarPanel->findChildren<QToolButton*>();
  // findChildren follows the object tree, not the screen, so the buttons are sorted by x before
  // they are paired with rows.
  std::sort(shown.begin(), shown.end(), [](QToolButton* a, QToolButton* b) { return a->x() < b->x(); });
  // Stops the test on a mismatch, since the loop indexes the table by the button's number and an
  // extra button would read past its end.
  ASSERT_EQ(shown.size(), static_cast<int>(std::size(kExpectedButtons)));
  std::vector<QImage> pictures;
  for (int i = 0; i < shown.size(); ++i) {
    const ExpectedButton& expected = kExpectedButtons[i];
    QToolButton* button = shown[i];
    SCOPED_TRACE(expected.name);
    EXPECT_EQ(button->objectName().toStdString(), expected.name) << "button " << i << " from the left";
    EXPECT_EQ(button, form.*expected.member);
    EXPECT_EQ(button->geometry(), QRect(client + QPoint(expected.left, expected.top), QSize(30, 30)));
    // A button with no hint returns a null string, which Qt's comparison treats as equal to the
    // empty one from the table.
    EXPECT_EQ(button->toolTip(), QString::fromUtf8(expected.hint));
    EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(button->autoRaise());
    EXPECT_TRUE(button->text().isEmpty() || button->toolButtonStyle() == Qt::ToolButtonIconOnly);
    EXPECT_TRUE(button->shortcut().isEmpty());
    const QImage picture = Picture(*button);
    EXPECT_GT(PaintedPixels(picture), 0) << "the button's picture paints nothing";
    // Each picture is compared with those of the buttons to its left, so every pair is checked
    // once. One picture is stored per row, so the same index also finds the other button's name.
    for (std::size_t other = 0; other < pictures.size(); ++other) {
      EXPECT_NE(picture, pictures[other]) << "the same picture as " << kExpectedButtons[other].name;
    }
    pictures.push_back(picture);
  }
  EXPECT_EQ(form.reencodeButton->text(), "CP1251toUTF8");
  EXPECT_EQ(form.reencodeButton->geometry(), QRect(client + QPoint(520, 8), QSize(128, 33)));
}

TEST_F(WindowLayoutTest, PanelsSplitterEditorAndStatusBar) {
  csedit::MainWindow& form = Start();
  form.show();
  // Showing and resizing leave events to be handled; sizes are read only after these have run.
  QApplication::processEvents();
  EXPECT_EQ(form.splitter->orientation(), Qt::Vertical);
  EXPECT_EQ(form.splitter->handleWidth(), 5);
  EXPECT_EQ(form.splitter->widget(0), form.toolbarPanel);
  EXPECT_EQ(form.splitter->widget(1), form.editorPanel);
  EXPECT_EQ(form.toolbarPanel->height(), 51);
  EXPECT_EQ(form.statusBar->height(), 23);
  EXPECT_TRUE(form.statusBar->SimpleText().isEmpty());
  EXPECT_EQ(form.editor->parentWidget(), form.editorPanel);
  // bottom() is the last row inside the rectangle, so an editor that ends right above the status
  // bar passes with a difference of 1.
  EXPECT_LT(form.editor->geometry().bottom(), form.statusBar->geometry().top());

  // A larger window: the toolbar keeps its height, the editor grows.
  const int editorHeight = form.editor->height();
  form.resize(1200, 800);
  QApplication::processEvents();
  EXPECT_EQ(form.toolbarPanel->height(), 51);
  EXPECT_EQ(form.toolbarPanel->width(), 1200);
  EXPECT_GT(form.editor->height(), editorHeight);
  // The status bar stays at the bottom of the editor panel.
  EXPECT_EQ(form.statusBar->geometry().bottom(),
            form.editorPanel->contentsRect().bottom());

  // Dragging the splitter resizes the toolbar panel.
  form.splitter->setSizes({120, form.splitter->height() - 120});
  QApplication::processEvents();
  // The two sizes add up to the full height and leave nothing for the 5-pixel handle; the toolbar
  // panel must get its 120 all the same.
  EXPECT_EQ(form.toolbarPanel->height(), 120);
}

// The real menu against the menu table, which holds its items' captions once.
TEST_F(WindowLayoutTest, ContextMenuHasTheEightItemsInOrder) {
  csedit::MainWindow& form = Start();
  const char* captions[] = {"Вырезать", "Копировать",   "Вставить",  "Удалить",
                            "Выделить Все", "Отменить", "Повторить", "Остановка закрытия окна"};
  const QList<QAction*> actions = form.editorMenu->actions();
  ASSERT_EQ(actions.size(), 8);
  // Both counts are settled before the loop, which uses one index for the actions, the captions
  // and the table.
  ASSERT_EQ(csedit::kEditorMenu.size(), 8u);
  for (int i = 0; i < 8; ++i) {
    const csedit::EditorMenuItem& item = csedit::kEditorMenu[static_cast<std::size_t>(i)];
    EXPECT_EQ(actions[i]->text(), QString::fromUtf8(captions[i]));
    // Compares pointers: the action at this position must be the very object the window's member
    // holds, not just one with the same caption.
    EXPECT_EQ(actions[i], form.*item.action) << item.name;
    EXPECT_EQ(actions[i]->objectName(), QString::fromLatin1(item.name));
    EXPECT_TRUE(actions[i]->shortcut().isEmpty());
    EXPECT_TRUE(actions[i]->icon().isNull());
    EXPECT_TRUE(actions[i]->isEnabled());
  }
}

TEST_F(WindowLayoutTest, RightClickOpensTheMenuOverTheEditorOnly) {
  csedit::MainWindow& form = Start();
  form.show();
  QApplication::processEvents();
  QPoint inside(40, 20);
  // The event carries the same point twice, in the viewport's coordinates and on the screen.
  QContextMenuEvent overEditor(QContextMenuEvent::Mouse, inside,
                               form.editor->viewport()->mapToGlobal(inside));
  QApplication::sendEvent(form.editor->viewport(), &overEditor);
  QApplication::processEvents();
  // This is reached only if the handler returns while the menu is open; a menu run in its own
  // blocking loop would hold the test in sendEvent.
  EXPECT_TRUE(form.editorMenu->isVisible());
  // Without this the menu would still be open at the last check, which must judge only the next
  // two events.
  form.editorMenu->hide();

  QContextMenuEvent overToolbar(QContextMenuEvent::Mouse, QPoint(5, 5),
                                form.toolbarPanel->mapToGlobal(QPoint(5, 5)));
  // Qt passes a context menu event that a widget ignores on to its parents, so a handler higher up
  // that opened the menu would be caught too.
  QApplication::sendEvent(form.toolbarPanel, &overToolbar);
  QContextMenuEvent overStatus(QContextMenuEvent::Mouse, QPoint(5, 5),
                               form.statusBar->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(form.statusBar, &overStatus);
  QApplication::processEvents();
  EXPECT_FALSE(form.editorMenu->isVisible());
}

TEST_F(WindowLayoutTest, TabOrderReachesOnlyTheButtonAndTheEditor) {
  csedit::MainWindow& form = Start();
  // The mask picks out the Tab bit, so Qt::StrongFocus, which also takes clicks, passes, while
  // Qt::ClickFocus or Qt::NoFocus fails.
  EXPECT_EQ(form.reencodeButton->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
  EXPECT_EQ(form.editor->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
}

}  // namespace
