# SPDX-FileCopyrightText: 2026 csedit developers
# SPDX-License-Identifier: GPL-3.0-or-later
set(CPACK_PACKAGE_NAME csedit)
set(CPACK_PACKAGE_CONTACT "csedit developers <csedit@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Simple C# editor that saves, compiles and runs with one click")
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
if(QT_MAJOR EQUAL 5)
  set(_qt_depends "libqt5widgets5, libqt5svg5, libqscintilla2-qt5-15")
else()
  set(_qt_depends "libqt6widgets6, libqt6svg6, libqscintilla2-qt6-15")
endif()
# What the buttons start: the compiler and runtime, the window programs' GTK#
# (mcs -pkg:gtk-sharp-2.0), and a terminal emulator for the console windows
# (xterm when the desktop has none of its own).
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "${_qt_depends}, fonts-liberation, mono-mcs, mono-runtime, libgtk2.0-cil-dev, xterm | x-terminal-emulator")
include(CPack)
