// The bundled sample cases: an inheritance with master data and a record of each family whose law holds on its
// Stichtag, one of 15.03.2010 and one of the law until 2008.
#pragma once
#include "host/Fall.h"

class ORMIKBBW2;

class MusterFall {
 public:
  // Fills an empty case with the sample's master data and records, and the host's master data beside it, and stores
  // it with the results of its inputs computed (Berechnen).
  static void Fuellen(Fall& fall);
  // The same on another Stichtag: the sample's balance drawn up on the Stichtag is drawn up on that one.
  static void Fuellen(Fall& fall, const PtDate& stichtag);
  // The sample's own Stichtag.
  static constexpr PtDate Stichtag{2010, 3, 15};
  // The sample of the law until 2008: the house as the Betriebsgrundstück of an Anlage Betriebsvermögen with its
  // Anlage Aufteilung, an Anlage Anteilsbewertung, a second Anlage Betriebsvermögen and the agricultural return of
  // that law, on its own Stichtag 15.03.2008 or another.
  static void Fuellen2008(Fall& fall);
  static void Fuellen2008(Fall& fall, const PtDate& stichtag);
  static constexpr PtDate Stichtag2008{2008, 3, 15};
  // Adds the annexes of the law until 2008 to a sample case filled already, its house as their Betriebsgrundstück,
  // and stores it: a case with the records of both laws, for what lists every family.
  static void Bis2008Dazu(Fall& fall);
  // Computes and stores the results of the case's properties, Anlagen Betriebsvermögen and Anlagen
  // Anteilsbewertung as their forms do, each after what it takes values from.
  static void Berechnen(Fall& fall);
  // Adds the sample's agricultural return of the law until 2008 to the case: its location, kind of property and use
  // rows, the fields farmed and leased in; stored with the case's records.
  static ORMIKBBW20* LandUndForstBis2008(Fall& fall);
  // The host's master data beside every case: tax offices, the sample's client, the firm stamp.
  static void Stammdaten(StammBase& stamm);

 private:
  // The case's master data, its forms dated in `jahr`, and the acquirer.
  static void Stamm(Fall& fall, const PtDate& stichtag, int jahr);
  static ORMIKBBW2* Haus(Fall& fall, const PtDate& stichtag);
  // The farms of the law from 2009: the partnership's with the house as its Wohnteil, and one valued by the
  // simplified method.
  static void Hof2009(Fall& fall, ORMIKBBW2* haus);
  static void Betriebe2008(Fall& fall, ORMIKBBW2* haus);
  // Stores the records with their results.
  static void Speichern(Fall& fall);
};
