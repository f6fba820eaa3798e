// "Angaben zum Grund und Boden": one land parcel in a property sheet of three pages (Bodenrichtwert,
// Geschoßflächenzahl, Berechnung). On OK the data library recalculates the parcel under the case's valuation date.
#pragma once
#include <memory>

#include "frame/ORMIKDialog.h"
#include "ptdb/PtDate.h"

class CNPropertyPage;
class CNPropertySheet;
class ORMIKBBW2Document;
class ORMIKGrundstueck;

class ORMIKBodenrichtwertDialog : public ORMIKDialog {
  DECLARE_DYNCREATE(ORMIKBodenrichtwertDialog)
 public:
  ORMIKBodenrichtwertDialog(ORMIKGrundstueck* grundstueck, CNDialog* parent);
  ~ORMIKBodenrichtwertDialog() override;

  int CreateItem(CNItemBase* item, const char* name, CRect rect, CWnd* parent, UINT id, DWORD style) override;
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  int UpdateDocViews(int save);

  CNPropertySheet* GetSheet() const { return m_pSheet.get(); }
  CNPropertyPage* GetSeite(int i) const { return i >= 0 && i < 3 ? m_apSeiten[i] : nullptr; }
  // The document the sheet was opened from, when it is an Anlage Grundstückswert.
  ORMIKBBW2Document* BBW2Dokument() const;
  // The case's valuation date; empty without an Anlage Grundstückswert.
  PtDate Stichtag() const;

  static constexpr UINT kSheet = 20000;

 protected:
  ORMIKBodenrichtwertDialog();

 private:
  ORMIKGrundstueck* m_pGrundstueck = nullptr;
  int32_t m_nSeiten = 3;
  std::unique_ptr<CNPropertySheet> m_pSheet;
  CNPropertyPage* m_apSeiten[3] = {nullptr, nullptr, nullptr};

  DECLARE_MESSAGE_MAP()
};
