// The Wert des Betriebsvermögens of an Anlage Betriebsvermögen until 2008: the balance lines with their linked
// values, the Rohbetriebsvermögen, the Schulden, and the Hinzu- und Abrechnungen from the balance date to the Stichtag.
#pragma once
#include <array>
#include <optional>
#include <vector>

#include "ptdb/PtDate.h"
#include "records/bewertung/Wert.h"

class Betriebsvermoegen2008 {
 public:
  // The sections of the balance, in the order of the form; the last two are the Schuldposten.
  enum Abschnitt {
    AusstehendeEinlagen,
    ImmaterielleVG,
    Sachanlagen,  // the inländische Betriebsgrundstücke
    Sachanlagen2,
    TechnischeAnlagen,
    AndereAnlagen,
    Finanzanlagen,
    Vorraete,
    Forderungen,
    SonstigeVG,
    Rueckstellungen,
    Verbindlichkeiten,
  };
  static constexpr int Abschnitte = 12;
  static bool IstSchuldposten(Abschnitt a) { return a == Rueckstellungen || a == Verbindlichkeiten; }

  // The lines that linked properties feed, by kind of property.
  enum Grundstuecksart { Unbebaut, Bebaut, ImBau, Erbbaurecht, FremderGrund };
  static constexpr int Grundstuecksarten = 5;

  // What feeds a line: the person's entry, or the values of the linked records of one kind.
  enum Quelle { Eingabe, Grundstuecke, Beteiligungen, Anteile };

  struct Posten {
    Abschnitt abschnitt;
    Wert stb;  // the tax balance sheet; none for a line with a value under the valuation law only
    Wert bewg;
    Quelle quelle = Eingabe;
    Grundstuecksart art = Unbebaut;  // the kind of property a line of linked properties takes
    bool hatStB = true;
  };
  struct Grundstueck {
    Grundstuecksart art;
    Wert wert;
  };

  struct Eingaben {
    std::vector<Posten> posten;
    // Given: the lines they feed are their sums (a value not known makes the line not known); not given: the lines
    // keep the values they hold.
    std::optional<std::vector<Grundstueck>> grundstuecke;
    std::optional<std::vector<Wert>> beteiligungen;
    std::optional<std::vector<Wert>> anteile;

    PtDate abschluss;  // the balance date
    PtDate stichtag;
    double gewinnVerlust = 0.0;
    double besondereAufwendungen = 0.0;
    double veraeusserung = 0.0;  // a gain positive, a loss negative
    // The pro-rata value the person typed; it is kept in place of the computed one.
    std::optional<double> anteiligManuell;
    // The lines 21435 to 21465 with the signs of their labels applied.
    std::vector<double> hinzuAbrechnungen;
  };

  struct Summe {
    Wert stb;
    Wert bewg;
  };
  struct Ergebnisse {
    std::vector<Wert> bewg;  // every line's value under the valuation law, the linked ones as computed
    std::array<int32_t, Grundstuecksarten> anzahlGrundstuecke{};
    std::array<Summe, Abschnitte> abschnitte{};
    Wert summeBesitzposten;
    Wert summeSchuldposten;
    Wert zwischenwert;
    double korrGewinnVerlust = 0.0;
    int tage = 0;
    Wert korrGewinnVerlustAnteilig;
    Wert summeHinzuAbrechnungen;
    Wert wertBetriebsvermoegen;
  };

  // The days of a year in the pro-rata formula ("360 Tage").
  static constexpr double TageJahr = 360.0;

  static Ergebnisse Berechne(const Eingaben& e);
};
