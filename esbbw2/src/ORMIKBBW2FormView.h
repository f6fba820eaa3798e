// The four-page form view of the Anlage Grundstückswert: pages by the case's law, recalculation as the user types.
#pragma once
#include <cstdint>
#include <map>

#include "esbbw2/src/BBW2ItemIds.h"
#include "esbbw2/src/ElementAufAbruf.h"
#include "frame/ORMIKFormView.h"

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

class ORMIKBBW2FormView : public ORMIKFormView {
  DECLARE_DYNCREATE(ORMIKBBW2FormView)
 public:
  // The law versions of the form, by valuation date and case version.
  enum class Recht { AltD, AltE, Ab2007, Ab2009, Ab2012 };

  explicit ORMIKBBW2FormView(const char* layout = nullptr);
  ~ORMIKBBW2FormView() override;

  void DoDataExchange(CDataExchange* pDX) override;
  void OnInitialUpdate() override;
  void InitFormularInfo() override;
  void Init();

  LRESULT OnFieldChanged(WPARAM id, LPARAM unused);
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnUpdate(CView* sender, LPARAM hint, CObject* pHint) override;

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
  void ExchangeS1(CDataExchange* pDX, ORMIKBBW2Document* doc);
  void ExchangeS1Finanzamt(CDataExchange*, ORMIKBBW2Document*) {}
  void ExchangeS2(CDataExchange* pDX, ORMIKBBW2Document* doc);
  void ExchangeS3(CDataExchange* pDX, ORMIKBBW2Document* doc);
  void ExchangeS32009(CDataExchange* pDX, ORMIKBBW2Document* doc);
  void ExchangeS4(CDataExchange* pDX, ORMIKBBW2Document* doc);
  void ExchangeS42009(CDataExchange* pDX, ORMIKBBW2Document* doc);
  void ExchangeErbbaurecht(CDataExchange* pDX, ORMIKBBW2Document* doc);
  void ExchangeErtragswertSonstigeAngaben(CDataExchange* pDX, ORMIKBBW2Document* doc);
  void ExchangeGebaeudeAufFremdenGrund(CDataExchange* pDX, ORMIKBBW2Document* doc);
  void ExchangeVerkehrswertAndAnsatz(CDataExchange* pDX, ORMIKBBW2Document* doc);
  void ExchangeGrundstueck(CDataExchange* pDX, const UINT* ids, ORMIKGrundstueck& parzelle);
  void ExchangeMietermittlung(CDataExchange* pDX, const UINT* ids, ORMIKMietermittlung& teil);
  void ExchangeRaum2009(CDataExchange* pDX, const UINT* ids, ORMIKRaum& raum);
  void ExchangeS2Raum(CDataExchange* pDX, const UINT* ids, ORMIKRaum& raum);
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
  void Berechnen();
  // A group of marks on the bits of one field; storing writes exactly the bits of the group.
  void ExchangeBits(CDataExchange* pDX, const UINT* ids, const int* bits, int count, uint32_t& field);
  // A single mark of a 16-bit field holding 1 or 0; it toggles on its own, bound to no other mark.
  void ExchangeMarke(CDataExchange* pDX, UINT id, uint16_t& field);
  // A share item shown as an amount and stored as a whole number within the field's range.
  void ExchangeGanzzahlBetrag(CDataExchange* pDX, UINT id, int32_t& value);
  // The year of a date (2012 forms): loading shows the year, storing writes 1 January of it.
  void ExchangeJahr(CDataExchange* pDX, UINT id, PtDate& date);
  // A computed value: loading only, so that nothing typed lands in a field the calculation owns.
  void ZeigeErgebnis(CDataExchange* pDX, UINT id, double value);
  void ZeigeErgebnisProzent(CDataExchange* pDX, UINT id, const MapBase& record, const double& field);
  // A computed field that the calculation marked not known shows "nicht bekannt" in its item; true when it did.
  bool ZeigeNichtBekannt(UINT id, const MapBase& record, const void* field);
  // A flag or a text shown in an item; nothing is stored from it.
  static void ZeigeMarke(CDataExchange* pDX, UINT id, bool value);
  static void ZeigeText(CDataExchange* pDX, UINT id, const char* text);
  // The Entschädigung question and the share of the Erbbaurecht, as both Erbbaurecht blocks show them.
  void ExchangeErbbauAnteil(CDataExchange* pDX, ORMIKErbbaurecht& e);

  // Rows on demand: the main building of the property and the rows of its sets are shown also before they exist;
  // what a person types into them creates them through their set, in order.
  using Hauptgebaeude = ElementAufAbruf<ORMIKGebaeude>;
  // A new main building takes the layout of the case's law, as the document gives it an existing one.
  void Vorbereiten(Hauptgebaeude& haus);
  // After saving: a new element that took an entry joins its set; its owner is stored and the document modified.
  template <class T>
  void Behalten(CDataExchange* pDX, ElementAufAbruf<T>& element, FormularDimensionMapBase& owner) {
    if (element.IstNeu()) m_bAufAbruf = true;
    if (pDX->m_bSaveAndValidate && element.Aufnehmen()) SetGeaendert(owner);
  }
  // A set of the record changed: its owner is stored at once and the document marked modified.
  void SetGeaendert(FormularDimensionMapBase& owner);

 private:
  static unsigned UeblicheMieteItem(int row) { return BBW2ItemIds::MietzeileIds(row)[BBW2ItemIds::kUeblicheMiete]; }
  void UpdateGebaeudeZeile(int row);
  void ExchangeRegelherstellungskosten(CDataExchange* pDX, ORMIKGebaeude& haus);
  void ExchangeSeite2Mieten(CDataExchange* pDX, ORMIKGebaeude& haus, bool ab2009);
  void ZeigeGrundstuecke(CDataExchange* pDX, ORMIKBBW2& bbw2, ORMIKBBW2Document* doc);

  // The page shows a record that does not exist yet, so a typed entry is saved at once to create it.
  bool m_bAufAbruf = false;

  DECLARE_MESSAGE_MAP()
};
