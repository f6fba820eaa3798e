// A persistent record of a case: stored into and reverted from its case database, pinned while in use.
#pragma once
#include "kvfieldmap/MapBase.h"
#include "ptdb/PtObject.h"

class FormularDimensionMapBase;

// The owner of a record that lives inside it (a Feststellungserklärung embedded in its return).
struct EingebettetIn {
  FormularDimensionMapBase* owner;
};

class FormularDimensionMapBase : public MapBase, public PtObject {
  DECLARE_DYNAMIC(FormularDimensionMapBase)
 public:
  // A record on a database starts pinned for its creator (see Remember).
  explicit FormularDimensionMapBase(PtBase* base);
  // A record embedded in its owner: it has no id of its own, finds its sets' elements in the owner's database
  // and is stored and removed with the owner.
  explicit FormularDimensionMapBase(EingebettetIn owner);
  ~FormularDimensionMapBase() override;

  const char* GetPersistentClassName() const override { return GetRuntimeClass()->m_lpszClassName; }
  // A record loaded from the case file has no creator to release its pin.
  void OnBuiltByBase() override { Forget(); }
  PtRow SaveRow() const override;
  bool LoadRow(PtRow& row, std::string& why) override;

  // Writes the record's state into its database; 0 on success, non-zero when the database refused.
  virtual int Store(int commit, int flags);
  // Back to the last stored state (the fields' zero values when the record was never stored).
  virtual void Revert();
  void Discard() { Revert(); }
  // Removes the record from its database with what it owns: the elements of its own sets, and the records it
  // refers to or lists in a reference set that no other stored record holds. The objects stay valid until the
  // database closes. 0 on success; on failure nothing is removed.
  virtual int Delete();
  bool IsDeleted() const { return m_deleted; }
  bool IsStored() const;
  // The record this one is embedded in, null for a record of its own.
  FormularDimensionMapBase* GetOwner() const { return m_pOwner; }

  void Remember();
  void Forget();
  int GetPinCount() const { return m_pins; }

  // Process-wide balance: pins taken and not released, and releases without a pin.
  static long OutstandingPins();
  static long OverReleases();
  static void ResetCounters();

 protected:
  PtBase* LookupBase() const override { return m_pOwner ? m_pOwner->GetBase() : GetBase(); }

 private:
  FormularDimensionMapBase* m_pOwner = nullptr;
  int m_pins = 0;
  bool m_deleted = false;
};
