// The case's own record in its database: master data, client, project year, form date, edition, the acquirers of
// the main return and the records of each family, so that a case file holds the whole case.
#pragma once
#include "frame/ORMIKStamm.h"
#include "kvfieldmap/FormularDimensionMapBase.h"
#include "records/ORMIKBBW202009Set.h"
#include "records/ORMIKBBW20Set.h"
#include "records/ORMIKBBW2Set.h"
#include "records/ORMIKBBW70Set.h"
#include "records/ORMIKBV2009Set.h"
#include "records/ORMIKErwerberSet.h"
#include "records/ORMIKSt12Set.h"
#include "records/ORMIKSt18Set.h"

class Fall;

class FallDatensatz : public FormularDimensionMapBase {
  DECLARE_DYNAMIC(FallDatensatz)
 public:
  explicit FallDatensatz(PtBase* base);
  const FieldTable& GetFieldTable() const override;
  static const FieldTable& StaticFieldTable();

  // Takes the case's state before it is stored.
  void Aufnehmen(const Fall& fall);
  // Hands a loaded state to the case; false when the stored edition is no version vector.
  bool Uebergeben(Fall& fall) const;

  ORMIKStamm m_Stamm;
  int64_t m_MandantNummer = 0;
  PtString m_MandantName;
  PtString m_MandantVorname;
  int32_t m_ProjektJahr = 0;
  PtDate m_FormularDatum;
  // The edition as its numbers with points ("3.7.91.0").
  PtString m_Edition;
  ORMIKErwerberSet m_setErwerber;
  ORMIKSt12Set m_setSt12;
  ORMIKSt18Set m_setSt18;
  ORMIKBBW2Set m_setBBW2;
  ORMIKBBW20Set m_setBBW20;
  ORMIKBV2009Set m_setBV2009;
  ORMIKBBW202009Set m_setBBW202009;
  ORMIKBBW70Set m_setBBW70;
};
