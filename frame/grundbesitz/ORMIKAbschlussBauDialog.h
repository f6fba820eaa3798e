// "Abschluß der Baumaßnahme": whether a construction measure is completed, when, and one number.
#pragma once
#include "frame/ORMIKDialog.h"
#include "ptdb/PtDate.h"
#include "ptdb/PtString.h"

class ORMIKAbschlussBauDialog : public ORMIKDialog {
  DECLARE_DYNCREATE(ORMIKAbschlussBauDialog)
 public:
  ORMIKAbschlussBauDialog();
  ORMIKAbschlussBauDialog(CWnd* parent, unsigned short* flag, int* number, PtDate* date, PtString& layout);
  ~ORMIKAbschlussBauDialog() override;

  // The layout for a valuation date: "*BBWE.RRC" before 2009, "*BBWE_1.RRC" from 2009 or without a date.
  static PtString LayoutFuer(const PtDate& stichtag);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnClickBaumassnahme();

 private:
  void ShowCompleted(bool completed);

  unsigned short* m_pAbgeschlossen;
  int* m_pWert;
  PtDate* m_pDatum;

  DECLARE_MESSAGE_MAP()
};
