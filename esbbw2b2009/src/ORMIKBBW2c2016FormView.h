// The form view of the Ausstattungsbogen Nichtwohnen: ten rows with five standards each on four pages.
#pragma once
#include "esbbw2b2009/src/ORMIKBBW2b2016FormView.h"

class ORMIKBBW2c2016FormView : public ORMIKBBW2b2016FormView {
  DECLARE_DYNCREATE(ORMIKBBW2c2016FormView)
 public:
  explicit ORMIKBBW2c2016FormView(const char* layout = nullptr);
  ~ORMIKBBW2c2016FormView() override;

  void InitFormularInfo() override;

 protected:
  const std::vector<Ausstattungszeile>& Zeilen() const override { return AusstattungszeilenNichtwohnen(); }
  // The address on page 1 only, the position on every page.
  void ZeigeKopf(CDataExchange* pDX, ORMIKBBW2b2009Document* doc, int seite) override {
    ORMIKBBW2b2009FormView::ZeigeKopf(pDX, doc, seite);
  }
  // All rows but one: row 6 stays empty for workshops, production and storage buildings, row 2 for the others.
  uint32_t AlleZeilenWort(const Ausstattungszeile& z, const ORMIKGebaeude& haus, unsigned long value) const override;
};
