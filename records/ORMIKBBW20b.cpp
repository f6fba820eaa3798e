// Generated from records/records.def by records/genrecords.py; change the table, not this file.
#include "records/ORMIKBBW20b.h"
#include "ptdb/PtFactory.h"
#include "records/ORMIKRaum.h"

// Registers the record of a Grundstück, builds it with or without an owner, and describes its
// members in one field table. No value is worked out here: Berechnen reads its inputs from these
// members and writes its sums and results into others, so typed and computed fields stand side by
// side in the table. The steps kept by SetTeilSchritte have no row in it, so a caller of
// GetTeilSchritte needs Berechnen to have run on the object first. The arrays Berechnen works on
// are indexed by part, 0 for the Wohnteil and 1 for the Betriebswohnungen.
IMPLEMENT_DYNAMIC(ORMIKBBW20b, FormularDimensionMapBase)

PT_REGISTER_CLASS(ORMIKBBW20b);

// Without an owner, MietzeilenDesTeils gives the object the layout of a sheet: from 2007 rent rows
// 0 to 3 and 4 to 7.
ORMIKBBW20b::ORMIKBBW20b(PtBase* base) : FormularDimensionMapBase(base) {}
// With an owner, the rent rows from 2007 are 0 to 4 and 5 to 8, so row 4 counts in the Wohnteil
// here but in the Betriebswohnungen of a sheet. Before 2007 both have 0 to 2 and 3 to 4.
ORMIKBBW20b::ORMIKBBW20b(EingebettetIn owner) : FormularDimensionMapBase(owner) {}

// The table is a local static, so it is built on the first call, whichever source file asks first;
// a global one would depend on the order in which files are initialised.
const FieldTable& ORMIKBBW20b::StaticFieldTable() {
  // The rows continue MapBase's table and keep the order of the declarations in the class. The
  // last two are an embedded record and a set of rent rows, not plain values.
  static const FieldTable table(&MapBase::StaticFieldTable(), {
                                     MAP_FIELD(ORMIKBBW20b, m_Belegt),
                                     MAP_FIELD(ORMIKBBW20b, m_Angabe1Zahl),
                                     MAP_FIELD(ORMIKBBW20b, m_Angabe2Zahl),
                                     MAP_FIELD(ORMIKBBW20b, m_RaeumlicheVerbindung),
                                     MAP_FIELD(ORMIKBBW20b, m_BaulicheVerbindung),
                                     MAP_FIELD(ORMIKBBW20b, m_Wohnzwecke),
                                     MAP_FIELD(ORMIKBBW20b, m_MehrAls2Wohnungen),
                                     MAP_FIELD(ORMIKBBW20b, m_AbschlussBauWert),
                                     MAP_FIELD(ORMIKBBW20b, m_Wertkorrektur),
                                     MAP_FIELD(ORMIKBBW20b, m_InBebauung),
                                     MAP_FIELD(ORMIKBBW20b, m_InBebauungZahl),
                                     MAP_FIELD(ORMIKBBW20b, m_Sonderfall),
                                     MAP_FIELD(ORMIKBBW20b, m_Zivilschutz),
                                     MAP_FIELD(ORMIKBBW20b, m_ZivilschutzNutzung),
                                     MAP_FIELD(ORMIKBBW20b, m_VerkehrswertJaNein),
                                     MAP_FIELD(ORMIKBBW20b, m_Vermietet),
                                     MAP_FIELD(ORMIKBBW20b, m_JahreSeitBezugsfertigkeit),
                                     MAP_FIELD(ORMIKBBW20b, m_AbschlussBau),
                                     MAP_FIELD(ORMIKBBW20b, m_UmrechnungskoeffizientVorhanden),
                                     MAP_FIELD(ORMIKBBW20b, m_Angabe1Text),
                                     MAP_FIELD(ORMIKBBW20b, m_Angabe2Text),
                                     MAP_FIELD(ORMIKBBW20b, m_NutzungText),
                                     MAP_FIELD(ORMIKBBW20b, m_SummeMietermittlung1),
                                     MAP_FIELD(ORMIKBBW20b, m_SummeMietermittlung2),
                                     MAP_FIELD(ORMIKBBW20b, m_SummeMietermittlung3),
                                     MAP_FIELD(ORMIKBBW20b, m_Bodenrichtwert),
                                     MAP_FIELD(ORMIKBBW20b, m_Grundstuecksflaeche),
                                     MAP_FIELD(ORMIKBBW20b, m_BebauteFlaeche),
                                     MAP_FIELD(ORMIKBBW20b, m_InBebauungBetrag1),
                                     MAP_FIELD(ORMIKBBW20b, m_InBebauungBetrag2),
                                     MAP_FIELD(ORMIKBBW20b, m_InBebauungBetrag3),
                                     MAP_FIELD(ORMIKBBW20b, m_Erbbauzins),
                                     MAP_FIELD(ORMIKBBW20b, m_Verkehrswert),
                                     MAP_FIELD(ORMIKBBW20b, m_GFZBewertung),
                                     MAP_FIELD(ORMIKBBW20b, m_GFZRichtwert),
                                     MAP_FIELD(ORMIKBBW20b, m_Ausgangswert),
                                     MAP_FIELD(ORMIKBBW20b, m_Alterswertminderung),
                                     MAP_FIELD(ORMIKBBW20b, m_GekuerzterAusgangswert),
                                     MAP_FIELD(ORMIKBBW20b, m_Ertragswert),
                                     MAP_FIELD(ORMIKBBW20b, m_WertVorAbschlag),
                                     MAP_FIELD(ORMIKBBW20b, m_Wert),
                                     MAP_FIELD(ORMIKBBW20b, m_AnzusetzenderWert),
                                     MAP_FIELD(ORMIKBBW20b, m_Bodenwert),
                                     MAP_FIELD(ORMIKBBW20b, m_Fertigstellungsgrad),
                                     MAP_FIELD(ORMIKBBW20b, m_UmrechnungskoeffizientRichtwert),
                                     MAP_FIELD(ORMIKBBW20b, m_KorrekturGroesse),
                                     MAP_FIELD(ORMIKBBW20b, m_UmrechnungskoeffizientBewertung),
                                     MAP_FIELD(ORMIKBBW20b, m_AlterswertminderungProzent),
                                     MAP_FIELD(ORMIKBBW20b, m_Bezugsfertigkeit),
                                     MAP_FIELD(ORMIKBBW20b, m_DatumAbschlussBau),
                                     MAP_FIELD(ORMIKBBW20b, m_ZusatzDatum),
                                     MAP_FIELD(ORMIKBBW20b, m_objErbbaurecht),
                                     MAP_FIELD(ORMIKBBW20b, m_setRaum)});
  return table;
}

// Virtual, so code that holds only a base reference still reaches the rows of this class.
const FieldTable& ORMIKBBW20b::GetFieldTable() const { return StaticFieldTable(); }
