/*
 * Describes the balance sheet of an ORMIKSt12 as data: which fields form its lines, which hold the
 * sums of its sections, and which corrections are added or deducted. The entries are pointers to
 * members, not values, so the tables need no record to exist and one copy serves all of them; a
 * caller applies a pointer to the record at hand. A section constant links lines and sums, since a
 * line names its section and SummeVon turns a section into the fields for its sum. Nothing is
 * added up here.
 */
#include "records/St12Bilanz.h"

namespace St12Bilanz {
namespace {
using B = Betriebsvermoegen2008;
using S = ORMIKSt12;
}  // namespace

const std::vector<Zeile>& Zeilen() {
  // Each line gives the section, the StB field and the BewG field. A null StB pointer marks a line
  // with no field on that side, as with m_LuFBetriebe, and must be tested before use. Several
  // lines may share a section: ImmaterielleVG has three. The last two values are given only for
  // some lines and otherwise take their defaults.
  static const std::vector<Zeile> zeilen{
      {B::AusstehendeEinlagen, &S::m_AusstehendeEinlagenStB, &S::m_AusstehendeEinlagenBewG},
      {B::ImmaterielleVG, &S::m_KonzessionenStB, &S::m_KonzessionenBewG},
      {B::ImmaterielleVG, &S::m_FirmenwertStB, &S::m_FirmenwertBewG},
      {B::ImmaterielleVG, &S::m_AnzahlungenImmatVGStB, &S::m_AnzahlungenImmatVGBewG},
      {B::Sachanlagen, nullptr, &S::m_LuFBetriebe},
      {B::Sachanlagen, nullptr, &S::m_UnbebauteGrundstuecke, B::Grundstuecke, B::Unbebaut},
      {B::Sachanlagen, nullptr, &S::m_BebauteGrundstuecke, B::Grundstuecke, B::Bebaut},
      {B::Sachanlagen, nullptr, &S::m_GrundstueckeImBau, B::Grundstuecke, B::ImBau},
      {B::Sachanlagen, nullptr, &S::m_Erbbaurecht, B::Grundstuecke, B::Erbbaurecht},
      {B::Sachanlagen, nullptr, &S::m_GebaeudeFremderGrund, B::Grundstuecke, B::FremderGrund},
      {B::Sachanlagen2, &S::m_AuslBetriebsgrundstueckeStB, &S::m_AuslBetriebsgrundstueckeBewG},
      {B::Sachanlagen2, &S::m_BodenschaetzeStB, &S::m_BodenschaetzeBewG},
      {B::TechnischeAnlagen, &S::m_MaschinenStB, &S::m_MaschinenBewG},
      {B::TechnischeAnlagen, &S::m_BetriebsvorrichtungenStB, &S::m_BetriebsvorrichtungenBewG},
      {B::AndereAnlagen, &S::m_EinrichtungInventarStB, &S::m_EinrichtungInventarBewG},
      {B::AndereAnlagen, &S::m_FahrzeugeStB, &S::m_FahrzeugeBewG},
      {B::AndereAnlagen, &S::m_EinbautenStB, &S::m_EinbautenBewG},
      {B::AndereAnlagen, &S::m_SonstigeAusstattungStB, &S::m_SonstigeAusstattungBewG},
      {B::AndereAnlagen, &S::m_AnlagenImBauStB, &S::m_AnlagenImBauBewG},
      {B::Finanzanlagen, nullptr, &S::m_BeteiligungenPersG, B::Beteiligungen},
      {B::Finanzanlagen, nullptr, &S::m_AnteileKapG, B::Anteile},
      {B::Finanzanlagen, nullptr, &S::m_AndereWertpapiere},
      {B::Finanzanlagen, &S::m_GenossenschaftsguthabenStB, &S::m_GenossenschaftsguthabenBewG},
      {B::Finanzanlagen, &S::m_AusleihungenStB, &S::m_AusleihungenBewG},
      {B::Vorraete, &S::m_RohstoffeStB, &S::m_RohstoffeBewG},
      {B::Vorraete, &S::m_UnfertigeErzeugnisseStB, &S::m_UnfertigeErzeugnisseBewG},
      {B::Vorraete, &S::m_FertigeErzeugnisseStB, &S::m_FertigeErzeugnisseBewG},
      {B::Forderungen, &S::m_ForderungenLuLStB, &S::m_ForderungenLuLBewG},
      {B::Forderungen, &S::m_ForderungenVerbundeneStB, &S::m_ForderungenVerbundeneBewG},
      {B::Forderungen, &S::m_AnzahlungenBetriebsgrundstueckeStB, &S::m_AnzahlungenBetriebsgrundstueckeBewG},
      {B::Forderungen, &S::m_UebrigeAnzahlungenStB, &S::m_UebrigeAnzahlungenBewG},
      {B::Forderungen, &S::m_UebrigeForderungenStB, &S::m_UebrigeForderungenBewG},
      {B::Forderungen, &S::m_SteuererstattungenStB, &S::m_SteuererstattungenBewG},
      {B::SonstigeVG, nullptr, &S::m_Wertpapiere},
      {B::SonstigeVG, &S::m_FluessigeMittelStB, &S::m_FluessigeMittelBewG},
      {B::SonstigeVG, &S::m_RapAktivStB, &S::m_RapAktivBewG},
      {B::Rueckstellungen, &S::m_PensionsrueckstellungenStB, &S::m_PensionsrueckstellungenBewG},
      {B::Rueckstellungen, &S::m_SteuerrueckstellungenStB, &S::m_SteuerrueckstellungenBewG},
      {B::Rueckstellungen, &S::m_SonstigeRueckstellungenStB, &S::m_SonstigeRueckstellungenBewG},
      {B::Verbindlichkeiten, &S::m_KapitalschuldenStB, &S::m_KapitalschuldenBewG},
      {B::Verbindlichkeiten, &S::m_ErhalteneAnzahlungenStB, &S::m_ErhalteneAnzahlungenBewG},
      {B::Verbindlichkeiten, &S::m_VerbindlichkeitenLuLStB, &S::m_VerbindlichkeitenLuLBewG},
      {B::Verbindlichkeiten, &S::m_SchuldwechselStB, &S::m_SchuldwechselBewG},
      {B::Verbindlichkeiten, &S::m_VerbindlichkeitenVerbundeneStB, &S::m_VerbindlichkeitenVerbundeneBewG},
      {B::Verbindlichkeiten, &S::m_SonstigeVerbindlichkeitenStB, &S::m_SonstigeVerbindlichkeitenBewG},
      {B::Verbindlichkeiten, &S::m_RapPassivStB, &S::m_RapPassivBewG},
      {B::Verbindlichkeiten, &S::m_WertberichtigungspostenStB, &S::m_WertberichtigungspostenBewG},
  };
  return zeilen;
}

// A section without a sum gets the null pair, not an error, so the caller must check both pointers
// separately: m_SummeInlBetriebsgrundstuecke, for one, comes with a null StB side.
const Summe& SummeVon(Betriebsvermoegen2008::Abschnitt abschnitt) {
  static const Summe keine{nullptr, nullptr};
  // The position in the array is the value of the section constant, so a new or moved section
  // needs its entry moved here too; the compiler does not notice a swap.
  static const Summe summen[B::Abschnitte]{
      keine,
      {&S::m_SummeImmatVGStB, &S::m_SummeImmatVGBewG},
      {nullptr, &S::m_SummeInlBetriebsgrundstuecke},
      keine,
      keine,
      {&S::m_SummeAusstattungStB, &S::m_SummeAusstattungBewG},
      {&S::m_SummeFinanzanlagenStB, &S::m_SummeFinanzanlagenBewG},
      {&S::m_SummeVorraeteStB, &S::m_SummeVorraeteBewG},
      {&S::m_SummeForderungenStB, &S::m_SummeForderungenBewG},
      keine,
      keine,
      keine,
  };
  // Guards the index: a value below 0 or from B::Abschnitte on, which is the array's size and no
  // section, ends as the null pair.
  if (abschnitt < 0 || abschnitt >= B::Abschnitte) return keine;
  return summen[abschnitt];
}

const std::vector<HinzuAbrechnung>& HinzuAbrechnungen() {
  // The factor carries the sign: with m_Einlagen 10000 and m_Entnahmen 4000 the weighted sum is
  // 10000 * 1.0 + 4000 * -1.0 = 6000.
  static const std::vector<HinzuAbrechnung> zeilen{
      {&S::m_VermoegensveraenderungenAV, 1.0}, {&S::m_Einlagen, 1.0},          {&S::m_Entnahmen, -1.0},
      {&S::m_Kapitalerhoehungen, 1.0},         {&S::m_VerdeckteEinlagen, 1.0}, {&S::m_Gewinnausschuettungen, -1.0},
      {&S::m_Kapitalherabsetzungen, -1.0},
  };
  return zeilen;
}

}  // namespace St12Bilanz
