// "Angaben zum Grund und Boden" of a part (0 Wohnteil, 1 Betriebswohnungen) of a Grundstück of the agricultural
// return until 2008, in a property sheet of three pages (Bodenrichtwert, Geschoßflächenzahl, Berechnung). The pages
// write into the Grundstück directly; the caller recalculates its return after OK.
#pragma once
#include <cstdint>
#include <memory>

#include "frame/ORMIKDialog.h"

class CNPropertyPage;
class CNPropertySheet;
class ORMIKBBW20b;

class ORMIKBodenrichtwertDialog20 : public ORMIKDialog {
  DECLARE_DYNCREATE(ORMIKBodenrichtwertDialog20)
 public:
  ORMIKBodenrichtwertDialog20(ORMIKBBW20b* objekt, int teil, CWnd* parent);
  ~ORMIKBodenrichtwertDialog20() override;

  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  int CreateItem(CNItemBase* item, const char* name, CRect rect, CWnd* parent, UINT id, DWORD style) override;

  CNPropertySheet* GetSheet() const { return m_pSheet.get(); }

  static constexpr UINT kSheet = 20000;

 protected:
  ORMIKBodenrichtwertDialog20();

 private:
  ORMIKBBW20b* m_objBBW20b = nullptr;
  int m_Teil = -1;
  int32_t m_nSeiten = 3;
  std::unique_ptr<CNPropertySheet> m_pSheet;
  std::unique_ptr<CNPropertyPage> m_apSeiten[3];
};
