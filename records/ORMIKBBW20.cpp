// Generated from records/records.def by records/genrecords.py; change the table, not this file.
#include "records/ORMIKBBW20.h"
#include "ptdb/PtFactory.h"
#include "records/ERBVermoegensgegenstand.h"
#include "records/ORMIKBBW20b.h"
#include "records/ORMIKNutzungenPacht.h"

// Defines the class's runtime type information with its name and its base, which is what IsKindOf
// and type-checked casts rely on. IMPLEMENT_DYNAMIC by itself gives no means of creating an object
// from the class name; the registration in the next statement is separate, and neither replaces
// the other.
IMPLEMENT_DYNAMIC(ORMIKBBW20, FormularDimensionMapBase)

PT_REGISTER_CLASS(ORMIKBBW20);

// Forwards the PtBase and does nothing else, so any starting value a member needs has to come from
// its own initialiser.
ORMIKBBW20::ORMIKBBW20(PtBase* base) : FormularDimensionMapBase(base) {}

// The first call builds the table and later calls return the same one. The language guards this
// initialisation, so two threads that ask at the same time do not build it twice.
const FieldTable& ORMIKBBW20::StaticFieldTable() {
  // Several entries are stored codes or indexes whose texts stand in LandUndForstBis2008Listen.h.
  // m_Bebauung holds a code: 16 gives "Bebautes Grundstück", while 1 is not in that list, so the
  // search ends at row 4, beyond the last, and yields the empty text of row 0. m_Weinbaugebiet and
  // m_Weinbaugebiet2 hold row numbers: 6 is "Mosel-Saar-Ruwer", 13 the last row, and -1 turns into
  // 4294967295 as unsigned and reads as "-". A row inserted in the middle of that list would
  // therefore change the meaning of records already stored.
  static const FieldTable table(&MapBase::StaticFieldTable(), {
                                     MAP_FIELD(ORMIKBBW20, m_Bebauung),
                                     MAP_FIELD(ORMIKBBW20, m_Verpachtet),
                                     MAP_FIELD(ORMIKBBW20, m_Betriebswert),
                                     MAP_FIELD(ORMIKBBW20, m_SondernutzungHopfen),
                                     MAP_FIELD(ORMIKBBW20, m_SondernutzungSpargel),
                                     MAP_FIELD(ORMIKBBW20, m_SondernutzungWeinbau),
                                     MAP_FIELD(ORMIKBBW20, m_SondernutzungGaertnerei),
                                     MAP_FIELD(ORMIKBBW20, m_ViehloserBetrieb),
                                     MAP_FIELD(ORMIKBBW20, m_GemeinschaftlicheTierhaltung),
                                     MAP_FIELD(ORMIKBBW20, m_GewerblicheTierhaltung),
                                     MAP_FIELD(ORMIKBBW20, m_GebaeudeAndereZwecke),
                                     MAP_FIELD(ORMIKBBW20, m_Weinbaugebiet),
                                     MAP_FIELD(ORMIKBBW20, m_Weinbaugebiet2),
                                     MAP_FIELD(ORMIKBBW20, m_AnteilZaehler),
                                     MAP_FIELD(ORMIKBBW20, m_AnteilNenner),
                                     MAP_FIELD(ORMIKBBW20, m_Angabe1Marke),
                                     MAP_FIELD(ORMIKBBW20, m_AuswahlGesperrt),
                                     MAP_FIELD(ORMIKBBW20, m_Plz),
                                     MAP_FIELD(ORMIKBBW20, m_Ort),
                                     MAP_FIELD(ORMIKBBW20, m_Strasse),
                                     MAP_FIELD(ORMIKBBW20, m_Hausnummer),
                                     MAP_FIELD(ORMIKBBW20, m_Gemarkung),
                                     MAP_FIELD(ORMIKBBW20, m_Flur),
                                     MAP_FIELD(ORMIKBBW20, m_Flurstueck),
                                     MAP_FIELD(ORMIKBBW20, m_LageZusatz),
                                     MAP_FIELD(ORMIKBBW20, m_EinzelertragswertBetriebsteil),
                                     MAP_FIELD(ORMIKBBW20, m_FlaecheForstBis10ha),
                                     MAP_FIELD(ORMIKBBW20, m_FlaecheFichte60bis80),
                                     MAP_FIELD(ORMIKBBW20, m_FlaecheFichte80bis100),
                                     MAP_FIELD(ORMIKBBW20, m_FlaecheFichteUeber100),
                                     MAP_FIELD(ORMIKBBW20, m_FlaecheBucheUeber100),
                                     MAP_FIELD(ORMIKBBW20, m_FlaecheEicheUeber140),
                                     MAP_FIELD(ORMIKBBW20, m_ErtragswertForstManuell),
                                     MAP_FIELD(ORMIKBBW20, m_FlaecheForstUebrige),
                                     MAP_FIELD(ORMIKBBW20, m_FlaecheGeringstland),
                                     MAP_FIELD(ORMIKBBW20, m_FlaecheAbbauland),
                                     MAP_FIELD(ORMIKBBW20, m_FlaecheWeihnachtsbaumEigentum),
                                     MAP_FIELD(ORMIKBBW20, m_FlaecheWeihnachtsbaumZupacht),
                                     MAP_FIELD(ORMIKBBW20, m_AnzahlMutterschafe),
                                     MAP_FIELD(ORMIKBBW20, m_BinnenfischereiWert),
                                     MAP_FIELD(ORMIKBBW20, m_TeichwirtschaftWert),
                                     MAP_FIELD(ORMIKBBW20, m_FischzuchtWert),
                                     MAP_FIELD(ORMIKBBW20, m_ImkereiWert),
                                     MAP_FIELD(ORMIKBBW20, m_PilzanbauWert),
                                     MAP_FIELD(ORMIKBBW20, m_SaatzuchtWert),
                                     MAP_FIELD(ORMIKBBW20, m_BesamungWert),
                                     MAP_FIELD(ORMIKBBW20, m_SonstigenutzungWert),
                                     MAP_FIELD(ORMIKBBW20, m_BrennereiWert),
                                     MAP_FIELD(ORMIKBBW20, m_ForellenraeuchWert),
                                     MAP_FIELD(ORMIKBBW20, m_SaegewerkWert),
                                     MAP_FIELD(ORMIKBBW20, m_KompostierungWert),
                                     MAP_FIELD(ORMIKBBW20, m_WinzersektWert),
                                     MAP_FIELD(ORMIKBBW20, m_SonstNebenbetriebWert),
                                     MAP_FIELD(ORMIKBBW20, m_AnteileGemeinschaftlicheTierhaltung),
                                     MAP_FIELD(ORMIKBBW20, m_Grundbesitzwert),
                                     MAP_FIELD(ORMIKBBW20, m_GrundbesitzwertManuell),
                                     MAP_FIELD(ORMIKBBW20, m_BeguenstigterWert),
                                     MAP_FIELD(ORMIKBBW20, m_WertWohnteil),
                                     MAP_FIELD(ORMIKBBW20, m_WertBetriebswohnungen),
                                     MAP_FIELD(ORMIKBBW20, m_WertBetriebsteil),
                                     MAP_FIELD(ORMIKBBW20, m_ErbbaurechtBodenwert),
                                     MAP_FIELD(ORMIKBBW20, m_ErbbaurechtErtragswert),
                                     MAP_FIELD(ORMIKBBW20, m_ErbbaurechtAnteilErtragswert),
                                     MAP_FIELD(ORMIKBBW20, m_ErbbaurechtGrundbesitzwert),
                                     MAP_FIELD(ORMIKBBW20, m_objBBW20a),
                                     MAP_FIELD(ORMIKBBW20, m_objBBW1),
                                     MAP_FIELD(ORMIKBBW20, m_objWohnteil),
                                     MAP_FIELD(ORMIKBBW20, m_setEinlageblaetter),
                                     MAP_FIELD(ORMIKBBW20, m_objErbbaurecht),
                                     MAP_FIELD(ORMIKBBW20, m_setNutzungenPacht),
                                     MAP_FIELD(ORMIKBBW20, m_setVermoegensgegenstand)});
  // The nested records (m_obj...) and the sets (m_set...) stand in the same table as the plain
  // values, so code that walks it meets all three sorts and cannot treat each entry as a number or
  // a text. The table is const and shared by the records of this class; it describes the fields
  // and holds no record's values.
  return table;
}

// The virtual way to the same table: code that knows the record just as a base class gets the
// agricultural fields here, whereas calling StaticFieldTable through the base class name would
// give the base's table, since static functions are not dispatched by object.
const FieldTable& ORMIKBBW20::GetFieldTable() const { return StaticFieldTable(); }
