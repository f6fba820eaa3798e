// The form document of the Anlage Anteilsbewertung: one record of the case on four pages.
#pragma once
#include "frame/ORMIKDocument.h"

class ORMIKSt18;

class ORMIKSt18Document : public ORMIKDocument {
  DECLARE_DYNCREATE(ORMIKSt18Document)
 public:
  ORMIKSt18Document();
  ~ORMIKSt18Document() override;

  BOOL OnNewDocument() override;
  BOOL SaveModified() override;
  BOOL GetDocInfo(CNDocInfo& info) override;
  BOOL GetDocPageInfo(CNPageInfo& info) override;
  BOOL PrtSetupPage(int page) override;
  int OnStoreObject() override;
  virtual void OnSeite1();
  virtual void OnSeite2();
  virtual void OnSeite3();
  virtual void OnSeite4();
  virtual void OnSeite(int page);
  virtual void OnStamm();

  ORMIKSt18* GetORMIKSt18() const { return m_objSt18; }
  int SetORMIKSt18(int unused);
  void UpdateFinanzamtAktenzeichen();
  bool ZeigtDatensatz(const FormularDimensionMapBase* record, long teil) const override;

  // "erb18", from 2007 (or without a Stichtag) "erb18n".
  CString GetFormularKey() const;
  // The text of a method of valuation; empty for one not chosen or unknown.
  static const char* Methodentext(int32_t art);
  // The one text that tells the person the record could not be stored.
  static constexpr const char* kNichtGespeichert = "Die Anlage Anteilsbewertung konnte nicht gespeichert werden.";

 protected:
  // The master-data dialog over this document; returns DoModal's result.
  virtual INT_PTR StammDialog(CWnd* parent);

  ORMIKSt18* m_objSt18;

  DECLARE_MESSAGE_MAP()
};
