# SPDX-FileCopyrightText: 2026 csedit developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The source lists of the layers, kept in one place. The build (src/CMakeLists.txt)
# reads them; the fuzzers link the layers it builds. Paths are relative to src/.
#
# Run as a script to print lists, one path a line:
#   cmake -DPRINT="CSEDIT_PLATFORM_COMMON;CSEDIT_PLATFORM_WIN" -P src/sources.cmake

# Plain C++ with no Qt; one file per platform where the systems differ.
set(CSEDIT_PLATFORM_COMMON
  platform/io_errors.cpp
  platform/path_parts.cpp
  platform/process_arguments.cpp
  platform/process_terminal.cpp)
set(CSEDIT_PLATFORM_POSIX
  platform/console_code_page_posix.cpp
  platform/density_scaling_posix.cpp
  platform/file_io_posix.cpp
  platform/process_posix.cpp
  platform/working_directory_posix.cpp
  platform/zero_pages_posix.cpp)
set(CSEDIT_PLATFORM_WIN
  platform/console_code_page_win.cpp
  platform/density_scaling_win.cpp
  platform/file_io_win.cpp
  platform/process_win.cpp
  platform/working_directory_win.cpp
  platform/zero_pages_win.cpp)

# The core's platform mode, command lines and scripts: plain C++ with no Qt.
set(CSEDIT_CORE_PLAIN
  core/program/platform_mode.cpp
  core/toolchain/command_lines.cpp
  core/toolchain/compiler_messages.cpp
  core/toolchain/scripts.cpp)

# Everything without a widget: the program state, files, the compile and run
# commands, the editing rules and the completion rules. QtCore at most.
set(CSEDIT_CORE
  core/program/command_line.cpp
  core/program/error_report.cpp
  core/program/errors.cpp
  core/program/program_state.cpp
  core/program/working_folder.cpp
  core/files/cp1251.cpp
  core/files/file_commands.cpp
  core/files/text_file.cpp
  core/files/text_format.cpp
  ${CSEDIT_CORE_PLAIN}
  core/toolchain/build_commands.cpp
  core/toolchain/process_runner.cpp
  core/editing/bracket_match.cpp
  core/editing/changed_lines.cpp
  core/editing/font_size.cpp
  core/editing/indent_rules.cpp
  core/editing/key_table.cpp
  core/editing/line_flags.cpp
  core/editing/lex_checkpoints.cpp
  core/editing/lex_restart.cpp
  core/editing/token_at_column.cpp
  core/editing/undo_journal.cpp
  core/editing/virtual_keys.cpp
  core/completion/auto_complete_list.cpp
  core/completion/case_match.cpp
  core/completion/popup_keys.cpp
  core/completion/word_list.cpp
  core/completion/word_rules.cpp)

# The loading worker of the editor: plain C++ built without Qt, so that the
# thread it runs cannot reach a widget or any other QObject.
set(CSEDIT_UI_WORKER
  ui/editor/document/fill_worker.cpp)

# The widgets: the main window, the editor on QScintilla, the completion popup,
# the dialogs and the waiting for outside programs.
set(CSEDIT_UI
  ui/busy_scope.cpp
  ui/error_dialog.cpp
  ui/file_dialogs.cpp
  ui/main_window.ui
  ui/input_hold.cpp
  ui/window_port.cpp
  ui/toolkit_setup.cpp
  ui/status_bar.cpp
  ui/code_editor.cpp
  ui/code_editor_keys.cpp
  ui/main_window.cpp
  ui/main_window_editing.cpp
  ui/editor/blank_trimming.cpp
  ui/editor/bookmarks.cpp
  ui/editor/brackets.cpp
  ui/editor/caret_moves.cpp
  ui/editor/change_marks.cpp
  ui/editor/change_tracker.cpp
  ui/editor/clipboard_bytes.cpp
  ui/editor/cpp_lexer.cpp
  ui/editor/edit_commands.cpp
  ui/editor/editor_accessible.cpp
  ui/editor/gutter.cpp
  ui/editor/sci_channel.cpp
  ui/editor/text_load.cpp
  ui/editor/typing_run.cpp
  ui/editor/word_markup.cpp
  ui/editor/compiler_marks.cpp
  ui/editor/document/bounded_styling.cpp
  ui/editor/document/document_loader.cpp
  ui/editor/document/shown_document.cpp
  ui/editor/document/spans.cpp
  ui/completion/completion_popup.cpp
  ui/completion/editor_caret.cpp
  ui/completion/template_completion.cpp
  ui/completion/word_completion.cpp)

if(CMAKE_SCRIPT_MODE_FILE AND DEFINED PRINT)
  foreach(_list IN LISTS PRINT)
    foreach(_file IN LISTS ${_list})
      execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${_file}")
    endforeach()
  endforeach()
endif()
