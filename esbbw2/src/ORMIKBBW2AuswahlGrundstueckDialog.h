// "Auswahl der Grundstücksart": kind of property, special case, Grundstücksart and valuation method.
#pragma once
#include <map>
#include "frame/ORMIKDialog.h"
#include "ptdb/PtDate.h"
#include "ptdb/PtString.h"
#include "records/Gebaeudeartentabelle.h"

class ORMIKBBW2;
class ORMIKBBW2Document;

class ORMIKBBW2AuswahlGrundstueckDialog : public ORMIKDialog {
  DECLARE_DYNCREATE(ORMIKBBW2AuswahlGrundstueckDialog)
 public:
  ORMIKBBW2AuswahlGrundstueckDialog();
  ORMIKBBW2AuswahlGrundstueckDialog(ORMIKBBW2Document* doc, CWnd* parent, PtString layout);
  ORMIKBBW2AuswahlGrundstueckDialog(ORMIKBBW2* record, CWnd* parent, PtString layout);
  ~ORMIKBBW2AuswahlGrundstueckDialog() override;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  void OnRadioBebauung();
  void OnRadioBewertung();
  virtual void OnGrundstuecksartChanged();
  void OnKillFocusMonth();
  int UpdateDocViews(int save);

 protected:
  virtual void init();
  // The building type of the building-type table that goes with a Grundstücksart.
  virtual uint32_t GebaeudeartFuer(uint32_t grundstuecksart, uint32_t bisher) const;
  // The table the types of GebaeudeartFuer are rows of.
  virtual Gebaeudeartentabelle Tabelle() const { return Gebaeudeartentabelle::Ab2009; }
  // The codes that are valued like a one-family house (Vergleichs- or Sachwert only).
  virtual bool IstEinfamiliengruppe(uint32_t code) const;
  // Selection and enabling of the method radios that go with a Grundstücksart.
  void ApplyGrundstuecksart(uint32_t code);
  void ExchangeCommon(CDataExchange* pDX, bool withBebauteFlaeche);
  void FillCombo(UINT id, const char* const* texts, int count);
  int GrundstuecksartIndex(uint32_t code) const;
  ORMIKBBW2Document* GetBBW2Document() const;
  PtDate Stichtag() const;
  bool Nach2001() const;

  ORMIKBBW2* m_pBBW2;
  std::map<int, int> m_mapGrundstuecksart;
  bool m_bMitDokument;

 private:
  // A property without a building gets its main building on OK when the dialog chose something of it.
  void NeuesHauptgebaeude();
  // The months typed while the property has no building yet.
  int32_t m_nMonateOhneGebaeude = 0;

  DECLARE_MESSAGE_MAP()
};
