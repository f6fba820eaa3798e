// The four-page form view of the Anlage Grundstückswert: pages by the case's law, recalculation as the user types.
#pragma once
#include <cstdint>
#include <map>

#include "frame/grundbesitz/BBW2ItemIds.h"
#include "frame/grundbesitz/ORMIKGrundstueckFormView.h"

class FormularDimensionMapBase;
class MapBase;
class ORMIKBBW2;
class ORMIKErbbaurecht;
class ORMIKBBW2Document;
class ORMIKGebaeude;
class ORMIKGrundstueck;
class ORMIKMietermittlung;
class ORMIKRaum;
class ORMIKGebaeudeSonderfall;

class ORMIKBBW2FormView : public ORMIKGrundstueckFormView {
  DECLARE_DYNCREATE(ORMIKBBW2FormView)
 public:

  explicit ORMIKBBW2FormView(const char* layout = nullptr);
  ~ORMIKBBW2FormView() override;

  void DoDataExchange(CDataExchange* pDX) override;
  void OnInitialUpdate() override;
  void InitFormularInfo() override;
  void Init();

  LRESULT OnFieldChanged(WPARAM id, LPARAM unused);
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnUpdate(CView* sender, LPARAM hint, CObject* pHint) override;

  // The dialogs of the page's buttons; after OK the record is recalculated, marked modified and the page reloaded.
  void OnAbschlussBau();
  void OnGebaeudeklasse();
  void OnRegelherstellungskosten();

  void UpdateModernisierungpunkte(bool checked, int bit);
  virtual int GetModernisierungpunkte(int bit);

  // What a change of an item has recalculated: item id to handler; other ids change nothing.
  using Aenderung = void (ORMIKBBW2FormView::*)();
  static const std::map<UINT, Aenderung>& FeldAenderungen();

  // The law version of the document's case; the layout and every page follow it.
  Recht GetRecht() const;
  static const char* LayoutFuer(Recht recht);
  ORMIKBBW2Document* GetBBW2Document() const;
  // "Grundstück - " + address + kind and method, as the window shows it.
  static CString Fenstertitel(const ORMIKBBW2& bbw2);

 protected:
  // The opening of the form on the layout already chosen: title, costs, the host's update, enabling.
  void InitialUpdate();
  void ExchangeS1(CDataExchange* pDX, ORMIKBBW2Document* doc);
  void ExchangeS1Finanzamt(CDataExchange*, ORMIKBBW2Document*) {}
  void ExchangeS2(CDataExchange* pDX, ORMIKBBW2Document* doc);
  void ExchangeS3(CDataExchange* pDX, ORMIKBBW2Document* doc);
  // Page 3 from 2009; the 2016 view has its own.
  virtual void ExchangeS32009(CDataExchange* pDX, ORMIKBBW2Document* doc);
  void ExchangeS4(CDataExchange* pDX, ORMIKBBW2Document* doc);
  void ExchangeS42009(CDataExchange* pDX, ORMIKBBW2Document* doc);
  void ExchangeErbbaurecht(CDataExchange* pDX, ORMIKBBW2Document* doc);
  void ExchangeErtragswertSonstigeAngaben(CDataExchange* pDX, ORMIKBBW2Document* doc);
  void ExchangeGebaeudeAufFremdenGrund(CDataExchange* pDX, ORMIKBBW2Document* doc);
  void ExchangeVerkehrswertAndAnsatz(CDataExchange* pDX, ORMIKBBW2Document* doc);
  void ExchangeGrundstueck(CDataExchange* pDX, const UINT* ids, ORMIKGrundstueck& parzelle);
  void UpdateToolbar();

