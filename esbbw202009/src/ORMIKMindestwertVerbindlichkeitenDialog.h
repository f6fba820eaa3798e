// "Verbindlichkeiten des Wirtschaftsteils": the Verbindlichkeiten per use, whose sum OK stores in the record.
#pragma once
#include "kvdoc/CTDialog.h"

class CNFormView;
class ORMIKBBW202009;
class ORMIKBBW202009Document;

class ORMIKMindestwertVerbindlichkeitenDialog : public CTDialog {
  DECLARE_DYNCREATE(ORMIKMindestwertVerbindlichkeitenDialog)
 public:
  ORMIKMindestwertVerbindlichkeitenDialog(ORMIKBBW202009Document* document, CNFormView* parent);
  ~ORMIKMindestwertVerbindlichkeitenDialog() override;

  static constexpr const char* kLayout = "*MINDESTWERTVERBINDLICHKEITEN.RRC";
  // The items of the eight uses, in the order of m_VerbindlichkeitenNutzung.
  static constexpr UINT kNutzungen[8] = {16230, 16231, 16232, 16233, 16234, 16235, 16236, 16237};

  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  // Every view of the document exchanges its page (1: into the record). 0.
  int UpdateDocViews(int save);

 protected:
  ORMIKMindestwertVerbindlichkeitenDialog();

  ORMIKBBW202009* m_objBBW202009 = nullptr;

  DECLARE_MESSAGE_MAP()
};
