# SPDX-FileCopyrightText: 2026 csedit developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The compiler warnings of the tree's own code, in one INTERFACE target,
# csedit_warnings, that every layer, the program, the tests and the
# benchmarks link privately. Qt's, QScintilla's and GoogleTest's headers come
# in as system includes, so only this tree's code is judged.
#
# CSEDIT_WERROR=ON makes every warning an error. CI turns it on (tools/test.sh
# when CI=true): a build by hand, perhaps with another compiler that warns
# about other things, keeps them warnings.
option(CSEDIT_WERROR "Treat compiler warnings as errors" OFF)

add_library(csedit_warnings INTERFACE)
target_compile_options(csedit_warnings INTERFACE
  -Wall -Wextra -Wpedantic
  # A table of cases leaves out the fields its rows do not need.
  -Wno-missing-field-initializers
  -Wcast-align -Woverloaded-virtual -Wsuggest-override -Wextra-semi
  # A function outside an anonymous namespace that no header declares is one
  # that should be inside it.
  -Wmissing-declarations
  # GCC's own: a condition tested twice, a logical operator meant as a bitwise one.
  "$<$<CXX_COMPILER_ID:GNU>:-Wduplicated-cond;-Wlogical-op>"
  # GCC 12 at -O3 warns of an overlapping copy inside libstdc++ for
  # "text" + std::string: a known false alarm of that version, not a fault of the code.
  "$<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>,$<CONFIG:Release>>:-Wno-restrict>"
  # From a precompiled header GCC 12 no longer counts libstdc++'s inlined
  # string copies as system code, and takes `std::string("a") + c + "b"` for
  # a copy out of bounds or an overflow: known false alarms of that version.
  "$<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>,$<BOOL:$<TARGET_PROPERTY:PRECOMPILE_HEADERS>>>:-Wno-array-bounds;-Wno-stringop-overflow>"
  # A function that falls off its end without a value is never meant.
  -Werror=return-type
  $<$<BOOL:${CSEDIT_WERROR}>:-Werror>)
