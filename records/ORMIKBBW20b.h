// Generated from records/records.def by records/genrecords.py; change the table, not this file.
// A Grundstück of an agricultural return before 2009: its Wohnteil and Betriebswohnungen with their rent rows.
#pragma once
#include "kvfieldmap/FormularDimensionMapBase.h"
#include "records/ORMIKErbbaurecht.h"
#include "records/ORMIKRaumSet.h"
#include "records/bewertung/Wert.h"
#include "records/GrundstuecksschritteBis2008.h"

// Holds one Grundstück with its inputs, rent rows and results for two parts, index 0 the Wohnteil
// and 1 the Betriebswohnungen. The return calls Berechnen first, which stores the Stichtag, sums
// the rents and values each part; only then does it add up m_AnzusetzenderWert. A result that is
// not known is marked as such beside its field, so a plain 0 does not tell the two apart.
class ORMIKBBW20b : public FormularDimensionMapBase, public GrundstuecksschritteBis2008 {
  DECLARE_DYNAMIC(ORMIKBBW20b)
 public:
  explicit ORMIKBBW20b(PtBase* base);
  // Embedded in a record that stores it with itself.
  explicit ORMIKBBW20b(EingebettetIn owner);
  const FieldTable& GetFieldTable() const override;
  static const FieldTable& StaticFieldTable();

  virtual void Berechnen(const PtDate& stichtag, uint32_t bebauung, uint32_t sonderfall);
  double GetAvgJahresmiete(int teil) const;
  // Gives the half-open range von to bis, so bis itself is outside; a part other than 0 or 1 gets
  // the empty range 0, 0.
  void MietzeilenDesTeils(int teil, const PtDate& stichtag, long& von, long& bis) const;
  void BerechnenKorrektur();
  Wert KorrigierterBodenrichtwert(int teil) const;
  double Bodenwertflaeche(int teil) const;
  Wert WertAusBodenrichtwert(int teil) const;

  uint32_t m_Belegt{};
  int32_t m_Angabe1Zahl[2]{};
  int32_t m_Angabe2Zahl[2]{};
  uint32_t m_RaeumlicheVerbindung[2]{};
  uint32_t m_BaulicheVerbindung[2]{};
  uint32_t m_Wohnzwecke[2]{};
  uint32_t m_MehrAls2Wohnungen[2]{};
  int32_t m_AbschlussBauWert[2]{};
  // 1 scales the Bodenrichtwert by the coefficients: 100 with 0.9 for the valuation and 1.2 for
  // the Richtwert gives 75. 2 multiplies by m_KorrekturGroesse.
  uint32_t m_Wertkorrektur[2]{};
  // One bit per part: 1 the Wohnteil, 2 the Betriebswohnungen, 3 both.
  uint32_t m_InBebauung{};
  int32_t m_InBebauungZahl[2]{};
  uint32_t m_Sonderfall{};
  uint32_t m_Zivilschutz{};
  uint32_t m_ZivilschutzNutzung{};
  uint32_t m_VerkehrswertJaNein{};
  uint32_t m_Vermietet{};
  int32_t m_JahreSeitBezugsfertigkeit[2]{};
  uint16_t m_AbschlussBau[2]{};
  uint16_t m_UmrechnungskoeffizientVorhanden[2]{};
  PtString m_Angabe1Text[2]{};
  PtString m_Angabe2Text[2]{};
  PtString m_NutzungText[2]{};
  double m_SummeMietermittlung1[2]{};
  double m_SummeMietermittlung2[2]{};
  double m_SummeMietermittlung3[2]{};
  double m_Bodenrichtwert[2]{};
  double m_Grundstuecksflaeche[2]{};
  double m_BebauteFlaeche[2]{};
  double m_InBebauungBetrag1[2]{};
  double m_InBebauungBetrag2[2]{};
  double m_InBebauungBetrag3[2]{};
  double m_Erbbauzins{};
  double m_Verkehrswert{};
  double m_GFZBewertung[2]{};
  double m_GFZRichtwert[2]{};
  double m_Ausgangswert[2]{};
  double m_Alterswertminderung[2]{};
  double m_GekuerzterAusgangswert[2]{};
  double m_Ertragswert[2]{};
  double m_WertVorAbschlag[2]{};
  double m_Wert[2]{};
  double m_AnzusetzenderWert[2]{};
  double m_Bodenwert[2]{};
  double m_Fertigstellungsgrad[2]{};
  double m_UmrechnungskoeffizientRichtwert[2]{};
  double m_KorrekturGroesse[2]{};
  double m_UmrechnungskoeffizientBewertung[2]{};
  double m_AlterswertminderungProzent[2]{};
  PtDate m_Bezugsfertigkeit[2]{};
  PtDate m_DatumAbschlussBau[2]{};
  PtDate m_ZusatzDatum[2]{};
  ORMIKErbbaurecht m_objErbbaurecht;
  // A row belongs to a part by its position alone, so inserting or reordering rows can move rent
  // from one part to the other.
  ORMIKRaumSet m_setRaum{this};
};
