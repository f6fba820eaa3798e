// The Grundstück Einlageblatt of the agricultural return until 2008: one further Grundstück of a return on two
// pages, held by the return and the sheet's number.
#pragma once
#include "frame/ORMIKDocument.h"

class ORMIKBBW20;

class ORMIKBBW20bDocument : public ORMIKDocument {
  DECLARE_DYNCREATE(ORMIKBBW20bDocument)
 public:
  ORMIKBBW20bDocument();
  ~ORMIKBBW20bDocument() override;

  BOOL OnNewDocument() override;
  BOOL SaveModified() override;
  BOOL GetDocInfo(CNDocInfo& info) override;
  BOOL GetDocPageInfo(CNPageInfo& info) override;
  BOOL PrtSetupPage(int page) override;
  int OnStoreObject() override;
  virtual void OnSeite(int page);
  virtual void OnSeite1();
  virtual void OnSeite2();

  ORMIKBBW20* GetORMIKBBW20() const { return m_objBBW20; }
  int SetORMIKBBW20(int unused);
  void UpdateFinanzamtAktenzeichen();
  // "BBW20bn" from 2007 (or without a Stichtag), "BBW20b" before.
  CString GetFormularKey() const;
  // The sheet shows its return's sheet of index `teil` (every sheet of the return when `teil` is negative).
  bool ZeigtDatensatz(const FormularDimensionMapBase* record, long teil) const override;

  ORMIKBBW20* m_objBBW20;
  // 1-based within the return's Einlageblätter; 0 for none.
  int m_EinlageblattNr;

 private:
  // The print page key of page `seite` of the Stichtag's layout.
  CString Seitenschluessel(int seite) const;

  DECLARE_MESSAGE_MAP()
};
