// Page "Geschoßflächenzahl" of a parcel's land-value sheet: its conversion coefficients, or the
// Geschossflächenzahlen they are derived from.
#pragma once
#include "frame/grundbesitz/BodenrichtwertGfzSeite.h"

class ORMIKBBW2Document;
class ORMIKGrundstueck;

class ORMIKBodenrichtwertPage2 : public BodenrichtwertGfzSeite {
 public:
  ORMIKBodenrichtwertPage2(const char* layout, CWnd* parent, ORMIKGrundstueck* grundstueck,
                           ORMIKBBW2Document* document);

 protected:
  Felder GetFelder() const override;
  // The parcel recalculated under the case's valuation date.
  void BerechneKoeffizienten() override;

 private:
  ORMIKGrundstueck* m_pGrundstueck;
  ORMIKBBW2Document* m_pDocument;
};
