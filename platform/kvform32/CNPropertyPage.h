// A page of a property sheet: a dialog-like window on its own layout, shown when its tab is active.
#pragma once
#include "kvform32/CNFormBase.h"
#include "mfc/CDialog.h"

class CNPropertySheet;

class CNPropertyPage : public CDialog, public CNFormBase {
  DECLARE_DYNAMIC(CNPropertyPage)
 public:
  CNPropertyPage(const char* layout = "", CWnd* parent = nullptr);
  ~CNPropertyPage() override;

  void SetCaption(LPCTSTR caption) { m_caption = caption; }
  const CString& GetCaption() const { return m_caption; }
  CNPropertySheet* GetSheet() const { return m_pSheet; }
  bool IsCreated() const { return m_bCreated; }
  CString GetOpenFault() const override { return GetLayoutFault(); }

  // The page becomes the active one; TRUE lets it.
  virtual BOOL OnSetActive() { return TRUE; }
  // The page is left for another one: it keeps what was typed; TRUE lets it go.
  virtual BOOL OnKillActive();
  // Asked when the page is left, after its entries were saved: TRUE lets it go.
  virtual BOOL OnValidate() { return TRUE; }
  // Asked after OnValidate; a page answers 1 to be left.
  virtual int OnValidateDone() { return 1; }

 private:
  friend class CNPropertySheet;
  void CreatePage(CNPropertySheet* sheet);

  CString m_caption;
  CNPropertySheet* m_pSheet = nullptr;
  bool m_bCreated = false;
};
