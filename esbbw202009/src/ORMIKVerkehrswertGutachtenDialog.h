// "Nachweis der niedrigeren gemeinen Werts": the three amounts of the proof of a lower gemeiner Wert.
#pragma once
#include "kvdoc/CTDialog.h"

class CNFormView;
class ORMIKBBW202009;
class ORMIKBBW202009Document;

class ORMIKVerkehrswertGutachtenDialog : public CTDialog {
  DECLARE_DYNCREATE(ORMIKVerkehrswertGutachtenDialog)
 public:
  ORMIKVerkehrswertGutachtenDialog(ORMIKBBW202009Document* document, CNFormView* parent);
  ~ORMIKVerkehrswertGutachtenDialog() override;

  static constexpr const char* kLayout = "*LAFOVERKEHRSWERTGUTACHTEN.RRC";

  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  // Every view of the document exchanges its page (1: into the record). 0.
  int UpdateDocViews(int save);

 protected:
  ORMIKVerkehrswertGutachtenDialog();

  ORMIKBBW202009* m_objBBW202009 = nullptr;

  DECLARE_MESSAGE_MAP()
};
