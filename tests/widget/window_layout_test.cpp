// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's layout: controls, places, pictures, hints and menu.
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>

#include <set>
#include <string>

#include "support/form_fixture.h"
#include "ui/editor_menu.h"
#include "ui/toolbar.h"

namespace {

// Compares the widgets of a real main window with fixed numbers and with the two tables that
// describe the toolbar and the context menu. The table tests walk the rows, find the live widget
// or action for each and also compare the counts, so an extra item fails as well as a missing one.
// Tests of sizes and of the popup menu show the window and let Qt process its events before they
// measure, because layouts and popups settle only then.
class WindowLayoutTest : public testsupport::FormTest {};

TEST_F(WindowLayoutTest, NormalBoundsAndTitle) {
  csedit::MainWindow& form = Start();
  EXPECT_EQ(form.objectName(), "MainWindow");
  // Qt's geometry leaves out the window frame, so these numbers are for the inner area.
  EXPECT_EQ(form.geometry(), QRect(346, 119, 875, 550));
  EXPECT_EQ(form.windowTitle(), QString::fromUtf8("Простой редактор C# файлов (Win7-10)"));
  EXPECT_FALSE(form.windowIcon().isNull());
}

// The real buttons against the toolbar table, which holds their places,
// pictures and hints once.
TEST_F(WindowLayoutTest, ToolbarButtonsAtTheirPlaces) {
  csedit::MainWindow& form = Start();
  // The table counts places from inside the panel's frame, while a child's geometry counts from
  // the panel's outer corner. This offset joins the two.
  const QPoint client = form.toolbarPanel->contentsRect().topLeft();
  // Starting at -1 lets the first button stand at 0.
  int previousLeft = -1;
  for (const csedit::ToolbarButton& b : csedit::kToolbar) {
    auto* button = form.toolbarPanel->findChild<QToolButton*>(b.name);
    // The search by object name gives null for a missing button, so the test has to stop here
    // before using it.
    ASSERT_NE(button, nullptr) << b.name;
    // The table holds a pointer to a member of the window. It must lead to the same button that
    // the name finds.
    EXPECT_EQ(button, form.*b.button) << b.name;
    EXPECT_EQ(button->geometry(), QRect(client + QPoint(b.left, b.top), QSize(30, 30))) << b.name;
    EXPECT_GT(b.left, previousLeft) << b.name << " is left to right";
    previousLeft = b.left;
    EXPECT_EQ(button->toolTip(), QString::fromUtf8(b.hint)) << b.name;
    EXPECT_EQ(button->focusPolicy(), Qt::NoFocus) << b.name;
    EXPECT_FALSE(button->autoRaise()) << b.name;
    EXPECT_FALSE(button->icon().isNull()) << b.name;
    EXPECT_FALSE(QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(b.icon))).isNull()) << b.name;
    EXPECT_TRUE(button->text().isEmpty() || button->toolButtonStyle() == Qt::ToolButtonIconOnly);
    EXPECT_TRUE(button->shortcut().isEmpty()) << b.name;
  }
  // Thirteen buttons, each with a picture of its own.
  std::set<std::string> pictures;
  for (const csedit::ToolbarButton& b : csedit::kToolbar) pictures.insert(b.icon);
  // A set drops duplicates, so a picture used twice would make it smaller than the table.
  EXPECT_EQ(pictures.size(), csedit::kToolbar.size());
  // The search goes through all descendants, so a tool button without a row in the table is
  // counted too and fails the test.
  EXPECT_EQ(form.toolbarPanel->findChildren<QToolButton*>().size(), static_cast<int>(csedit::kToolbar.size()));
  EXPECT_EQ(form.reencodeButton->text(), "CP1251toUTF8");
  // This button is wider than the 30 by 30 ones and has no row in the table, so its place is
  // checked by its own numbers.
  EXPECT_EQ(form.reencodeButton->geometry(), QRect(client + QPoint(520, 8), QSize(128, 33)));
}

