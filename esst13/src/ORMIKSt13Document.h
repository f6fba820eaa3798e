// The form document of the Anlage Aufteilung: the Anlage of one Anlage Betriebsvermögen, its owner, on two pages.
#pragma once
#include "frame/ORMIKDocument.h"

class ORMIKSt12;
class ORMIKSt13;

class ORMIKSt13Document : public ORMIKDocument {
  DECLARE_DYNCREATE(ORMIKSt13Document)
 public:
  ORMIKSt13Document();
  ~ORMIKSt13Document() override;

  BOOL OnNewDocument() override;
  BOOL SaveModified() override;
  BOOL GetDocInfo(CNDocInfo& info) override;
  BOOL GetDocPageInfo(CNPageInfo& info) override;
  BOOL PrtSetupPage(int page) override;
  int OnStoreObject() override;
  virtual void OnSeite(int page);
  virtual void OnSeite1();
  virtual void OnSeite2();

  ORMIKSt12* GetORMIKSt12() const { return m_objSt12; }
  ORMIKSt13* GetORMIKSt13() const { return m_objSt13; }
  // The Anlage Aufteilung the view shows: always the owner's, so that a print page switches the owner alone.
  ORMIKSt13* GetAnlage() const;
  // Takes the owner from the module object's current record and the record from the owner; the argument is not
  // used. 0.
  int SetORMIKSt13(int unused);
  void UpdateFinanzamtAktenzeichen();
  bool ZeigtDatensatz(const FormularDimensionMapBase* record, long teil) const override;

  // Whether the case falls under the law from 2007 (also without a Stichtag).
  bool IstAb2007() const;
  // Whether the Stichtag differs from the owner's balance date: page 2 then carries the inputs.
  bool DatesDiffer() const;
  // The form key of the case's law: "erb13" or "erb13n".
  CString GetFormularKey() const;

  ORMIKSt12* m_objSt12;
  ORMIKSt13* m_objSt13;

  DECLARE_MESSAGE_MAP()
};
