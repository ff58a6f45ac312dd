# SPDX-FileCopyrightText: 2026 csedit developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Debian ships QScintilla without a CMake package file: find its header under
# the Qt include folder and its library, and wrap them in an imported target.
if(QT_MAJOR EQUAL 5)
  get_target_property(_qt_core_inc Qt5::Core INTERFACE_INCLUDE_DIRECTORIES)
  set(_qsci_names qscintilla2_qt5 qscintilla2-qt5)
else()
  get_target_property(_qt_core_inc Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
  set(_qsci_names qscintilla2_qt6 qscintilla2-qt6)
endif()

set(_qsci_hints)
foreach(_dir IN LISTS _qt_core_inc)
  get_filename_component(_parent "${_dir}" DIRECTORY)
  list(APPEND _qsci_hints "${_dir}" "${_parent}")
endforeach()

find_path(QSCINTILLA_INCLUDE_DIR Qsci/qsciscintilla.h HINTS ${_qsci_hints})
find_library(QSCINTILLA_LIBRARY NAMES ${_qsci_names})
if(NOT QSCINTILLA_INCLUDE_DIR OR NOT QSCINTILLA_LIBRARY)
  message(FATAL_ERROR "QScintilla for Qt ${QT_MAJOR} not found (Debian: libqscintilla2-qt${QT_MAJOR}-dev)")
endif()
message(STATUS "QScintilla: ${QSCINTILLA_LIBRARY} (${QSCINTILLA_INCLUDE_DIR})")

if(WIN32)
  # On Windows the library found is the import library; the DLL is what a
  # deployed folder needs (qmake installs it beside the import library).
  get_filename_component(_qsci_lib_dir "${QSCINTILLA_LIBRARY}" DIRECTORY)
  get_filename_component(_qsci_prefix "${_qsci_lib_dir}" DIRECTORY)
  list(TRANSFORM _qsci_names APPEND .dll OUTPUT_VARIABLE _qsci_dll_names)
  find_file(QSCINTILLA_DLL NAMES ${_qsci_dll_names} HINTS "${_qsci_lib_dir}" "${_qsci_prefix}/bin" NO_DEFAULT_PATH)
  if(NOT QSCINTILLA_DLL)
    message(FATAL_ERROR "QScintilla DLL not found beside ${QSCINTILLA_LIBRARY}")
  endif()
  add_library(QScintilla::QScintilla SHARED IMPORTED)
  set_target_properties(QScintilla::QScintilla PROPERTIES
    IMPORTED_IMPLIB "${QSCINTILLA_LIBRARY}"
    IMPORTED_LOCATION "${QSCINTILLA_DLL}"
    INTERFACE_LINK_LIBRARIES Qt${QT_MAJOR}::Widgets)
else()
  add_library(QScintilla::QScintilla UNKNOWN IMPORTED)
  set_target_properties(QScintilla::QScintilla PROPERTIES IMPORTED_LOCATION "${QSCINTILLA_LIBRARY}")
endif()
set_target_properties(QScintilla::QScintilla PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${QSCINTILLA_INCLUDE_DIR}"
  INTERFACE_COMPILE_DEFINITIONS QSCINTILLA_DLL)
