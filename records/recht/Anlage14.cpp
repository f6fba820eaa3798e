/*
 * Finds the rates per hectare of Anlage 14 in three steps: the version by Stichtag, the region's
 * block of rows by name, the row by Betriebsform and size.
 */
#include "records/recht/Anlage14.h"

#include <cstring>

#include "records/Rechtsstand.h"
#include "records/recht/Anlage14Daten.h"
#include "records/recht/Fassung.h"

namespace {
const Anlage14Fassung kFassungen[] = {
    {DatumAb2009, "Anlage 14 BewG in der Fassung des ErbStRG vom 24.12.2008, BGBl. I 2008 S. 3043 - 3059",
     Anlage14Text},
};
}  // namespace

std::span<const Anlage14Fassung> Anlage14Fassungen() { return kFassungen; }

const Anlage14Fassung* Anlage14FassungAm(const PtDate& stichtag) { return FassungAm(kFassungen, stichtag); }

HektarSaetze Anlage14Zeile::Saetze(int betriebsform, int betriebsgroesse) const {
  // Both are checked before they are combined: size 3 of Betriebsform 0 would otherwise read row
  // 3, which belongs to Betriebsform 1.
  if (betriebsform < 0 || betriebsform >= Betriebsformen || betriebsgroesse < 0 || betriebsgroesse >= Betriebsgroessen)
    return {};
  return HektarSaetzeAn(m_Zeilen, static_cast<size_t>(betriebsform * Betriebsgroessen + betriebsgroesse));
}

Anlage14Zeile Anlage14Region(const Anlage14Fassung& fassung, const char* region) {
  std::span<const RechtsZeile<3>> zeilen = fassung.m_Zeilen;
  size_t von = 0;
  while (von < zeilen.size() && std::strcmp(zeilen[von].m_Schluessel, region) != 0) ++von;
  // Relies on a region's rows standing together. An unknown name leaves both bounds at the end, an
  // empty block.
  size_t bis = von;
  while (bis < zeilen.size() && std::strcmp(zeilen[bis].m_Schluessel, region) == 0) ++bis;
  return {zeilen.subspan(von, bis - von)};
}
