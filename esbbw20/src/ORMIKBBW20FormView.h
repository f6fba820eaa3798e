// The four-page form view of the Land- und forstw. Grundbesitzwert of the law until 2008: the layout of its page set
// and the window title of its record.
#pragma once
#include "frame/ORMIKFormView.h"

class ORMIKBBW20;
class ORMIKBBW20Document;

class ORMIKBBW20FormView : public ORMIKFormView {
  DECLARE_DYNCREATE(ORMIKBBW20FormView)
 public:
  // "*BBW20_1.RRC" unless another layout is given.
  explicit ORMIKBBW20FormView(const char* layout = nullptr);
  ~ORMIKBBW20FormView() override;

  void OnInitialUpdate() override;
  void InitFormularInfo() override;

  // "Land- und forstw. Grundbesitzwert - " + location + " - " + the kind of property, as the window shows a record
  // that carries data.
  static CString Fenstertitel(const ORMIKBBW20& record);
  ORMIKBBW20Document* GetBBW20Document() const;

  DECLARE_MESSAGE_MAP()
};
