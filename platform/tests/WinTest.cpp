/*
 * Tests the Windows module, version and process functions and the bounded host log. Modules,
 * version resources, the process handle and the log are state shared by the whole process, so each
 * test undoes what it registered or changed.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "kvmodule/HostLog.h"
#include "win/ModuleRegistry.h"
#include "win/Process.h"

TEST(ModuleRegistry, ModuleHandleFileNameAndVersionResource) {
  // The value is only stored and compared, never followed, so no library has to be loaded.
  HMODULE h = reinterpret_cast<HMODULE>(0x1234);
  win::RegisterModule("Sample.DLL", "/opt/host/libsample.so", h);
  EXPECT_EQ(GetModuleHandleA("sample.dll"), h);
  EXPECT_EQ(GetModuleHandleA("other.dll"), nullptr);

  char path[MAX_PATH];
  EXPECT_EQ(GetModuleFileNameA(h, path, MAX_PATH), std::strlen("/opt/host/libsample.so"));
  EXPECT_STREQ(path, "/opt/host/libsample.so");
  char tiny[5];
  // Four characters and the terminator fill the five bytes.
  EXPECT_EQ(GetModuleFileNameA(h, tiny, sizeof tiny), 5u) << "a cut path answers the buffer size";
  EXPECT_STREQ(tiny, "/opt");

  DWORD handle = 7;
  EXPECT_EQ(GetFileVersionInfoSizeA(path, &handle), 0u) << "no resource yet";
  VS_FIXEDFILEINFO info;
  info.dwFileVersionMS = (3u << 16) | 12u;
  info.dwFileVersionLS = (0u << 16) | 7u;
  win::RegisterVersionResource("sample.dll", info);
  // path ends in libsample.so while the resource is filed under sample.dll; the lookup gets there
  // through the registered module.
  DWORD size = GetFileVersionInfoSizeA(path, &handle);
  ASSERT_GT(size, 0u);
  std::string block(size, '\0');
  ASSERT_TRUE(GetFileVersionInfoA(path, handle, size, block.data()));
  VS_FIXEDFILEINFO* got = nullptr;
  UINT len = 0;
  // Only the root block "\\" can be queried, so this name is refused.
  EXPECT_FALSE(VerQueryValueA(block.data(), "\\StringFileInfo", reinterpret_cast<LPVOID*>(&got), &len));
  ASSERT_TRUE(VerQueryValueA(block.data(), "\\", reinterpret_cast<LPVOID*>(&got), &len));
  EXPECT_EQ(len, sizeof(VS_FIXEDFILEINFO));
  EXPECT_EQ(HIWORD(got->dwFileVersionMS), 3);
  EXPECT_EQ(LOWORD(got->dwFileVersionLS), 7);
  win::RemoveVersionResource("sample.dll");
  win::UnregisterModule("sample.dll");
  EXPECT_EQ(GetModuleHandleA("sample.dll"), nullptr);
}

TEST(ModuleRegistry, WindowsNamesMapToSharedObjects) {
  EXPECT_EQ(win::SharedObjectName("tormik.dll"), "libtormik.so");
  // The directory goes, the name becomes lower case and .dll gives way to .so.
  EXPECT_EQ(win::SharedObjectName("C:\\Programme\\KVORMIKREC.DLL"), "libkvormikrec.so");
  EXPECT_EQ(LoadLibraryA("does-not-exist.dll"), nullptr);
}

TEST(Process, CurrentProcessHandleCanBeNull) {
  HANDLE h = GetCurrentProcess();
  EXPECT_NE(h, nullptr);
  win::SetCurrentProcessHandle(nullptr);
  EXPECT_EQ(GetCurrentProcess(), nullptr);
  win::ResetCurrentProcessHandle();
  EXPECT_EQ(GetCurrentProcess(), h);
}

TEST(HostLogTest, KeepsTheLatestEntriesAndStaysBounded) {
  HostLog::Clear();
  // More than three times the guaranteed number, so old entries must be dropped. Numbering starts
  // at 0, which makes viele - 1 the newest.
  const size_t viele = 3 * HostLog::Behalten + 7;
  for (size_t i = 0; i < viele; ++i) HostLog::Add("Aufruf " + std::to_string(i));
  EXPECT_LE(HostLog::Entries().size(), 2 * HostLog::Behalten);
  EXPECT_GE(HostLog::Entries().size(), HostLog::Behalten);
  EXPECT_EQ(HostLog::Entries().back(), "Aufruf " + std::to_string(viele - 1));
  HostLog::Clear();
}
