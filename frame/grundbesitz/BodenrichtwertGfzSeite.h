// Page "Geschoßflächenzahl" of the land-value sheet: the conversion coefficients as the person enters them, or the
// Geschossflächenzahlen the data library derives them from.
#pragma once
#include <cstdint>

#include "frame/grundbesitz/Bodenrichtwertseite.h"

class MapBase;

class BodenrichtwertGfzSeite : public Bodenrichtwertseite {
 public:
  BodenrichtwertGfzSeite(const char* layout, CWnd* parent);

  void DoDataExchange(CDataExchange* pDX) override;

  // The coefficients are entered: the Geschossflächenzahlen are emptied and closed, the coefficients open.
  void OnUKExist();
  // The coefficients come from the Geschossflächenzahlen: those open, the coefficients closed.
  void OnUKExistNot();
  void OnGFZBewertungsGrdst();
  void OnGFZRichtwertGrdst();

 protected:
  // The fields the page edits; without a record the page exchanges nothing.
  struct Felder {
    MapBase* satz = nullptr;
    uint16_t* vorhanden = nullptr;
    double* gfzBewertung = nullptr;
    double* gfzRichtwert = nullptr;
    double* koeffBewertung = nullptr;
    double* koeffRichtwert = nullptr;
    // The size factor, where the page carries it (item 18456).
    double* korrekturGroesse = nullptr;
  };
  virtual Felder GetFelder() const = 0;
  // The data library derives the coefficients from the Geschossflächenzahlen.
  virtual void BerechneKoeffizienten() = 0;

 private:
  // Leaving a Geschossflächenzahl: the page saves; while the coefficients are not entered they are derived, and the
  // coefficient's item shows the result.
  void GfzVerlassen(UINT koeffizient, double* Felder::*feld);

  DECLARE_MESSAGE_MAP()
};
