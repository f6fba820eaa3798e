// A class record: name, size, creator and base; records are found by class name.
#pragma once
#include "win/WinTypes.h"

class CObject;

struct CRuntimeClass {
  CRuntimeClass(LPCSTR name, int size, CObject* (*create)(), CRuntimeClass* (*getBase)());
  ~CRuntimeClass();
  CRuntimeClass(const CRuntimeClass&) = delete;
  CRuntimeClass& operator=(const CRuntimeClass&) = delete;

  LPCSTR m_lpszClassName;
  int m_nObjectSize;
  CObject* (*m_pfnCreateObject)();
  CRuntimeClass* (*m_pfnGetBaseClass)();

  CRuntimeClass* GetBaseClass() const { return m_pfnGetBaseClass ? m_pfnGetBaseClass() : nullptr; }
  CObject* CreateObject() const;
  bool IsDerivedFrom(const CRuntimeClass* base) const;
  static CRuntimeClass* FromName(LPCSTR className);
};
