// The concrete module class of the host: answers the module's provider operations from one case.
#pragma once
#include "frame/ORMIKApp.h"
#include "host/Fall.h"

class FallModul : public ORMIKApp {
 public:
  explicit FallModul(Fall& fall);
  ~FallModul() override;

  Fall& GetFall() { return m_fall; }
  // Every store operation fails from now on (the case database refuses to write).
  void SetStoreFails(bool fails);
  // GetBBW202009Set answers null from now on, as a case without the family's records.
  void SetOhneBBW202009Set(bool ohne) { m_bOhneBBW202009Set = ohne; }
  // StoreBBW202009 fails from now on and writes nothing; the other stores go on.
  void SetStoreBBW202009Fails(bool fails) { m_bStoreBBW202009Fails = fails; }
  // The answer of NewBBW2 and NewBBW20 (0 creates the record; anything else refuses).
  void SetNewAnswer(int answer) { m_nNewAnswer = answer; }

  // Host operations whose meaning lies in the host.
  int PureOperation1() override { return 0; }
  int PureOperation2() override { return 0; }
  int PureOperation3() override { return 0; }
  int PureOperation4() override { return 0; }
  int PureOperation5() override { return 0; }
  int PureOperation6() override { return 0; }
  int PureOperation7() override { return 0; }
  int PureOperation8() override { return 0; }

  int NewSt12(ORMIKSt12*& selection) override;
  int DeleteSt12(long position, CRuntimeClass* documentClass) override;
  int StoreSt12(ORMIKSt12* record) override;
  int ConnectSt12(ORMIKSt12* record) override;
  int DisconnectSt12(ORMIKSt12* record) override;
  int StoreSt13(ORMIKSt12* owner) override;
  int DeleteSt13(ORMIKSt12* owner, CRuntimeClass* documentClass) override;
  int NewSt18(ORMIKSt18*& record) override;
  int DeleteSt18(long position, CRuntimeClass* documentClass) override;
  int StoreSt18(ORMIKSt18* record) override;
  int ZuordnungChangedSt18(ORMIKSt18* record) override;
  int NewBBW2(ORMIKBBW2*& selection) override;
  int DeleteBBW2(long position, CRuntimeClass* documentClass) override;
  int StoreBBW2(ORMIKBBW2* record) override;
  int ConnectBBW2(ORMIKBBW2* record) override;
  int DisconnectBBW2(ORMIKBBW2* record) override;
  int DeleteBBW2a(ORMIKBBW2* owner, long building, CRuntimeClass* documentClass) override;
  int NewBBW20(ORMIKBBW20*& selection) override;
  int DeleteBBW20(long position, CRuntimeClass* documentClass) override;
  int StoreBBW20(ORMIKBBW20* record) override;
  int DeleteBBW20b(ORMIKBBW20* owner, long sheet, CRuntimeClass* documentClass) override;
  int NewBBW202009(ORMIKBBW202009* record) override;
  int DeleteBBW202009(long position, CRuntimeClass* documentClass) override;
  int StoreBBW202009(ORMIKBBW202009* record) override;
  int NewBV2009(ORMIKBV2009* record) override;
  int DeleteBV2009(long position, CRuntimeClass* documentClass) override;
  int StoreBV2009(ORMIKBV2009* record) override;
  int ZuordnungChangedBV2009(ORMIKBV2009* record) override;
  int ProviderOperationA() override;
  int StoreSW2009(ORMIKBV2009* owner) override;
  int NewBBW70(ORMIKBBW70* record) override;
  int DeleteBBW70(long position, CRuntimeClass* documentClass) override;
  int StoreBBW70(ORMIKBBW70* record) override;
  ORMIKSt12Set* GetSt12Set() override;
  ORMIKSt18Set* GetSt18Set() override;
  ORMIKBBW2Set* GetBBW2Set() override;
  ORMIKBBW20Set* GetBBW20Set() override;
  ORMIKBV2009Set* GetBV2009Set() override;
  int ProviderOperationB() override;
  ORMIKBBW202009Set* GetBBW202009Set() override;
  ORMIKBBW70Set* GetBBW70Set() override;
  StFormularDatum* GetFormularDatum() override;
  int GetFallDaten(ORMIKStamm& out) override;
  int IsVersionMatch(std::vector<int>& version) override;
  int IsVersionMatchLafo12() override;

  bool EnumErwerber(long i, ORMIKErwerber*& out) override;
  void UpdateOpenViews() override;
  int DoProjektSpeichern(bool save) override;

  // Stores a record with everything it holds (set elements and referenced records) and the records that take a value
  // from it, recalculated (Abhaengigkeiten), in one transaction; 0 on success.
  static int StoreDeep(FormularDimensionMapBase* record);

 private:
  Fall& m_fall;
  bool m_bOhneBBW202009Set = false;
  bool m_bStoreBBW202009Fails = false;
  int m_nNewAnswer = 0;
};
