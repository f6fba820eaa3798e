// "Auswahl des Grundbesitzes": the master data of an agricultural return from 2009 (valuation path, Bundesland and
// Regierungsbezirk, share, Einheitswert, the self-determined value), on a new record or on the record of an open
// form, whose views it exchanges and which it recalculates.
#pragma once
#include "frame/ORMIKDialog.h"

class ORMIKBBW202009;
class ORMIKBBW202009Document;

class ORMIKBBW202009StammDialog : public ORMIKDialog {
  DECLARE_DYNCREATE(ORMIKBBW202009StammDialog)
 public:
  ORMIKBBW202009StammDialog(ORMIKBBW202009* record, CWnd* parent);
  ORMIKBBW202009StammDialog(ORMIKBBW202009Document* document, CWnd* parent);
  ~ORMIKBBW202009StammDialog() override;

  static constexpr const char* kLayout = "*LAFOSTAMM.RRC";
  static constexpr const char* kLayout12 = "*LAFOSTAMM12.RRC";

  // A run that does not end with OK leaves the record with the Bundesland it opened with: a Bundesland changed
  // in the dialog would otherwise stand beside a Regierungsbezirk of another Land.
  INT_PTR DoModal() override;
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnBundeslandChanged();
  void FillAndEnableBundeslandUndRegierungsbezirk();
  // Every view of the document exchanges its page (1: into the record); without a return's document nothing. 0.
  int UpdateDocViews(int save);

 protected:
  ORMIKBBW202009StammDialog();
  ORMIKBBW202009Document* GetBBW202009Document() const;

  ORMIKBBW202009* m_objBBW202009 = nullptr;

  DECLARE_MESSAGE_MAP()
};
