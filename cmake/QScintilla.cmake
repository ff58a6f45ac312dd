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

add_library(QScintilla::QScintilla UNKNOWN IMPORTED)
set_target_properties(QScintilla::QScintilla PROPERTIES
  IMPORTED_LOCATION "${QSCINTILLA_LIBRARY}"
  INTERFACE_INCLUDE_DIRECTORIES "${QSCINTILLA_INCLUDE_DIR}"
  INTERFACE_COMPILE_DEFINITIONS QSCINTILLA_DLL)
