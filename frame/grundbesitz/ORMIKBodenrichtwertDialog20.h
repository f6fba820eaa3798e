// "Angaben zum Grund und Boden" of a part (0 Wohnteil, 1 Betriebswohnungen) of a Grundstück of the agricultural
// return until 2008, in a property sheet of three pages (Bodenrichtwert, Geschoßflächenzahl, Berechnung). The pages
// write into the Grundstück directly; the caller recalculates its return after OK.
#pragma once
#include <memory>

#include "frame/ORMIKBlattDialog.h"

class CNPropertyPage;
class ORMIKBBW20b;

class ORMIKBodenrichtwertDialog20 : public ORMIKBlattDialog {
  DECLARE_DYNCREATE(ORMIKBodenrichtwertDialog20)
 public:
  ORMIKBodenrichtwertDialog20(ORMIKBBW20b* objekt, int teil, CWnd* parent);
  ~ORMIKBodenrichtwertDialog20() override;

  BOOL OnInitDialog() override;

 protected:
  ORMIKBodenrichtwertDialog20();

 private:
  ORMIKBBW20b* m_objBBW20b = nullptr;
  int m_Teil = -1;
  std::unique_ptr<CNPropertyPage> m_apSeiten[3];
};
