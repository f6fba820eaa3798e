/*
 * Checks the MFC replacements the program relies on: runtime classes, extension modules, strings,
 * arrays and the pointer list. Two small document classes give the runtime records a hierarchy to
 * walk. The module test changes process-wide state, a failure switch and the library list, and
 * puts both back before it ends.
 */
#include <gtest/gtest.h>

#include "mfc/AfxModule.h"
#include "mfc/CArrays.h"
#include "mfc/CObject.h"
#include "mfc/CPtrList.h"
#include "mfc/CString.h"

class TierDoc : public CObject {
  DECLARE_DYNCREATE(TierDoc)
};
// Derived from TierDoc so that IsKindOf can be checked upwards, where it holds, and downwards,
// where it must not.
class HundDoc : public TierDoc {
  DECLARE_DYNCREATE(HundDoc)
};
IMPLEMENT_DYNCREATE(TierDoc, CObject)
IMPLEMENT_DYNCREATE(HundDoc, TierDoc)

TEST(RuntimeClass, CreatesByRecordAndFindsByName) {
  CRuntimeClass* c = CRuntimeClass::FromName("HundDoc");
  ASSERT_EQ(c, RUNTIME_CLASS(HundDoc));
  EXPECT_EQ(CRuntimeClass::FromName("KatzeDoc"), nullptr);
  CObject* obj = c->CreateObject();
  ASSERT_NE(obj, nullptr);
  EXPECT_TRUE(obj->IsKindOf(RUNTIME_CLASS(TierDoc)));
  EXPECT_TRUE(obj->IsKindOf(RUNTIME_CLASS(CObject)));
  EXPECT_STREQ(obj->GetRuntimeClass()->m_lpszClassName, "HundDoc");
  // The caller owns what CreateObject returns: this object is freed by its pointer, the first one
  // by the delete below.
  std::unique_ptr<CObject> tier(RUNTIME_CLASS(TierDoc)->CreateObject());
  EXPECT_FALSE(tier->IsKindOf(RUNTIME_CLASS(HundDoc)));
  delete obj;
}

TEST(ExtensionModule, InitCanFailAndLibrariesChain) {
  AFX_EXTENSION_MODULE ext;
  HMODULE h = reinterpret_cast<HMODULE>(0x42);
  afx::SetInitExtensionModuleFails(true);
  EXPECT_FALSE(AfxInitExtensionModule(ext, h));
  EXPECT_FALSE(ext.bInitialized);
  // The switch stays on until it is reset; left on, later module initialisations would fail too.
  afx::SetInitExtensionModuleFails(false);
  ASSERT_TRUE(AfxInitExtensionModule(ext, h));
  EXPECT_EQ(ext.hResource, h);

  size_t before = AfxGetModuleState()->m_libraryList.size();
  // Constructing the library enters it in the module's list and deleting it takes it out, so the
  // count is compared with the one before.
  auto* lib = new CDynLinkLibrary(ext, FALSE);
  EXPECT_EQ(AfxGetModuleState()->m_libraryList.size(), before + 1);
  EXPECT_EQ(lib->m_hModule, h);
  delete lib;
  EXPECT_EQ(AfxGetModuleState()->m_libraryList.size(), before);
}

TEST(CString, FormatsAndCuts) {
  CString s;
  s.Format("%s_%c,%d", "GRUND09", '2', 2);
  EXPECT_EQ(s, "GRUND09_2,2");
  EXPECT_EQ(s.Left(5), "GRUND");
  // The text has the '2' at index 8 and the comma at 9; asking for more characters than there are
  // gives the whole string.
  EXPECT_EQ(s.Mid(8), "2,2");
  EXPECT_EQ(s.Right(99), s);
  EXPECT_EQ(s.Find(','), 9);
  CString t("  Grundvermögen  ");
  EXPECT_EQ(t.Trim(), "Grundvermögen");
}

TEST(Arrays, GrowAndBounds) {
  CDWordArray a;
  // Writing index 3 of an empty array grows it to four elements. The value needs more than 16
  // bits, so it also shows that a full DWORD is kept.
  a.SetAtGrow(3, 0x10000u);
  EXPECT_EQ(a.GetSize(), 4);
  EXPECT_EQ(a.GetAt(3), 0x10000u);
  EXPECT_EQ(a.GetAt(9), 0u) << "outside the array reads as 0";
  CWordArray w;
  w.Add(5);
  w.RemoveAll();
  EXPECT_TRUE(w.IsEmpty());
}

TEST(PtrList, PositionsStayValidWhileElementsAreRemoved) {
  CPtrList list;
  int v[4];
  for (int& x : v) list.AddTail(&x);
  // The host's loop: keep the position, step on, remove the kept one.
  for (POSITION pos = list.GetHeadPosition(); pos;) {
    POSITION cur = pos;
    // GetNext has to move on before RemoveAt, because the removed position can't be used to find
    // its successor.
    list.GetNext(pos);
    list.RemoveAt(cur);
  }
  EXPECT_TRUE(list.IsEmpty());
  for (int& x : v) list.AddTail(&x);
  // Without the second element, index 1 is &v[2] and index 3 is past the end, which gives null.
  list.RemoveAt(list.FindIndex(1));
  EXPECT_EQ(list.GetAt(list.FindIndex(1)), &v[2]);
  EXPECT_EQ(list.FindIndex(3), nullptr);
}
