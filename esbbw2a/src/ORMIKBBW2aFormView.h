// The two-page form view of the Grundstück Einlageblatt: one further building of a property, in the old form, the
// form of 2007 and 2008 and the form from 2009 (with its edition of 2012).
#pragma once
#include <map>

#include "frame/grundbesitz/ORMIKGrundstueckFormView.h"

class ORMIKBBW2;
class ORMIKBBW2aDocument;
class ORMIKGebaeude;
class ORMIKRaum;

class ORMIKBBW2aFormView : public ORMIKGrundstueckFormView {
  DECLARE_DYNCREATE(ORMIKBBW2aFormView)
 public:
  explicit ORMIKBBW2aFormView(const char* layout = nullptr);
  ~ORMIKBBW2aFormView() override;

  void DoDataExchange(CDataExchange* pDX) override;
  void OnInitialUpdate() override;
  void OnUpdate(CView* sender, LPARAM hint, CObject* pHint) override;
  void InitFormularInfo() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  virtual int GetModernisierungpunkte(int flag);

  void Init() {}
  LRESULT OnFieldChanged(WPARAM id, LPARAM unused);
  void UpdateModernisierungpunkte(bool set, int flag);
  void OnClickArtDerAusstattung(int clickedId, int otherId1, int otherId2, int row, unsigned short value);
  void OnClickEigengewerblich(int id, int otherId, int row, unsigned short mask);
  void OnClickEigennutzung(int id);
  void OnClickAbbruchverpflichtungJa();
  void OnClickAbbruchverpflichtungNein();
  void OnAbschlussBau();
  void OnRegelherstellungskosten();

  Recht GetRecht() const;
  static const char* LayoutFuer(Recht recht);
  ORMIKBBW2aDocument* GetBBW2aDocument() const;
  // "Grundstück Einlageblatt - " + address + kind and method + " Nr. " + the building's position.
  static CString Fenstertitel(const ORMIKBBW2& bbw2, int gebaeude);

  // What a change of an item has recalculated: item id to handler; other ids change nothing.
  using Aenderung = void (ORMIKBBW2aFormView::*)(UINT id);
  static const std::map<UINT, Aenderung>& FeldAenderungen();
  // What a click on an item does: item id to handler.
  static const std::map<UINT, Aenderung>& Klicks();

  void ExchangeS1Finanzamt(CDataExchange* pDX, ORMIKBBW2aDocument* doc);

 protected:
  void ExchangeS1(CDataExchange* pDX, ORMIKBBW2aDocument* doc);
  void ExchangeS2(CDataExchange* pDX, ORMIKBBW2aDocument* doc);
  void Exchange2007(CDataExchange* pDX, ORMIKBBW2aDocument* doc);
  void Exchange2007S2(CDataExchange* pDX, ORMIKBBW2aDocument* doc);
  void Exchange2009(CDataExchange* pDX, ORMIKBBW2aDocument* doc);
  void Exchange2009S2(CDataExchange* pDX, ORMIKBBW2aDocument* doc);
  void UeblicheMieteFreigeben(CDataExchange* pDX, UINT id, const ORMIKRaum& raum);
  // The Ausstattung marks of room row 1 to 8 of the 2007 page: Gut, Mittel, Einfach (i = 0, 1, 2).
  static UINT AusstattungId(int row, int i);
  void ExchangeS2Raum2007(CDataExchange* pDX, const UINT* ids, ORMIKRaum& raum);
  // The building's special-case rows 1 to `rows`, created on demand.
  void ExchangeSonderfaelle(CDataExchange* pDX, ORMIKGebaeude& haus, int rows);
  // Room rows on demand on the rows of the rent-row table (`alt`: the old form's table).
  template <class Zeilen>
  void ExchangeRaeume(CDataExchange* pDX, ORMIKGebaeude& haus, int rows, Zeilen ids);

  void UpdateSummeMiete2007(int row, unsigned resultId);
  void UpdateSummenS1();
  void UpdateSummenS2();
  void UpdateGebaeude(int row, unsigned idA, unsigned idB, unsigned idResult);
  void UpdateToolbar();

  // The edition's names: the building type of combo 20622, the sub-type of 20620, the class table of 20621.
  virtual const char* Gebaeudeartname(uint32_t art) const;
  virtual const char* Untertypname(const ORMIKGebaeude& haus, uint32_t grundstuecksart) const;
  virtual bool Klassen2016() const { return false; }

  // The property of the document, null without one.
  ORMIKBBW2* GetBBW2() const;
  const PtDate& Stichtag() const;
  // Recalculates the property for the reference date.
  void BerechneDatensatz() override;
  // The items both page-1 routines load first: file number, tax office and the building's position.
  void ZeigeKopf(CDataExchange* pDX, ORMIKBBW2aDocument* doc);

 private:
  void FeldSummeMiete(UINT id);
  void FeldSummenS1(UINT) { UpdateSummenS1(); }
  void FeldSummenS2(UINT) { UpdateSummenS2(); }
  void FeldGebaeude(UINT id);
  void KlickAusstattung(UINT id);
  void KlickEigengewerblich(UINT id);
  void KlickEigennutzung(UINT id) { OnClickEigennutzung(static_cast<int>(id)); }
  void KlickModernisierung(UINT id);
  void KlickAbbruchJa(UINT) { OnClickAbbruchverpflichtungJa(); }
  void KlickAbbruchNein(UINT) { OnClickAbbruchverpflichtungNein(); }
  // Toggles a check item's text between empty and "1", a person's change.
  void ToggleCheckText(UINT id);

  DECLARE_MESSAGE_MAP()
};