TEST_F(WindowLayoutTest, PanelsSplitterEditorAndStatusBar) {
  csedit::MainWindow& form = Start();
  form.show();
  QApplication::processEvents();
  EXPECT_EQ(form.splitter->orientation(), Qt::Vertical);
  EXPECT_EQ(form.splitter->handleWidth(), 5);
  EXPECT_EQ(form.splitter->widget(0), form.toolbarPanel);
  EXPECT_EQ(form.splitter->widget(1), form.editorPanel);
  EXPECT_EQ(form.toolbarPanel->height(), 51);
  EXPECT_EQ(form.statusBar->height(), 23);
  EXPECT_TRUE(form.statusBar->SimpleText().isEmpty());
  EXPECT_EQ(form.editor->parentWidget(), form.editorPanel);
  // QRect's bottom is the last row inside the rectangle, so "less than" means that the two touch
  // at most and never overlap.
  EXPECT_LT(form.editor->geometry().bottom(), form.statusBar->geometry().top());

  // A larger window: the toolbar keeps its height, the editor grows.
  const int editorHeight = form.editor->height();
  form.resize(1200, 800);
  QApplication::processEvents();
  EXPECT_EQ(form.toolbarPanel->height(), 51);
  // The panel takes the full new width, while the extra height goes to the editor.
  EXPECT_EQ(form.toolbarPanel->width(), 1200);
  EXPECT_GT(form.editor->height(), editorHeight);
  // The status bar stays at the bottom of the editor panel.
  EXPECT_EQ(form.statusBar->geometry().bottom(),
            form.editorPanel->contentsRect().bottom());

  // Dragging the splitter resizes the toolbar panel.
  form.splitter->setSizes({120, form.splitter->height() - 120});
  QApplication::processEvents();
  // The 51 pixels are kept when the window is resized but are no fixed limit: the splitter can
  // still set 120.
  EXPECT_EQ(form.toolbarPanel->height(), 120);
}

// The real menu against the menu table, which holds its items' captions once.
TEST_F(WindowLayoutTest, ContextMenuHasTheEightItemsInOrder) {
  csedit::MainWindow& form = Start();
  // The captions are written out again in menu order, so a changed or moved item fails here even
  // if the table and the menu agree.
  const char* captions[] = {"Вырезать", "Копировать",   "Вставить",  "Удалить",
                            "Выделить Все", "Отменить", "Повторить", "Остановка закрытия окна"};
  const QList<QAction*> actions = form.editorMenu->actions();
  // A separator is an action too and would be counted. Both sizes must be 8 before the loop, which
  // uses one index for both lists.
  ASSERT_EQ(actions.size(), 8);
  ASSERT_EQ(csedit::kEditorMenu.size(), 8u);
  for (int i = 0; i < 8; ++i) {
    const csedit::EditorMenuItem& item = csedit::kEditorMenu[static_cast<std::size_t>(i)];
    EXPECT_EQ(actions[i]->text(), QString::fromUtf8(captions[i]));
    EXPECT_EQ(actions[i], form.*item.action) << item.name;
    EXPECT_EQ(actions[i]->objectName(), QString::fromLatin1(item.name));
    EXPECT_TRUE(actions[i]->shortcut().isEmpty());
    EXPECT_TRUE(actions[i]->icon().isNull());
    // The editor is empty and nothing is selected, yet the items are enabled, so their handlers
    // have to cope with having nothing to do.
    EXPECT_TRUE(actions[i]->isEnabled());
  }
}

TEST_F(WindowLayoutTest, RightClickOpensTheMenuOverTheEditorOnly) {
  csedit::MainWindow& form = Start();
  form.show();
  QApplication::processEvents();
  QPoint inside(40, 20);
  QContextMenuEvent overEditor(QContextMenuEvent::Mouse, inside,
                               form.editor->viewport()->mapToGlobal(inside));
  // The event goes to the viewport, the child widget that shows the text and receives the mouse
  // events of a scroll area.
  QApplication::sendEvent(form.editor->viewport(), &overEditor);
  QApplication::processEvents();
  EXPECT_TRUE(form.editorMenu->isVisible());
  // The menu must be closed again, or the last check would see this popup instead of a new one.
  form.editorMenu->hide();

  QContextMenuEvent overToolbar(QContextMenuEvent::Mouse, QPoint(5, 5),
                                form.toolbarPanel->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(form.toolbarPanel, &overToolbar);
  QContextMenuEvent overStatus(QContextMenuEvent::Mouse, QPoint(5, 5),
                               form.statusBar->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(form.statusBar, &overStatus);
  QApplication::processEvents();
  // One check serves both clicks, since a menu opened by either would still be visible.
  EXPECT_FALSE(form.editorMenu->isVisible());
}

TEST_F(WindowLayoutTest, TabOrderReachesOnlyTheButtonAndTheEditor) {
  csedit::MainWindow& form = Start();
  // A focus policy is a set of flags, so the Tab bit is masked out instead of comparing the whole
  // value. The toolbar buttons have no focus at all, as the toolbar test checks.
  EXPECT_EQ(form.reencodeButton->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
  EXPECT_EQ(form.editor->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
}

}  // namespace
