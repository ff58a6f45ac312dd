#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 csedit developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that Windows executables and DLLs load on Windows 7: reads each
import table with mingw-w64's objdump and fails on a library that Windows 7
does not have (the universal C runtime's api-ms-win-crt-*, ucrtbase, shcore,
...), on a known function that arrived with Windows 8 or later, and on a
subsystem version above 6.1.

  tools/check-windows-imports.py csedit.exe [more files or folders ...]

A folder is checked file by file (*.exe, *.dll, recursively); a DLL that one of
the files imports must then be either a Windows 7 system library or one of
the files in the folder. Exits 0 when everything passes, 1 with a list of
the findings otherwise, 2 on a usage error.
"""

import os
import re
import shutil
import subprocess
import sys

OBJDUMP = os.environ.get("MINGW_OBJDUMP", "x86_64-w64-mingw32-objdump")

# Windows 7 is version 6.1: the loader refuses an image that asks for more.
WINDOWS7_VERSION = (6, 1)

# System libraries that Windows 7 ships (lower case). Anything else has to be
# deployed beside the program.
WINDOWS7_LIBRARIES = {
    "advapi32.dll", "bcrypt.dll", "comctl32.dll", "comdlg32.dll", "crypt32.dll",
    "d2d1.dll", "d3d9.dll", "d3d11.dll", "dnsapi.dll", "dwmapi.dll", "dwrite.dll", "dxgi.dll",
    "gdi32.dll", "gdiplus.dll", "imm32.dll", "iphlpapi.dll", "kernel32.dll",
    "mpr.dll", "msimg32.dll", "msvcrt.dll", "mswsock.dll", "netapi32.dll",
    "ntdll.dll", "ole32.dll", "oleacc.dll", "oleaut32.dll", "opengl32.dll",
    "propsys.dll", "psapi.dll", "rpcrt4.dll", "secur32.dll", "setupapi.dll",
    "shell32.dll", "shlwapi.dll", "user32.dll", "userenv.dll", "usp10.dll",
    "uxtheme.dll", "version.dll", "winmm.dll", "winspool.drv", "ws2_32.dll",
    "wtsapi32.dll", "uiautomationcore.dll",
}

# Libraries that arrived after Windows 7, with the reason to name in the finding.
NEWER_LIBRARY_PATTERNS = [
    (re.compile(r"^api-ms-win-crt-"), "universal C runtime (Windows 10, or an update on 7)"),
    (re.compile(r"^api-ms-win-|^ext-ms-"), "API set newer than Windows 7"),
    (re.compile(r"^ucrtbase\.dll$"), "universal C runtime (Windows 10, or an update on 7)"),
    (re.compile(r"^vcruntime\d+\.dll$"), "Visual C++ runtime, not part of Windows"),
    (re.compile(r"^shcore\.dll$"), "Windows 8.1"),
    (re.compile(r"^combase\.dll$"), "Windows 8"),
    (re.compile(r"^dcomp\.dll$"), "Windows 8"),
    (re.compile(r"^d3d12\.dll$"), "Windows 10"),
]

# Functions of Windows 7's own libraries that those libraries gained only in
# Windows 8 or later: the ones a mingw-w64 or Qt build can come to import
# directly. Qt 5.15 looks the newer ones up at run time instead.
NEWER_FUNCTIONS = {
    "kernel32.dll": {
        # Windows 8
        "GetSystemTimePreciseAsFileTime", "CreateFile2", "CopyFile2", "GetCurrentThreadStackLimits",
        "InitializeSynchronizationBarrier", "EnterSynchronizationBarrier", "DeleteSynchronizationBarrier",
        "GetFirmwareType", "GetProcessMitigationPolicy", "SetProcessMitigationPolicy",
        "GetProcessInformation", "SetProcessInformation", "GetThreadInformation", "SetThreadInformation",
        "GetOverlappedResultEx", "GetCurrentPackageFullName", "GetCurrentPackageId",
        "GetCurrentPackageFamilyName", "GetCurrentPackagePath", "GetPackageFullName",
        "GetPackageFamilyName", "EnumDynamicTimeZoneInformation",
        "GetDynamicTimeZoneInformationEffectiveYears", "PrefetchVirtualMemory",
        "CreateFileMappingFromApp", "MapViewOfFileFromApp",
        # Windows 8, and 7 only with the optional update KB2533623
        "SetDefaultDllDirectories", "AddDllDirectory", "RemoveDllDirectory",
        # Windows 8.1
        "DiscardVirtualMemory", "OfferVirtualMemory", "ReclaimVirtualMemory",
        # Windows 10 and later
        "SetThreadDescription", "GetThreadDescription", "VirtualAllocFromApp", "VirtualAlloc2",
        "MapViewOfFile3", "CreateFileMapping2", "GetSystemCpuSetInformation",
        "GetProcessDefaultCpuSets", "CompareObjectHandles", "GetTempPath2W", "GetTempPath2A",
        "WaitOnAddress", "WakeByAddressSingle", "WakeByAddressAll",
    },
    "user32.dll": {
        # Windows 8
        "EnableMouseInPointer", "IsMouseInPointerEnabled", "GetPointerType", "GetPointerInfo",
        "GetPointerFrameInfo", "GetPointerPenInfo", "GetPointerTouchInfo", "GetPointerDevices",
        "GetPointerDevice", "GetPointerDeviceRects", "GetPointerCursorId", "SkipPointerFrameMessages",
        "RegisterPointerDeviceNotifications", "InitializeTouchInjection", "InjectTouchInput",
        "RegisterTouchHitTestingWindow", "GetCurrentInputMessageSource", "IsImmersiveProcess",
        "GetDisplayAutoRotationPreferences", "SetDisplayAutoRotationPreferences",
        "GetWindowFeedbackSetting", "SetWindowFeedbackSetting",
        # Windows 8.1
        "LogicalToPhysicalPointForPerMonitorDPI", "PhysicalToLogicalPointForPerMonitorDPI",
        # Windows 10 and later
        "GetDpiForWindow", "GetDpiForSystem", "GetSystemMetricsForDpi", "AdjustWindowRectExForDpi",
        "SystemParametersInfoForDpi", "EnableNonClientDpiScaling", "SetProcessDpiAwarenessContext",
        "SetThreadDpiAwarenessContext", "GetThreadDpiAwarenessContext",
        "GetWindowDpiAwarenessContext", "GetAwarenessFromDpiAwarenessContext",
        "GetDpiFromDpiAwarenessContext", "AreDpiAwarenessContextsEqual",
        "IsValidDpiAwarenessContext", "GetDialogDpiChangeBehavior", "SetDialogDpiChangeBehavior",
    },
}


def objdump_headers(path):
    result = subprocess.run([OBJDUMP, "-p", path], capture_output=True, text=True)
    if result.returncode != 0:
        raise RuntimeError(f"{OBJDUMP} -p {path} failed: {result.stderr.strip()}")
    return result.stdout


DLL_NAME = re.compile(r"^\s*DLL Name:\s*(\S+)")
# "\t1a2f0\t  284  DeleteCriticalSection": address, hint, name.
IMPORT_ENTRY = re.compile(r"^\s+[0-9a-fA-F]+\s+\d+\s+(\S+)\s*$")
HEADER_NUMBER = re.compile(r"^(Major|Minor)(OSystem|Subsystem)Version\s+(\d+)")


def parse(text):
    """Returns ({dll: [functions]}, {"OSystem": (major, minor), "Subsystem": (...)})."""
    imports, versions, current = {}, {}, None
    in_imports = False
    for line in text.splitlines():
        number = HEADER_NUMBER.match(line)
        if number:
            part, kind, value = number.groups()
            major, minor = versions.get(kind, (0, 0))
            versions[kind] = (int(value), minor) if part == "Major" else (major, int(value))
            continue
        if line.startswith("The Import Tables"):
            in_imports = True
            continue
        if in_imports and (line.startswith("The Export Tables") or line.startswith("PE File Base Relocations")
                           or line.startswith("The Function Table") or line.startswith("There is")):
            in_imports = False
            continue
        if not in_imports:
            continue
        name = DLL_NAME.match(line)
        if name:
            current = name.group(1)
            imports.setdefault(current, [])
            continue
        entry = IMPORT_ENTRY.match(line)
        if entry and current:
            imports[current].append(entry.group(1))
    return imports, versions


def findings_for(path, deployed):
    """The problems of one file; deployed holds the lower-case names of the files beside it."""
    imports, versions = parse(objdump_headers(path))
    found = []
    if not imports:
        found.append("no import table found (is this a PE file?)")
    for kind in ("Subsystem", "OSystem"):
        if versions.get(kind, (0, 0)) > WINDOWS7_VERSION:
            found.append("%s version %d.%d is above Windows 7's 6.1" % ((kind,) + versions[kind]))
    for dll, functions in sorted(imports.items()):
        lower = dll.lower()
        newer = [reason for pattern, reason in NEWER_LIBRARY_PATTERNS if pattern.search(lower)]
        if newer:
            found.append(f"imports {dll}: {newer[0]}")
            continue
        if lower not in WINDOWS7_LIBRARIES and lower not in deployed:
            found.append(f"imports {dll}, which is neither a Windows 7 library nor deployed beside it")
        for function in sorted(set(functions) & NEWER_FUNCTIONS.get(lower, set())):
            found.append(f"imports {dll}!{function}, which Windows 7 lacks")
    return found


def files_to_check(arguments):
    """(file, names deployed beside it) for every argument; folders are walked."""
    for argument in arguments:
        if os.path.isdir(argument):
            binaries = [os.path.join(folder, name) for folder, _, names in os.walk(argument)
                        for name in names if name.lower().endswith((".exe", ".dll"))]
            # Windows looks for a plugin's DLLs in the program's folder, the top one.
            deployed = {name.lower() for name in os.listdir(argument) if name.lower().endswith(".dll")}
            for binary in sorted(binaries):
                yield binary, deployed
        elif os.path.isfile(argument):
            folder = os.path.dirname(os.path.abspath(argument))
            yield argument, {name.lower() for name in os.listdir(folder) if name.lower().endswith(".dll")}
        else:
            raise FileNotFoundError(argument)


def main(arguments):
    if not arguments or arguments[0] in ("-h", "--help"):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    if shutil.which(OBJDUMP) is None:
        print(f"check-windows-imports: {OBJDUMP} not found (Debian: binutils-mingw-w64-x86-64)", file=sys.stderr)
        return 2
    failures, checked = 0, 0
    for path, deployed in files_to_check(arguments):
        checked += 1
        for finding in findings_for(path, deployed):
            print(f"{path}: {finding}")
            failures += 1
    if checked == 0:
        print("check-windows-imports: no .exe or .dll to check", file=sys.stderr)
        return 2
    print(f"check-windows-imports: {checked} file(s), {failures} finding(s)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
