#!/usr/bin/env bash
# Compiles the Windows side of the platform layer, with the plain build logic
# that sits on it, using mingw-w64, and links a small program against it so
# that a missing definition shows too. Run from anywhere; exits non-zero on
# the first error. Needs x86_64-w64-mingw32-g++ (Debian: g++-mingw-w64-x86-64).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
compiler="${MINGW_CXX:-x86_64-w64-mingw32-g++}"
if ! command -v "$compiler" >/dev/null 2>&1; then
  echo "check-windows-build: $compiler not found (install g++-mingw-w64-x86-64)" >&2
  exit 2
fi

out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

flags=(-std=c++20 -Wall -Wextra -Werror=return-type -DUNICODE -D_UNICODE
       -DCSEDIT_PLATFORM_MODE='"win"' -I"$root/src")

# Every platform file that a Windows build uses, with the plain build logic
# (no Qt) that the commands hand to the platform layer: the lists the build
# itself uses, printed by src/sources.cmake.
sources=()
while IFS= read -r file; do
  sources+=("$root/src/$file")
done < <(cmake -DPRINT="CSEDIT_PLATFORM_COMMON;CSEDIT_PLATFORM_WIN;CSEDIT_CORE_PLAIN" \
               -P "$root/src/sources.cmake")
if [ "${#sources[@]}" -eq 0 ]; then
  echo "check-windows-build: no sources listed by src/sources.cmake" >&2
  exit 2
fi

cat > "$out/link_check.cpp" <<'CPP'
// Touches every platform operation, so that linking finds each definition.
#include "core/toolchain/command_lines.h"
#include "core/toolchain/scripts.h"
#include "platform/file_io.h"
#include "platform/io_errors.h"
#include "platform/path_parts.h"
#include "platform/process.h"
#include "platform/process_arguments.h"
#include "platform/working_directory.h"

int main() {
  platform::Process process;
  int error = process.Start(csedit::RunCommandLine(csedit::Mode::Win, "Hello.cs"), platform::ConsoleWindow::New);
  process.WaitFor(0);
  bool running = process.Running();
  platform::InputFile input;
  char buffer[16];
  if (input.Open(platform::ExecutablePath())) input.Read(buffer, sizeof buffer);
  platform::ReplacingOutputFile output;
  std::string script = csedit::ScriptBytes(csedit::ScriptLines(csedit::BuiltPlatformMode(), csedit::ProgramKind::Console, "Hello.cs"),
                                           csedit::ScriptLineBreak(csedit::Mode::Win, csedit::NativeLineBreak()));
  if (output.Create(csedit::ScriptFileName(csedit::Mode::Win))) {
    output.Write(script.data(), script.size());
    output.Abort();
  }
  std::string text = platform::LastErrorDescription() + platform::InOutErrorMessage(error) +
                     platform::CurrentDirectory() +
                     platform::NamePart("C:\\a.cs", platform::NativePathRules()) +
                     platform::DirectoryPart("C:\\a.cs") + csedit::FileStem("a.cs") +
                     csedit::CompileCommandLine(csedit::Mode::Win, csedit::ProgramKind::Window, "a.cs") +
                     std::string(csedit::ModeName(csedit::Mode::Win)) + csedit::MakeScriptRunnableCommandLine(csedit::Mode::Win);
  auto words = platform::SplitAtBlanks(text);
  return platform::ChangeDirectory(".") + static_cast<int>(words.size()) + (running ? 1 : 0) +
         platform::WindowsErrorFromErrno(2);
}
CPP

objects=()
for file in "${sources[@]}" "$out/link_check.cpp"; do
  object="$out/$(basename "${file%.cpp}").o"
  echo "compiling ${file#"$root"/}"
  "$compiler" "${flags[@]}" -c "$file" -o "$object"
  objects+=("$object")
done
echo "linking link_check.exe"
"$compiler" "${objects[@]}" -static -o "$out/link_check.exe"
echo "check-windows-build: OK"
