// "Auswahl Anlage Anteilsbewertung": the case's Anlagen Anteilsbewertung, to open one (with Neu and Löschen) or, in
// link mode, to assign one as a share to an Anlage Betriebsvermögen.
#pragma once
#include "frame/Auswahlliste.h"
#include "frame/ORMIKDialog.h"
#include "mfc/CPtrList.h"

class ORMIKSt12;
class ORMIKSt18;
class ORMIKSt18Set;

class ORMIKSt18AuswahlDialog : public ORMIKDialog {
  DECLARE_DYNCREATE(ORMIKSt18AuswahlDialog)
 public:
  // `bVerwalten` false is link mode: only records free for a link to `zuordnungSt12` are listed.
  ORMIKSt18AuswahlDialog(const char* layout, CWnd* parent, ORMIKSt18Set* set, bool bVerwalten,
                         ORMIKSt12* zuordnungSt12);
  ORMIKSt18AuswahlDialog(UINT templateId, CWnd* parent, ORMIKSt18Set* set, bool bVerwalten,
                         ORMIKSt12* zuordnungSt12);
  ORMIKSt18AuswahlDialog(CNFrameDesc* frame, CNDocument* document, CWnd* parent, ORMIKSt18Set* set,
                         bool bVerwalten, ORMIKSt12* zuordnungSt12);
  ~ORMIKSt18AuswahlDialog() override;

  // The chosen or newly created record after IDOK; null when none.
  ORMIKSt18* GetORMIKSt18() const { return m_objSt18; }

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnClose();
  void OnNeu();
  void OnDelete();

 protected:
  ORMIKSt18AuswahlDialog();
  void InitListbox();

  ORMIKSt18* m_objSt18 = nullptr;
  ORMIKSt18Set* m_setSt18 = nullptr;
  ORMIKSt12* m_objZuordnungSt12 = nullptr;
  bool m_bVerwalten = true;
  // The listed records in the order of the lines, each pinned while it is listed.
  CPtrList m_listSt18;

 private:
  // Whether link mode leaves the record out: already a share, or valued from the very St12 to receive it.
  bool NichtZuordenbar(ORMIKSt18& rec) const;
  Auswahlliste<ORMIKSt18> m_auswahl{*this, m_listSt18, [this] { InitListbox(); }};

  DECLARE_MESSAGE_MAP()
};
