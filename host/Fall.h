// One case of the host: its database, the record sets of each family, master data and edition.
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "frame/ORMIKStamm.h"
#include "kvmaster/Mandant.h"
#include "kvmaster/MandantenProjektVj.h"
#include "kvmaster/StammBase.h"
#include "kvtax/StFormularDatum.h"
#include "ptdb/PtBase.h"
#include "records/ORMIKBBW202009Set.h"
#include "records/ORMIKBBW20Set.h"
#include "records/ORMIKBBW2Set.h"
#include "records/ORMIKBBW70Set.h"
#include "records/ORMIKBV2009Set.h"
#include "records/ORMIKErwerber.h"
#include "records/ORMIKSt12Set.h"
#include "records/ORMIKSt18Set.h"

class FallDatensatz;

class Fall {
 public:
  Fall();
  ~Fall();
  Fall(const Fall&) = delete;
  Fall& operator=(const Fall&) = delete;

  PtBase* GetBase() { return m_base.get(); }
  // The case whose database that is; null for a database of no case.
  static Fall* Von(const PtBase* base);

  // Stores the case's own record (master data, edition, form date, acquirers, the records of each family); 0 on
  // success. Every change of a family's set stores it in the same transaction.
  int Speichern();
  // Makes a new case file of everything stored so far; false with the reason, nothing left behind.
  bool Anlegen(const std::string& path, std::string& error);
  // Loads a case file into this empty case; false with the reason, the file untouched.
  bool Oeffnen(const std::string& path, std::string& error);
  StammBase* GetStammBase() { return m_stammBase.get(); }

  // Owns every record that the sets point to.
  std::unique_ptr<PtBase> m_base;
  // The host's master data beside the case: tax offices, clients, firm stamps.
  std::unique_ptr<StammBase> m_stammBase;
  ORMIKStamm m_Stamm;
  // The client of the case and the project year the case is kept in.
  Mandant m_Mandant;
  MandantenProjektVj m_ProjektVj;
  StFormularDatum m_FormularDatum;
  // The product edition the case was made with, compared with the module's version vectors.
  std::vector<int> m_Edition{3, 7, 91, 0};
  // The acquirers of the case's main return, handed out as copies.
  std::vector<ORMIKErwerber*> m_Erwerber;
  // Set when the provider cannot fill the master data.
  bool m_bFallDatenFehlen = false;

  ORMIKSt12Set m_setSt12;
  ORMIKSt18Set m_setSt18;
  ORMIKBBW2Set m_setBBW2;
  ORMIKBBW20Set m_setBBW20;
  ORMIKBV2009Set m_setBV2009;
  ORMIKBBW202009Set m_setBBW202009;
  ORMIKBBW70Set m_setBBW70;

 private:
  FallDatensatz* m_pDatensatz = nullptr;
};
