// The four-page form view of the Land- und forstw. Grundbesitzwert of the law until 2008: location and Wohnteil,
// Betriebswohnungen, Betriebsteil and its further answers, in the layout of the Stichtag's page set; its answers, the
// exclusive mark groups and the Sondernutzungen annex.
#pragma once
#include <cstdint>

#include "frame/grundbesitz/ORMIKGrundstueckFormView.h"

class ORMIKBBW20;
class ORMIKBBW20a;
class ORMIKBBW20Document;
class ORMIKMietermittlung;
class ORMIKRaum;

class ORMIKBBW20FormView : public ORMIKGrundstueckFormView {
  DECLARE_DYNCREATE(ORMIKBBW20FormView)
 public:
  // "*BBW20_1.RRC" unless another layout is given.
  explicit ORMIKBBW20FormView(const char* layout = nullptr);
  ~ORMIKBBW20FormView() override;

  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnInitialUpdate() override;
  void OnUpdate(CView* sender, LPARAM hint, CObject* pHint) override;
  void InitFormularInfo() override;

  void ExchangeS1(CDataExchange* pDX, ORMIKBBW20Document* doc);
  void ExchangeS1Finanzamt(CDataExchange*, ORMIKBBW20Document*) {}
  void ExchangeS2(CDataExchange* pDX, ORMIKBBW20Document* doc);
  void ExchangeS3(CDataExchange* pDX, ORMIKBBW20Document* doc);
  void ExchangeS4(CDataExchange* pDX, ORMIKBBW20Document* doc);
  void ExchangeBebauteFlaeche(CDataExchange* pDX, ORMIKBBW20Document* doc);
  // A rent row of the 2007 layout: 8 ids, an id 0 is a column the page does not have.
  void ExchangeWohnung2007(CDataExchange* pDX, const UINT* ids, ORMIKRaum& raum);
  // A rent row of the layout until 2006: 12 ids with its three rent-determination parts.
  void ExchangeWohnung(CDataExchange* pDX, const UINT* ids, ORMIKRaum& raum);
  void ExchangeMietermittlung(CDataExchange* pDX, UINT zahl, UINT miete, ORMIKMietermittlung& teil);

  // A click on a mark of one of the 21 answer pairs; false for any other item.
  bool OnClickJaNein(UINT id);
  // Creates the Sondernutzungen annex at the first Ja of its four answers, deletes it when all four are Nein.
  void OnBBW20aChange();
  void OnClickSonderfall(UINT id);
  void OnClickArtDerAusstattung(UINT id);
  void OnClickNutzung(UINT id);
  void OnClickErbbaurechtJaNein(UINT id);
  void OnClickEntschaedigung(UINT id);
  void OnInBebauungWohnteil();
  void OnInBebauungBetriebsteil();
  void OnAbschlussBau(int teil, UINT id);
  void OnAbschlussBau1() { OnAbschlussBau(0, 22340); }
  void OnAbschlussBau2() { OnAbschlussBau(1, 17022); }
  void OnZurFeststellung();
  // "Angaben zum Grund und Boden" of the part (0 Wohnteil, 1 Betriebswohnungen) of m_objWohnteil; after OK the
  // record is recalculated and the page shows the part's land data again.
  void OnBodenrichtwert(int teil);
  void OnBodenrichtwert1() { OnBodenrichtwert(0); }
  void OnBodenrichtwert2() { OnBodenrichtwert(1); }
  // "Angaben zur Zu- und Verpachtung" on the record; after OK the form shows the rows' shares again.
  void OnClickZuVerpachtung();
  void Init() {}

  // A finished change of an item. Always 0.
  LRESULT OnFieldChanged(WPARAM id, LPARAM unused);
  void UpdateMiete2007(int row, UINT zahl, UINT betrag, UINT ergebnis);
  void UpdateSummenS1();
  void UpdateSummenS2();
  void UpdateFertigstellungsgrad();
  void UpdateErbbaurechtanteil();

  // "Land- und forstw. Grundbesitzwert - " + location + " - " + the kind of property, as the window shows a record
  // that carries data.
  static CString Fenstertitel(const ORMIKBBW20& record);
  ORMIKBBW20Document* GetBBW20Document() const;

 protected:
  void BerechneDatensatz() override;

 private:
  ORMIKBBW20* GetBBW20() const;
  bool Layout2007() const;
  // The Ja/Nein items of an answer: the given answer's item disabled, the other enabled; none given, both enabled.
  void Antwortfreigabe(UINT ja, UINT nein);
  // The rows of the rent table from `von` to `bis`, each shown also before it exists.
  void ExchangeMietzeilen(CDataExchange* pDX, int von, int bis);
  // The open form of the annex closes, after storing what was typed into it.
  void SchliesseAnlage(const ORMIKBBW20a& anlage);
  // The page's parts of m_objWohnteil recalculated and its three sums shown.
  void ZeigeSummen(int teil, UINT s1, UINT s2, UINT s3);

  DECLARE_MESSAGE_MAP()
};
