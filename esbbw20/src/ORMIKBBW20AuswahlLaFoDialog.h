// "Auswahl des Grundbesitzes": the kind of property, its special case, the share and two amounts of a
// Land- und forstw. Grundbesitzwert of the law until 2008.
#pragma once
#include <cstdint>

#include "frame/ORMIKDialog.h"

class ORMIKBBW20;
class ORMIKBBW20Document;
struct PtDate;

class ORMIKBBW20AuswahlLaFoDialog : public ORMIKDialog {
  DECLARE_DYNCREATE(ORMIKBBW20AuswahlLaFoDialog)
 public:
  ORMIKBBW20AuswahlLaFoDialog();
  // Over a record without a document.
  ORMIKBBW20AuswahlLaFoDialog(ORMIKBBW20* record, CWnd* parent);
  // Over the document's record: the document's views hand over their items first and show the result after OK.
  ORMIKBBW20AuswahlLaFoDialog(ORMIKBBW20Document* doc, CWnd* parent);
  ~ORMIKBBW20AuswahlLaFoDialog() override;

  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnRadioBebauung();

  // The combo line of a stored special case: the first i (0 to 3) whose code 4096 · 2^i is not below it; none (-1)
  // for 0 and for a value above the last code.
  static int SonderfallIndex(uint32_t sonderfall);

 protected:
  ORMIKBBW20Document* GetBBW20Document() const;
  PtDate Stichtag() const;

  ORMIKBBW20* m_objBBW20;

  DECLARE_MESSAGE_MAP()
};
