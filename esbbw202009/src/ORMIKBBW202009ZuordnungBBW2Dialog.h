// "Verbindungen zu Anlagen Grundstückswert" of the agricultural return: the real-estate returns that are its
// Betriebswohnungen and its Wohnteil, with the share and entries each carries for the two roles.
#pragma once
#include "frame/betrieb/ORMIKSt12ZuordnungDialog.h"

class ORMIKBBW2;
class ORMIKBBW2QSet;
class ORMIKBBW202009;

class ORMIKBBW202009ZuordnungBBW2Dialog : public ORMIKSt12ZuordnungDialog {
  DECLARE_DYNCREATE(ORMIKBBW202009ZuordnungBBW2Dialog)
 public:
  static constexpr const char* kLayout = "*ERB12ZGVLAFO.RRC";

  // `betriebswohnung`: a return linked now takes the Betriebswohnung share 1/1, else the Wohnteil share.
  ORMIKBBW202009ZuordnungBBW2Dialog(ORMIKBBW202009* record, ORMIKBBW2QSet* links, CWnd* parent, bool betriebswohnung);
  ~ORMIKBBW202009ZuordnungBBW2Dialog() override;

  void DoDataExchange(CDataExchange* pDX) override;
  void OnSelChanged();
  void OnConnect();
  void OnDisconnect();
  void OnOK() override;
  void OnCancel() override;

 protected:
  ORMIKBBW202009ZuordnungBBW2Dialog();
  void InitListbox() override;
  void VorVerbinden(FormularDimensionMapBase& gewaehlt) override;

 private:
  // The selected line's link becomes current and the items show it.
  void ZeigeGewaehlte();
  // The items into the current link, which is stored; false when an item was refused.
  bool SpeichereAktuelle();
  // The record's two flags from its links, the record stored.
  void SpeichereFlags();

  bool m_bBetriebswohnung;
  ORMIKBBW202009* m_objBBW202009;
  ORMIKBBW2QSet* m_setBBW2;
  // Held by the set while the dialog runs.
  ORMIKBBW2* m_objAktBBW2 = nullptr;

  DECLARE_MESSAGE_MAP()
};
