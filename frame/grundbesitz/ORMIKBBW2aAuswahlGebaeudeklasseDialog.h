// "Auswahl der Gebäudeklasse": the Art der Bebauung and Gebäudeart of one building, by the types from 2009.
#pragma once
#include "frame/ORMIKDialog.h"
#include "ptdb/PtString.h"
#include "records/Gebaeudeartentabelle.h"

class ORMIKBBW2;
class ORMIKGebaeude;

class ORMIKBBW2aAuswahlGebaeudeklasseDialog : public ORMIKDialog {
  DECLARE_DYNCREATE(ORMIKBBW2aAuswahlGebaeudeklasseDialog)
 public:
  // The building at `gebaeude` of the property's building set, pinned for the dialog's life.
  ORMIKBBW2aAuswahlGebaeudeklasseDialog(ORMIKBBW2* bbw2, int gebaeude, CWnd* parent, PtString& layout);
  ~ORMIKBBW2aAuswahlGebaeudeklasseDialog() override;

  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

 protected:
  ORMIKBBW2aAuswahlGebaeudeklasseDialog();

  virtual void FillAndEnableGebaeudearten();
  virtual void OnArtDerBebauungChanged();
  // The first type offered by combo 20622 is entry 1: type = entry + Versatz; entry 0 is the blank.
  virtual uint32_t Versatz() const { return 4; }
  virtual uint32_t TypenAnzahl() const;  // rows of the table of building types
  virtual const char* TypName(uint32_t row) const;
  // The table the offered types are rows of, which the building keeps beside its type.
  virtual Gebaeudeartentabelle Tabelle() const { return Gebaeudeartentabelle::Ab2009; }
  // Fills combo 20622 with the blank and the offered types and selects the building's type (none for a type
  // that the list does not offer).
  void FillArtDerBebauung();
  void SelectArtDerBebauung();

  ORMIKBBW2* m_objBBW2;
  ORMIKGebaeude* m_objGebaeude;

 private:
  // What the building held when the dialog opened; Cancel restores it.
  uint32_t m_nGebaeudeartAlt = 0;
  uint32_t m_nTabelleAlt = 0;
  uint32_t m_nGebaeudeartDetailAlt = 0;

  DECLARE_MESSAGE_MAP()
};
