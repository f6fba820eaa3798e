// A persistent object: lives in one case database, which knows it by an id.
#pragma once
#include <cstdint>
#include <string>

#include "ptdb/PtRow.h"

class PtBase;

class PtObject {
 public:
  explicit PtObject(PtBase* base);
  virtual ~PtObject();
  PtObject(const PtObject&) = delete;
  PtObject& operator=(const PtObject&) = delete;

  PtBase* GetBase() const { return m_base; }
  uint32_t GetObjectId() const { return m_id; }
  // Class name under which the database stores the object (its run-time class name).
  virtual const char* GetPersistentClassName() const = 0;
  // The database built the object while loading a file: the database holds it, no creator does.
  virtual void OnBuiltByBase() {}
  // The object's state as the database stores it, and back; references resolve among the database's objects.
  // LoadRow leaves in the row the object's state as SaveRow gives it; false with the reason for a row the object
  // cannot take (a value out of its field, a record of another class).
  virtual PtRow SaveRow() const;
  virtual bool LoadRow(PtRow& row, std::string& why);

 private:
  friend class PtBase;
  PtBase* m_base;
  uint32_t m_id = 0;
};
