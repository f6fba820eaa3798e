// The form document of the Anlage Grundstückswert: one property of the case, page by page.
#pragma once
#include "frame/ORMIKDocument.h"

class ORMIKBBW2;

class ORMIKBBW2Document : public ORMIKDocument {
  DECLARE_DYNCREATE(ORMIKBBW2Document)
 public:
  ORMIKBBW2Document();
  ~ORMIKBBW2Document() override;

  virtual void OnSeite(int page);
  virtual void OnSeite1();
  virtual void OnSeite2();
  virtual void OnSeite3();
  virtual void OnSeite4();
  virtual void OnStamm();

  BOOL OnNewDocument() override;
  BOOL SaveModified() override;
  BOOL GetDocInfo(CNDocInfo& info) override;
  BOOL GetDocPageInfo(CNPageInfo& info) override;
  BOOL PrtSetupPage(int page) override;
  int OnStoreObject() override;
  // The form shows the whole property, whatever part of it is asked for.
  bool ZeigtDatensatz(const FormularDimensionMapBase* record, long teil) const override;

  ORMIKBBW2* GetORMIKBBW2() const { return m_objBBW2; }
  int SetORMIKBBW2(int unused);
  void UpdateFinanzamtAktenzeichen();
  // The form key of the case's law: "GRUND12", "GRUND09", "GRUND", "BBW2E" or "BBW2D".
  virtual CString GetFormularKey() const;

  ORMIKBBW2* m_objBBW2;

 protected:
  // Whether this class lists the case's properties for printing: the 2016 document in a 2016 case, this one
  // in every other case.
  virtual bool DrucktInDiesemFall() const;
  // The master-data dialog of the edition; returns DoModal's result.
  virtual INT_PTR StammDialog(CWnd* parent, PtString layout);

  DECLARE_MESSAGE_MAP()
};
