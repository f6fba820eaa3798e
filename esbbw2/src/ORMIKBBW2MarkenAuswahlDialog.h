// "Auswahl des Grundstücks" by a relief mark of the real-estate records: lists the marked records (managing mode
// 1) or the unmarked ones (choosing mode 0), marks one more with Neu and takes the mark off with Löschen.
#pragma once
#include "frame/Auswahlliste.h"
#include "frame/ORMIKDialog.h"
#include "mfc/CPtrList.h"

class ORMIKBBW2;
class ORMIKBBW2Set;

class ORMIKBBW2MarkenAuswahlDialog : public ORMIKDialog {
 public:
  // Modus 0 chooses among the unmarked records, 1 manages the marked ones, any other value lists every record.
  ORMIKBBW2MarkenAuswahlDialog(const char* layout, CWnd* parent, ORMIKBBW2Set* set, int modus);
  ORMIKBBW2MarkenAuswahlDialog(UINT templateId, CWnd* parent, ORMIKBBW2Set* set, int modus);
  ORMIKBBW2MarkenAuswahlDialog(CNFrameDesc* frame, CNDocument* document, CWnd* parent, ORMIKBBW2Set* set, int modus);
  ~ORMIKBBW2MarkenAuswahlDialog() override;

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnNeu();
  void OnDelete();
  void OnClose();
  // After IDOK the chosen record; null when no line was chosen.
  ORMIKBBW2* GetORMIKBBW2() const { return m_objBBW2; }

 protected:
  void InitListbox();
  // The dialog's mark in a record.
  virtual uint16_t& Marke(ORMIKBBW2& rec) const = 0;
  // Takes the mark off the record with what belongs to it and stores what changed; false when a store failed.
  virtual bool EntferneMarke(ORMIKBBW2& rec) = 0;
  // Runs a dialog of the same class in mode 0 and answers the record it delivered (null when none).
  virtual ORMIKBBW2* WaehleUnmarkiert() = 0;
  virtual void VorAbbruch() {}

  ORMIKBBW2* m_objBBW2;
  ORMIKBBW2Set* m_pBBW2Set;
  int m_nModus;
  CPtrList m_listBBW2;

 private:
  void init();

  Auswahlliste<ORMIKBBW2> m_auswahl{*this, m_listBBW2, [this] { InitListbox(); }};

  DECLARE_MESSAGE_MAP()
};
