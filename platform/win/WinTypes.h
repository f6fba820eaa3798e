// Basic Windows types of the host platform, sized as on Win32.
#pragma once
#include <cstddef>
#include <cstdint>

// Supplies the Windows type names, DLL entry reasons and word-packing macros as plain C++
// definitions, so code written against them needs only the standard headers. The handle types are
// all untyped pointers, so the compiler accepts one kind where another is meant.
typedef int BOOL;
typedef uint8_t BYTE;
typedef uint16_t WORD;
typedef uint32_t DWORD;
typedef unsigned int UINT;
typedef long LONG;
typedef uintptr_t WPARAM;
typedef intptr_t LPARAM;
typedef intptr_t LRESULT;
typedef intptr_t INT_PTR;
typedef uintptr_t DWORD_PTR;
typedef void* LPVOID;
typedef const void* LPCVOID;
typedef char TCHAR;
typedef char* LPSTR;
typedef const char* LPCSTR;
typedef const char* LPCTSTR;
typedef char* LPTSTR;
typedef void* HANDLE;
typedef HANDLE HINSTANCE;
typedef HANDLE HMODULE;
typedef HANDLE HTASK;
typedef HANDLE HWND;
typedef void (*FARPROC)();
typedef DWORD COLORREF;

// A colour as red, green and blue in the low three bytes.
constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b) { return r | (static_cast<COLORREF>(g) << 8) | (static_cast<COLORREF>(b) << 16); }

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif
#ifndef MAX_PATH
#define MAX_PATH 260
#endif

#define DLL_PROCESS_DETACH 0
#define DLL_PROCESS_ATTACH 1
#define DLL_THREAD_ATTACH 2
#define DLL_THREAD_DETACH 3

#define LOWORD(l) ((WORD)(((DWORD)(l)) & 0xffff))
#define HIWORD(l) ((WORD)((((DWORD)(l)) >> 16) & 0xffff))
// The shift binds before the OR, so a becomes the low word and b the high one: 0x1234 and 0x5678
// give 0x56781234, which LOWORD and HIWORD take apart again.
#define MAKELONG(a, b) ((LONG)(((WORD)(a)) | ((DWORD)((WORD)(b))) << 16))
