// What the forms of an agricultural return of the law until 2008 do alike on one of its Grundstücke (the return's
// own Wohnteil and Betriebswohnungen, or an Einlageblatt): the rent rows of both layouts, the answers, the mark groups,
// the construction block, the Erbbaurecht share, the sums and rent products, each recalculating the return.
#pragma once
#include <cstdint>
#include <initializer_list>

#include "frame/grundbesitz/BBW20Mietzeilen.h"
#include "frame/grundbesitz/ORMIKGrundstueckFormView.h"

class ORMIKBBW20;
class ORMIKBBW20b;
class ORMIKErbbaurecht;
class ORMIKMietermittlung;
class ORMIKRaum;

class ORMIKLaFoGrundstueckFormView : public ORMIKGrundstueckFormView {
  DECLARE_DYNAMIC(ORMIKLaFoGrundstueckFormView)
 public:
  explicit ORMIKLaFoGrundstueckFormView(const char* layout) : ORMIKGrundstueckFormView(layout) {}

  // A rent row of the 2007 layout: 8 ids, an id 0 is a column the page does not have.
  void ExchangeWohnung2007(CDataExchange* pDX, const UINT* ids, ORMIKRaum& raum);
  // A rent row of the layout until 2006: 12 ids with its three rent-determination parts.
  void ExchangeWohnung(CDataExchange* pDX, const UINT* ids, ORMIKRaum& raum);
  void ExchangeMietermittlung(CDataExchange* pDX, UINT zahl, UINT miete, ORMIKMietermittlung& teil);

  // A click on a mark of one of the Grundstück's answers; false for any other item.
  bool OnClickJaNeinGrundstueck(UINT id);
  // A click on a mark of one of the Grundstück's groups (special case, Ausstattung, Zivilschutz use, Erbbaurecht,
  // Entschädigung); false for any other item.
  bool OnClickMarkengruppe(UINT id);
  void OnClickSonderfall(UINT id);
  void OnClickArtDerAusstattung(UINT id);
  void OnClickNutzung(UINT id);
  void OnClickErbbaurechtJaNein(UINT id);
  void OnClickEntschaedigung(UINT id);
  void OnAbschlussBau(int teil, UINT id);
  void OnAbschlussBau1() { OnAbschlussBau(0, 22340); }
  void OnAbschlussBau2() { OnAbschlussBau(1, 17022); }
  void Init() {}
  // "Angaben zum Grund und Boden" of the part (0 Wohnteil, 1 Betriebswohnungen) of the Grundstück; after OK the
  // return is recalculated and the page shows the part's land data again.
  void OnBodenrichtwert(int teil);
  void OnBodenrichtwert1() { OnBodenrichtwert(0); }
  void OnBodenrichtwert2() { OnBodenrichtwert(1); }

  // The rent product of a row of the 2007 layout, then the return recalculated; until 2006 the sums of page 1.
  void UpdateMiete2007(int row, UINT zahl, UINT betrag, UINT ergebnis);
  virtual void UpdateSummenS1() = 0;
  virtual void UpdateSummenS2() = 0;
  void UpdateFertigstellungsgrad();
  void UpdateErbbaurechtanteil();

 protected:
  // The return, the Grundstück the form shows of it and that Grundstück's Erbbaurecht; null when there is none.
  virtual ORMIKBBW20* GetBBW20() const = 0;
  virtual ORMIKBBW20b* GetGrundstueck() const = 0;
  virtual ORMIKErbbaurecht* GetErbbaurecht() const = 0;
  // The rent rows of the 2007 layout: their count and the ids of a row.
  virtual int Zeilen2007() const = 0;
  virtual BBW20Mietzeilen::Zeile2007 Mietzeile2007(int row) const = 0;

  const PtDate& Stichtag() const;
  // The layout from 2007: on or after 1.1.2007, or without a Stichtag.
  bool Layout2007() const;
  // The return is recalculated as a whole.
  void BerechneDatensatz() override;

  // The Ja/Nein items of an answer: the given answer's item disabled, the other enabled; none given, both enabled.
  void Antwortfreigabe(UINT ja, UINT nein);
  // The rows `von` to `bis` of the Grundstück's rent table, each shown also before it exists; `seite2` is the first
  // row of page 2 in the 2007 layout, which carries Ausstattung marks like the first row.
  void ExchangeMietzeilen(CDataExchange* pDX, ORMIKBBW20b& w, FormularDimensionMapBase& owner, int von, int bis,
                          int seite2);
  // The marks 18470 / 18474 (or 18220 / 18478) of a part: a Bodenrichtwert was entered, with or without correction.
  void ZeigeBodenrichtwertMarken(CDataExchange* pDX, const ORMIKBBW20b& w, int teil, UINT mit, UINT ohne);
  // A field change in a number or amount of a rent row of the 2007 layout runs its product; false for other items.
  bool AenderungMietzeile(UINT id);
  // A field change of the Grundstück: a rent product, the sums of a page or the Erbbaurecht share; false for other
  // items.
  bool AenderungGrundstueck(UINT id);
  // The part's sums of the rent determinations after the Grundstück was recalculated with the return's kind of land
  // and special case; false when the form shows no return or the page could not be read.
  bool ZeigeSummen(int teil, UINT s1, UINT s2, UINT s3);
  // A mark of the construction block of a part (`bit` of m_InBebauung): the block's items enabled by it, emptied
  // when it goes.
  void OnInBebauung(UINT mark, uint32_t bit, std::initializer_list<UINT> block, std::initializer_list<UINT> leer);
  // The Grundstück's kind of land and special case, as every recalculation of it takes them from the return.
  void BerechneGrundstueck();

  DECLARE_MESSAGE_MAP()
};
