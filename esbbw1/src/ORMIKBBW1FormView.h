// The two-page form view of the Feststellungserklärung: parent, tax offices, previous owner, EBV block, acquirers.
#pragma once
#include <cstdint>

#include "esbbw1/src/BBW1ItemIds.h"
#include "frame/FinanzamtSuche.h"
#include "frame/ORMIKFormView.h"
#include "ptdb/PtString.h"

class Finanzamt;
class ORMIKBBW1;
class ORMIKBBW1Document;
class ORMIKErwerber;

class ORMIKBBW1FormView : public ORMIKFormView {
  DECLARE_DYNCREATE(ORMIKBBW1FormView)
 public:
  explicit ORMIKBBW1FormView(const char* layout = nullptr);
  ~ORMIKBBW1FormView() override;

  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnInitialUpdate() override;
  void OnUpdate(CView* sender, LPARAM hint, CObject* pHint) override;
  UINT Get_ID_CTRL_KANZLEISTEMPEL() override { return 11014; }
  void InitFormularInfo() override;

  void Init();
  void ExchangeS1(CDataExchange* pDX, ORMIKBBW1Document* doc);
  void ExchangeKanzleiangaben(CDataExchange* pDX, ORMIKBBW1Document* doc);
  void ExchangeS2(CDataExchange* pDX, ORMIKBBW1Document* doc);
  void ExchangeErwerber(CDataExchange* pDX, const int* items, long nummer, ORMIKErwerber* erwerber);
  // The number of hits; with a hit the first office, pinned, in `out` (null otherwise).
  long FindFANumber(Finanzamt*& out, const PtString& text);
  long FindFABezeichnung(Finanzamt*& out, const PtString& text);
  void SetFA(Finanzamt* fa);
  void SetWohnsitzFA(Finanzamt* fa);
  void UpdateToolbar();

  void OnChangeFA();
  void OnClickFinanzamt();
  void OnChangeWohnsitzFA();
  void OnClickWohnsitzFinanzamt();
  void OnClickedErblasser();
  void OnClickedEBVKanzlei();
  void OnClickEBVAlle();
  void OnClickEBVEinzeln();
  // The acquirer list of the Feststellungserklärung.
  void OnErwerber();
  LRESULT OnFieldChanged(WPARAM id, LPARAM unused);
  void OnKFFinanzamt();
  void OnKFWohnsitzFinanzamt();

  const CString& GetSteuerNrMaske() const { return m_SteuerNrMaske; }

 protected:
  ORMIKBBW1Document* GetBBW1Document() const;
  // The Feststellungserklärung of the document, null without one.
  ORMIKBBW1* GetBBW1() const;
  // The Feststellungserklärung a choice of the person goes into, made on demand for a parent without one.
  ORMIKBBW1* FeststellungFuerEingabe();
  // A Feststellungserklärung just made on demand takes its defaults, and the page shows them.
  void Vorbelegt(ORMIKBBW1Document& doc);
  // The acquirer rows the form shows: four until 2006, one from 2007.
  int Erwerberzeilen() const;
  // Shows one acquirer in the items of a row; rows are only loaded and stay read-only.
  void ZeigeErwerber(CDataExchange* pDX, const BBW1ItemIds::Erwerberzeile& ids, long nummer, ORMIKErwerber& e);
  // The row shows the host's overflow line in place of the acquirers that do not fit.
  void ZeigeUeberlauf(CDataExchange* pDX, const BBW1ItemIds::Erwerberzeile& ids);
  // The tax number of a tax office's taxpayer: shown with the office's mask, a typed text must fit it.
  void ExchangeSteuernummer(CDataExchange* pDX, UINT id, PtString& field, const CString& mask);
  // The transferred share of page 1: percentage, or fraction from numerator and denominator.
  void ExchangeAnteil(CDataExchange* pDX, ORMIKBBW1& fest);
  // Page 1 of every edition: the parent's marks and, until 2016, its location.
  void ExchangeEltern(CDataExchange* pDX, ORMIKBBW1Document& doc, bool fassung2016);
  // What both editions exchange of the Feststellungserklärung on page 1.
  void ExchangeFeststellungS1(CDataExchange* pDX, ORMIKBBW1& fest);
  // Page 1 of a parent without a Feststellungserklärung: the tax number takes the mask its first store checks.
  void ZeigeOhneFeststellung(CDataExchange* pDX);
  // Loads the date of the case into day, month and year (read-only).
  void ZeigeStichtag(CDataExchange* pDX, ORMIKBBW1Document& doc);
  // The mask of the office with that number, the standard mask when none is found.
  CString MaskeFuer(const PtString& finanzamtsNummer);
  void OnClickEBV(int item, int other, unsigned short value);
  // Enables the EBV items as the Feststellungserklärung's choice asks: e = 1 for the acquirer numbers.
  void EnableEBV(bool e);
  bool EBVStart() const;
  void SetzeFA(Finanzamt* fa);
  void SetzeWohnsitzFA(Finanzamt* fa);

  bool m_bFAGeaendert;
  bool m_bWohnsitzFAGeaendert;
  CString m_SteuerNrMaske;

  DECLARE_MESSAGE_MAP()
};
