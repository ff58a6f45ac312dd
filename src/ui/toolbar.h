// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The toolbar in one table, left to right: each button's name, place,
// picture, hint and click handler. The window builds and connects its
// buttons from it; the layout test checks the real buttons against it.
#include <QToolButton>
#include <array>

#include "ui/unit1.h"

namespace csedit {

struct ToolbarButton {
  QToolButton* TForm1::*button;
  const char* name;
  int left;          // in Panel1's client area
  int top;
  int picture;       // index into ImageList1
  const char* hint;  // empty: none
  void (TForm1::*click)();
};

inline constexpr int kToolbarButtonSize = 30;
inline constexpr int kToolbarIconSize = 25;

inline constexpr std::array<ToolbarButton, 13> kToolbar = {{
    {&TForm1::SpeedButton5, "SpeedButton5", 8, 4, 4, "Шаблон консольной программы",
     &TForm1::SpeedButton5Click},
    {&TForm1::SpeedButton6, "SpeedButton6", 40, 4, 5, "",
     &TForm1::SpeedButton6Click},
    {&TForm1::SpeedButton4, "SpeedButton4", 72, 3, 3, "",
     &TForm1::SpeedButton4Click},
    {&TForm1::SpeedButton3, "SpeedButton3", 104, 3, 2, "",
     &TForm1::SpeedButton3Click},
    {&TForm1::SpeedButton1, "SpeedButton1", 136, 3, 0, "Компилировать консольную программу",
     &TForm1::SpeedButton1Click},
    {&TForm1::SpeedButton10, "SpeedButton10", 168, 3, 9, "Компилировать оконную программу",
     &TForm1::SpeedButton10Click},
    {&TForm1::SpeedButton8, "SpeedButton8", 200, 3, 7, "",
     &TForm1::SpeedButton8Click},
    {&TForm1::SpeedButton9, "SpeedButton9", 232, 3, 8, "",
     &TForm1::SpeedButton9Click},
    {&TForm1::SpeedButton7, "SpeedButton7", 264, 4, 6, "",
     &TForm1::SpeedButton7Click},
    {&TForm1::SpeedButton2, "SpeedButton2", 296, 4, 1, "",
     &TForm1::SpeedButton2Click},
    {&TForm1::SpeedButton11, "SpeedButton11", 328, 4, 10, "",
     &TForm1::SpeedButton11Click},
    {&TForm1::SpeedButton12, "SpeedButton12", 368, 4, 12, "",
     &TForm1::SpeedButton12Click},
    {&TForm1::SpeedButton13, "SpeedButton13", 400, 4, 11, "",
     &TForm1::SpeedButton13Click},
}};

}  // namespace csedit
