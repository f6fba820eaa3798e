// "Auswahl der Grundstücksart" of the law from 2016: fourteen Grundstücksarten and the built-on area.
#pragma once
#include "esbbw2/src/ORMIKBBW2AuswahlGrundstueckDialog.h"

// Supplies the 2016 rules to the base dialog, whose OnOK asks GebaeudeartFuer and Tabelle and
// whose ApplyGrundstuecksart asks IstEinfamiliengruppe.
class ORMIKBBW2AuswahlGrundstueck2016Dialog : public ORMIKBBW2AuswahlGrundstueckDialog {
  DECLARE_DYNCREATE(ORMIKBBW2AuswahlGrundstueck2016Dialog)
 public:
  ORMIKBBW2AuswahlGrundstueck2016Dialog();
  ORMIKBBW2AuswahlGrundstueck2016Dialog(ORMIKBBW2Document* doc, CWnd* parent, PtString layout);
  ORMIKBBW2AuswahlGrundstueck2016Dialog(ORMIKBBW2* record, CWnd* parent, PtString layout);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  void OnGrundstuecksartChanged() override;

 protected:
  // Replaces the index-to-code map; each constructor of this class has to call it itself.
  void init() override;
  uint32_t GebaeudeartFuer(uint32_t grundstuecksart, uint32_t bisher) const override;
  // Names the table in which OnOK looks up a building type decided by the property type.
  Gebaeudeartentabelle Tabelle() const override { return Gebaeudeartentabelle::Ab2016; }
  bool IstEinfamiliengruppe(uint32_t code) const override;

  DECLARE_MESSAGE_MAP()
};
