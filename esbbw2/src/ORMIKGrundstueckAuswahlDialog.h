// "Auswahl Grund und Boden": the land parcels of a property in a grid, with Bearbeiten, Neu and Löschen. Every
// change is written when it is made; OK and Cancel both end with IDOK.
#pragma once
#include "kvdoc/CTDialog.h"

class ORMIKBBW2;
class ORMIKBBW2Document;
class ORMIKGrundstueckData;
class ORMIKGrundstueckGrid;

class ORMIKGrundstueckAuswahlDialog : public CTDialog {
  DECLARE_DYNCREATE(ORMIKGrundstueckAuswahlDialog)
 public:
  ORMIKGrundstueckAuswahlDialog(ORMIKBBW2Document* document, CWnd* parent);
  ~ORMIKGrundstueckAuswahlDialog() override;

  int CreateItem(CNItemBase* item, const char* name, CRect rect, CWnd* parent, UINT id, DWORD style) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnBearbeiten();
  void OnNew();
  void OnDelete();
  int UpdateDocViews(int save);

  ORMIKGrundstueckGrid* GetGrid() const { return m_pGrid; }

 protected:
  ORMIKGrundstueckAuswahlDialog();

 private:
  ORMIKBBW2Document* Dokument() const;
  ORMIKBBW2* Grundstueck() const;
  unsigned long ErsteZeile();
  void EnableListenButtons();

  ORMIKGrundstueckGrid* m_pGrid = nullptr;
  ORMIKGrundstueckData* m_pData = nullptr;

  DECLARE_MESSAGE_MAP()
};
