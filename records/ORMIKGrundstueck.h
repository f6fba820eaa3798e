// Generated from records/records.def by records/genrecords.py; change the table, not this file.
// A land parcel of a property, with its Bodenrichtwert and land value.
#pragma once
#include "kvfieldmap/FormularDimensionMapBase.h"
#include "records/bewertung/Wert.h"

class ORMIKGrundstueck : public FormularDimensionMapBase {
  DECLARE_DYNAMIC(ORMIKGrundstueck)
 public:
  explicit ORMIKGrundstueck(PtBase* base);
  const FieldTable& GetFieldTable() const override;
  static const FieldTable& StaticFieldTable();

  unsigned short Berechnen(const PtDate& stichtag, bool sonderfall = false);
  Wert KorrigierterBodenrichtwert() const;
  Wert WertAusBodenrichtwert() const;

  uint32_t m_Wertkorrektur{};
  uint16_t m_Umrechnungskoeffizienten{};
  double m_Bodenwert{};
  double m_Bodenrichtwert{};
  double m_SelbstermittelterBodenwert{};
  double m_GfzBewertungsgrundstueck{};
  double m_GfzRichtwertgrundstueck{};
  double m_Gfz2{};
  int32_t m_Grundstuecksflaeche{};
  int32_t m_Flaeche2{};
  double m_UmrechnungskoeffizientBewertung{};
  double m_UmrechnungskoeffizientRichtwert{};
  double m_KorrekturGroesse{};
  double m_WertGrundUndBoden{};
};
