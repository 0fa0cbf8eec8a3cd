; The Windows installer: the portable folder into Program Files for every
; user of the machine, a Start-menu entry, and an uninstaller that leaves
; the record files and a RECDRV.DAT put beside the program. /S installs
; and uninstalls silently, for a school's deployment.
; makensis -INPUTCHARSET UTF8 -DPORTABLE=<folder> -DVERSION=<v> -DOUTFILE=<exe> mirute.nsi
Unicode true
; 64-bit, as the program: a Wine without its 32-bit half runs it too.
Target amd64-unicode
!include "MUI2.nsh"
!include "x64.nsh"

Name "ミルテ"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\mirute"
RequestExecutionLevel admin
SetCompressor /SOLID lzma

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\mirute"
; The pupils' tablets reach the served drill (mirute --serve, or the
; teacher's タブレット page) through this rule: inbound TCP to the program
; alone, from the local subnet alone, on private and domain networks.
!define FIREWALL_RULE 'name="ミルテ (タブレット)"'
!define FIREWALL_PROGRAM 'program="$INSTDIR\bin\mirute.exe"'

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Japanese"

Function .onInit
  SetRegView 64
FunctionEnd

Section "mirute"
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  File /r "${PORTABLE}\*.*"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\ミルテ.lnk" "$INSTDIR\bin\mirute.exe"
  CreateShortcut "$SMPROGRAMS\ミルテ 先生用.lnk" "$INSTDIR\bin\mirute.exe" "--teacher"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "ミルテ"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ; Installed again over itself: the old rule goes first, so there is one.
  nsExec::ExecToLog 'netsh advfirewall firewall delete rule ${FIREWALL_RULE} ${FIREWALL_PROGRAM}'
  Pop $0
  nsExec::ExecToLog 'netsh advfirewall firewall add rule ${FIREWALL_RULE} dir=in action=allow ${FIREWALL_PROGRAM} enable=yes profile=private,domain remoteip=localsubnet protocol=TCP'
  Pop $0
  StrCmp $0 "0" +2
    DetailPrint "ファイアウォールの規則を追加できませんでした ($0)"
SectionEnd

Function un.onInit
  SetRegView 64
FunctionEnd

; What the installer put there, and nothing else: a RECDRV.DAT beside the
; program stays, and with it bin\.
Section "Uninstall"
  SetShellVarContext all
  Delete "$SMPROGRAMS\ミルテ.lnk"
  Delete "$SMPROGRAMS\ミルテ 先生用.lnk"
  nsExec::ExecToLog 'netsh advfirewall firewall delete rule ${FIREWALL_RULE} ${FIREWALL_PROGRAM}'
  Pop $0
  Delete "$INSTDIR\bin\*.exe"
  Delete "$INSTDIR\bin\*.dll"
  RMDir /r "$INSTDIR\bin\platforms"
  RMDir /r "$INSTDIR\bin\styles"
  RMDir /r "$INSTDIR\bin\imageformats"
  RMDir /r "$INSTDIR\bin\iconengines"
  RMDir "$INSTDIR\bin"
  RMDir /r "$INSTDIR\lib"
  RMDir /r "$INSTDIR\share"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
