// The root of the host's class tree, with run-time class records and dynamic creation.
#pragma once
#include "mfc/CRuntimeClass.h"

class CObject {
 public:
  virtual ~CObject() = default;
  virtual CRuntimeClass* GetRuntimeClass() const;
  bool IsKindOf(const CRuntimeClass* pClass) const;
  static CRuntimeClass* GetThisClass();
  static CRuntimeClass classCObject;
};

// A class without the macros below inherits GetThisClass, so this gives the record of its nearest
// base that has one.
#define RUNTIME_CLASS(class_name) (class_name::GetThisClass())

// Leaves the access at public, so the class must state its own access for what follows.
#define DECLARE_DYNAMIC(class_name)               \
 public:                                          \
  static CRuntimeClass class##class_name;         \
  static CRuntimeClass* GetThisClass();           \
  CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name) \
  DECLARE_DYNAMIC(class_name)         \
  static CObject* CreateObject();

// The base is passed as a function and not as a record, so it is only looked up when asked for and
// the two records may be constructed in either order. The stringised class name is what FromName
// matches.
#define IMPLEMENT_RUNTIMECLASS_(class_name, base_name, pfnNew)                                               \
  CRuntimeClass class_name::class##class_name(#class_name, sizeof(class class_name), pfnNew,                 \
                                              &base_name::GetThisClass);                                     \
  CRuntimeClass* class_name::GetThisClass() { return &class_name::class##class_name; }                      \
  CRuntimeClass* class_name::GetRuntimeClass() const { return &class_name::class##class_name; }

// With no creator, CreateObject on the record answers null.
#define IMPLEMENT_DYNAMIC(class_name, base_name) IMPLEMENT_RUNTIMECLASS_(class_name, base_name, nullptr)

// Needs a default constructor; the caller owns the object made.
#define IMPLEMENT_DYNCREATE(class_name, base_name)                  \
  CObject* class_name::CreateObject() { return new class_name; }    \
  IMPLEMENT_RUNTIMECLASS_(class_name, base_name, class_name::CreateObject)
