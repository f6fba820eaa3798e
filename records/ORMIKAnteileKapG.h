// Generated from records/records.def by records/genrecords.py; change the table, not this file.
// The holder of the shares in corporations (Anlagen Anteilsbewertung) linked into an Anlage Betriebsvermögen.
#pragma once
#include "kvfieldmap/FormularDimensionMapBase.h"
#include "records/ORMIKSt18QSet.h"

class ORMIKAnteileKapG : public FormularDimensionMapBase {
  DECLARE_DYNAMIC(ORMIKAnteileKapG)
 public:
  explicit ORMIKAnteileKapG(PtBase* base);
  const FieldTable& GetFieldTable() const override;
  static const FieldTable& StaticFieldTable();

  ORMIKSt18QSet m_setSt18{this};
};
