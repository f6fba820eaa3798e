// Generated from records/records.def by records/genrecords.py; change the table, not this file.
// The Erbbaurecht data embedded in a real-estate or agricultural record.
#pragma once
#include "kvfieldmap/MapBase.h"
#include "records/bewertung/Wert.h"
#include "records/Entschaedigungsanspruch.h"

class ORMIKErbbaurecht : public MapBase {
  DECLARE_DYNAMIC(ORMIKErbbaurecht)
 public:
  ORMIKErbbaurecht();
  const FieldTable& GetFieldTable() const override;
  static const FieldTable& StaticFieldTable();

  int CalcRestlaufzeit(const PtDate& stichtag) const;
  bool IsRestlaufzeitNichtBekannt(const PtDate& stichtag) const;
  Entschaedigungsanspruch GetEntschaedigungsanspruch() const;
  Wert GebaeudeanteilErbbaurecht(const PtDate& stichtag) const;

  uint32_t m_ErbbaurechtJaNein{};
  uint32_t m_LaufzeitJahre{};
  uint32_t m_Entschaedigung{};
  int32_t m_AnteilZaehler{};
  int32_t m_AnteilNenner{};
  double m_Erbbauzins{};
  PtString m_ErbbaurechtText{};
  double m_EntgeltNutzungsrecht{};
  double m_AnteilProzent{};
  double m_LiegenschaftszinsEingabe{};
  PtDate m_Ende{};
};
