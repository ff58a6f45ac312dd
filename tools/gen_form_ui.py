#!/usr/bin/env python3
"""Writes src/ui/form1.ui, the window's layout, from the toolbar table."""
import sys

BUTTONS = [  # name, left, top, hint
    ("SpeedButton5", 8, 4, "Шаблон консольной программы"),
    ("SpeedButton6", 40, 4, None),
    ("SpeedButton4", 72, 3, None),
    ("SpeedButton3", 104, 3, None),
    ("SpeedButton1", 136, 3, "Компилировать консольную программу"),
    ("SpeedButton10", 168, 3, "Компилировать оконную программу"),
    ("SpeedButton8", 200, 3, None),
    ("SpeedButton9", 232, 3, None),
    ("SpeedButton7", 264, 4, None),
    ("SpeedButton2", 296, 4, None),
    ("SpeedButton11", 328, 4, None),
    ("SpeedButton12", 368, 4, None),
    ("SpeedButton13", 400, 4, None),
]


def rect(x, y, w, h):
    return (f"<property name=\"geometry\"><rect><x>{x}</x><y>{y}</y>"
            f"<width>{w}</width><height>{h}</height></rect></property>")


def button(name, left, top, hint):
    # Panel1's frame is 2 pixels wide: positions are relative to its client area.
    tip = f"<property name=\"toolTip\"><string>{hint}</string></property>" if hint else ""
    return (f"<widget class=\"QToolButton\" name=\"{name}\">{rect(left + 2, top + 2, 30, 30)}"
            "<property name=\"focusPolicy\"><enum>Qt::NoFocus</enum></property>"
            "<property name=\"autoRaise\"><bool>false</bool></property>"
            "<property name=\"iconSize\"><size><width>25</width><height>25</height></size></property>"
            f"{tip}</widget>")


def main(path):
    buttons = "".join(button(*b) for b in BUTTONS)
    panel_frame = ("<property name=\"frameShape\"><enum>QFrame::Panel</enum></property>"
                   "<property name=\"frameShadow\"><enum>QFrame::Raised</enum></property>"
                   "<property name=\"lineWidth\"><number>2</number></property>")
    ui = f"""<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>TForm1</class>
 <widget class="QWidget" name="Form1">
  {rect(346, 119, 875, 550)}
  <property name="windowTitle"><string>Простой редактор C# файлов (Win7-10)</string></property>
  <layout class="QVBoxLayout" name="Form1Layout">
   <property name="spacing"><number>0</number></property>
   <property name="leftMargin"><number>0</number></property>
   <property name="topMargin"><number>0</number></property>
   <property name="rightMargin"><number>0</number></property>
   <property name="bottomMargin"><number>0</number></property>
   <item>
    <widget class="QSplitter" name="Splitter1">
     <property name="orientation"><enum>Qt::Vertical</enum></property>
     <property name="handleWidth"><number>5</number></property>
     <property name="childrenCollapsible"><bool>false</bool></property>
     <widget class="QFrame" name="Panel1">
      {panel_frame}
      <property name="minimumSize"><size><width>0</width><height>30</height></size></property>
      {buttons}
      <widget class="QPushButton" name="Button1">
       {rect(522, 10, 128, 33)}
       <property name="text"><string>CP1251toUTF8</string></property>
      </widget>
     </widget>
     <widget class="QFrame" name="Panel2">
      {panel_frame}
      <layout class="QVBoxLayout" name="Panel2Layout">
       <property name="spacing"><number>0</number></property>
       <property name="leftMargin"><number>0</number></property>
       <property name="topMargin"><number>0</number></property>
       <property name="rightMargin"><number>0</number></property>
       <property name="bottomMargin"><number>0</number></property>
       <item><widget class="csedit::TSynEdit" name="SynEdit1"/></item>
       <item><widget class="csedit::TStatusBar" name="StatusBar1"/></item>
      </layout>
     </widget>
    </widget>
   </item>
  </layout>
 </widget>
 <customwidgets>
  <customwidget><class>csedit::TSynEdit</class><extends>QWidget</extends><header>ui/syn_edit.h</header></customwidget>
  <customwidget><class>csedit::TStatusBar</class><extends>QWidget</extends><header>ui/status_bar.h</header></customwidget>
 </customwidgets>
 <tabstops><tabstop>Button1</tabstop><tabstop>SynEdit1</tabstop></tabstops>
 <resources/>
 <connections/>
</ui>
"""
    with open(path, "w", encoding="utf-8") as out:
        out.write(ui)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "src/ui/form1.ui")
