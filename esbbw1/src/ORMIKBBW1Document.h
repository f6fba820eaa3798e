// The form document of the Feststellungserklärung: the declaration of one parent return of the case, two pages.
#pragma once
#include <functional>

#include "frame/ORMIKDocument.h"

class ORMIKBBW1;
class ORMIKBBW2;
class ORMIKBBW20;
class ORMIKSt12;
class ORMIKSt18;
class ORMIKBV2009;
class ORMIKBBW202009;
class ORMIKBBW70;
class FormularDimensionMapBase;

class ORMIKBBW1Document : public ORMIKDocument {
  DECLARE_DYNCREATE(ORMIKBBW1Document)
 public:
  ORMIKBBW1Document();
  ~ORMIKBBW1Document() override;

  BOOL OnNewDocument() override;
  BOOL SaveModified() override;
  BOOL GetDocInfo(CNDocInfo& info) override;
  BOOL GetDocPageInfo(CNPageInfo& info) override;
  BOOL PrtSetupPage(int page) override;
  int OnStoreObject() override;
  void OnCloseDocument() override;
  // The parent return and its Feststellungserklärung.
  bool ZeigtDatensatz(const FormularDimensionMapBase* record, long teil) const override;

  virtual void OnSeite1();
  virtual void OnSeite2();
  virtual void OnSeite(int page);

  ORMIKBBW1* GetORMIKBBW1() const { return m_objBBW1; }
  ORMIKBBW2* GetORMIKBBW2() const { return m_objBBW2; }
  ORMIKBBW20* GetORMIKBBW20() const { return m_objBBW20; }
  ORMIKSt12* GetORMIKSt12() const { return m_objSt12; }
  ORMIKSt18* GetORMIKSt18() const { return m_objSt18; }
  ORMIKBV2009* GetORMIKBV2009() const { return m_objBV2009; }
  ORMIKBBW202009* GetORMIKBBW202009() const { return m_objBBW202009; }
  ORMIKBBW70* GetORMIKBBW70() const { return m_objBBW70; }

  // Takes the parent and its Feststellungserklärung from the module object and sets the title; 0.
  int SetORMIKBBW1();
  // The previous owner from the case's master data; the tax office only when the master data knows it.
  void CopyVoreigentuemerFromORMIKStamm();
  // A parent that keeps its Feststellungserklärung by pointer and has none gets one once the person typed into
  // the form; true when it was made now.
  bool FeststellungAufAbruf();
  // Defaults of the case's master data, only into empty fields.
  void Vorbelegen();

  // The form key of the case: "BBW1", "FEST", "FEST09", "FESTSTELLUNGSERKLAERUNG12" (2016: "...16").
  virtual CString GetFormularKey() const;
  // The parent return the document shows, null without one.
  FormularDimensionMapBase* GetParent() const;

  ORMIKBBW1* m_objBBW1;
  ORMIKBBW2* m_objBBW2;
  ORMIKBBW20* m_objBBW20;
  ORMIKSt12* m_objSt12;
  ORMIKSt18* m_objSt18;
  ORMIKBV2009* m_objBV2009;
  ORMIKBBW202009* m_objBBW202009;
  ORMIKBBW70* m_objBBW70;

 protected:
  // True when this document prints the Feststellungserklärungen of the case (the editions before 2016).
  virtual bool DrucktFassung() const;

  // One print line: its text, the parent and the Feststellungserklärung it carries.
  struct Druckzeile {
    CString text;
    FormularDimensionMapBase* parent;
    ORMIKBBW1* fest;
  };
  // Walks the print lines in order, each parent fetched and given back; the visitor answers false to stop.
  void DruckzeilenDurchlaufen(const std::function<bool(const Druckzeile&)>& visit);

 private:
  void Merken(FormularDimensionMapBase* parent);
  void Uebernahme();

  // The parent the document pinned while it shows it.
  FormularDimensionMapBase* m_pGemerkt = nullptr;

  DECLARE_MESSAGE_MAP()
};
