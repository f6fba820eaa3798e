/*
 * Supplies the rates of the Betriebswert for Stichtage until 2008. A caller gets the version for a
 * Stichtag, follows its pointer to the rates and asks SatzDerNutzung for the rate of a use. For
 * wine that function consults GebietGenannt, which searches the law's own wording for the name of
 * the Weinbaugebiet. The three versions share one set of rates, so changing a figure changes it
 * for all of them.
 */
#include "records/recht/Betriebswert2008.h"

#include <string>
#include <string_view>

#include "records/LandUndForstBis2008Listen.h"
#include "records/Rechtsstand.h"
#include "records/recht/Betriebswert2008Daten.h"
#include "records/recht/Fassung.h"

namespace {
// Read off the text of 2007; the earlier forms are not in the law folder and take the same euro rates unchecked.
constexpr Betriebswert2008Saetze kSaetze{
    JeErtragsmesszahl142,
    Hopfen142,
    Spargel142,
    ForstBis10ha142,
    Fichte60bis80142,
    Fichte80bis100142,
    FichteUeber100142,
    BucheUeber100142,
    EicheUeber140142,
    TraubenFasswein142,
    TraubenFassweinHoch142,
    GebieteTraubenFassweinHoch142,
    Flaschenwein142,
    FlaschenweinHoch142,
    GebieteFlaschenweinHoch142,
    {GemueseFreiland142, GemueseUnterGlas142, BlumenFreiland142, BlumenBeheizbar142, BlumenNichtBeheizbar142,
     BaumschulenFreiland142, BaumschulenUnterGlas142, Obstbau142},
    Wanderschaeferei142,
    Weihnachtsbaumkultur142,
    Geringstland142,
};

const Betriebswert2008Fassung kFassungen[] = {
    {PtDate(), "§ 142 Abs. 2 BewG in der Fassung bis 31.12.2001 (nicht im Gesetzesordner; nicht am Gesetzestext geprüft)",
     false, &kSaetze},
    {DatumAb2002, "§ 142 Abs. 2 BewG in der Fassung bis 31.12.2006 (nicht im Gesetzesordner; nicht am Gesetzestext geprüft)",
     false, &kSaetze},
    {DatumAb2007, "§ 142 Abs. 2 BewG in der Fassung ab 1.1.2007, anzuwenden bis 31.12.2008 (bewg-2012.md)", true,
     &kSaetze},
};
}  // namespace

std::span<const Betriebswert2008Fassung> Betriebswert2008Fassungen() { return kFassungen; }

const Betriebswert2008Fassung* Betriebswert2008FassungAm(const PtDate& stichtag) {
  // FassungAm alone would go on returning the 2007 version for later dates, as the list has no end
  // date.
  if (stichtag.IsEmpty() || RechtsstandAm(stichtag) != Rechtsstand::Bis2008) return nullptr;
  return FassungAm(kFassungen, stichtag);
}

bool GebietGenannt(const char* liste, int32_t weinbaugebiet) {
  std::string_view name = Weinbaugebiet(weinbaugebiet);
  // Row 0 is the placeholder for no area and must not count as named.
  if (!liste || name == Weinbaugebiete[0]) return false;
  // The names stand apart by ", " and the last by " und ".
  std::string rest(liste);
  // Turns "Ahr, Franken und Württemberg" into "Ahr, Franken, Württemberg", leaving one separator
  // to split at. Each replacement shortens the string, so the loop ends. A name that itself
  // contains " und " would be torn apart.
  for (size_t p; (p = rest.find(" und ")) != std::string::npos;) rest.replace(p, 5, ", ");
  std::string_view v(rest);
  while (!v.empty()) {
    size_t komma = v.find(", ");
    // Compares whole names, so an area whose name is merely part of another is not matched. For
    // the last name komma is npos and substr takes the rest.
    if (v.substr(0, komma) == name) return true;
    if (komma == std::string_view::npos) break;
    v.remove_prefix(komma + 2);
  }
  return false;
}

std::optional<double> SatzDerNutzung(const Betriebswert2008Saetze& s, int32_t nutzungsart, int32_t weinbaugebiet) {
  switch (nutzungsart) {
    case Nutzungsart::Landwirtschaft:
      return s.m_JeErtragsmesszahl;
    case Nutzungsart::Hopfen:
      return s.m_Hopfen;
    case Nutzungsart::Spargel:
      return s.m_Spargel;
    case Nutzungsart::WeinbauTrauben:
    case Nutzungsart::WeinbauFasswein:
      return GebietGenannt(s.m_GebieteTraubenFassweinHoch, weinbaugebiet) ? s.m_TraubenFassweinHoch
                                                                          : s.m_TraubenFasswein;
    case Nutzungsart::WeinbauFlaschenwein:
      return GebietGenannt(s.m_GebieteFlaschenweinHoch, weinbaugebiet) ? s.m_FlaschenweinHoch : s.m_Flaschenwein;
    default:
      // The code becomes the array index: 6 reads element 0 and 13 reads element 7. The order of
      // m_Gaertnerisch in kSaetze must therefore follow the use codes.
      if (nutzungsart >= Nutzungsart::GemueseFreiland && nutzungsart <= Nutzungsart::Obstbau)
        return s.m_Gaertnerisch[nutzungsart - Nutzungsart::GemueseFreiland];
      // The forest, Wanderschäferei, Weihnachtsbaum and Geringstland rates are not reached by use
      // code here; they are fields of the set.
      return std::nullopt;
  }
}
