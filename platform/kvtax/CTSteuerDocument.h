// The host's tax-module document: the store operation, the current page, the mode and page changes.
#pragma once
#include "kvdoc/CTDocument.h"

class CWnd;

class CTDocBasis : public CTDocument {
  DECLARE_DYNAMIC(CTDocBasis)
 public:
  // Stores the document's record; 1 when stored.
  virtual int OnStoreObject();
};

class CTSteuerDocument : public CTDocBasis {
  DECLARE_DYNAMIC(CTSteuerDocument)
 public:
  // Shows the form page of the page key ("GRUND09_2,2") in every view; the views first keep what
  // was typed on the old page, the new page is loaded once the command has returned.
  // With show 0 (a print page being set up) the whole key is kept for the print, and the views of a print
  // document (mode 1) load the page at once, from the record the document points at now, saving nothing.
  // 1 when every view has the page, 0 when a view's layout lacks it.
  virtual int ChangePage(const char* pageKey, int show);

  int m_AktSeite = 1;
  int m_Modus = 0;
  // The print position while a page is set up: the entry of the page info (-1 outside printing)
  // and the page within that entry, both counted from 0.
  int m_nDruckEintrag = -1;
  int m_nDruckSeite = 0;
  // The text of that entry, and the page key of the print page set up last (empty: none yet).
  CString m_strDruckZeile;
  CString m_strDruckSchluessel;
  // The jump-list combo that the host built for the document's form (null without a jump toolbar).
  CWnd* m_pJumpCombo = nullptr;
};
