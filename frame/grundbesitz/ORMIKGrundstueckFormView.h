// What the form views of a property's buildings share (Anlage Grundstückswert and Einlageblatt): the row routines,
// computed items shown only, and rows on demand.
#pragma once
#include <cstdint>

#include "frame/ElementAufAbruf.h"
#include "frame/ORMIKFormView.h"

class FormularDimensionMapBase;
class ORMIKBBW2;
class MapBase;
class ORMIKGebaeude;
class ORMIKGebaeudeSonderfall;
class ORMIKMietermittlung;
class ORMIKRaum;

class ORMIKGrundstueckFormView : public ORMIKFormView {
  DECLARE_DYNAMIC(ORMIKGrundstueckFormView)
 public:
  explicit ORMIKGrundstueckFormView(const char* layout) : ORMIKFormView(layout) {}

  // The law versions of the forms, by reference date and case version; the empty date counts as the newest law.
  enum class Recht { AltD, AltE, Ab2007, Ab2009, Ab2012 };
  static Recht RechtAm(const PtDate& stichtag, ORMIKApp* app);
  // `anfang` + address + " - " + kind of property, and the method unless the property is unbuilt; `jedesVerfahren`
  // names Vergleichs- and Sachwert too.
  static CString Titel(const char* anfang, const ORMIKBBW2& bbw2, bool jedesVerfahren);

  // The sub-type text of a building (forms from 2009); an index beyond its list gives the empty text.
  static const char* Unterart(const ORMIKGebaeude& haus, uint32_t grundstuecksart);

 protected:
  // The calculation of the form's property itself.
  virtual void BerechneDatensatz() = 0;
  // Has the property calculated. While a field change reads the page, the calculation that the page's exchange
  // asks for waits for the change's handler, so that a field change calculates once.
  void Berechnen();
  // Reads the page into the record, unless this field change read it already, and has the property calculated
  // once.
  BOOL LiesUndBerechne();

  // Rent-determination part: 7 ids in the order of the part; an id 0 takes part in no exchange.
  void ExchangeMietermittlung(CDataExchange* pDX, const UINT* ids, ORMIKMietermittlung& teil);
  // A room row of the forms from 2009 on a rent row of the table; the Einlageblatt has no item at position 8.
  void ExchangeRaum2009(CDataExchange* pDX, const UINT* ids, ORMIKRaum& raum, bool mitAngabe3 = true);
  // A room row of the old forms with its Ja/Nein and Ausstattung marks; `zahlen23`: the row has the two whole
  // numbers at 17 and 18 (the old Einlageblatt).
  void ExchangeS2Raum(CDataExchange* pDX, const UINT* ids, ORMIKRaum& raum, bool zahlen23 = false);
  // A special-case row: its result is shown only.
  void ExchangeSonderfall(CDataExchange* pDX, const UINT* ids, ORMIKGebaeudeSonderfall& fall);
  // A group of marks on the bits of one field; storing writes exactly the bits of the group.
  void ExchangeBits(CDataExchange* pDX, const UINT* ids, const int* bits, int count, uint32_t& field);
  // A single mark of a 16-bit field holding 1 or 0; it toggles on its own, bound to no other mark.
  void ExchangeMarke(CDataExchange* pDX, UINT id, uint16_t& field);
  // An item shown as an amount and stored as a whole number within the field's range.
  void ExchangeGanzzahlBetrag(CDataExchange* pDX, UINT id, int32_t& value);
  // The year of a date (2012 forms): loading shows the year, storing writes 1 January of it; empty or 0 gives the
  // empty date, a year outside 1800 to 2200 is refused.
  void ExchangeJahr(CDataExchange* pDX, UINT id, PtDate& date);
  // A computed value: loading only, so that nothing typed lands in a field the calculation owns.
  void ZeigeErgebnis(CDataExchange* pDX, UINT id, const MapBase& record, const double& field);
  // A shown number that is no field of a record (a sum, a count as amount), so never not known.
  void ZeigeErgebnis(CDataExchange* pDX, UINT id, double value);
  void ZeigeErgebnisProzent(CDataExchange* pDX, UINT id, const MapBase& record, const double& field);
  // A flag or a text shown in an item; nothing is stored from it.
  static void ZeigeMarke(CDataExchange* pDX, UINT id, bool value);
  static void ZeigeText(CDataExchange* pDX, UINT id, const char* text);
  // Item 20608 of a Sachwert building: a typed rate goes into m_RegelherstellungskostenEingabe, never into the
  // computed field; without one the item shows the computed rate.
  void ExchangeRegelherstellungskosten(CDataExchange* pDX, ORMIKGebaeude& haus);
  // The garage, carport and parking rents and counts of a building's rent page.
  void ExchangeGaragenmieten(CDataExchange* pDX, ORMIKGebaeude& haus, bool ab2009);
  // The garages, carports and Tiefgaragen of the Sachwert page from 2009: counts, areas and years.
  void ExchangeGaragen(CDataExchange* pDX, ORMIKGebaeude& haus);
  // The garage areas that the page has, enabled for the Sachwertverfahren.
  void GaragenflaechenFreigeben(bool sachwert);
  // Items 20620 and 20622 of the Sachwert page from 2009: type and sub-type, Wohnungseigentum by its own words.
  void ZeigeGebaeudeart(CDataExchange* pDX, const ORMIKGebaeude& haus, uint32_t grundstuecksart, const char* typ,
                        const char* unterart);
  // Item 20621: the class of the building in the table of its edition (Anlage 24 Teil II).
  void ZeigeGebaeudeklasse(CDataExchange* pDX, ORMIKGebaeude& haus, bool ab2016);

  // Rows on demand: the rows of a building's sets are shown also before they exist; what a person types into
  // them creates them through their set, in order. After saving, a new element that took an entry joins its set;
  // its owner is stored and the document modified.
  template <class T>
  void Behalten(CDataExchange* pDX, ElementAufAbruf<T>& element, FormularDimensionMapBase& owner) {
    if (element.IstNeu()) m_bAufAbruf = true;
    if (pDX->m_bSaveAndValidate && element.Aufnehmen()) SetGeaendert(owner);
  }
  // A set of the record changed: its owner is stored at once and the document marked modified.
  void SetGeaendert(FormularDimensionMapBase& owner);
  // At the start of each exchange: the page shows no row on demand yet.
  void BeginneAufAbruf() { m_bAufAbruf = false; }
  // A field change while the page shows a record that does not exist yet saves the page first, so the record
  // exists before the field's handler recalculates.
  void ErstelleAufAbruf(UINT id);
  // After the handler of a field change: a page read for the change and calculated by no handler is calculated now.
  void BeendeFeldAenderung();

 private:
  bool m_bAufAbruf = false;
  bool m_bAufschieben = false;  // the page is read for a field change: its calculation waits
  bool m_bFaellig = false;      // a read page waits for its calculation
  bool m_bGelesen = false;      // this field change read the page
};
