// "Auswahl der Gebäudeklasse" of the 2016 form: the building types of 2016.
#pragma once
#include "frame/grundbesitz/ORMIKBBW2aAuswahlGebaeudeklasseDialog.h"

// The overrides belong together: TypenAnzahl bounds the rows that TypName can name, and Tabelle
// has to denote the same year.
class ORMIKBBW2aAuswahlGebaeudeklasse2016Dialog : public ORMIKBBW2aAuswahlGebaeudeklasseDialog {
  DECLARE_DYNCREATE(ORMIKBBW2aAuswahlGebaeudeklasse2016Dialog)
 public:
  ORMIKBBW2aAuswahlGebaeudeklasse2016Dialog(ORMIKBBW2* bbw2, int gebaeude, CWnd* parent, PtString& layout);
  ~ORMIKBBW2aAuswahlGebaeudeklasse2016Dialog() override;

 protected:
  // Needed by DECLARE_DYNCREATE, whose CreateObject builds the dialog without arguments; it passes
  // on no record or building.
  ORMIKBBW2aAuswahlGebaeudeklasse2016Dialog();

  void FillAndEnableGebaeudearten() override;
  uint32_t Versatz() const override { return 7; }
  uint32_t TypenAnzahl() const override;
  const char* TypName(uint32_t row) const override;
  Gebaeudeartentabelle Tabelle() const override { return Gebaeudeartentabelle::Ab2016; }
};
