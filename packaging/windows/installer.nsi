; The Windows installer: Russian, for the current user without administrator
; rights, a Start-menu shortcut and an optional desktop one, and an uninstaller
; listed among the installed programs. scripts/package-windows.sh passes
;   VERSION, VERSION_QUAD, STAGE (the program's folder), FILES_INSTALL and
;   FILES_UNINSTALL (the File and Delete lines made from STAGE), ICON, OUTFILE
; and, to sign the installer and its uninstaller, SIGN_COMMAND ("%1" is the file).
; A 64-bit installer: the program is 64-bit only, and Wine here runs no 32-bit code.
Target amd64-unicode
SetCompressor /SOLID lzma
!include "MUI2.nsh"
!include "FileFunc.nsh"

!define PRODUCT "Калькулятор ректификатора-дистиллятора"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\distcalc"
!define SHORTCUT "${PRODUCT}.lnk"

!ifdef SIGN_COMMAND
!finalize '${SIGN_COMMAND}'
!uninstfinalize '${SIGN_COMMAND}'
!endif

Name "${PRODUCT}"
OutFile "${OUTFILE}"
; Per user: the program lands in the user's own programs folder, and the
; uninstaller is registered under HKCU, so no administrator is asked.
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\distcalc"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${VERSION_QUAD}"
VIAddVersionKey /LANG=1049 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1049 "FileDescription" "Установка: ${PRODUCT}"
VIAddVersionKey /LANG=1049 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "LegalCopyright" "MIT License"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_NODESC
!define MUI_FINISHPAGE_RUN "$INSTDIR\distcalc.exe"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

Section "Калькулятор" SectionProgram
    SectionIn RO
    SetShellVarContext current
    !include "${FILES_INSTALL}"
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\${SHORTCUT}" "$INSTDIR\distcalc.exe" "" \
        "$INSTDIR\distcalc.exe" 0
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\distcalc.exe,0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "distcalc"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section /o "Ярлык на рабочем столе" SectionDesktop
    SetShellVarContext current
    CreateShortcut "$DESKTOP\${SHORTCUT}" "$INSTDIR\distcalc.exe" "" "$INSTDIR\distcalc.exe" 0
SectionEnd

; Removes exactly what was installed: a folder the user chose may hold
; other files, which stay.
Section "Uninstall"
    SetShellVarContext current
    !include "${FILES_UNINSTALL}"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    ; The user's own programs folder, if ours was all it held.
    RMDir "$LOCALAPPDATA\Programs"
    Delete "$SMPROGRAMS\${SHORTCUT}"
    Delete "$DESKTOP\${SHORTCUT}"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
