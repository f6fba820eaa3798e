// Generated from records/records.def by records/genrecords.py; change the table, not this file.
// The asset item through which a return record enters the main return.
#pragma once
#include "kvfieldmap/FormularDimensionMapBase.h"
#include "kvfieldmap/MapSet.h"

class ERBVermoegensgegenstand : public FormularDimensionMapBase {
  DECLARE_DYNAMIC(ERBVermoegensgegenstand)
 public:
  explicit ERBVermoegensgegenstand(PtBase* base);
  const FieldTable& GetFieldTable() const override;
  static const FieldTable& StaticFieldTable();

  void Calc();
  static void CalcPosten(const MapSet& set);
  static PtString NameGrundvermoegen(const PtString& ort, const PtString& strasse, const PtString& hausnummer);

  PtString m_Bezeichnung{};
  double m_Wert{};
  uint16_t m_ImBetriebsvermoegen{};
};
