# SPDX-FileCopyrightText: 2026 csedit developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The licences a Windows program folder carries: THIRD-PARTY.txt, which names
# each component in it with its exact version and the Debian source package it
# was built from, and the licence texts in licenses\<component>\. Included by
# WindowsResources.cmake, after the runtime DLLs are known (CSEDIT_GCC_DLL and
# CSEDIT_MINGW_DLL, the first of each component's).
#
# The versions come from the build itself: Qt's and QScintilla's from the
# toolkit and the record of its sources (tools/windows-sdk.sh writes
# debian-sources.txt), the compiler runtime's from the Debian packages that
# hold the DLLs. Every text gets Windows line ends: Notepad of Windows 7 shows
# a text with bare line feeds as one line.

# Component folder under licenses\, and the text; installed as <name>.txt.
set(_licence_texts
  csedit     ${CMAKE_SOURCE_DIR}/LICENSES/GPL-3.0-or-later.txt
  Qt         ${CMAKE_SOURCE_DIR}/resources/windows/licenses/Qt/LICENSE.LGPL3
  Qt         ${CMAKE_SOURCE_DIR}/resources/windows/licenses/Qt/LICENSE.GPL3
  Qt         ${CMAKE_SOURCE_DIR}/resources/windows/licenses/Qt/LICENSE.3rdparty
  QScintilla ${CMAKE_SOURCE_DIR}/resources/windows/licenses/QScintilla/LICENSE
  QScintilla ${CMAKE_SOURCE_DIR}/resources/windows/licenses/QScintilla/LICENSE.Scintilla
  GCC        ${CMAKE_SOURCE_DIR}/resources/windows/licenses/GCC/COPYING3
  GCC        ${CMAKE_SOURCE_DIR}/resources/windows/licenses/GCC/COPYING.RUNTIME
  mingw-w64  ${CMAKE_SOURCE_DIR}/resources/windows/licenses/mingw-w64/COPYING.winpthreads
  mingw-w64  ${CMAKE_SOURCE_DIR}/resources/windows/licenses/mingw-w64/COPYING.MinGW-w64-runtime.txt)

set(_notices ${CMAKE_CURRENT_BINARY_DIR}/notices)

# Copies a text with CR LF line ends, the last line too.
function(_csedit_windows_text _source _target)
  file(READ "${_source}" _text)
  string(REPLACE "\r\n" "\n" _text "${_text}")
  if(NOT _text MATCHES "\n$")
    string(APPEND _text "\n")
  endif()
  string(REPLACE "\n" "\r\n" _text "${_text}")
  file(WRITE "${_target}" "${_text}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${_source}")
endfunction()

