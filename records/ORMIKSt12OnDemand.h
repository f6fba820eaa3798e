// Generated from records/records.def by records/genrecords.py; change the table, not this file.
// The Anlage Betriebsvermögen an Anlage Anteilsbewertung takes its value from.
#pragma once
#include "kvfieldmap/PtOnDemand.h"

class ORMIKSt12;

class ORMIKSt12OnDemand : public PtOnDemand<ORMIKSt12> {
 public:
  using PtOnDemand<ORMIKSt12>::PtOnDemand;
};
