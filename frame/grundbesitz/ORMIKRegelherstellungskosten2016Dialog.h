// "Ermittlung der Regelherstellungskosten" of a building of the 2016 form: five Standardstufen and the garages.
#pragma once
#include "frame/grundbesitz/ORMIKRegelherstellungskostenDialog.h"

class ORMIKRegelherstellungskosten2016Dialog : public ORMIKRegelherstellungskostenDialog {
  DECLARE_DYNCREATE(ORMIKRegelherstellungskosten2016Dialog)
 public:
  ORMIKRegelherstellungskosten2016Dialog();
  ORMIKRegelherstellungskosten2016Dialog(ORMIKBBW2* bbw2, ORMIKGebaeude* gebaeude, CWnd* parent, PtString& layout);
  ~ORMIKRegelherstellungskosten2016Dialog() override;

  void DoDataExchange(CDataExchange* pDX) override;
  void FillAndEnableGebaeudearten() override;
  int ErmittleRegelherstellungskosten() override;

 protected:
  void OnArtDerBebauungChanged() override;
  void FillArtDerBebauung() override;
  Gebaeudeartentabelle Tabelle() const override { return Gebaeudeartentabelle::Ab2016; }

 private:
  // The property's Grundstücksart is residential: combo 20622 offers the 2016 rows 0 to 7.
  bool Wohnliste() const;

  DECLARE_MESSAGE_MAP()
};
