// "Angaben zum Grund und Boden": one land parcel in a property sheet of three pages (Bodenrichtwert,
// Geschoßflächenzahl, Berechnung). On OK the data library recalculates the parcel under the case's valuation date.
#pragma once
#include "frame/ORMIKBlattDialog.h"
#include "ptdb/PtDate.h"

class CNPropertyPage;
class ORMIKBBW2Document;
class ORMIKGrundstueck;

class ORMIKBodenrichtwertDialog : public ORMIKBlattDialog {
  DECLARE_DYNCREATE(ORMIKBodenrichtwertDialog)
 public:
  ORMIKBodenrichtwertDialog(ORMIKGrundstueck* grundstueck, CNDialog* parent);
  ~ORMIKBodenrichtwertDialog() override;

  BOOL OnInitDialog() override;
  void OnOK() override;
  int UpdateDocViews(int save);

  CNPropertyPage* GetSeite(int i) const { return i >= 0 && i < 3 ? m_apSeiten[i] : nullptr; }
  // The document the sheet was opened from, when it is an Anlage Grundstückswert.
  ORMIKBBW2Document* BBW2Dokument() const;
  // The case's valuation date; empty without an Anlage Grundstückswert.
  PtDate Stichtag() const;

 protected:
  ORMIKBodenrichtwertDialog();

 private:
  ORMIKGrundstueck* m_pGrundstueck = nullptr;
  CNPropertyPage* m_apSeiten[3] = {nullptr, nullptr, nullptr};

  DECLARE_MESSAGE_MAP()
};
