// The Erbbaurecht amounts of the law from 2009: Erbbauzins, Entgelt des Nutzungsrechts and the Erbbaurecht's own
// Liegenschaftszins, edited in the property's embedded Erbbaurecht.
#pragma once
#include "kvdoc/CTDialog.h"

class ORMIKBBW2;
class ORMIKBBW2Document;

class ORMIKErbbaurecht2009Dialog : public CTDialog {
  DECLARE_DYNCREATE(ORMIKErbbaurecht2009Dialog)
 public:
  ORMIKErbbaurecht2009Dialog(ORMIKBBW2Document* document, CWnd* parent);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  // A refused entry keeps the dialog open; otherwise the document is marked modified and the form reloads.
  void OnOK() override;
  int UpdateDocViews(int save);

 protected:
  ORMIKErbbaurecht2009Dialog();

 private:
  ORMIKBBW2Document* Dokument() const;
  ORMIKBBW2* Grundstueck() const;

  DECLARE_MESSAGE_MAP()
};
