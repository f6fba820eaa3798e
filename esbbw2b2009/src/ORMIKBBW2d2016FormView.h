// The form view of the Ausstattungsbogen Sonstige: twelve rows with three standards; the building's type chooses
// the page and its rows (garages on page 1, halls on page 2).
#pragma once
#include "esbbw2b2009/src/ORMIKBBW2b2016FormView.h"

class ORMIKBBW2d2016FormView : public ORMIKBBW2b2016FormView {
  DECLARE_DYNCREATE(ORMIKBBW2d2016FormView)
 public:
  explicit ORMIKBBW2d2016FormView(const char* layout = nullptr);
  ~ORMIKBBW2d2016FormView() override;

  void DoDataExchange(CDataExchange* pDX) override;

 protected:
  const std::vector<Ausstattungszeile>& Zeilen() const override { return AusstattungszeilenSonstige(); }
  bool ZeigtZeile(const Ausstattungszeile& z, int seite, const ORMIKGebaeude& haus) const override;
  // Only the rows of the building's type take the value; the others keep their words.
  uint32_t AlleZeilenWort(const Ausstattungszeile& z, const ORMIKGebaeude& haus, unsigned long value) const override;
};