# The Debian package that holds FILE ("package version") and the source
# package it was built from ("source version").
function(_csedit_debian_package_of _file _package_out _source_out)
  # dpkg knows the path without "..", as the package installs it.
  cmake_path(NORMAL_PATH _file)
  execute_process(COMMAND dpkg-query -S "${_file}" OUTPUT_VARIABLE _owner RESULT_VARIABLE _failed
                  ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(_failed OR NOT _owner MATCHES "^([^:, ]+)")
    message(FATAL_ERROR "THIRD-PARTY.txt names the Debian package of each file inside; dpkg knows none for ${_file}")
  endif()
  set(_package ${CMAKE_MATCH_1})
  execute_process(COMMAND dpkg-query -W "-f=\${Version}|\${source:Package}|\${source:Version}|\${Built-Using}"
                          ${_package}
                  OUTPUT_VARIABLE _fields COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCH "^([^|]*)\\|([^|]*)\\|([^|]*)\\|(.*)$" _ "${_fields}")
  set(_version "${CMAKE_MATCH_1}")
  set(_source_text "${CMAKE_MATCH_2} ${CMAKE_MATCH_3}")
  set(_built_using "${CMAKE_MATCH_4}")
  # The cross compiler's packages are built from the native compiler's sources.
  if(_built_using MATCHES "^([^ ]+) \\(= ([^)]+)\\)")
    string(APPEND _source_text " (with ${CMAKE_MATCH_1} ${CMAKE_MATCH_2})")
  endif()
  set(${_package_out} "${_package} ${_version}" PARENT_SCOPE)
  set(${_source_out} "${_source_text}" PARENT_SCOPE)
endfunction()

# The toolkit's record of the source packages it was built from.
set(_sdk_record)
foreach(_prefix IN LISTS CMAKE_PREFIX_PATH)
  if(EXISTS "${_prefix}/debian-sources.txt")
    set(_sdk_record "${_prefix}/debian-sources.txt")
    break()
  endif()
endforeach()
if(NOT _sdk_record)
  message(FATAL_ERROR "The toolkit in CMAKE_PREFIX_PATH has no debian-sources.txt: "
                      "run tools/windows-sdk.sh, which records the sources it is built from")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${_sdk_record}")
file(STRINGS "${_sdk_record}" _sdk_sources)
set(_source_keys qtbase-opensource-src QTBASE qtsvg-opensource-src QTSVG qscintilla2 QSCINTILLA)
while(_source_keys)
  list(POP_FRONT _source_keys _package _key)
  set(_line "${_sdk_sources}")
  list(FILTER _line INCLUDE REGEX "^${_package} ")
  if(NOT _line)
    message(FATAL_ERROR "${_sdk_record} does not name the source of ${_package}")
  endif()
  set(CSEDIT_${_key}_SOURCE "${_line}")
endwhile()

set(CSEDIT_QT_VERSION ${Qt${QT_MAJOR}Core_VERSION})
file(STRINGS "${QSCINTILLA_INCLUDE_DIR}/Qsci/qsciglobal.h" _qsci_version REGEX "define QSCINTILLA_VERSION_STR")
if(NOT _qsci_version MATCHES "\"([0-9.]+)\"")
  message(FATAL_ERROR "No QSCINTILLA_VERSION_STR in ${QSCINTILLA_INCLUDE_DIR}/Qsci/qsciglobal.h")
endif()
set(CSEDIT_QSCINTILLA_VERSION ${CMAKE_MATCH_1})

# The runtime DLLs' components (WindowsResources.cmake lists which DLL is
# whose): the Debian package of each one's first DLL.
foreach(_component GCC MINGW)
  _csedit_debian_package_of("${CSEDIT_${_component}_DLL}" CSEDIT_${_component}_PACKAGE CSEDIT_${_component}_SOURCE)
endforeach()
# The upstream version is the Debian version up to its first "-".
string(REGEX REPLACE "^[^ ]+ ([^-]+)-.*$" "\\1" CSEDIT_GCC_VERSION "${CSEDIT_GCC_PACKAGE}")
string(REGEX REPLACE "^[^ ]+ ([^-]+)-.*$" "\\1" CSEDIT_MINGW_VERSION "${CSEDIT_MINGW_PACKAGE}")

foreach(_field QT_VERSION QTBASE_SOURCE QTSVG_SOURCE QSCINTILLA_VERSION QSCINTILLA_SOURCE
               GCC_VERSION GCC_PACKAGE GCC_SOURCE MINGW_VERSION MINGW_PACKAGE MINGW_SOURCE)
  if("${CSEDIT_${_field}}" STREQUAL "")
    message(FATAL_ERROR "THIRD-PARTY.txt: CSEDIT_${_field} is not known")
  endif()
endforeach()
configure_file(${CMAKE_SOURCE_DIR}/resources/windows/THIRD-PARTY.txt.in ${_notices}/THIRD-PARTY.lf.txt @ONLY)
_csedit_windows_text(${_notices}/THIRD-PARTY.lf.txt ${_notices}/THIRD-PARTY.txt)
install(FILES ${_notices}/THIRD-PARTY.txt DESTINATION ${CMAKE_INSTALL_BINDIR})

while(_licence_texts)
  list(POP_FRONT _licence_texts _component _source)
  get_filename_component(_name "${_source}" NAME)
  if(NOT _name MATCHES "\\.txt$")
    string(APPEND _name .txt)
  endif()
  _csedit_windows_text(${_source} ${_notices}/licenses/${_component}/${_name})
  install(FILES ${_notices}/licenses/${_component}/${_name} DESTINATION ${CMAKE_INSTALL_BINDIR}/licenses/${_component})
endwhile()
