// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's layout: controls, places, pictures, hints and menu.
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>

#include <set>

#include "support/form_fixture.h"
#include "ui/toolbar.h"

namespace {

class WindowLayoutTest : public testsupport::FormTest {};

TEST_F(WindowLayoutTest, NormalBoundsAndTitle) {
  csedit::TForm1& form = Start();
  EXPECT_EQ(form.objectName(), "Form1");
  EXPECT_EQ(form.geometry(), QRect(346, 119, 875, 550));
  EXPECT_EQ(form.windowTitle(), QString::fromUtf8("Простой редактор C# файлов (Win7-10)"));
  EXPECT_FALSE(form.windowIcon().isNull());
}

// The real buttons against the toolbar table, which holds their places,
// pictures and hints once.
TEST_F(WindowLayoutTest, ToolbarButtonsAtTheirPlaces) {
  csedit::TForm1& form = Start();
  const QPoint client = form.Panel1->contentsRect().topLeft();
  int previousLeft = -1;
  for (const csedit::ToolbarButton& b : csedit::kToolbar) {
    auto* button = form.Panel1->findChild<QToolButton*>(b.name);
    ASSERT_NE(button, nullptr) << b.name;
    EXPECT_EQ(button, form.*b.button) << b.name;
    EXPECT_EQ(button->geometry(), QRect(client + QPoint(b.left, b.top), QSize(30, 30))) << b.name;
    EXPECT_GT(b.left, previousLeft) << b.name << " is left to right";
    previousLeft = b.left;
    EXPECT_EQ(button->toolTip(), QString::fromUtf8(b.hint)) << b.name;
    EXPECT_EQ(button->focusPolicy(), Qt::NoFocus) << b.name;
    EXPECT_FALSE(button->autoRaise()) << b.name;
    EXPECT_FALSE(button->icon().isNull()) << b.name;
    EXPECT_EQ(button->icon().cacheKey(), form.ImageList1[b.picture].cacheKey()) << b.name;
    EXPECT_TRUE(button->text().isEmpty() || button->toolButtonStyle() == Qt::ToolButtonIconOnly);
    EXPECT_TRUE(button->shortcut().isEmpty()) << b.name;
  }
  // Thirteen buttons, each with a picture of its own.
  std::set<int> pictures;
  for (const csedit::ToolbarButton& b : csedit::kToolbar) pictures.insert(b.picture);
  EXPECT_EQ(pictures.size(), csedit::kToolbar.size());
  EXPECT_EQ(form.Panel1->findChildren<QToolButton*>().size(), static_cast<int>(csedit::kToolbar.size()));
  EXPECT_EQ(form.Button1->text(), "CP1251toUTF8");
  EXPECT_EQ(form.Button1->geometry(), QRect(client + QPoint(520, 8), QSize(128, 33)));
  EXPECT_EQ(form.ImageList1.size(), 13);
}

TEST_F(WindowLayoutTest, PanelsSplitterEditorAndStatusBar) {
  csedit::TForm1& form = Start();
  form.show();
  QApplication::processEvents();
  EXPECT_EQ(form.Splitter1->orientation(), Qt::Vertical);
  EXPECT_EQ(form.Splitter1->handleWidth(), 5);
  EXPECT_EQ(form.Splitter1->widget(0), form.Panel1);
  EXPECT_EQ(form.Splitter1->widget(1), form.Panel2);
  EXPECT_EQ(form.Panel1->height(), 51);
  EXPECT_EQ(form.StatusBar1->height(), 23);
  EXPECT_TRUE(form.StatusBar1->SimpleText().isEmpty());
  EXPECT_EQ(form.SynEdit1->parentWidget(), form.Panel2);
  EXPECT_LT(form.SynEdit1->geometry().bottom(), form.StatusBar1->geometry().top());

  // A larger window: the toolbar keeps its height, the editor grows.
  const int editorHeight = form.SynEdit1->height();
  form.resize(1200, 800);
  QApplication::processEvents();
  EXPECT_EQ(form.Panel1->height(), 51);
  EXPECT_EQ(form.Panel1->width(), 1200);
  EXPECT_GT(form.SynEdit1->height(), editorHeight);
  // The status bar stays at the bottom of the editor panel.
  EXPECT_EQ(form.StatusBar1->geometry().bottom(),
            form.Panel2->contentsRect().bottom());

  // Dragging the splitter resizes the toolbar panel.
  form.Splitter1->setSizes({120, form.Splitter1->height() - 120});
  QApplication::processEvents();
  EXPECT_EQ(form.Panel1->height(), 120);
}

TEST_F(WindowLayoutTest, ContextMenuHasTheEightItemsInOrder) {
  csedit::TForm1& form = Start();
  const char* captions[] = {"Вырезать", "Копировать",   "Вставить",  "Удалить",
                            "Выделить Все", "Отменить", "Повторить", "Остановка закрытия окна"};
  const QList<QAction*> actions = form.PopupMenu1->actions();
  ASSERT_EQ(actions.size(), 8);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(actions[i]->text(), QString::fromUtf8(captions[i]));
    EXPECT_EQ(actions[i]->objectName(), QStringLiteral("MenuItem%1").arg(i + 1));
    EXPECT_TRUE(actions[i]->shortcut().isEmpty());
    EXPECT_TRUE(actions[i]->icon().isNull());
    EXPECT_TRUE(actions[i]->isEnabled());
  }
}

TEST_F(WindowLayoutTest, RightClickOpensTheMenuOverTheEditorOnly) {
  csedit::TForm1& form = Start();
  form.show();
  QApplication::processEvents();
  QPoint inside(40, 20);
  QContextMenuEvent overEditor(QContextMenuEvent::Mouse, inside,
                               form.SynEdit1->viewport()->mapToGlobal(inside));
  QApplication::sendEvent(form.SynEdit1->viewport(), &overEditor);
  QApplication::processEvents();
  EXPECT_TRUE(form.PopupMenu1->isVisible());
  form.PopupMenu1->hide();

  QContextMenuEvent overToolbar(QContextMenuEvent::Mouse, QPoint(5, 5),
                                form.Panel1->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(form.Panel1, &overToolbar);
  QContextMenuEvent overStatus(QContextMenuEvent::Mouse, QPoint(5, 5),
                               form.StatusBar1->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(form.StatusBar1, &overStatus);
  QApplication::processEvents();
  EXPECT_FALSE(form.PopupMenu1->isVisible());
}

TEST_F(WindowLayoutTest, TabOrderReachesOnlyTheButtonAndTheEditor) {
  csedit::TForm1& form = Start();
  EXPECT_EQ(form.Button1->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
  EXPECT_EQ(form.SynEdit1->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
}

}  // namespace
