// The Grundstück Einlageblatt: the sheet of one further building of a property, which it holds with its position.
#pragma once
#include <string>

#include "frame/ORMIKDocument.h"

class ORMIKBBW2;

class ORMIKBBW2aDocument : public ORMIKDocument {
  DECLARE_DYNCREATE(ORMIKBBW2aDocument)
 public:
  ORMIKBBW2aDocument();
  ~ORMIKBBW2aDocument() override;

  BOOL OnNewDocument() override;
  BOOL SaveModified() override;
  BOOL GetDocInfo(CNDocInfo& info) override;
  BOOL GetDocPageInfo(CNPageInfo& info) override;
  BOOL PrtSetupPage(int page) override;
  int OnStoreObject() override;

  virtual void OnSeite(int page);
  virtual void OnSeite1();
  virtual void OnSeite2();
  virtual void OnStamm();

  ORMIKBBW2* GetORMIKBBW2() const { return m_objBBW2; }
  int SetORMIKBBW2();
  void UpdateFinanzamtAktenzeichen();
  // The form key of the case's law: "EINLAGEBLATT12", "EINLAGEBLATT", "BBW2aN", "BBW2aE" or "BBW2aD".
  CString GetFormularKey() const;
  // The sheet shows its building of the property (every building when `teil` is negative), and that
  // building's record.
  bool ZeigtDatensatz(const FormularDimensionMapBase* record, long teil) const override;
  void TeilGeloescht(const FormularDimensionMapBase* record, long teil) override;

  ORMIKBBW2* m_objBBW2;
  int32_t m_nGebaeudeIndex;


 protected:
  // The print lines of the further buildings of the properties that match the 2016 edition or that do not.
  BOOL Gebaeudezeilen(CNPageInfo& info, bool ausgabe2016);
  // The print page key of page `seite` (1 or 2).
  virtual std::string Seitenschluessel(int seite) const;

  DECLARE_MESSAGE_MAP()
};