  void UpdateSummenS2();
  void UpdateSummenS3();
  void UpdateSummeMiete1() { UpdateSummeMiete2007(0, UeblicheMieteItem(1)); }
  void UpdateSummeMiete2() { UpdateSummeMiete2007(1, UeblicheMieteItem(2)); }
  void UpdateSummeMiete3() { UpdateSummeMiete2007(2, UeblicheMieteItem(3)); }
  void UpdateSummeMiete4() { UpdateSummeMiete2007(3, UeblicheMieteItem(4)); }
  void UpdateSummeMiete5() { UpdateSummeMiete2007(4, UeblicheMieteItem(5)); }
  void UpdateSummeMiete6() { UpdateSummeMiete2007(5, UeblicheMieteItem(6)); }
  void UpdateSummeMiete7() { UpdateSummeMiete2007(6, UeblicheMieteItem(7)); }
  void UpdateSummeMiete8() { UpdateSummeMiete2007(7, UeblicheMieteItem(8)); }
  void UpdateSummeMiete9() { UpdateSummeMiete2007(8, UeblicheMieteItem(9)); }
  void UpdateSummeMiete10() { UpdateSummeMiete2007(9, UeblicheMieteItem(10)); }
  void UpdateSummeMiete11() { UpdateSummeMiete2007(10, UeblicheMieteItem(11)); }
  void UpdateSummeMiete12() { UpdateSummeMiete2007(11, UeblicheMieteItem(12)); }
  void UpdateSummeMiete13() { UpdateSummeMiete2007(12, UeblicheMieteItem(13)); }
  void UpdateSummeMiete14() { UpdateSummeMiete2007(13, UeblicheMieteItem(14)); }
  void UpdateSummeMiete15() { UpdateSummeMiete2007(14, UeblicheMieteItem(15)); }
  void UpdateSummeMiete16() { UpdateSummeMiete2007(15, UeblicheMieteItem(16)); }
  void UpdateSummeMiete2007(int row, unsigned item);
  void UpdateGebaeude1() { UpdateGebaeudeZeile(1); }
  void UpdateGebaeude2() { UpdateGebaeudeZeile(2); }
  void UpdateGebaeude3() { UpdateGebaeudeZeile(3); }
  void UpdateGebaeude4() { UpdateGebaeudeZeile(4); }
  void UpdateGebaeude5() { UpdateGebaeudeZeile(5); }
  void UpdateGebaeude6() { UpdateGebaeudeZeile(6); }
  void UpdateGebaeude7() { UpdateGebaeudeZeile(7); }
  void UpdateGebaeude8() { UpdateGebaeudeZeile(8); }
  void UpdateGebaeude(int row, unsigned amountA, unsigned amountB, unsigned result);
  void UpdateFertigstellungsgrad();
  void UpdateErbbaurechtanteil();
  void UpdateBewirtschaftungskosten();
  void UpdateLiegenschaftszinssatz();
  void UpdateLiegenschaftszinssatz2();
  void UpdateSachwertfaktor();
  void UpdateVerkehrswert();

  // The record of the document, null without one.
  ORMIKBBW2* GetBBW2() const;
  // Recalculates the record for the document's valuation date.
  void BerechneDatensatz() override;
  // The Entschädigung question and the share of the Erbbaurecht, as both Erbbaurecht blocks show them.
  void ExchangeErbbauAnteil(CDataExchange* pDX, ORMIKErbbaurecht& e);

  // Rows on demand: the main building of the property is shown also before it exists.
  using Hauptgebaeude = ElementAufAbruf<ORMIKGebaeude>;
  // A new main building takes the layout of the case's law, as the document gives it an existing one.
  void Vorbereiten(Hauptgebaeude& haus);
  // The rent rows of the Sachwert page: enabled only for the Sachwertverfahren (emptied otherwise), exchanged.
  void SachwertzeilenFreigeben(int zeilen, bool sachwert);
  // The entries of the Erbbaurecht block and of the fremder-Grund block take typing only in their case.
  void ErbbaurechtFreigeben(bool erbbaurecht);
  void FremderGrundFreigeben(bool fremderGrund);
  void Sachwertzeilen(CDataExchange* pDX, Hauptgebaeude& haus, int zeilen);
  // The end of the Sachwert page: 22360, the outdoor-facility marks, the Sachwertfaktor.
  void SachwertSchluss(CDataExchange* pDX, ORMIKBBW2& b, ORMIKGebaeude& haus, bool sachwert);

 protected:
  // The dialogs of the edition: the 2016 view runs its own.
  virtual INT_PTR GebaeudeklasseDialog(ORMIKBBW2& bbw2, PtString& layout);
  virtual INT_PTR RegelherstellungskostenDialog(ORMIKBBW2& bbw2, ORMIKGebaeude& haus);

 private:
  // A click on a mark or a button of the page: what it writes at once; false for an id that is no mark's.
  bool Klick(UINT id);
  bool KlickBesonders(UINT id);
  void NachDialog();
  static unsigned UeblicheMieteItem(int row) { return BBW2ItemIds::MietzeileIds(row)[BBW2ItemIds::kUeblicheMiete]; }
  void UpdateGebaeudeZeile(int row);
  void ZeigeGrundstuecke(CDataExchange* pDX, ORMIKBBW2& bbw2, ORMIKBBW2Document* doc);

  DECLARE_MESSAGE_MAP()
};
