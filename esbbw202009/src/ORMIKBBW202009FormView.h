// The eight-page form view of the "Land- und forstw. Grundbesitzwert" from 2009: location, share and answers with
// the linked real-estate return; landwirtschaftliche Nutzung; forest and animals; the forest's Mindestwert and the
// Weinbau; gärtnerische Nutzung and Sondernutzungen; sonstige Nutzungen and Nebenbetriebe; the simplified method and
// the split; the livestock units. Printed, an area shows as hectares, ar and m².
#pragma once
#include <cstdint>

#include "frame/ORMIKFormView.h"

class ORMIKBBW2;
class ORMIKBBW202009;
class ORMIKBBW202009Document;

class ORMIKBBW202009FormView : public ORMIKFormView {
  DECLARE_DYNCREATE(ORMIKBBW202009FormView)
 public:
  explicit ORMIKBBW202009FormView(const char* layout = nullptr);
  ~ORMIKBBW202009FormView() override;

  static constexpr const char* kLayout = "*LAFO09_1.RRC";

  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnInitialUpdate() override;
  void OnInitialPageUpdate() override;
  void OnUpdate(CView* sender, LPARAM hint, CObject* pHint) override;
  void InitFormularInfo() override;
  int OnGetMenuTree(TMenuTree& tree, int flag) override;

  // A finished change of an item: the page's totals when the item is one they add up. Always 0.
  LRESULT OnFieldChanged(WPARAM id, LPARAM unused);
  void UpdateSummenS2();
  void UpdateSummenS3();
  void UpdateSummenS4();
  void UpdateSummenS5();
  void UpdateSummenS6();
  void UpdateSummenS7();
  void UpdateSummenS8();
  void UpdateAufteilungPersGes();

  void OnNichtLafonutzungJa();
  void OnNichtLafonutzungNein();
  void OnFlaechenAndereZweckeJa();
  void OnFlaechenAndereZweckeNein();
  void OnClickGemeinTierhaltungJa();
  void OnClickGemeinTierhaltungNein();
  void OnClickUeberbestandJa();
  void OnClickUeberbestandNein();
  void OnClickForstUeberbestandJa();
  void OnClickForstUeberbestandNein();
  void OnClickWeinbauUeberbestandJa();
  void OnClickWeinbauUeberbestandNein();

  void OnBtnMindestwertVerbindlichkeiten();
  void OnBtnVerkehrswert();
  void OnBtnBetriebswohnung();
  void OnBtnWohnteil();
  // The links to real-estate returns; a return linked now takes the share of the role given.
  void CallBetriebswohnung_Wohnteil(bool betriebswohnung);

  void ExchangeS1(CDataExchange* pDX, ORMIKBBW202009Document* doc);
  void ExchangeS1Finanzamt(CDataExchange*, ORMIKBBW202009Document*) {}
  void ExchangeS2(CDataExchange* pDX, ORMIKBBW202009Document* doc);
  void ExchangeS3(CDataExchange* pDX, ORMIKBBW202009Document* doc);
  void ExchangeS4(CDataExchange* pDX, ORMIKBBW202009Document* doc);
  void ExchangeS5(CDataExchange* pDX, ORMIKBBW202009Document* doc);
  void ExchangeS6(CDataExchange* pDX, ORMIKBBW202009Document* doc);
  void ExchangeS7(CDataExchange* pDX, ORMIKBBW202009Document* doc);
  void ExchangeS8(CDataExchange* pDX, ORMIKBBW202009Document* doc);
  void Init() {}

  // The hectare split of an area into whole hectares, ar and m² in three items; printing only, and only for an area
  // above 0.
  void Exchange_Flaeche(CDataExchange* pDX, UINT idHa, UINT idAr, UINT idQm, double flaeche);
  // The same split as one text "ha/ar/m²" in the item, a negative area with its sign once before the hectares; an
  // area of 0 leaves the item as it is.
  void Exchange_Flaeche2(CDataExchange* pDX, UINT id, double flaeche);
  // The values of the one linked real-estate return on page 1; with no or several links the layout's own (false).
  bool ZeigeVerbundenesGrundstueck(const ORMIKBBW202009& r);
  // The items of the linked return's values emptied.
  void LoescheVerbundenesGrundstueck();

  // The split of an area in m², rounded once: a negative area keeps its sign apart.
  struct Hektarteilung {
    bool negativ;
    int64_t ha, ar, qm;
  };
  static Hektarteilung Teile(double flaeche);
  // Whether the acquirer's share is given: a percentage, or numerator and denominator.
  static bool AnteilErwerberGegeben(const ORMIKBBW202009& r);
  // "Land- und forstw. Grundbesitzwert - " + town, street and number + " - ", as the window shows it at opening.
  static CString Fenstertitel(const ORMIKBBW202009& r);
  ORMIKBBW202009Document* GetBBW202009Document() const;

 protected:
  ORMIKBBW202009* GetBBW202009() const;
  bool Drucken() const;
  // How an area item takes its field: an amount, or one that keeps the field's typed zero.
  enum class Art { Betrag, BetragNull };
  // An area: its item, or, printed, its split into the three items from `split` (0: id + 1).
  void Flaeche(CDataExchange* pDX, UINT id, double& feld, Art art, UINT split = 0);
  // An area that, printed, shows its split as text in its own item.
  void FlaecheText(CDataExchange* pDX, UINT id, double& feld);
  // A result shown on load.
  void Ergebnis(CDataExchange* pDX, UINT id, const double& wert);
  // A livestock result shown on load.
  void ErgebnisVieheinheiten(CDataExchange* pDX, UINT id, const ORMIKBBW202009& r, const double& wert);
  // An area total shown on load, printed also split into the three items after it.
  void ErgebnisFlaeche(CDataExchange* pDX, UINT id, const double& wert);
  void ZeigeLinkwert(UINT id, double wert);
  // The page into the record and the record calculated once; null when there is no record or the page refused an
  // entry (its message was shown).
  ORMIKBBW202009* LiesUndBerechne();
  // A click on a mark of an answer pair that excludes the other: the answer into the record, the document modified.
  void KlickJaNein(UINT geklickt);
  // A click on a mark of the pair of m_FlaechenAndereZwecke, which takes an answer once and disables nothing.
  void KlickFlaechenAndereZwecke(UINT geklickt, UINT anderes, uint32_t code);
  // A result of the livestock units, "nicht bekannt" where the law's keys are not.
  void ZeigeVieheinheiten(UINT id, const ORMIKBBW202009& r, const double& wert);

  DECLARE_MESSAGE_MAP()
};
