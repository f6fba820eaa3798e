// "Angaben zur Zu- und Verpachtung": per use with leased areas, which Wirtschaftsgüter are leased in or out and with
// which shares of the Ertragswert. The dialog edits the record's own rows; the caller stores and reloads.
#pragma once
#include "frame/ORMIKDialog.h"
#include "records/ORMIKNutzungenPachtDSet.h"

class CView;
class ORMIKBBW20;
class ORMIKDocument;
class ORMIKNutzungenPacht;

class ORMIKZuVerpachtungDialog : public ORMIKDialog {
  DECLARE_DYNCREATE(ORMIKZuVerpachtungDialog)
 public:
  ORMIKZuVerpachtungDialog(ORMIKBBW20* record, CWnd* parent);
  // The command of a form over the record: the form's items go into the record, the dialog runs over it, and after
  // OK the document is modified and the form shows the rows again. Nothing without a document or record, or while
  // an item refuses what was typed.
  static void AusFormular(CView& form, ORMIKDocument* doc, ORMIKBBW20* record);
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
