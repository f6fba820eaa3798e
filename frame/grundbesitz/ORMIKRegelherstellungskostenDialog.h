// "Ermittlung der Regelherstellungskosten" of a building by the law from 2009 (the forms of 2009 and 2012).
#pragma once
#include <optional>

#include "frame/ORMIKDialog.h"
#include "ptdb/PtDate.h"
#include "ptdb/PtString.h"
#include "records/Gebaeudeartentabelle.h"

class MapBase;
class ORMIKBBW2;
class ORMIKGebaeude;
class ORMIKRaum;

class ORMIKRegelherstellungskostenDialog : public ORMIKDialog {
  DECLARE_DYNCREATE(ORMIKRegelherstellungskostenDialog)
 public:
  ORMIKRegelherstellungskostenDialog();
  ORMIKRegelherstellungskostenDialog(ORMIKBBW2* bbw2, ORMIKGebaeude* gebaeude, CWnd* parent, PtString& layout);
  ~ORMIKRegelherstellungskostenDialog() override;

  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

  virtual void FillAndEnableGebaeudearten();
  virtual int ErmittleRegelherstellungskosten();

  // The dialog edits no document's record: nothing to update.
  int UpdateDocViews(int) { return 0; }
  void OnRadioBebauung();

 protected:
  void OnAusstattungChanged();
  void OnGebaeudeArtChanged();
  virtual void OnArtDerBebauungChanged();
  // Fills combo 20622 with the types the building may take and selects its type.
  virtual void FillArtDerBebauung();
  // The table the offered types are rows of, which the building keeps beside its type.
  virtual Gebaeudeartentabelle Tabelle() const { return Gebaeudeartentabelle::Ab2009; }

  // The Stichtag of the case, from the provider's master data.
  PtDate Stichtag();
  // Results as the dialog shows them: "nicht bekannt" where the data library could not determine them.
  void ZeigeBetrag(UINT id, const MapBase& record, const double& feld);
  void ZeigeBetrag(UINT id, const std::optional<double>& wert);
  void ZeigeZahl(UINT id, int64_t wert);

  ORMIKBBW2* m_pBBW2;
  ORMIKGebaeude* m_pGebaeude;
  ORMIKRaum* m_pRaum;

 private:
  // What the person can change in the building and its first rent row, as it was when the dialog opened;
  // Cancel restores it.
  struct Eingaben {
    uint32_t art, tabelle, detail, ausstattung;
    double rhk, tiefgarage, rhk2, rhk3, rhk4;
  };
  Eingaben Lies() const;
  void Schreib(const Eingaben& e);
  Eingaben m_alt{};

  DECLARE_MESSAGE_MAP()
};
