// Page "Berechnung" of a parcel's land-value sheet: its corrected Bodenrichtwert and land value.
#pragma once
#include "frame/grundbesitz/BodenrichtwertBerechnungsseite.h"

class ORMIKGrundstueck;

class ORMIKBodenrichtwertPage4 : public BodenrichtwertBerechnungsseite {
 public:
  ORMIKBodenrichtwertPage4(const char* layout, CWnd* parent, ORMIKGrundstueck* grundstueck);

 protected:
  bool Berechne(Berechnung& b) const override;

 private:
  ORMIKGrundstueck* m_pGrundstueck;
};
