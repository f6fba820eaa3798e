/*
 * Finds the two Liegenschaftszinssätze of a property. Grundstücksart and commercial share are
 * turned into the row number the law gives the kind, and that number finds the row in the tables
 * of the version in force. The two paragraphs number their rows differently, so each has its own
 * mapping while the lookup is shared. A kind without a rate passes through as nullopt and becomes
 * 0 in the last function.
 */
#include "records/recht/Liegenschaftszins.h"

#include "records/Rechtsstand.h"
#include "records/recht/Fassung.h"
#include "records/recht/LiegenschaftszinsDaten.h"

namespace {
const LiegenschaftszinsFassung kFassungen[] = {
    {DatumAb2009,
     "§ 188 Abs. 2 Satz 2 und § 193 Abs. 4 Satz 2 BewG in der Fassung des ErbStRG vom 24.12.2008, BGBl. I 2008 "
     "S. 3018",
     Liegenschaftszins188, Liegenschaftszins193},
};

// A null number means the law lists no row for the kind; it has to stop here because ZeileZu hands
// the key to strcmp.
std::optional<double> Satz(std::span<const RechtsZeile<1>> zeilen, const char* nummer) {
  if (!nummer) return std::nullopt;
  const RechtsZeile<1>* z = ZeileZu(zeilen, nummer);
  return z && z->m_Anzahl > 0 ? z->m_Wert[0] : std::nullopt;
}

// Exactly 50.0 still counts as not predominantly commercial; 50.1 does.
bool UeberwiegendGewerblich(double anteilGewerblich) { return anteilGewerblich > 50.0; }

// § 188 Abs. 2: Nr. 1 Mietwohngrundstücke, 2 and 3 gemischt genutzte Grundstücke, 4 Geschäftsgrundstücke.
const char* Nummer188(uint32_t art, double anteilGewerblich) {
  switch (art) {
    case 2: return "1";
    case 4: return UeberwiegendGewerblich(anteilGewerblich) ? "3" : "2";
    case 5: return "4";
    default: return nullptr;
  }
}

// § 193 Abs. 4: Nr. 1 the houses and Wohnungseigentum built like them, 2 Mietwohngrundstücke and other
// Wohnungseigentum, 3 and 4 gemischt genutzte (3 also sonstige bebaute) Grundstücke, 5 Geschäftsgrundstücke and
// Teileigentum.
const char* Nummer193(uint32_t art, double anteilGewerblich) {
  // The numbers differ from Nummer188: Grundstücksart 4 with a share of 60 is row "4" here and row
  // "3" there.
  switch (art) {
    case 1: case 8: case 9: case 16: case 17: case 18: case 19: case 20: return "1";
    case 2: case 3: return "2";
    case 4: return UeberwiegendGewerblich(anteilGewerblich) ? "4" : "3";
    case 7: return "3";
    case 5: case 32: return "5";
    default: return nullptr;
  }
}
}  // namespace

std::span<const LiegenschaftszinsFassung> LiegenschaftszinsFassungen() { return kFassungen; }

const LiegenschaftszinsFassung* LiegenschaftszinsFassungAm(const PtDate& stichtag) {
  return FassungAm(kFassungen, stichtag);
}

std::optional<double> Liegenschaftszins(const LiegenschaftszinsFassung& fassung, uint32_t grundstuecksart,
                                        double anteilGewerblich) {
  return Satz(fassung.m_Ertragswert, Nummer188(grundstuecksart, anteilGewerblich));
}

std::optional<double> LiegenschaftszinsErbbaurecht(const LiegenschaftszinsFassung& fassung, uint32_t grundstuecksart,
                                                   double anteilGewerblich) {
  return Satz(fassung.m_Erbbaurecht, Nummer193(grundstuecksart, anteilGewerblich));
}

Liegenschaftszinssaetze LiegenschaftszinssaetzeAm(const PtDate& stichtag, uint32_t grundstuecksart,
                                                   double anteilGewerblich, double eingabe) {
  Liegenschaftszinssaetze r;
  if (const LiegenschaftszinsFassung* f = LiegenschaftszinsFassungAm(stichtag)) {
    r.m_Zins = Liegenschaftszins(*f, grundstuecksart, anteilGewerblich).value_or(0.0);
    r.m_Zins2 = LiegenschaftszinsErbbaurecht(*f, grundstuecksart, anteilGewerblich).value_or(0.0);
  }
  // Stands outside the version check, so a typed rate also holds before 2009. A typed 0 counts as
  // no entry, and m_Zins2 keeps the law's rate.
  if (eingabe != 0.0) r.m_Zins = eingabe;
  return r;
}
