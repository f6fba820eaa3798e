/*
 * Selects the version of the valuation rules until 2008 and with it the rounding step, which is
 * 1000 until 2001 and 500 from 2002 on.
 */
#include "records/recht/Bewertung2008.h"

#include "records/Rechtsstand.h"
#include "records/recht/Fassung.h"

namespace {
// The first version holds from the earliest Stichtag on.
const Bewertung2008Fassung kFassungen[] = {
    {PtDate(), "§§ 138 bis 150 BewG in der Fassung bis 31.12.2001 (nicht im Gesetzesordner; nicht am Gesetzestext geprüft)",
     false, RechtBis2008::AbrundungBis2001},
    {DatumAb2002, "§§ 138 bis 150 BewG in der Fassung bis 31.12.2006 (nicht im Gesetzesordner; nicht am Gesetzestext geprüft)",
     false, RechtBis2008::Abrundung},
    {DatumAb2007, "§§ 138 bis 150 BewG in der Fassung ab 1.1.2007, anzuwenden bis 31.12.2008 (bewg-2012.md)", true,
     RechtBis2008::Abrundung},
};
}  // namespace

std::span<const Bewertung2008Fassung> Bewertung2008Fassungen() { return kFassungen; }

const Bewertung2008Fassung* Bewertung2008FassungAm(const PtDate& stichtag) {
  // The newest entry has no end date, so without this check a Stichtag from 2009 on would still
  // get the 2007 version.
  if (RechtsstandAm(stichtag) != Rechtsstand::Bis2008) return nullptr;
  return FassungAm(kFassungen, stichtag);
}
