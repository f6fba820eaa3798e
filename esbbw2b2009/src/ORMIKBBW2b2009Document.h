// The Anlage Ausstattungsbogen of the law from 2009: the fittings of one building of a property valued by the
// Sachwertverfahren; the base of the documents of the three 2016 forms.
#pragma once
#include <string>

#include "frame/ORMIKDocument.h"

class ORMIKBBW2;
class ORMIKGebaeude;

class ORMIKBBW2b2009Document : public ORMIKDocument {
  DECLARE_DYNCREATE(ORMIKBBW2b2009Document)
 public:
  ORMIKBBW2b2009Document();
  ~ORMIKBBW2b2009Document() override;

  BOOL OnNewDocument() override;
  BOOL SaveModified() override;
  BOOL GetDocInfo(CNDocInfo& info) override;
  BOOL GetDocPageInfo(CNPageInfo& info) override;
  BOOL PrtSetupPage(int page) override;
  int OnStoreObject() override;

  virtual void OnSeite(int page);
  virtual void OnSeite1();
  virtual void OnSeite2();

  ORMIKBBW2* GetORMIKBBW2() const { return m_objBBW2; }
  int SetORMIKBBW2();
  // The form shows its building of the property (every building when `teil` is negative), and that
  // building's record.
  bool ZeigtDatensatz(const FormularDimensionMapBase* record, long teil) const override;
  void TeilGeloescht(const FormularDimensionMapBase* record, long teil) override;

  ORMIKBBW2* m_objBBW2;
  int32_t m_nGebaeudeIndex;

 protected:
  // The form key of page switching and printing ("AUSSTATTUNG").
  virtual const char* Formularschluessel() const { return "AUSSTATTUNG"; }
  // A building of a property is printed on this form (2009: every building of a Sachwert property of a case not
  // on the 2016 version).
  virtual bool DrucktGebaeude(const ORMIKBBW2& bbw2, const ORMIKGebaeude& haus);
  // A building of a Sachwert property of a case on the 2016 version whose type belongs to the 2016 form.
  bool DrucktGebaeude2016(const ORMIKBBW2& bbw2, const ORMIKGebaeude& haus, int form) const;
  // True when the case is on the 2016 version.
  bool Ausgabe2016() const;

  DECLARE_MESSAGE_MAP()
};
