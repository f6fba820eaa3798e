// The outdoor facilities with their standard construction costs under the rules from 2009 and from 2016.
#pragma once
#include "records/TabellenZeile.h"
#include <cstdint>

// One row; every cell is a text, numbers included, as the forms and printouts show them.
struct AussenanlagenZeile {
  const char* m_Bezeichnung;  // name of the outdoor facility
  const char* m_Regelherstellungskosten2009;  // standard construction cost from 2009, whole number
  const char* m_Regelherstellungskosten2016;  // standard construction cost from 2016, whole number
};

inline constexpr int AussenanlagenlisteZeilen = 30;

// Row 0 is the row of nothing chosen.
inline constexpr AussenanlagenZeile Aussenanlagenliste[AussenanlagenlisteZeilen] = {
    {"", "", ""},
    {"Einfriedungsmauer aus Ziegelstein, 11,5 cm dick (bis 1m hoch)", "65", "70"},
    {"Einfriedungsmauer aus Ziegelstein, 11,5 cm dick (bis 2m hoch)", "105", "110"},
    {"Einfriedungsmauer aus Ziegelstein, 11,5 cm dick (über 2m hoch)", "130", "135"},
    {"Einfriedungsmauer aus Ziegelstein, 24 cm dick (bis 1m hoch)", "100", "105"},
    {"Einfriedungsmauer aus Ziegelstein, 24 cm dick (bis 2m hoch)", "145", "150"},
    {"Einfriedungsmauer aus Ziegelstein, 24 cm dick (über 2m hoch)", "170", "180"},
    {"Einfriedungsmauer aus Ziegelstein, 36,5 cm dick (bis 1m hoch)", "130", "135"},
    {"Einfriedungsmauer aus Ziegelstein, 36,5 cm dick (bis 2m hoch)", "205", "215"},
    {"Einfriedungsmauer aus Ziegelstein, 36,5 cm dick (über 2m hoch)", "280", "295"},
    {"Einfriedungsmauer aus Beton, Kunststein und dgl. (bis 1m hoch)", "70", "75"},
    {"Einfriedungsmauer aus Beton, Kunststein und dgl. (bis 2m hoch)", "130", "135"},
    {"Einfriedungsmauer aus Beton, Kunststein und dgl. (über 2m hoch)", "160", "170"},
    {"Einfriedungsmauer aus Naturstein mit Abdeckplatten (bis 1m hoch)", "190", "200"},
    {"Einfriedungsmauer aus Naturstein mit Abdeckplatten (bis 2m hoch)", "250", "260"},
    {"Einfriedungsmauer aus Naturstein mit Abdeckplatten (über 2m hoch)", "310", "325"},
    {"Wege und Plätze: Wassergebundene leichte Decke auf leichter Packlage", "15", "15"},
    {"Wege und Plätze: Betonplattenbelag", "45", "45"},
    {"Wege und Plätze: Sonstiger Plattenbelag", "50", "50"},
    {"Wege und Plätze: Asphalt-, Teer-, Beton-, o.ä. auf Pack- oder Kieslage", "40", "40"},
    {"Wege und Plätze: Kopfstein- oder Kleinpflaster", "55", "60"},
    {"Wege und Plätze: Bruchsteinplatten mit Unterbeton", "55", "60"},
    {"Freitreppen bei mehr als 100 lfd. m", "75", "80"},
    {"Rampen bei mehr als 100 m² (freistehend)", "100", "105"},
    {"Stützmauern bei mehr als 200 lfd. m (Beton)", "100", "105"},
    {"Stützmauern bei mehr als 200 lfd. m (Bruchstein)", "130", "135"},
    {"Stützmauern bei mehr als 200 lfd. m (Werkstein)", "250", "260"},
    {"Schwimmbecken mit mehr als 50 m² Fläche (einfach)", "190", "200"},
    {"Schwimmbecken mit mehr als 50 m² Fläche (normal)", "500", "525"},
    {"Schwimmbecken mit mehr als 50 m² Fläche (gehoben)", "810", "850"},
};

// The row of a stored index; an index outside the table reads as row 0.
inline constexpr const AussenanlagenZeile& AussenanlagenZeileZu(uint32_t index) { return TabellenZeile(Aussenanlagenliste, index); }
