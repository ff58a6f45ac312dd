; SPDX-FileCopyrightText: 2026 csedit developers
; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows installer of csedit (makensis, NSIS 3): installs the deployed
; program folder for the current user (the default, no administrator rights
; needed) or for all users of the machine, with a Start-menu entry, csedit in
; the "Open with" list of .cs files, an entry in "Programs and Features", and an
; uninstaller that removes exactly what was installed.
;
;   makensis -DVERSION=<version> -DFILES=<generated .nsh> -DOUTFILE=<setup.exe>
;            -DLICENSE_FILE=<licence text> installer.nsi
;
; FILES is written by tools/windows-release.sh from the deployed folder: the
; macros InstallFiles and UninstallFiles, one line per file and folder.
; Command line of the setup program: /S silent, /CurrentUser or /AllUsers,
; /D=<folder> to choose the folder. The uninstaller takes /S and the mode, as
; its registered command lines give it.

; 64-bit like the program: Windows then shows no 32-bit views of the folders
; and the registry to it, and Wine runs it without its 32-bit part.
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestSupportedOS all
ManifestDPIAware true

!ifndef VERSION | FILES | OUTFILE
  !error "VERSION, FILES and OUTFILE must be given with -D"
!endif

!define PRODUCT csedit
!define EXE csedit.exe
!define UNINSTALLER uninstall.exe
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
; Where Windows looks for the programs of a file type's "Open with" list.
!define APPLICATION_KEY "Software\Classes\Applications\${EXE}"
!define OPEN_WITH_KEY "Software\Classes\.cs\OpenWithList\${EXE}"

Name "csedit ${VERSION}"
OutFile "${OUTFILE}"
BrandingText "csedit ${VERSION}"

; An administrator is asked for the rights once (UAC) so that both choices work;
; a standard user installs for himself without being asked.
!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_DEFAULT_CURRENTUSER
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR ${PRODUCT}
; Lets the uninstaller, started without a mode, find the mode it was installed in.
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallMode"
!include MultiUser.nsh
!include MUI2.nsh
!include ${FILES}

!define MUI_ICON "${__FILEDIR__}\csedit.ico"
!define MUI_UNICON "${__FILEDIR__}\csedit.ico"
!define MUI_ABORTWARNING

; --- The licence page ----------------------------------------------------------
; First of all: csedit's licence, the GPL version 3 or later (LICENSE_FILE, the
; text in the deployed folder's licenses\csedit\, given by
; tools/windows-installer.sh). The installed licenses\ folder holds the texts of
; everything else installed, and THIRD-PARTY.txt lists it. The GPL asks no one
; to accept it for using the program: the page goes on with "Next".
!ifndef LICENSE_FILE
  !error "LICENSE_FILE must be given with -D"
!endif
!define MUI_PAGE_HEADER_TEXT "Лицензия"
!define MUI_PAGE_HEADER_SUBTEXT "csedit — свободная программа"
!define MUI_LICENSEPAGE_TEXT_TOP "csedit распространяется на условиях GNU GPL версии 3 или более поздней."
!define MUI_LICENSEPAGE_TEXT_BOTTOM "Лицензия не ограничивает использование программы. Тексты лицензий Qt, QScintilla и библиотек среды выполнения будут в папке licenses, их список с версиями — в THIRD-PARTY.txt."
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!insertmacro MUI_PAGE_LICENSE "${LICENSE_FILE}"
; --- End of the licence page -----------------------------------------------------

!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\${EXE}"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "ProductName" "csedit"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "FileDescription" "Установка csedit"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "LegalCopyright" "csedit"

Function .onInit
  !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "csedit"
  SetOutPath "$INSTDIR"
  !insertmacro InstallFiles
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"

  ; SHCTX is HKCU or HKLM, as the install mode chose (SetShellVarContext).
  CreateShortcut "$SMPROGRAMS\csedit.lnk" "$INSTDIR\${EXE}"

  WriteRegStr SHCTX "${APPLICATION_KEY}" "FriendlyAppName" "csedit"
  WriteRegStr SHCTX "${APPLICATION_KEY}\SupportedTypes" ".cs" ""
  WriteRegStr SHCTX "${APPLICATION_KEY}\DefaultIcon" "" "$INSTDIR\${EXE},0"
  WriteRegStr SHCTX "${APPLICATION_KEY}\shell\open\command" "" '"$INSTDIR\${EXE}" "%1"'
  WriteRegStr SHCTX "${OPEN_WITH_KEY}" "" ""

  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "csedit"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "csedit"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${EXE},0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallMode" "$MultiUser.InstallMode"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" \
    '"$INSTDIR\${UNINSTALLER}" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" \
    '"$INSTDIR\${UNINSTALLER}" /S /$MultiUser.InstallMode'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

;--- The C# compiler the program calls ------------------------------------------
; csc.exe of the .NET Framework 4 comes with Windows 8 and later; Windows 7 has it
; only once .NET Framework 4.x is installed, and 4.8 needs Service Pack 1 there.
; Without it the installation still completes, and the user is told (in
; Russian, like the program) what to install; a silent installation (/S) shows
; nothing. The path is the one in the program's command lines.
!define COMPILER "C:\Windows\Microsoft.NET\Framework64\v4.0.30319\csc.exe"
!define COMPILER_MISSING_TEXT "csedit установлен, но компилятор C# не найден:$\r$\n${COMPILER}$\r$\n$\r$\n\
Чтобы кнопки компиляции и запуска работали, установите .NET Framework 4.8. \
В Windows 7 для него сначала нужен пакет обновления 1 (SP1)."

Section "-compiler check"
  IfFileExists "${COMPILER}" compiler_found
    DetailPrint "Компилятор C# не найден: ${COMPILER}"
    MessageBox MB_OK|MB_ICONEXCLAMATION "${COMPILER_MISSING_TEXT}" /SD IDOK
  compiler_found:
SectionEnd
;--- end of the compiler check -----------------------------------------------------

Section "Uninstall"
  !insertmacro UninstallFiles
  Delete "$INSTDIR\${UNINSTALLER}"
  ; Only when empty: the user may have chosen a folder that holds more.
  RMDir "$INSTDIR"

  Delete "$SMPROGRAMS\csedit.lnk"

  DeleteRegKey SHCTX "${APPLICATION_KEY}"
  DeleteRegKey SHCTX "${OPEN_WITH_KEY}"
  ; The file type's keys stay when other programs have entries there.
  DeleteRegKey /ifempty SHCTX "Software\Classes\.cs\OpenWithList"
  DeleteRegKey /ifempty SHCTX "Software\Classes\.cs"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
