// The Mindestwerte of the Grund und Boden of a farm from 2009 by the simplified method (Abschnitt 30 Abs. 9
// AEBewLuF): per use its Pachtpreis (Anlagen 14 to 18, § 164 Abs. 2 BewG) × Eigentumsfläche × 18,6 (Abs. 3), their
// sum less the Verbindlichkeiten, not below 0 (Abs. 6). The landwirtschaftliche Nutzung takes its Pachtpreis from
// Anlage 14 by the Betriebsform the Grünland and Ackerland give and by the Betriebsgröße of the region's average
// Standarddeckungsbeitrag; the AEBewLuF that gives both is not in the law folder, so they come in not known.
#pragma once
#include <array>
#include <optional>

#include "ptdb/PtDate.h"
#include "records/bewertung/Wert.h"

class VereinfachteBewertung2009 {
 public:
  // The uses of ORMIKBBW202009::m_EigentumsflaecheVereinfacht, in the order the printout lists them.
  enum Nutzung {
    Forst, Weinbau, Gartenland, UnterGlas, Baumschule, Obstplantage, Spargel, HopfenTabak, Sonstige, Abbauland,
    Geringstland, Unland, Nutzungen
  };

  // "Pachtpreis in EUR / ha" × "* Eigentumsfläche" × "* Kapitalisierungsfaktor" = the use's Mindestwert.
  struct Zeile {
    Wert pachtpreis;
    Wert eigentumsflaeche;
    Wert mindestwert;
  };

  struct Eingaben {
    PtDate stichtag;
    int bundesland = 0, regierungsbezirk = 0;
    Wert flaecheGruenland, flaecheAckerland;
    std::array<Wert, Nutzungen> eigentumsflaechen{};
    Wert verbindlichkeiten;
    // What the AEBewLuF gives the landwirtschaftliche Nutzung: the Betriebsform (0 Ackerbau, 2 Futterbau, 4
    // Pflanzenbau-Verbund) and the region's durchschnittlicher Standarddeckungsbeitrag per ha; none while not known.
    std::optional<int> betriebsform;
    Wert durchschnittlicherDeckungsbeitrag;
  };

  struct Ergebnisse {
    bool bewertet = false;  // a Stichtag from 2009: the law chose the rates
    // 1. Ermittlung der Betriebsform: "Summe der landwirtschaftlichen Fläche" and the Betriebsform.
    Wert flaecheLandwirtschaft;
    std::optional<int> betriebsform;
    // 2. Einstufung der Pachtpreise: the average margin, × the area = "Gesamtstandarddeckungsbeitrag".
    Wert durchschnittlicherDeckungsbeitrag, summeDeckungsbeitraege;
    // 3. Betriebsgröße: "Betriebsgröße in EGE" and its class.
    Wert ege;
    std::optional<int> betriebsgroesse;
    // 4. and 5.: "Pachtpreis / ha" of Anlage 14, × the area × the factor = "Mindestwert Grund und Boden
    // landwirtschaftliche Nutzung".
    Wert pachtpreisAnlage14;
    Wert kapitalisierungsfaktor;
    Wert mindestwertLandwirtschaft;
    std::array<Zeile, Nutzungen> nutzungen;
    Wert summe;               // every use's Mindestwert, before the Verbindlichkeiten
    Wert verbindlichkeiten;   // "Verbindlichkeiten"
    Wert mindestwertPachtpreis;  // "Mindestwert Pachtpreis": less the Verbindlichkeiten, not below 0
  };

  static Ergebnisse Berechne(const Eingaben& e);
  // The Pachtpreis in EUR/ha of a use on the Stichtag, from the Anlage row the simplified method takes for it; none
  // outside the uses, before 2009 and for the empty Stichtag.
  static Wert Pachtpreis(const PtDate& stichtag, Nutzung nutzung);
};
