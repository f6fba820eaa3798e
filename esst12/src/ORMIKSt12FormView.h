// The four-page form view of the Anlage Betriebsvermögen: the business and its acquirers, the balance in both
// columns, the Hinzu- und Abrechnungen and the value of the business assets.
#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "frame/ORMIKFormView.h"

class CCmdUI;
class ORMIKErwerber;
class ORMIKSt12;
class ORMIKSt12Document;

class ORMIKSt12FormView : public ORMIKFormView {
  DECLARE_DYNCREATE(ORMIKSt12FormView)
 public:
  explicit ORMIKSt12FormView(const char* layout = nullptr);
  ~ORMIKSt12FormView() override;

  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnInitialUpdate() override;
  void OnUpdate(CView* sender, LPARAM hint, CObject* pHint) override;
  void InitFormularInfo() override;

  // Makes both exchange objects again and reads the AutoUpdate setting again.
  void Init();
  // Repaints the frame's toolbar (control 10031).
  void UpdateToolbar();

  void ExchangeS1(CDataExchange* pDX, ORMIKSt12Document* doc);
  void ExchangeS2(CDataExchange* pDX, ORMIKSt12Document* doc);
  void ExchangeS3(CDataExchange* pDX, ORMIKSt12Document* doc);
  void ExchangeS4(CDataExchange* pDX, ORMIKSt12Document* doc);
  // One acquirer row of page 1, loaded only: name[, first name], street, place, share "12,50 %".
  void ExchangeErwerber(CDataExchange* pDX, UINT name, UINT strasse, UINT ort, UINT anteil, ORMIKErwerber& e);
  // The counts of the linked properties by line, with their marks; loaded only.
  void ExchangeInlBetriebsgrundstuecke(CDataExchange* pDX, ORMIKSt12Document* doc);
  // The counts of the linked participations and shares with their marks (law from 2007); loaded only.
  void ExchangeBeteiligungenPersG(CDataExchange* pDX, const ORMIKSt12& rec);
  void ExchangeAnteileKapG(CDataExchange* pDX, const ORMIKSt12& rec);
  void ExchangeS1Finanzamt(CDataExchange* pDX, ORMIKSt12Document* doc);

  // The document when it is an Anlage Betriebsvermögen, else null.
  ORMIKSt12Document* GetSt12Document() const;
  // Its record, null without one.
  ORMIKSt12* GetORMIKSt12() const;

  // What leaving an item or the field-changed message runs: the section handler, after carrying the amount of the
  // StB item `stb` into the BewG item `bewg` (both 0: nothing carried).
  using Abschnitt = void (ORMIKSt12FormView::*)();
  struct Ausloeser {
    Abschnitt handler;
    UINT stb;
    UINT bewg;
  };
  // Leaving an item (its lost focus).
  static const std::map<UINT, Ausloeser>& VerlassenAenderungen();
  // The field-changed message 7286 (items 21215 to 21430 only).
  static const std::map<UINT, Ausloeser>& FeldAenderungen();
  // Each section handler: the pages it calculates (page 4 always) and the results it shows.
  struct Abschnittsrechnung {
    Abschnitt handler;
    bool s2;
    bool s3;
    std::vector<UINT> ergebnisse;
  };
  static const std::vector<Abschnittsrechnung>& Abschnittsrechnungen();

  LRESULT OnFieldChanged(WPARAM id, LPARAM unused);
  void OnKillFocus(UINT id);
  void UpdateSummeAV();
  void UpdateSummeSachanlagen();
  void UpdateSummeAusstattung();
  void UpdateSummeFinanzen();
  void UpdateRohbetriebsvermoegen();
  void UpdateSummeVorraete();
  void UpdateSummeForderung();
  void UpdateSummeSchuldposten();
  void UpdateSummeHinzuAbrechnungen();
  // The corrected profit from 21418 to 21420; recalculates only when it changed.
  void UpdateSummeHinzuAbrechnungenA();
  // The pro-rata profit typed into 21430 stays (the manual flag) until the item is emptied.
  void ChangeKorGewinnVerlustZ99Manuell();
  void OnClickVermoegenBeguenstJa();
  void OnClickVermoegenBeguenstNein();
  void OnClickLafoInlandJa();
  void OnClickLafoInlandNein();
  void OnChangeAutoUpdate();
  void OnUpdateAutoUpdate(CCmdUI* ui);
  void OnClickFinanzamt();
  void OnErwerber();
  // The link dialogs (10253, 10261, 10263); after OK, or after Cancel once a link changed, the linked values and sums.
  void OnGrundstueck();
  void OnZuordnungPersG();
  void OnZuordnungKapG();

  // Exchange objects on this view: loading (record to form) and saving (form to record).
  CDataExchange* m_pDXLaden;
  CDataExchange* m_pDXSpeichern;
  // The AutoUpdate setting as this view read it ("vavizido.ini", "ERB", "AutoUpdate").
  int m_AutoUpdate;

 protected:
  // A result of the calculation: loaded only, "nicht bekannt" when not known, never typed into.
  void ZeigeErgebnis(CDataExchange* pDX, UINT id, const ORMIKSt12& rec, const double& field);
  // A whole number or mark shown only.
  void ZeigeZahl(CDataExchange* pDX, UINT id, long value);
  void ZeigeMarke(CDataExchange* pDX, UINT id, bool value);
  // The balance lines of page 2 (items up to `bis`) or page 3 (from `ab`): typed lines both ways, linked lines
  // loaded only.
  void ExchangeBilanz(CDataExchange* pDX, ORMIKSt12& rec, UINT ab, UINT bis);


 private:
  void Ausloesen(const Ausloeser& a);
  // With AutoUpdate on: a changed StB amount goes into its field and into the BewG item.
  void UebertrageBetrag(UINT stb, UINT bewg);
  // The handler's section calculated once (the page read first when asked); null when nothing was calculated.
  const Abschnittsrechnung* Berechne(Abschnitt handler, bool seiteLesen);
  void Neuberechnen(Abschnitt handler);
  // A result item shows its field, or "nicht bekannt".
  void ErgebnisZeigen(UINT id);
  void SpeichereJaNein(UINT geklickt, UINT partner, unsigned short maske, uint32_t ORMIKSt12::*feld);
  void SpeichereJaNein(UINT geklickt, UINT partner, unsigned short maske, uint16_t ORMIKSt12::*feld);

  // The item the field-changed message just recalculated for, so its lost focus does not again.
  UINT m_nBerechnet = 0;

  DECLARE_MESSAGE_MAP()
};
