// "Auswahl Erwerber": the acquirers of a Feststellungserklärung in a grid, with Bearbeiten, Neu, Löschen and the
// takeover from the main return.
#pragma once
#include "frame/ORMIKDialog.h"

class ORMIKBBW1;
class ORMIKBBW1Document;
class ORMIKBBW1ErwerberData;
class ORMIKBBW1ErwerberGrid;

class ORMIKErwerberAuswahlDialog : public ORMIKDialog {
 public:
  ORMIKErwerberAuswahlDialog(ORMIKBBW1Document* document, CWnd* parent);
  ~ORMIKErwerberAuswahlDialog() override;

  int CreateItem(CNItemBase* item, const char* name, CRect rect, CWnd* parent, UINT id, DWORD style) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnBearbeiten();
  void OnNew();
  void OnDelete();
  void OnUebernahme();
  int UpdateDocViews(int save);

  ORMIKBBW1ErwerberGrid* GetGrid() const { return m_pGrid; }
  // The layout of the detail dialog by the case's valuation date.
  const char* DetailLayout() const;

 protected:
  ORMIKErwerberAuswahlDialog();

 private:
  ORMIKBBW1Document* Dokument() const;
  ORMIKBBW1* Feststellung() const;
  // The first selected row, 0 when none.
  unsigned long ErsteZeile();
  void EnableListenButtons();
  // Selects the last row, as after a deletion at the end or a takeover.
  void LetzteZeileWaehlen();

  ORMIKBBW1ErwerberGrid* m_pGrid = nullptr;
  ORMIKBBW1ErwerberData* m_pData = nullptr;
  ORMIKBBW1Document* m_pDoc = nullptr;

  DECLARE_MESSAGE_MAP()
};
