// The form view of the 2016 Ausstattungsbogen: nine rows with five standards each on two pages; the base of the
// views Nichtwohnen and Sonstige.
#pragma once
#include "esbbw2b2009/src/ORMIKBBW2b2009FormView.h"
#include "ptdb/PtString.h"

class ORMIKBBW2b2016FormView : public ORMIKBBW2b2009FormView {
  DECLARE_DYNCREATE(ORMIKBBW2b2016FormView)
 public:
  explicit ORMIKBBW2b2016FormView(const char* layout = nullptr);
  ~ORMIKBBW2b2016FormView() override;

  void OnInitialUpdate() override;
  void OnClickArtDerAusstattungAufwendig() { OnClickArtDerAusstattungGlobal(Ausstattung::Aufwendig); }
  void OnClickArtDerAusstattungEinfachst() { OnClickArtDerAusstattungGlobal(Ausstattung::Einfachst); }

 protected:
  const std::vector<Ausstattungszeile>& Zeilen() const override { return Ausstattungszeilen2016(); }
  // Page 1 shows the address built now, page 2 the one kept since the start; the position on both.
  void ZeigeKopf(CDataExchange* pDX, ORMIKBBW2b2009Document* doc, int seite) override;
  void Ermittle(ORMIKGebaeude& haus, const PtDate& stichtag) override;

  PtString m_strAdresse;

  DECLARE_MESSAGE_MAP()
};
