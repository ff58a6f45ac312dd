# SPDX-FileCopyrightText: 2026 csedit developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the Linux installation and the Debian package (`cpack -G DEB` in a build
# folder) carry besides the program: the copyright file, the changelog and the
# manual page (compressed as Debian wants them) and the AppStream metainfo.
# The version is the project's; each version's date and list come from NEWS.md.
include(News)
csedit_read_news(${CMAKE_SOURCE_DIR}/NEWS.md)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/NEWS.md)

set(CSEDIT_SUMMARY "Simple C# editor that saves, compiles and runs with one click")
# The project has no web home yet: its domain is a name under the reserved
# .invalid, to be set once it has one. The AppStream identifier is the domain
# reversed, the home page and the screenshot are on it, and the maintainer's
# address is there.
set(CSEDIT_DOMAIN csedit.invalid CACHE STRING
    "The project's web domain (the AppStream identifier, the home page, the screenshot and the maintainer's address are made from it)")
set(CSEDIT_MAINTAINER "csedit developers <csedit@${CSEDIT_DOMAIN}>")
string(REPLACE "." ";" _domain_parts "${CSEDIT_DOMAIN}")
list(REVERSE _domain_parts)
list(JOIN _domain_parts "." CSEDIT_APPSTREAM_ID)
string(APPEND CSEDIT_APPSTREAM_ID ".csedit")
set(CSEDIT_WEB_HOME "https://${CSEDIT_DOMAIN}/")

if(NOT WIN32)
  include(GNUInstallDirs)
  set(_generated ${CMAKE_BINARY_DIR}/packaging)
  find_program(CSEDIT_GZIP gzip REQUIRED)
  # Debian's way: the highest compression, and no name or time in the header,
  # so that the same text always gives the same bytes.
  function(_csedit_gzip _source _target)
    execute_process(COMMAND ${CSEDIT_GZIP} -9nc ${_source} OUTPUT_FILE ${_target} COMMAND_ERROR_IS_FATAL ANY)
  endfunction()

  csedit_debian_changelog(_changelog csedit "${CSEDIT_MAINTAINER}")
  file(WRITE ${_generated}/changelog "${_changelog}")
  _csedit_gzip(${_generated}/changelog ${_generated}/changelog.gz)
  _csedit_gzip(${CMAKE_SOURCE_DIR}/resources/csedit.1 ${_generated}/csedit.1.gz)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/csedit.1)
  configure_file(${CMAKE_SOURCE_DIR}/resources/debian/copyright.in ${_generated}/copyright @ONLY)
  install(FILES ${_generated}/copyright ${_generated}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
  install(FILES ${_generated}/csedit.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

  csedit_appstream_releases(CSEDIT_APPSTREAM_RELEASES "  ")
  set(CSEDIT_METAINFO ${_generated}/${CSEDIT_APPSTREAM_ID}.metainfo.xml)
  configure_file(${CMAKE_SOURCE_DIR}/resources/csedit.metainfo.xml.in ${CSEDIT_METAINFO} @ONLY)
  install(FILES ${CSEDIT_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()

set(CPACK_PACKAGE_NAME csedit)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${CSEDIT_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${CSEDIT_SUMMARY}")
# The synopsis is the summary; cpack puts this text under it, each line indented.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A small single-window editor for C# source files, made for learners who
write small console and window programs: one toolbar button saves the file,
compiles it with Mono's mcs and runs the program in a console window of its
own. Syntax colouring, bracket matching, completion from an editable word
list, templates, build-and-run scripts, and re-reading a Windows-1251 file
as UTF-8. All captions are in Russian.")
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries the program links (Qt, QScintilla, the C++ runtime) are found
# by dpkg-shlibdeps with the versions they need. Besides them, what the buttons
# start: the compiler and runtime, the window programs' GTK#
# (mcs -pkg:gtk-sharp-2.0), and a terminal emulator for the console windows
# (xterm when the desktop has none of its own).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-liberation, mono-mcs, mono-runtime, libgtk2.0-cil-dev, xterm | x-terminal-emulator")
include(CPack)
