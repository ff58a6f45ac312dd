# SPDX-FileCopyrightText: 2026 csedit developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Gives csedit.exe its Windows resources (icon, version information, manifest)
# and, for `cmake --install`, a folder that runs on a Windows machine without
# anything else installed: the program, the toolkit's DLLs and plugins, and the
# C++ runtime DLLs of the compiler.
if(NOT WIN32)
  return()
endif()

enable_language(RC)

# Windows version numbers have four parts.
set(_version_parts ${PROJECT_VERSION_MAJOR} ${PROJECT_VERSION_MINOR} ${PROJECT_VERSION_PATCH} 0)
list(JOIN _version_parts "," CSEDIT_VERSION_QUAD_COMMAS)
list(JOIN _version_parts "." CSEDIT_VERSION_QUAD_DOTS)
set(CSEDIT_ICON ${CMAKE_SOURCE_DIR}/resources/windows/csedit.ico)
set(CSEDIT_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/csedit.manifest)
configure_file(${CMAKE_SOURCE_DIR}/resources/windows/csedit.manifest ${CSEDIT_MANIFEST} @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/resources/windows/csedit.rc.in ${CMAKE_CURRENT_BINARY_DIR}/csedit.rc @ONLY)
target_sources(csedit PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/csedit.rc)
# windres sees no dependency on the files the .rc names.
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/csedit.rc PROPERTIES
  OBJECT_DEPENDS "${CSEDIT_ICON};${CSEDIT_MANIFEST}")

# --- The deployed folder (cmake --install <build> --prefix <folder>) ---------
# Everything sits beside csedit.exe: Windows finds DLLs in the program's folder,
# and Qt looks for its plugin folders (platforms/, styles/, ...) there too.
install(FILES $<TARGET_RUNTIME_DLLS:csedit> DESTINATION ${CMAKE_INSTALL_BINDIR})

# Plugin target, folder: the window system, the native look, and SVG pictures
# for the toolbar and the window icon.
set(_plugins
  Qt${QT_MAJOR}::QWindowsIntegrationPlugin platforms
  Qt${QT_MAJOR}::QWindowsVistaStylePlugin styles
  Qt${QT_MAJOR}::QSvgPlugin imageformats
  Qt${QT_MAJOR}::QSvgIconPlugin iconengines)
while(_plugins)
  list(POP_FRONT _plugins _plugin _folder)
  if(NOT TARGET ${_plugin})
    message(FATAL_ERROR "Qt plugin ${_plugin} not found in the toolkit")
  endif()
  install(FILES $<TARGET_FILE:${_plugin}> DESTINATION ${CMAKE_INSTALL_BINDIR}/${_folder})
endwhile()

# The compiler's runtime DLLs that the program and the toolkit's DLLs import,
# each with the component whose notice covers it (WindowsNotices.cmake): the
# one list of them. Their paths are CSEDIT_RUNTIME_DLLS (also for running the
# test programs, tests/windows/CMakeLists.txt). Installed stripped, as Debian
# ships them with their symbols.
set(_runtime_dlls
  libstdc++-6.dll     GCC
  libgcc_s_seh-1.dll  GCC
  libwinpthread-1.dll MINGW)
set(CSEDIT_RUNTIME_DLLS)
while(_runtime_dlls)
  list(POP_FRONT _runtime_dlls _dll _component)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${_dll}
                  OUTPUT_VARIABLE _path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${_path}" OR NOT EXISTS "${_path}")
    message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know where ${_dll} is")
  endif()
  list(APPEND CSEDIT_RUNTIME_DLLS ${_path})
  # The first DLL of a component is the one whose Debian package names its version.
  if(NOT DEFINED CSEDIT_${_component}_DLL)
    set(CSEDIT_${_component}_DLL ${_path})
  endif()
  install(FILES ${_path} DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(CODE "execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded
    \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${_dll}\" COMMAND_ERROR_IS_FATAL ANY)")
endwhile()

# The completion word list the program looks for beside itself.
install(FILES "${CSEDIT_WORD_LIST}" DESTINATION ${CMAKE_INSTALL_BINDIR})

# THIRD-PARTY.txt and the licence texts of everything in the folder.
include(WindowsNotices)

# The notes for the user, which name this version's source archive, with
# Windows line ends as the notices have them (configure_file drops the
# carriage returns).
configure_file(${CMAKE_SOURCE_DIR}/resources/windows/README.txt.in ${CMAKE_CURRENT_BINARY_DIR}/README.lf.txt @ONLY)
_csedit_windows_text(${CMAKE_CURRENT_BINARY_DIR}/README.lf.txt ${CMAKE_CURRENT_BINARY_DIR}/README.txt)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/README.txt DESTINATION ${CMAKE_INSTALL_BINDIR})
