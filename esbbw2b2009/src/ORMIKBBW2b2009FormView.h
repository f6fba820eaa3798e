// The form view of the Anlage Ausstattungsbogen of the law from 2009: eleven feature rows on two pages, one mark
// per standard; the base of the 2016 views.
#pragma once
#include <vector>

#include "esbbw2b2009/src/Ausstattungszeile.h"
#include "frame/ORMIKFormView.h"

class ORMIKBBW2;
class ORMIKBBW2b2009Document;
class ORMIKGebaeude;
struct PtDate;

class ORMIKBBW2b2009FormView : public ORMIKFormView {
  DECLARE_DYNCREATE(ORMIKBBW2b2009FormView)
 public:
  explicit ORMIKBBW2b2009FormView(const char* layout = nullptr);
  ~ORMIKBBW2b2009FormView() override;

  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnInitialUpdate() override;
  void OnUpdate(CView* sender, LPARAM hint, CObject* pHint) override;
  void InitFormularInfo() override;

  void Init() {}
  LRESULT OnFieldChanged(WPARAM, LPARAM) { return 0; }
  // A click on a mark: the other marks of the list are cleared, the clicked row's word written, and the building's
  // Regelherstellungskosten recalculated for a Sachwert property.
  void OnClickArtDerAusstattung(int clicked, std::vector<unsigned> clear, int row, unsigned short value);
  // All rows at once take the standard; of a pair of alternative rows the second one.
  virtual void OnClickArtDerAusstattungGlobal(unsigned long value);
  void OnClickArtDerAusstattungGut() { OnClickArtDerAusstattungGlobal(Ausstattung::Gut); }
  void OnClickArtDerAusstattungMittel() { OnClickArtDerAusstattungGlobal(Ausstattung::Mittel); }
  void OnClickArtDerAusstattungEinfach() { OnClickArtDerAusstattungGlobal(Ausstattung::Einfach); }

  ORMIKBBW2b2009Document* GetBBW2bDocument() const;

 protected:
  // The rows of the form.
  virtual const std::vector<Ausstattungszeile>& Zeilen() const { return Ausstattungszeilen2009(); }
  void ExchangeS1(CDataExchange* pDX, ORMIKBBW2b2009Document* doc) { ExchangeSeite(pDX, doc, 1); }
  void ExchangeS2(CDataExchange* pDX, ORMIKBBW2b2009Document* doc) { ExchangeSeite(pDX, doc, 2); }
  void ExchangeSeite(CDataExchange* pDX, ORMIKBBW2b2009Document* doc, int seite);
  // The row stands on the page for this building (by default: the page of the table).
  virtual bool ZeigtZeile(const Ausstattungszeile& z, int seite, const ORMIKGebaeude&) const {
    return z.m_Seite == seite;
  }
  // What the page shows of the property before its rows: the address on page 1, the position when not 0.
  virtual void ZeigeKopf(CDataExchange* pDX, ORMIKBBW2b2009Document* doc, int seite);
  // All rows take the value, the first of a pair of alternative rows 0; the document is marked modified.
  void SetzeAlleZeilen(unsigned long value);
  // The word all rows get from a command (by default the value; 0 for the first of a pair of alternatives).
  virtual uint32_t AlleZeilenWort(const Ausstattungszeile& z, const ORMIKGebaeude&, unsigned long value) const {
    return z.m_Alternative != 0 && z.m_Zeile < z.m_Alternative ? 0 : static_cast<uint32_t>(value);
  }
  // The building's Regelherstellungskosten after a click on a Sachwert property.
  virtual void Ermittle(ORMIKGebaeude& haus, const PtDate& stichtag);
  void UpdateToolbar();
  ORMIKBBW2* GetBBW2() const;

 private:
  // The row of the table whose marks hold the item, null for none.
  const Ausstattungszeile* ZeileMit(UINT id) const;
  void Klick(UINT id);

  DECLARE_MESSAGE_MAP()
};
