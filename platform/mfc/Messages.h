// Window messages, notification codes, command ids and message-box flags of the host platform.
#pragma once
#include "win/WinTypes.h"

#define WM_KILLFOCUS 0x0008
#define WM_COMMAND 0x0111
#define WM_VSCROLL 0x0115
#define WM_USER 0x0400
// Makes the button of wParam the dialog's default button.
#define DM_SETDEFID (WM_USER + 1)

#define EN_KILLFOCUS 0x0200
#define EN_CHANGE 0x0300
#define BN_CLICKED 0
#define LBN_SELCHANGE 1
#define LBN_DBLCLK 2
#define CBN_SELCHANGE 1
#define CBN_KILLFOCUS 4
#define CBN_SELENDOK 9

#define SB_HORZ 0
#define SB_VERT 1
#define SB_PAGEUP 2
#define SB_PAGEDOWN 3
#define SB_TOP 6
#define SB_BOTTOM 7

#define IDOK 1
#define IDCANCEL 2
#define IDYES 6
#define IDNO 7

#define MB_OK 0x0000
#define MB_OKCANCEL 0x0001
#define MB_YESNOCANCEL 0x0003
#define MB_YESNO 0x0004
#define MB_ICONHAND 0x0010
#define MB_ICONQUESTION 0x0020
#define MB_ICONEXCLAMATION 0x0030
#define MB_ICONINFORMATION 0x0040
#define MB_TYPEMASK 0x000F

#define MAKEWPARAM(l, h) ((WPARAM)(DWORD)MAKELONG(l, h))
