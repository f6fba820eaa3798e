// The form document of the "Land- und forstw. Grundbesitzwert" of the law from 2009: one record of the case on the
// eight pages of the form LAFO09.
#pragma once
#include "frame/ORMIKDocument.h"

class ORMIKBBW202009;

class ORMIKBBW202009Document : public ORMIKDocument {
  DECLARE_DYNCREATE(ORMIKBBW202009Document)
 public:
  ORMIKBBW202009Document();
  ~ORMIKBBW202009Document() override;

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
  virtual void OnSeite5();
  virtual void OnSeite6();
  virtual void OnSeite7();
  virtual void OnSeite8();
  // The master data of the return: on OK the form is retitled and the record stored.
  virtual void OnStamm();

  ORMIKBBW202009* GetORMIKBBW202009() const { return m_objBBW202009; }
  int SetORMIKBBW202009(int unused);
  void UpdateFinanzamtAktenzeichen();
  bool ZeigtDatensatz(const FormularDimensionMapBase* record, long teil) const override;

  static constexpr const char* kFormularKey = "LAFO09";
  static constexpr const char* kTitel = "Land- und forstw. Grundbesitzwert";
  static constexpr const char* kStammTitel = "Anlage Grundbesitzwert - ";
  // The one text that tells the person the record could not be stored.
  static constexpr const char* kNichtGespeichert =
      "Der Land- und forstw. Grundbesitzwert konnte nicht gespeichert werden.";

 protected:
  ORMIKBBW202009* m_objBBW202009;

  DECLARE_MESSAGE_MAP()
};
