// The form document of the Sondernutzungen des Betriebsteils: the special uses of one agricultural return of the
// law until 2008 on two pages, the return's own use rows and its annex record.
#pragma once
#include "frame/ORMIKDocument.h"

class ORMIKBBW20;
class ORMIKBBW20a;

class ORMIKBBW20aDocument : public ORMIKDocument {
  DECLARE_DYNCREATE(ORMIKBBW20aDocument)
 public:
  ORMIKBBW20aDocument();
  ~ORMIKBBW20aDocument() override;

  BOOL OnNewDocument() override;
  BOOL SaveModified() override;
  BOOL GetDocInfo(CNDocInfo& info) override;
  BOOL GetDocPageInfo(CNPageInfo& info) override;
  BOOL PrtSetupPage(int page) override;
  int OnStoreObject() override;
  virtual void OnSeite(int page);
  virtual void OnSeite1();
  virtual void OnSeite2();

  // The module's current return and its annex.
  int SetORMIKBBW20(int unused);
  void UpdateFinanzamtAktenzeichen();
  bool ZeigtDatensatz(const FormularDimensionMapBase* record, long teil) const override;

  // "BBW20a", with "n" from 2007 (or without a Stichtag).
  CString GetFormularKey() const;
  // Whether the return takes part in the annex: one of its four Sondernutzungen answered Ja.
  static bool HatSondernutzung(const ORMIKBBW20& record);
  static constexpr const char* kNichtGespeichert =
      "Die Sondernutzungen des Betriebsteils konnten nicht gespeichert werden.";

  // The return and its annex; the records belong to the case.
  ORMIKBBW20* m_objBBW20;
  ORMIKBBW20a* m_objBBW20a;

  DECLARE_MESSAGE_MAP()
};
