// "Angaben zur Zu- und Verpachtung": per use with leased areas, which Wirtschaftsgüter are leased in or out and with
// which shares of the Ertragswert. The dialog edits the record's own rows; the caller stores and reloads.
#pragma once
#include "frame/ORMIKDialog.h"
#include "records/ORMIKNutzungenPachtDSet.h"

class ORMIKBBW20;
class ORMIKNutzungenPacht;

class ORMIKZuVerpachtungDialog : public ORMIKDialog {
  DECLARE_DYNCREATE(ORMIKZuVerpachtungDialog)
 public:
  ORMIKZuVerpachtungDialog(ORMIKBBW20* record, CWnd* parent);
  ~ORMIKZuVerpachtungDialog() override;

  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnChangeNutzung();

 protected:
  ORMIKZuVerpachtungDialog();
  void InitCombobox();

  ORMIKBBW20* m_objBBW20 = nullptr;
  ORMIKNutzungenPachtDSet m_setNutzungenPacht{nullptr};
  // The row of the selected use, pinned while it is current.
  ORMIKNutzungenPacht* m_objNutzungenPacht = nullptr;

 private:
  void Waehle(ORMIKNutzungenPacht* row);
  void Freigabe();
  void ZeigeStandardanteile();

  DECLARE_MESSAGE_MAP()
};
