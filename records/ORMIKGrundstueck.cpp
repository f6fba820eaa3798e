// Generated from records/records.def by records/genrecords.py; change the table, not this file.
#include "records/ORMIKGrundstueck.h"
#include "ptdb/PtFactory.h"

// Makes the land parcel a registered record type and lists the members that the framework reaches
// through its field table. The valuation inputs and the results of Berechnen stand in that one
// table, which the static and the virtual accessor share.
IMPLEMENT_DYNAMIC(ORMIKGrundstueck, FormularDimensionMapBase)

PT_REGISTER_CLASS(ORMIKGrundstueck);

// The header's initializers zero the members, so a new parcel starts with
// m_Umrechnungskoeffizienten at 0, which Berechnen reads as no entered coefficients.
ORMIKGrundstueck::ORMIKGrundstueck(PtBase* base) : FormularDimensionMapBase(base) {}

const FieldTable& ORMIKGrundstueck::StaticFieldTable() {
  // Berechnen overwrites m_Bodenwert and m_WertGrundUndBoden. The two coefficient fields are
  // inputs while m_Umrechnungskoeffizienten is not 0; at 0, Berechnen writes them itself under the
  // Gfz correction.
  static const FieldTable table(&MapBase::StaticFieldTable(), {
                                     MAP_FIELD(ORMIKGrundstueck, m_Wertkorrektur),
                                     MAP_FIELD(ORMIKGrundstueck, m_Umrechnungskoeffizienten),
                                     MAP_FIELD(ORMIKGrundstueck, m_Bodenwert),
                                     MAP_FIELD(ORMIKGrundstueck, m_Bodenrichtwert),
                                     MAP_FIELD(ORMIKGrundstueck, m_SelbstermittelterBodenwert),
                                     MAP_FIELD(ORMIKGrundstueck, m_GfzBewertungsgrundstueck),
                                     MAP_FIELD(ORMIKGrundstueck, m_GfzRichtwertgrundstueck),
                                     MAP_FIELD(ORMIKGrundstueck, m_Gfz2),
                                     MAP_FIELD(ORMIKGrundstueck, m_Grundstuecksflaeche),
                                     MAP_FIELD(ORMIKGrundstueck, m_Flaeche2),
                                     MAP_FIELD(ORMIKGrundstueck, m_UmrechnungskoeffizientBewertung),
                                     MAP_FIELD(ORMIKGrundstueck, m_UmrechnungskoeffizientRichtwert),
                                     MAP_FIELD(ORMIKGrundstueck, m_KorrekturGroesse),
                                     MAP_FIELD(ORMIKGrundstueck, m_WertGrundUndBoden)});
  return table;
}

// Virtual, so a caller holding a base reference still gets the parcel's own table.
const FieldTable& ORMIKGrundstueck::GetFieldTable() const { return StaticFieldTable(); }
