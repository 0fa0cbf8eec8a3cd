; The Windows installer: the portable folder into Program Files for every
; user of the machine, a Start-menu entry, the machine's settings folder
; %ProgramData%\mirute that only administrators can change, the record
; folders in its RECDRV.DAT when they are given, and an uninstaller that
; leaves the record files, the settings folder and a RECDRV.DAT put beside
; the program. /S installs and uninstalls silently, for a school's
; deployment; with it /RECORDS=<folder> and /SECOND=<folder> name the
; record folders, and without them RECDRV.DAT is left as it is.
; makensis -INPUTCHARSET UTF8 -DPORTABLE=<folder> -DVERSION=<v> -DOUTFILE=<exe> mirute.nsi
Unicode true
; 64-bit, as the program: a Wine without its 32-bit half runs it too.
Target amd64-unicode
!include "MUI2.nsh"
!include "x64.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"
!include "nsDialogs.nsh"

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

; The machine's settings folder: administrators and SYSTEM change it,
; users (the pupils) only read it, so no one else can plant a mirute.conf
; or a RECDRV.DAT there. By security identifier, the same in every
; language of Windows: Administrators, SYSTEM, Users.
!define ADMINS "*S-1-5-32-544"
!define SYSTEM "*S-1-5-18"
!define USERS "*S-1-5-32-545"

Var Records      ; the record folder, ending with "\"; empty: not given
Var Second       ; the second folder, the same
Var RecordsBox
Var SecondBox

!insertmacro MUI_PAGE_DIRECTORY
Page custom FoldersPage FoldersLeave
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Japanese"

Function .onInit
  SetRegView 64
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/RECORDS=" $Records
  ${If} ${Errors}
    StrCpy $Records ""
  ${EndIf}
  ClearErrors
  ${GetOptions} $R0 "/SECOND=" $Second
  ${If} ${Errors}
    StrCpy $Second ""
  ${EndIf}
FunctionEnd

; A folder as RECDRV.DAT holds it: the program puts the file's name right
; after it, so it ends with a backslash. In and out on the stack.
Function FolderPrefix
  Exch $0
  Push $1
  ${If} $0 != ""
    StrCpy $1 $0 1 -1
    ${If} $1 != "\"
    ${AndIf} $1 != "/"
      StrCpy $0 "$0\"
    ${EndIf}
  ${EndIf}
  Pop $1
  Exch $0
FunctionEnd

; Makes a local folder that is not there (a share is never made) and tries
; a file in it. On the stack: the folder; back: "" when a file could be
; made there, else the reason.
Function TryFolder
  Exch $0
  Push $1
  StrCpy $1 $0 2
  ${If} $1 != "\\"
    CreateDirectory $0
  ${EndIf}
  ClearErrors
  FileOpen $1 "$0mirute-setup-check.tmp" w
  ${If} ${Errors}
    StrCpy $0 "「$0」にファイルを作れません。"
  ${Else}
    FileClose $1
    Delete "$0mirute-setup-check.tmp"
    StrCpy $0 ""
  ${EndIf}
  Pop $1
  Exch $0
FunctionEnd

; Asks for the two folders. Filled with what /RECORDS and /SECOND gave;
; else, when the machine has no RECDRV.DAT yet, the public documents'
; 学習記録 (every user writes there) as the record folder.
Function FoldersPage
  SetShellVarContext all
  !insertmacro MUI_HEADER_TEXT "記録のフォルダー" "児童の学習記録を書くフォルダーを決めます。"
  nsDialogs::Create 1018
  Pop $0
  ${If} $Records == ""
  ${AndIf} $Second == ""
  ${AndIfNot} ${FileExists} "$APPDATA\mirute\RECDRV.DAT"
    StrCpy $Records "$DOCUMENTS\学習記録\"
  ${EndIf}
  ${NSD_CreateLabel} 0 0 100% 20u "記録のフォルダー（このコンピューターのフォルダーか、\\サーバー\共有\ のような共有フォルダー）:"
  Pop $0
  ${NSD_CreateText} 0 21u 80% 12u $Records
  Pop $RecordsBox
  ${NSD_CreateBrowseButton} 82% 20u 18% 14u "参照..."
  Pop $0
  ${NSD_OnClick} $0 BrowseRecords
  ${NSD_CreateLabel} 0 42u 100% 12u "2つ目のフォルダー（記録の写しを書きます。なければ空のまま）:"
  Pop $0
  ${NSD_CreateText} 0 55u 80% 12u $Second
  Pop $SecondBox
  ${NSD_CreateBrowseButton} 82% 54u 18% 14u "参照..."
  Pop $0
  ${NSD_OnClick} $0 BrowseSecond
  ${If} ${FileExists} "$APPDATA\mirute\RECDRV.DAT"
    StrCpy $1 "このコンピューターには RECDRV.DAT がもうあります。二つとも空のままなら、それをそのまま使います。"
  ${Else}
    StrCpy $1 "二つとも空にすると、今までどおり記録は A:\ に書きます。"
  ${EndIf}
  ${NSD_CreateLabel} 0 78u 100% 40u "フォルダーは $APPDATA\mirute\RECDRV.DAT に書き、このコンピューターのすべての利用者に効きます。$\r$\n$1"
  Pop $0
  nsDialogs::Show
