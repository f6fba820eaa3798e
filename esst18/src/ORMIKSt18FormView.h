// The four-page form view of the Anlage Anteilsbewertung: company, capital and participation with the first
// acquirers; sales and Vermögenswert; three Wirtschaftsjahre; the gemeiner Wert. Leaving an input recalculates.
#pragma once
#include <initializer_list>
#include <map>

#include "esst18/src/St18ItemIds.h"
#include "frame/ORMIKFormView.h"

class MapBase;
class ORMIKErwerber;
class ORMIKSt18;
class ORMIKSt18Document;
class ORMIKSt18Wj;
class ORMIKVerkauf;

class ORMIKSt18FormView : public ORMIKFormView {
  DECLARE_DYNCREATE(ORMIKSt18FormView)
 public:
  explicit ORMIKSt18FormView(const char* layout = nullptr);
  ~ORMIKSt18FormView() override;

  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnInitialUpdate() override;
  void OnUpdate(CView* sender, LPARAM hint, CObject* pHint) override;
  void InitFormularInfo() override;

  void ExchangeS1(CDataExchange* pDX, ORMIKSt18Document* doc);
  void ExchangeS1Erwerber(CDataExchange* pDX, const St18ItemIds::Erwerberzeile& ids, ORMIKErwerber& erwerber);
  void ExchangeS1Finanzamt(CDataExchange* pDX, ORMIKSt18Document* doc);
  void ExchangeS2(CDataExchange* pDX, ORMIKSt18Document* doc);
  void ExchangeS2Verkauf(CDataExchange* pDX, const St18ItemIds::Verkaufszeile& ids, ORMIKVerkauf& verkauf);
  void ExchangeS3(CDataExchange* pDX, ORMIKSt18Document* doc);
  void ExchangeS3Wj(CDataExchange* pDX, const St18ItemIds::Jahresspalte& ids, ORMIKSt18Wj& wj);
  void ExchangeS4(CDataExchange* pDX, ORMIKSt18Document* doc);

  // The buttons of the dialogs, each modal with the document and this view; the dialogs refresh the views.
  void OnErwerber();
  void OnAnteile();
  void OnVerkaeufe();
  void OnOrgantraeger();
  void OnClickNennkapitalJa();
  void OnClickNennkapitalNein();
  void OnClickAnsatzEingezahlt();
  void OnClickAnsatzNennkapital();
  void BeteiligungChanged();
  void UpdateBeteiligung();
  void UpdateBeteiligungvH();
  void UpdateSummenS1();
  void UpdateSummenS2();
  void UpdateSummenS3();
  void UpdateSummeWj1() { UpdateSummeWj(1); }
  void UpdateSummeWj2() { UpdateSummeWj(2); }
  void UpdateSummeWj3() { UpdateSummeWj(3); }
  void UpdateToolbar();
  // "Verbindung einer Anlage Betriebsvermögen" (10221); after it the linked Wert des Betriebsvermögens and page 2.
  void OnBetriebsvermoegen();
  void Init() {}

  // What leaving an item (EN_KILLFOCUS) and clicking a mark (BN_CLICKED) run: item id to handler.
  using Aenderung = void (ORMIKSt18FormView::*)();
  static const std::map<UINT, Aenderung>& FeldAenderungen();
  static const std::map<UINT, Aenderung>& Klicks();

  // "Anlage Anteilsbewertung - " + the company + "- " + the method, as the window shows it at opening.
  static CString Fenstertitel(const ORMIKSt18* record);
  ORMIKSt18Document* GetSt18Document() const;

  // Set by typing into 21595 or 21605, cleared when the participation has been recalculated.
  int m_bBeteiligungGeaendert = 0;

 protected:
  ORMIKSt18* GetSt18() const;
  void Berechnen();
  void UpdateSummeWj(int year);
  // The results of page 2 and of page 3 shown after a calculation, outside the page's exchange.
  void ZeigeSummenS2();
  void ZeigeSummenS3();
  // The results of pages 2 and 3 as their pages load them; loading only.
  void ZeigeErgebnisseS2(CDataExchange* pDX, ORMIKSt18& r);
  void ZeigeErgebnisseS3(CDataExchange* pDX, ORMIKSt18& r);

  // How a shown value is formatted: an amount, an amount that keeps the field's typed-zero flag, a percentage.
  enum class Form { Betrag, BetragNull, Prozent };
  // Loads the field into the item; a value the calculation could not determine shows "nicht bekannt".
  void Zeige(CDataExchange* pDX, UINT id, MapBase& record, double& field, Form form = Form::Betrag);
  // Shows 0 where the form shows no value of the record.
  void ZeigeNull(UINT id);
  // A result written into the item outside an exchange; the item keeps it as loaded, not as typed.
  void ZeigeErgebnis(UINT id, const MapBase& record, const double& field);
  // The items that only show: disabled, so that nothing typed lands in a field the form does not store.
  void Sperren(std::initializer_list<UINT> ids);

 private:
  void ExchangeS1Erwerberzeilen(CDataExchange* pDX, ORMIKSt18& r, bool ab2007);
  void ExchangeS2Verkaufszeilen(CDataExchange* pDX, ORMIKSt18& r);
  void NennkapitalGeklickt(UINT geklickt, UINT partner, unsigned short maske);
  void AnsatzGeklickt(UINT geklickt, UINT partner, unsigned short maske);
  bool Ab2007() const;

  DECLARE_MESSAGE_MAP()
};
