// Page "Berechnung" of the land-value sheet: the adjusted Bodenrichtwert and the land value as the data library
// computes them from what the other pages saved; the page never saves.
#pragma once
#include <cstdint>

#include "frame/grundbesitz/Bodenrichtwertseite.h"
#include "records/bewertung/Wert.h"

class BodenrichtwertBerechnungsseite : public Bodenrichtwertseite {
 public:
  BodenrichtwertBerechnungsseite(const char* layout, CWnd* parent);

  BOOL OnSetActive() override;
  void DoDataExchange(CDataExchange* pDX) override;

 protected:
  struct Berechnung {
    uint32_t korrektur = 0;
    Wert bodenrichtwert, korrigiert, koeffBewertung, koeffRichtwert, korrekturGroesse, bodenwert;
    // The area the land value rests on, as the page shows it.
    CString flaeche;
  };
  // False while the page has no record.
  virtual bool Berechne(Berechnung& b) const = 0;

 private:
  void Zeige(UINT id, const Wert& wert);
};