FunctionEnd

Function BrowseRecords
  ${NSD_GetText} $RecordsBox $0
  nsDialogs::SelectFolderDialog "記録のフォルダー" $0
  Pop $0
  ${If} $0 != "error"
    ${NSD_SetText} $RecordsBox $0
  ${EndIf}
FunctionEnd

Function BrowseSecond
  ${NSD_GetText} $SecondBox $0
  nsDialogs::SelectFolderDialog "2つ目のフォルダー" $0
  Pop $0
  ${If} $0 != "error"
    ${NSD_SetText} $SecondBox $0
  ${EndIf}
FunctionEnd

; Each folder given must take a file; else the page stays with the reason.
Function FoldersLeave
  ${NSD_GetText} $RecordsBox $Records
  ${NSD_GetText} $SecondBox $Second
  Push $Records
  Call FolderPrefix
  Pop $Records
  Push $Second
  Call FolderPrefix
  Pop $Second
  ${If} $Records == ""
  ${AndIf} $Second != ""
    MessageBox MB_ICONEXCLAMATION|MB_OK "2つ目のフォルダーだけでなく、記録のフォルダーも決めてください。"
    Abort
  ${EndIf}
  ${If} $Records != ""
    Push $Records
    Call TryFolder
    Pop $0
    ${If} $0 != ""
      MessageBox MB_ICONEXCLAMATION|MB_OK "$0$\r$\nフォルダーの名前と、書きこみの許可を確かめてください。"
      Abort
    ${EndIf}
  ${EndIf}
  ${If} $Second != ""
    Push $Second
    Call TryFolder
    Pop $0
    ${If} $0 != ""
      MessageBox MB_ICONEXCLAMATION|MB_OK "$0$\r$\nフォルダーの名前と、書きこみの許可を確かめてください。"
      Abort
    ${EndIf}
  ${EndIf}
FunctionEnd

; The machine's settings folder, made or taken back from whoever made it:
; owned by the administrators, its rights its own (nothing inherited from
; ProgramData, where any user may make folders), and what is in it follows.
Function MachineFolder
  CreateDirectory "$APPDATA\mirute"
  nsExec::ExecToLog 'icacls "$APPDATA\mirute" /setowner ${ADMINS} /T /C /Q'
  Pop $0
  nsExec::ExecToLog 'icacls "$APPDATA\mirute" /reset /T /C /Q'
  Pop $0
  nsExec::ExecToLog 'icacls "$APPDATA\mirute" /inheritance:r /grant:r ${ADMINS}:(OI)(CI)F ${SYSTEM}:(OI)(CI)F ${USERS}:(OI)(CI)RX /Q'
  Pop $0
  ${If} $0 != "0"
    DetailPrint "$APPDATA\mirute の利用者の権利を決められませんでした ($0)"
  ${EndIf}
FunctionEnd

; RECDRV.DAT in the machine's settings folder: the record folder and the
; second folder, a line each, ended with CR LF, in UTF-8 (ASCII names are
; the same bytes as in code page 932; the program reads both). Only when a
; folder was given: otherwise a RECDRV.DAT there stays as it is, and
; without one the records go where they always went.
Function WriteRecDrv
  Push $Records
  Call FolderPrefix
  Pop $Records
  Push $Second
  Call FolderPrefix
  Pop $Second
  ${If} $Records == ""
  ${AndIf} $Second == ""
    Return
  ${EndIf}
  ${If} $Records == ""
    StrCpy $Records "A:\"   ; the program's own, when only the second folder is given
  ${EndIf}
  ; Checked here too for a silent install, but not refused: the share may
  ; take the pupils' files and not the installing account's.
  Push $Records
  Call TryFolder
  Pop $0
  ${If} $0 != ""
    DetailPrint $0
  ${EndIf}
  ${If} $Second != ""
    Push $Second
    Call TryFolder
    Pop $0
    ${If} $0 != ""
      DetailPrint $0
    ${EndIf}
  ${EndIf}
  StrCpy $2 "$Records$\r$\n$Second$\r$\n"
  ; The bytes of the text in UTF-8, without the closing NUL.
  System::Call 'kernel32::WideCharToMultiByte(i 65001, i 0, w r2, i -1, p 0, i 0, p 0, p 0) i .r3'
  System::Alloc $3
  Pop $4
  System::Call 'kernel32::WideCharToMultiByte(i 65001, i 0, w r2, i -1, p r4, i r3, p 0, p 0) i .r3'
  IntOp $3 $3 - 1
  ClearErrors
  FileOpen $5 "$APPDATA\mirute\RECDRV.DAT" w
  ${If} ${Errors}
    DetailPrint "$APPDATA\mirute\RECDRV.DAT を書けませんでした"
    SetErrorLevel 2
  ${Else}
    System::Call 'kernel32::WriteFile(p r5, p r4, i r3, *i .r6, p 0) i .r7'
    FileClose $5
    DetailPrint "$APPDATA\mirute\RECDRV.DAT: $Records / $Second"
  ${EndIf}
  System::Free $4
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
  Call MachineFolder
  Call WriteRecDrv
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
; program stays, and with it bin\; the machine's settings folder
; (%ProgramData%\mirute, with RECDRV.DAT and mirute.conf) stays.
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
