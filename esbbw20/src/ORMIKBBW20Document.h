// The form document of the Land- und forstw. Grundbesitzwert of the law until 2008: one record of the case on four
// pages, in the page set of the Stichtag ("BBW20" until 2006, "LAND" from 2007).
#pragma once
#include <string>

#include "frame/ORMIKDocument.h"
#include "frame/grundbesitz/LandUndForstBis2008Dokument.h"

class ORMIKBBW20;
struct PtDate;

class ORMIKBBW20Document : public ORMIKDocument {
  DECLARE_DYNCREATE(ORMIKBBW20Document)
 public:
  ORMIKBBW20Document();
  ~ORMIKBBW20Document() override;

  BOOL OnNewDocument() override;
  BOOL SaveModified() override;
  BOOL GetDocInfo(CNDocInfo& info) override;
  BOOL GetDocPageInfo(CNPageInfo& info) override;
  BOOL PrtSetupPage(int page) override;
  int OnStoreObject() override;
  virtual void OnSeite(int page);
  virtual void OnSeite1();
  virtual void OnSeite2();
  virtual void OnSeite3();
  virtual void OnSeite4();
  virtual void OnStamm();

  ORMIKBBW20* GetORMIKBBW20() const { return m_objBBW20; }
  int SetORMIKBBW20(int unused);
  void UpdateFinanzamtAktenzeichen();
  bool ZeigtDatensatz(const FormularDimensionMapBase* record, long teil) const override;

  // "LAND" from 2007 (or without a Stichtag), "BBW20" before.
  CString GetFormularKey() const;
  // The text of a kind of property as the titles name it; empty for none chosen or an unknown code.
  static const char* Bebauungstext(uint32_t bebauung);
  // The one text that tells the person the return could not be stored.
  static constexpr const char* kNichtGespeichert = kLandUndForstBis2008NichtGespeichert;
  // Why the return of the law until 2008 does not open for a Stichtag from 2009, naming the return to use.
  static std::string Abgelehnt(const PtDate& stichtag);

 protected:
  // "Auswahl des Grundbesitzes" over this document; returns DoModal's result.
  virtual INT_PTR StammDialog(CWnd* parent);

  ORMIKBBW20* m_objBBW20;

 private:
  // The rent rows of the Wohnteil in the 9-row layout of 2007, each added row stored at once; false when a store
  // failed.
  bool ErgaenzeMietzeilen();

  DECLARE_MESSAGE_MAP()
};
