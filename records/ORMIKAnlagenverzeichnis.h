// Generated from records/records.def by records/genrecords.py; change the table, not this file.
// A row of an asset register of an agricultural return from 2009: Wirtschaftsgebäude, Betriebsmittel or immaterielle Wirtschaftsgüter.
#pragma once
#include "kvfieldmap/FormularDimensionMapBase.h"

class ORMIKAnlagenverzeichnis : public FormularDimensionMapBase {
  DECLARE_DYNAMIC(ORMIKAnlagenverzeichnis)
 public:
  explicit ORMIKAnlagenverzeichnis(PtBase* base);
  const FieldTable& GetFieldTable() const override;
  static const FieldTable& StaticFieldTable();

  int32_t m_JahrAnschaffung{};
  PtString m_Bezeichnung{};
  double m_Anschaffungskosten{};
  double m_Nutzflaeche{};
};
