// The form document of the Anlage Betriebsvermögen: one record of the case on four pages.
#pragma once
#include "frame/ORMIKDocument.h"

class ORMIKSt12;

class ORMIKSt12Document : public ORMIKDocument {
  DECLARE_DYNCREATE(ORMIKSt12Document)
 public:
  ORMIKSt12Document();
  ~ORMIKSt12Document() override;

  BOOL OnNewDocument() override;
  BOOL SaveModified() override;
  BOOL GetDocInfo(CNDocInfo& info) override;
  BOOL GetDocPageInfo(CNPageInfo& info) override;
  BOOL PrtSetupPage(int page) override;
  int OnStoreObject() override;
  bool ZeigtDatensatz(const FormularDimensionMapBase* record, long teil) const override;

  virtual void OnSeite1();
  virtual void OnSeite2();
  virtual void OnSeite3();
  virtual void OnSeite4();
  virtual void OnSeite(int page);

  ORMIKSt12* GetORMIKSt12() const { return m_objSt12; }
  // Takes the module object's current record; the argument is not used. 0.
  int SetORMIKSt12(int unused);
  // The two header texts of the form, from the record's Feststellungserklärung or the case.
  void UpdateFinanzamtAktenzeichen();
  // Whether the case falls under the law from 2007 (also without a Stichtag).
  bool IstAb2007() const;
  // The form key of the case's law: "erb12" or "erb12n".
  CString GetFormularKey() const;

  ORMIKSt12* m_objSt12;

  DECLARE_MESSAGE_MAP()
};
