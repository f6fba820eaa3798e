// Page "Korrekturen" of the land-value sheet: a page the sheet does not show. The parcel record has no fields for
// its items, so the page keeps them itself.
#pragma once
#include <cstdint>
#include "frame/grundbesitz/Bodenrichtwertseite.h"
#include "ptdb/PtString.h"

class ORMIKGrundstueck;

class ORMIKBodenrichtwertPage3 : public Bodenrichtwertseite {
 public:
  ORMIKBodenrichtwertPage3(const char* layout, CWnd* parent, ORMIKGrundstueck* grundstueck);

  void DoDataExchange(CDataExchange* pDX) override;

  int32_t m_Zahlen[5] = {0, 0, 0, 0, 0};
  double m_Prozente[6] = {0, 0, 0, 0, 0, 0};
  PtString m_Text;
  int32_t m_Anzahl = 0;
  double m_Betraege[6] = {0, 0, 0, 0, 0, 0};

 private:
  ORMIKGrundstueck* m_pGrundstueck;
};
