/*
 * Checks the module object itself: its state after construction, the switch of the resource
 * handle, the file version and the forwarding of work ids to the host. The registry of modules and
 * version resources is shared beyond a single test, so the version test restores its entries.
 */
#include <gtest/gtest.h>

#include "frame/TORMIKDLL.h"
#include "kvmaster/Mandant.h"
#include "kvmodule/HostLog.h"
#include "mfc/AfxModule.h"
#include "ptdb/PtStringCSet.h"
#include "records/ORMIKErwerber.h"
#include "testkit/ModulFixture.h"
#include "win/ModuleRegistry.h"

namespace {

// The module object as the library defines it, with a provider that answers nothing.
class LeererProvider : public FallModul {
 public:
  using FallModul::FallModul;
  // Calls ORMIKApp by name to pass over FallModul, so that the test sees the library's own
  // defaults.
  bool EnumErwerber(long i, ORMIKErwerber*& out) override { return ORMIKApp::EnumErwerber(i, out); }
  int DoProjektSpeichern(bool save) override { return ORMIKApp::DoProjektSpeichern(save); }
};

class ORMIKAppTest : public ModulFixture {};

// Packs two numbers of 16 bits into each half: 3, 12, 0, 7 give 0x0003000C and 0x00000007.
VS_FIXEDFILEINFO Version(int a, int b, int c, int d) {
  VS_FIXEDFILEINFO info;
  info.dwFileVersionMS = (DWORD(a) << 16) | DWORD(b);
  info.dwFileVersionLS = (DWORD(c) << 16) | DWORD(d);
  return info;
}

}  // namespace

TEST_F(ORMIKAppTest, AFreshModuleObjectHasNoCurrentRecords) {
  Fall fall;
  LeererProvider app(fall);
  EXPECT_EQ(GetCurrentModul(), &app);
  // The cast to void* lets pointers to different record types share one list.
  for (void* p : {static_cast<void*>(app.m_objAktSt12), static_cast<void*>(app.m_objAktSt13),
                  static_cast<void*>(app.m_objAktSt18), static_cast<void*>(app.m_objAktBBW1),
                  static_cast<void*>(app.m_objAktBBW2), static_cast<void*>(app.m_objAktBBW20),
                  static_cast<void*>(app.m_objAktBBW20a), static_cast<void*>(app.m_objAktBV2009),
                  static_cast<void*>(app.m_objAktSW2009), static_cast<void*>(app.m_objAktEW2009),
                  static_cast<void*>(app.m_objAktBBW202009), static_cast<void*>(app.m_objAktBBW70)})
    EXPECT_EQ(p, nullptr);
  EXPECT_EQ(app.m_AktGebaeudeIndex, 0);
  EXPECT_EQ(app.m_AktBBW20bIndex, 0);
  EXPECT_EQ(app.GetMandantenProjektVj(), &fall.m_ProjektVj) << "the host gives it the case's project year";
  EXPECT_EQ(app.m_objMandant, &fall.m_Mandant);
  EXPECT_EQ(app.GetProjectBase(), fall.GetBase());
  EXPECT_EQ(app.m_arrSeitenBV2009.GetSize(), 0);

  ORMIKErwerber* out = nullptr;
  EXPECT_FALSE(app.EnumErwerber(0, out));
  EXPECT_EQ(out, nullptr) << "no acquirer is taken over by default";
  EXPECT_EQ(app.DoProjektSpeichern(true), -1);
}

TEST_F(ORMIKAppTest, SetResourceSwitchesAndRestores) {
  HINSTANCE own = GetModul().GetORMIKInstanceHandle();
  ASSERT_NE(own, nullptr) << "the loader ran DllMain with the library's handle";
  // A made-up value that is only compared.
  HINSTANCE host = reinterpret_cast<HINSTANCE>(0x5150);
  AfxSetResourceHandle(host);
  // Each call returns the handle that was in force, so passing that back restores it.
  HINSTANCE previous = GetModul().SetResource(nullptr);
  EXPECT_EQ(previous, host);
  EXPECT_EQ(AfxGetResourceHandle(), own) << "null falls back to the library's own handle";
  EXPECT_EQ(GetModul().SetResource(previous), own);
  EXPECT_EQ(AfxGetResourceHandle(), host);
}

TEST_F(ORMIKAppTest, FileVersionIsReadFromTheLibrarysResource) {
  // Starts with a different text, so an unwritten result would show.
  PtString text("unverändert");
  GetModul().GetFileVersion(text);
  EXPECT_EQ(text, ORMIK_EXPECTED_VERSION) << "the version the build compiled in";

  // Replaces the version at run time; the next call must read it again rather than keep the first
  // answer.
  win::RegisterVersionResource("tormik.dll", Version(3, 12, 0, 7));
  GetModul().GetFileVersion(text);
  EXPECT_EQ(text, "3.12.0.7");

  win::RemoveVersionResource("tormik.dll");
  text = "vorher";
  GetModul().GetFileVersion(text);
  EXPECT_EQ(text, "vorher") << "unchanged when there is no version resource";

  // Put back before the module goes, so that the missing module alone explains the unchanged text.
  win::RegisterVersionResource("tormik.dll", Version(ORMIK_VERSION_PARTS));
  // Handle and path are read while the module is still registered, as both are needed to register
  // it again.
  HMODULE h = GetModuleHandleA("tormik.dll");
  char path[MAX_PATH];
  GetModuleFileNameA(h, path, MAX_PATH);
  win::UnregisterModule("tormik.dll");
  GetModul().GetFileVersion(text);
  EXPECT_EQ(text, "vorher") << "unchanged when the module is not found";
  win::RegisterModule("tormik.dll", path, h);
}

TEST_F(ORMIKAppTest, ForeignWorkIdsGoToTheHost) {
  PtStringCSet texte;
  Mandant mandant;
  EXPECT_EQ(GetModul().HandleWorkId(&mandant, nullptr, 4711, texte), 1) << "the host's answer comes back";
  EXPECT_EQ(HostLog::With("SteuerModul::HandleWorkId"),
            std::vector<std::string>{"SteuerModul::HandleWorkId 4711 Mandant - 0"});
}
