// A dialog of the form engine: its items come from its layout; it may know a document.
#pragma once
#include "kvform32/CNFormBase.h"
#include "mfc/CDialog.h"

class CNDocument;
class CNFrameDesc;

class CNDialog : public CDialog, public CNFormBase {
  DECLARE_DYNAMIC(CNDialog)
 public:
  CNDialog();
  CNDialog(UINT templateId, CWnd* parent);
  CNDialog(CNFrameDesc* frame, CNDocument* doc, CWnd* parent);
  CNDialog(const char* layout, CWnd* parent);
  ~CNDialog() override;

  void HideItem(UINT id);
  CString GetOpenFault() const override { return GetLayoutFault(); }
  void SetDocument(CNDocument* doc) { m_pDocument = doc; }
  CNDocument* GetDocument() const { return m_pDocument; }

 protected:
  // Every run of the dialog starts from the layout, as the host builds the controls anew.
  void CreateItems() override {
    ResetItems();
    CreateDeclaredItems(this);
  }

 private:
  CNDocument* m_pDocument = nullptr;
};
