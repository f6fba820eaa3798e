#include "host/MusterFall.h"

#include <vector>

#include "host/FallModul.h"
#include "records/Abhaengigkeiten.h"
#include "records/Anteilscodes.h"
#include "records/ERBVermoegensgegenstand.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKBBW20.h"
#include "records/ORMIKBBW20b.h"
#include "records/ORMIKBBW202009.h"
#include "records/ORMIKBBW70.h"
#include "records/ORMIKNutzungenPacht.h"
#include "records/ORMIKGebaeude.h"
#include "records/ORMIKGrundstueck.h"
#include "records/ORMIKRaum.h"
#include "records/ORMIKBV2009.h"
#include "records/ORMIKSt12.h"
#include "records/ORMIKSt13.h"
#include "records/Ergebnisfeld.h"
#include "records/Grundstueckscodes.h"
#include "records/LandUndForstBis2008Listen.h"
#include "records/Rechtsstand.h"
#include "records/ORMIKVermoegensgegenstand.h"
#include "records/ORMIKSt18.h"
#include "records/ORMIKVerkauf.h"

namespace {
template <class T>
T* Add(Fall& fall, MapSet& set, const char* itemName, const char* bezeichnung) {
  auto* rec = new T(fall.GetBase());
  auto* item = new ERBVermoegensgegenstand(fall.GetBase());
  item->m_Bezeichnung = itemName;
  rec->m_setVermoegensgegenstand.Append(item);
  if constexpr (requires { rec->m_Bezeichnung; }) rec->m_Bezeichnung = bezeichnung;
  set.Append(rec);
  return rec;
}

// A piece of land of the sample in Musterstadt, by its street and parcel.
template <class T>
void Lage(T& r, const char* strasse, const char* hausnummer, const char* flur, const char* flurstueck) {
  r.m_Plz = "12345";
  r.m_Ort = r.m_Gemarkung = "Musterstadt";
  r.m_Strasse = strasse;
  r.m_Hausnummer = hausnummer;
  r.m_Flur = flur;
  r.m_Flurstueck = flurstueck;
}
}  // namespace

void MusterFall::Stammdaten(StammBase& stamm) {
  stamm.AddFinanzamt("2345", "Musterstadt", "Finanzamt Musterstadt", "999/999/99999");
  stamm.AddFinanzamt("2346", "Neustadt", "Finanzamt Neustadt", "99/999/99999");
  stamm.AddFinanzamt("2399", "Altdorf", "Finanzamt Altdorf", "");
  Mandant& mandant = stamm.AddMandant(4711, "Muster", "Max");
  mandant.m_Steuerpflichtiger.m_Name = "Muster";
  mandant.m_Steuerpflichtiger.m_Vorname = "Max";
  mandant.m_Steuerpflichtiger.m_Geburtsdatum = PtDate(1940, 6, 1);
  mandant.m_Steuerpflichtiger.m_SteuerID = "12345678901";
  mandant.m_Steuerpflichtiger.m_bHatAnschrift = true;
  mandant.m_Steuerpflichtiger.m_Anschrift.m_Strasse = "Hauptstraße 1";
  mandant.m_Steuerpflichtiger.m_Anschrift.m_Plz = "12345";
  mandant.m_Steuerpflichtiger.m_Anschrift.m_Ort = "Musterstadt";
  mandant.m_FinanzamtsNummer = "2345";
  mandant.m_Steuernummer = "123/456/78901";
  KanzleiStempel stempel;
  const char* zeilen[KanzleiStempel::Zeilen] = {"Steuerberatung Beispiel", "Dr. Berta Beispiel", "", "", "",
                                                 "Ringstraße 7",            "54321 Beispielstadt", "Tel. 0123 4567",
                                                 "kanzlei@beispiel.de",    ""};
  for (int i = 0; i < KanzleiStempel::Zeilen; ++i) stempel.m_Zeile[i] = zeilen[i];
  stamm.SetStempel(1, stempel);
}

void MusterFall::Fuellen(Fall& fall) { Fuellen(fall, Stichtag); }

void MusterFall::Fuellen(Fall& fall, const PtDate& stichtag) {
  Stamm(fall, stichtag, 2010);
  ORMIKBBW2* haus = Haus(fall, stichtag);
  Hof2009(fall, haus);
  Add<ORMIKBV2009>(fall, fall.m_setBV2009, "Betriebsvermögen - Muster Handel KG", "Muster Handel KG");
  Add<ORMIKBBW70>(fall, fall.m_setBBW70, "Vermögen und Schulden", "Übriges Vermögen");
  Speichern(fall);
}

namespace {

// A rent row of the layout from 2007 as its form keeps it: the rent is the product of area and amount.
ORMIKRaum* Mietzeile2007(PtBase* base, const char* lage, int32_t flaeche, double miete) {
  auto* raum = new ORMIKRaum(base);
  raum->m_Angabe1Text = lage;
  raum->m_AngabeZahl = flaeche;
  raum->m_objMietermittlung[0].m_AngabeBetrag = miete;
  raum->m_objMietermittlung[0].m_UeblicheMiete = flaeche * miete;
  return raum;
}

// The two further Grundstücke of the farm until 2008, each in the eight rent rows of the Einlageblatt from 2007: the
// retirement house with two flats of the Wohnteil, and a house with a flat and two Betriebswohnungen.
void EinlageblaetterBis2008(ORMIKBBW20& hof, PtBase* base) {
  struct Zeile {
    int row;
    const char* lage;
    int32_t flaeche;
    double miete;
  };
  const std::vector<Zeile> blaetter[] = {{{0, "EG", 80, 5.0}, {1, "OG", 60, 4.8}},
                                         {{0, "EG", 55, 4.5}, {4, "Landarbeiter 1", 50, 4.0}, {5, "Landarbeiter 2", 45, 4.0}}};
  const int beziehbar[] = {1972, 1985};
  for (int b = 0; b < 2; ++b) {
    auto* blatt = new ORMIKBBW20b(base);
    for (int row = 0; row < 8; ++row) {
      const Zeile* z = nullptr;
      for (const Zeile& kandidat : blaetter[b])
        if (kandidat.row == row) z = &kandidat;
      ORMIKRaum* raum = z ? Mietzeile2007(base, z->lage, z->flaeche, z->miete) : new ORMIKRaum(base);
      blatt->m_setRaum.Append(raum);
      raum->Forget();
    }
    const int teile = b == 0 ? 1 : 2;
    for (int teil = 0; teil < teile; ++teil) {
      blatt->m_RaeumlicheVerbindung[teil] = 1;
      blatt->m_BaulicheVerbindung[teil] = 1;
      blatt->m_Wohnzwecke[teil] = 1;
      blatt->m_MehrAls2Wohnungen[teil] = 16;
      blatt->m_Bezugsfertigkeit[teil] = PtDate(beziehbar[b] + 10 * teil, 4, 1);
    }
    blatt->m_Vermietet = b == 0 ? 16 : 1;
    hof.m_setEinlageblaetter.Append(blatt);
    blatt->Forget();
  }
}

// The farm's buildings stand on land of the parish in an Erbbaurecht to 31.12.2035, with no compensation at its
// end: the Erbbaurecht takes the Gebäudewert by its remaining term, over the own Grundstück and the Einlageblätter.
void ErbbaurechtBis2008(ORMIKBBW20& hof) {
  hof.m_Bebauung = Bebauung::Anderes;
  hof.m_objWohnteil.m_Sonderfall = Sonderfall::Erbbaurecht;
  hof.m_objWohnteil.m_Erbbauzins = 1800;
  ORMIKErbbaurecht& recht = hof.m_objErbbaurecht;
  recht.m_ErbbaurechtJaNein = JaNein::Ja;
  recht.m_Ende = PtDate(2035, 12, 31);
  recht.m_Entschaedigung = JaNein::Nein;
}

// The farmhouse of the sample until 2008: two flats of the Wohnteil and one Betriebswohnung in the nine rent rows of
// the layout from 2007, with the answers of both parts; its two Einlageblätter and its Erbbaurecht.
void WohnteilBis2008(ORMIKBBW20& hof, PtBase* base) {
  EinlageblaetterBis2008(hof, base);
  ErbbaurechtBis2008(hof);
  struct Zeile {
    const char* lage;
    int32_t flaeche;
    double miete;
  } zeilen[] = {{"EG", 95, 5.5}, {"OG", 70, 5.0}, {"", 0, 0}, {"", 0, 0}, {"", 0, 0},
                {"DG", 45, 4.5}, {"", 0, 0},      {"", 0, 0}, {"", 0, 0}};
  ORMIKBBW20b& w = hof.m_objWohnteil;
  for (const Zeile& z : zeilen) {
    auto* raum = new ORMIKRaum(base);
    raum->m_Angabe1Text = z.lage;
    raum->m_AngabeZahl = z.flaeche;
    raum->m_objMietermittlung[0].m_AngabeBetrag = z.miete;
    // The monthly rent as the form keeps it: area × rent per m².
    raum->m_objMietermittlung[0].m_UeblicheMiete = z.flaeche * z.miete;
    w.m_setRaum.Append(raum);
  }
  for (int teil = 0; teil < 2; ++teil) {
    w.m_RaeumlicheVerbindung[teil] = 1;
    w.m_BaulicheVerbindung[teil] = 1;
    w.m_Wohnzwecke[teil] = 1;
    w.m_MehrAls2Wohnungen[teil] = 16;
  }
  w.m_Bezugsfertigkeit[0] = PtDate(1965, 5, 1);
  w.m_Bezugsfertigkeit[1] = PtDate(1978, 9, 1);
  hof.m_SondernutzungSpargel = 16;
  hof.m_SondernutzungWeinbau = 16;
  hof.m_SondernutzungGaertnerei = 16;
  MusterFall::HopfenJa(hof);
}

// The Betriebsteil of the farm until 2008 beside its arable land: a use of every group, leased out and in, the
// Spargel with its intensive use, wine in Franken and in the Pfalz, the forest and the other uses.
void BetriebsteilBis2008(ORMIKBBW20& hof) {
  auto zeile = [&hof](int i) -> ORMIKNutzungenPacht& { return *hof.m_setNutzungenPacht.At(i); };
  hof.m_Weinbaugebiet = 3;
  hof.m_Weinbaugebiet2 = 8;
  ORMIKNutzungenPacht& hopfen = zeile(1);
  hopfen.m_FlaecheSelbstbewirtschaftet = 1.5;
  hopfen.m_FlaecheVerpachtet = 0.5;
  hopfen.m_Verpachtung[0] = 1;
  hopfen.m_AnteilProzentVerpachtung[0] = 70;
  ORMIKNutzungenPacht& spargel = zeile(2);
  spargel.m_FlaecheSelbstbewirtschaftet = 0.8;
  spargel.m_FlaecheIntensivnutzung = 0.5;
  spargel.m_EMZZupacht = 2000;
  zeile(3).m_FlaecheSelbstbewirtschaftet = 0.6;  // Traubenerzeugung in Franken
  zeile(5).m_FlaecheSelbstbewirtschaftet = 0.4;  // Flaschenweinausbau in Franken
  zeile(7).m_FlaecheSelbstbewirtschaftet = 0.5;  // Fassweinausbau in the Pfalz
  zeile(9).m_FlaecheSelbstbewirtschaftet = 0.3;  // Gemüsebau Freiland
  ORMIKNutzungenPacht& obstbau = zeile(16);
  obstbau.m_FlaecheZupacht = 1.2;
  obstbau.m_Zupacht[0] = 1;
  obstbau.m_AnteilProzentZupacht[0] = 40;
  hof.m_FlaecheForstBis10ha = 8;
  hof.m_FlaecheFichteUeber100 = 1.5;
  hof.m_FlaecheGeringstland = 1;
  hof.m_FlaecheAbbauland = 0.2;
  hof.m_FlaecheWeihnachtsbaumEigentum = 0.25;
  hof.m_AnzahlMutterschafe = 40;
  hof.m_ImkereiWert = 800;
  hof.m_BrennereiWert = 3000;
}

}  // namespace

void MusterFall::Fuellen2008(Fall& fall) { Fuellen2008(fall, Stichtag2008); }

void MusterFall::Fuellen2008(Fall& fall, const PtDate& stichtag) {
  Stamm(fall, stichtag, 2008);
  ORMIKBBW2* haus = Haus(fall, stichtag);
  Betriebe2008(fall, haus);
  ORMIKBBW20& hof = *LandUndForstBis2008(fall);
  WohnteilBis2008(hof, fall.GetBase());
  BetriebsteilBis2008(hof);
  Speichern(fall);
}

void MusterFall::Bis2008Dazu(Fall& fall) {
  Betriebe2008(fall, fall.m_setBBW2.At(0));
  ORMIKBBW20& hof = *LandUndForstBis2008(fall);
  WohnteilBis2008(hof, fall.GetBase());
  BetriebsteilBis2008(hof);
  Speichern(fall);
}

void MusterFall::Stamm(Fall& fall, const PtDate& stichtag, int jahr) {
  ORMIKStamm& s = fall.m_Stamm;
  s.m_Schenkung = 0;
  s.m_Nummer = 4711;
  s.m_Stichtag = stichtag;
  s.m_Geburtsdatum = PtDate(1940, 6, 1);
  s.m_Name = "Muster";
  s.m_Vorname = "Max";
  s.m_Strasse = "Hauptstraße 1";
  s.m_Plz = "12345";
  s.m_Ort = "Musterstadt";
  s.m_Finanzamt = "Finanzamt Musterstadt";
  s.m_Aktenzeichen = "12/345";
  s.m_WohnsitzFinanzamtNr = "2345";
  s.m_Steuernummer = "123/456/78901";
  s.m_SteuerID = "12345678901";
  s.m_Kopfzusatz = "Standard";
  s.m_NameErwerber = "Erbe";
  s.m_VornameErwerber = "Eva";
  fall.m_FormularDatum.m_Datum = PtDate(jahr, 9, 30);
  fall.m_Mandant.m_Nummer = static_cast<long>(s.m_Nummer);
  fall.m_Mandant.m_Name = s.m_Name;
  fall.m_Mandant.m_Vorname = s.m_Vorname;
  fall.m_ProjektVj.m_Jahr = jahr;
  fall.m_ProjektVj.m_Steuernummer = s.m_Steuernummer;
  fall.m_ProjektVj.m_Finanzamt = s.m_Finanzamt;

  Stammdaten(*fall.GetStammBase());

  auto* erbin = new ORMIKErwerber(fall.GetBase());
  erbin->m_Name = "Erbe";
  erbin->m_Vorname = "Eva";
  erbin->Store(1, 0);
  fall.m_Erwerber.push_back(erbin);
}

ORMIKBBW2* MusterFall::Haus(Fall& fall, const PtDate& stichtag) {
  auto* haus = Add<ORMIKBBW2>(fall, fall.m_setBBW2, "Grundvermögen - Musterstadt,  Gartenweg 5", "");
  Lage(*haus, "Gartenweg", "5", "3", "117/2");
  haus->m_Bebauung = 16;
  haus->m_Bewertungsverfahren = 1;
  haus->m_Grundstuecksart = 2;
  auto* gebaeude = new ORMIKGebaeude(fall.GetBase());
  gebaeude->m_Form2007 = 1;
  // Mietwohngrundstück, as the kind-of-property dialog of the forms of the Stichtag's law types it.
  if (IstRechtAb(stichtag, DatumAb2016)) gebaeude->SetzeGebaeudeart(5, Gebaeudeartentabelle::Ab2016);
  else gebaeude->SetzeGebaeudeart(2, Gebaeudeartentabelle::Ab2009);
  gebaeude->m_Bezugsfertigkeit = PtDate(1985, 1, 1);
  gebaeude->m_Bruttogrundflaeche = 420;
  gebaeude->m_AnzahlGaragen = 2;
  gebaeude->m_GaragenmieteUeblich = 60;
  gebaeude->m_GaragenmieteVereinbart = 55;
  struct Mietzeile {
    const char* lage;
    int32_t flaeche;
    double satz, vereinbart;
  } mieten[] = {{"EG links", 85, 7.0, 580}, {"EG rechts", 70, 7.0, 0}, {"OG", 110, 6.5, 700}};
  for (const Mietzeile& m : mieten) {
    auto* raum = new ORMIKRaum(fall.GetBase());
    raum->m_Angabe1Text = m.lage;
    raum->m_LageplanNr = m.lage;
    raum->m_AngabeZahl = m.flaeche;
    raum->m_ArtDerAusstattung = 16;
    raum->m_objMietermittlung[0].m_AngabeBetrag = m.satz;
    raum->m_objMietermittlung[0].m_VereinbarteMiete = m.vereinbart;
    gebaeude->m_setRaum.Append(raum);
  }
  haus->m_setGebaeude.Append(gebaeude);
  auto* parzelle = new ORMIKGrundstueck(fall.GetBase());
  parzelle->m_Grundstuecksflaeche = 640;
  parzelle->m_Bodenrichtwert = 180;
  haus->m_setGrundstueck.Append(parzelle);
  return haus;
}

void MusterFall::Hof2009(Fall& fall, ORMIKBBW2* haus) {
  // The farm of the law from 2009 in Oberbayern: fields, grassland, animals and a forest; the house is its Wohnteil.
  auto* hof = Add<ORMIKBBW202009>(fall, fall.m_setBBW202009, "Grundbesitzwert - Musterhausen,  Hauptweg 3", "");
  hof->m_Plz = "12346";
  hof->m_Ort = "Musterhausen";
  hof->m_Strasse = "Hauptweg";
  hof->m_Hausnummer = "3";
  hof->m_Gemarkung = "Musterhausen";
  hof->m_Flur = "4";
  hof->m_Flurstueck = "17/2";
  hof->m_Bewertungsverfahren = 1;
  hof->m_Bundesland = 2;
  hof->m_Regierungsbezirk = 0;
  hof->m_AnteilZaehler = hof->m_AnteilNenner = 1;
  hof->m_FlaecheLandwirtschaft[0] = hof->m_FlaecheLandwirtschaft[2] = 42.5;
  hof->m_FlaecheLandwirtschaft[1] = hof->m_FlaecheLandwirtschaft[3] = 3.25;
  hof->m_FlaecheKultur[0] = 20;     // Weichweizen und Spelz
  hof->m_FlaecheKultur[2] = 10.5;   // Roggen
  hof->m_FlaecheGruenland = 12;
  hof->m_AnzahlTiere[1] = 30;       // Mastbullen
  hof->m_AnzahlTiere[17] = 200;     // Legehennen
  hof->m_FlaecheForst[0] = hof->m_FlaecheForstBesatzkapital[0] = 8.29;
  hof->m_FlaecheBaumart[2][1][0] = hof->m_FlaecheBaumart[2][1][3] = 5.29;  // Fichte, II., 41 - 60
  hof->m_FlaecheBaumart[3][0][0] = hof->m_FlaecheBaumart[3][0][5] = 3;     // Kiefer, I. und besser, 81 - 100
  hof->m_setBBW2Verbindungen.Append(haus);
  hof->m_HatWohnteil = 1;
  haus->m_WohnteilZaehler = haus->m_WohnteilNenner = 1;
  // Held by a partnership of which the deceased's half passes: the land of the partnership, his own fields and his
  // partners' meadow; the partnership provides half of the Besatzkapital, he the other half.
  hof->m_FlaecheGesamthandseigentum = 42.5;
  hof->m_FlaecheAlleineigentum = 3.25;
  hof->m_FlaecheUebrigeGesellschafter = 8.29;
  hof->m_AnteilErwerberZaehler = 1;
  hof->m_AnteilErwerberNenner = 2;
  hof->m_AnteilProzentAufteilung[0] = 100;
  hof->m_AnteilProzentAufteilung[1] = 50;
  hof->m_AnteilProzentAufteilung[2] = 50;
  hof->m_AufteilungEingabe1 = 12000;
  hof->m_VerbindlichkeitenGesellschafter = 3000;

  // The second farm, valued by the simplified method: meadow and fields, a forest, a vineyard, a tree nursery and
  // Unland, with debts.
  auto* klein = Add<ORMIKBBW202009>(fall, fall.m_setBBW202009, "Grundbesitzwert - Musterhausen,  Seeweg 8", "");
  klein->m_Plz = "12346";
  klein->m_Ort = klein->m_Gemarkung = "Musterhausen";
  klein->m_Strasse = "Seeweg";
  klein->m_Hausnummer = "8";
  klein->m_Bewertungsverfahren = 4;
  klein->m_Bundesland = 2;
  klein->m_Regierungsbezirk = 0;
  klein->m_AnteilZaehler = klein->m_AnteilNenner = 1;
  klein->m_FlaecheGruenlandVereinfacht = 6.5;
  klein->m_FlaecheAckerlandVereinfacht = 4;
  klein->m_EigentumsflaecheVereinfacht[0] = 3;    // Forst
  klein->m_EigentumsflaecheVereinfacht[1] = 1.2;  // Weinbau
  klein->m_EigentumsflaecheVereinfacht[4] = 0.8;  // Baumschule
  klein->m_EigentumsflaecheVereinfacht[11] = 2.5;  // Unland
  klein->m_VerbindlichkeitenMindestwert = 1000;
}

// The business annexes of the law until 2008: the Schreinerei with the house as its Betriebsgrundstück and its
// Anlage Aufteilung, the Muster Holz GmbH by the Stuttgarter Verfahren, the Holzhandel.
void MusterFall::Betriebe2008(Fall& fall, ORMIKBBW2* haus) {
  // The Schreinerei with its balance of 31.12.2007 and what happened up to the Stichtag.
  auto* schreinerei = Add<ORMIKSt12>(fall, fall.m_setSt12, "Betriebsvermögen - Schreinerei Muster", "Schreinerei Muster");
  schreinerei->m_Strasse = "Werkstraße 3";
  schreinerei->m_Plz = "12345";
  schreinerei->m_Ort = "Musterstadt";
  schreinerei->m_Abschlusszeitpunkt = PtDate(2007, 12, 31);
  schreinerei->m_FirmenwertStB = 10000;
  schreinerei->m_FirmenwertBewG = 25000;
  schreinerei->m_MaschinenStB = 40000;
  schreinerei->m_MaschinenBewG = 52000;
  schreinerei->m_FahrzeugeStB = schreinerei->m_FahrzeugeBewG = 18000;
  schreinerei->m_RohstoffeStB = 9000;
  schreinerei->m_RohstoffeBewG = 8000;
  schreinerei->m_ForderungenLuLStB = schreinerei->m_ForderungenLuLBewG = 21000;
  schreinerei->m_FluessigeMittelStB = schreinerei->m_FluessigeMittelBewG = 30000;
  schreinerei->m_SteuerrueckstellungenStB = schreinerei->m_SteuerrueckstellungenBewG = 6000;
  schreinerei->m_KapitalschuldenStB = schreinerei->m_KapitalschuldenBewG = 50000;
  schreinerei->m_VerbindlichkeitenLuLStB = schreinerei->m_VerbindlichkeitenLuLBewG = 14000;
  schreinerei->m_GewinnVerlust = 36000;
  schreinerei->m_Entnahmen = 2000;
  // The house linked as its Betriebsgrundstück through the link dialog, which marks it so for the provider.
  schreinerei->m_setInlBetriebsgrundstuecke.Append(haus);
  haus->m_Betriebsgrundstueck = 1;
  // The deceased's half of the Schreinerei, a partnership, by its Anlage Aufteilung: his hall in a Sonderbilanz, his
  // loan to the partnership, the capital accounts carried forward from the balance date to the Stichtag.
  auto* aufteilung = new ORMIKSt13(fall.GetBase());
  auto zeile = [&](ORMIKVermoegensgegenstandSet& set, const char* bezeichnung, double wert) {
    auto* z = new ORMIKVermoegensgegenstand(fall.GetBase());
    z->m_Bezeichnung = bezeichnung;
    z->m_Wert = wert;
    set.Append(z);
  };
  zeile(aufteilung->m_setSonderbilanz, "Lagerhalle", 5000);
  zeile(aufteilung->m_setVorabSchulden, "Darlehen an die Gesellschaft", 4000);
  aufteilung->m_VorabSonderbilanzen = aufteilung->m_AnsaetzeSonderbilanzen = 5000;
  aufteilung->m_SchuldenGesellschafter = aufteilung->m_VorabzurechnungSchulden = 4000;
  aufteilung->m_SummeKapitalkonten = 60000;
  aufteilung->m_KapitalkontoGesellschafter = 30000;
  aufteilung->m_GewinnVerlustZwischenzeit = 7500;
  aufteilung->m_GewinnVerlustAnteilig = 3750;
  aufteilung->m_EntnahmenGesellschafter = 2000;
  aufteilung->m_GewinnverteilungZaehler = 1;
  aufteilung->m_GewinnverteilungNenner = 2;
  schreinerei->m_objSt13 = aufteilung;
  auto erwerber = [&](MapSet& set, const char* name, const char* vorname, const char* ort, double prozent,
                      double betrag, int32_t ohneEinfluss) {
    auto* e = new ORMIKErwerber(fall.GetBase());
    e->m_Name = name;
    e->m_Vorname = vorname;
    e->m_Strasse = "Hauptstraße 1";
    e->m_Ort = ort;
    e->m_AnteilProzent = prozent;
    e->m_AnteilAmVermoegen = betrag;
    e->m_OhneEinfluss = ohneEinfluss;
    set.Append(e);
  };
  erwerber(schreinerei->m_setErwerber, "Erbe", "Eva", "12345 Musterstadt", 50, 0, 0);
  erwerber(schreinerei->m_setErwerber, "Muster", "Moritz", "54321 Beispielstadt", 50, 0, 0);

  // The Muster Holz GmbH valued by the Stuttgarter Verfahren from three Wirtschaftsjahre, with two sales and the two
  // acquirers of the participation of 25 000 (gemeiner Wert 679).
  auto* holz = Add<ORMIKSt18>(fall, fall.m_setSt18, "Anteilsbewertung - Muster Holz GmbH", "Muster Holz GmbH");
  holz->m_ArtDerErmittlung = ArtDerErmittlung::Schaetzung;
  holz->m_Nennkapital = holz->m_NennkapitalEingezahlt = 100000;
  holz->m_NennkapitalJaNein = JaNein::Nein;
  holz->m_NennwertBeteiligung = 25000;
  holz->m_BeteiligungProzent = 25;
  holz->m_WertBetriebsvermoegen = 500000;
  holz->m_GeschaeftsFirmenwert = 20000;
  holz->m_BeteiligungenKapG = 50000;
  holz->m_SchuldenBeteiligungen = 10000;
  const double einkommen[] = {60000, 90000, 112000};
  for (int i = 0; i < 3; ++i) holz->m_objWj[i].m_KStEinkommen = einkommen[i];
  holz->m_objWj[2].m_Sonderabschreibungen = 14000;
  holz->m_objWj[2].m_KStTarifbelastung = 6000;
  struct Verkauf {
    PtDate zeitpunkt;
    double nennwert, kaufpreis;
  } verkaeufe[] = {{PtDate(2006, 6, 30), 5000, 6000}, {PtDate(2007, 3, 31), 2000, 2620}};
  for (const Verkauf& v : verkaeufe) {
    auto* verkauf = new ORMIKVerkauf(fall.GetBase());
    verkauf->m_Zeitpunkt = v.zeitpunkt;
    verkauf->m_Nennwert = v.nennwert;
    verkauf->m_Kaufpreis = v.kaufpreis;
    holz->m_setVerkaeufe.Append(verkauf);
  }
  holz->m_DurchschnittVerkaeufe = 125;  // (120 + 131) / 2, rounded down
  erwerber(holz->m_setErwerber, "Erbe", "Eva", "12345 Musterstadt", 60, 101850, 0);
  erwerber(holz->m_setErwerber, "Muster", "Moritz", "54321 Beispielstadt", 40, 67900, 1);
  // The Holzhandel with its balance drawn up on the Stichtag itself: nothing happened in between.
  auto* holzhandel = Add<ORMIKSt12>(fall, fall.m_setSt12, "Betriebsvermögen - Holzhandel Muster", "Holzhandel Muster");
  holzhandel->m_Strasse = "Werkstraße 5";
  holzhandel->m_Plz = "12345";
  holzhandel->m_Ort = "Musterstadt";
  holzhandel->m_Abschlusszeitpunkt = fall.m_Stamm.m_Stichtag;
  holzhandel->m_EinrichtungInventarStB = 8000;
  holzhandel->m_EinrichtungInventarBewG = 9000;
  holzhandel->m_FertigeErzeugnisseStB = holzhandel->m_FertigeErzeugnisseBewG = 15000;
  holzhandel->m_ForderungenLuLStB = holzhandel->m_ForderungenLuLBewG = 6000;
  holzhandel->m_FluessigeMittelStB = holzhandel->m_FluessigeMittelBewG = 4000;
  holzhandel->m_VerbindlichkeitenLuLStB = holzhandel->m_VerbindlichkeitenLuLBewG = 7000;
  holzhandel->m_GewinnVerlust = 12000;
  erwerber(holzhandel->m_setErwerber, "Erbe", "Eva", "12345 Musterstadt", 100, 0, 0);
}

void MusterFall::Speichern(Fall& fall) {
  // The case holds the sample's records now: the pins this code took as their creator go.
  for (PtObject* obj : fall.GetBase()->LiveObjects())
    if (auto* rec = dynamic_cast<FormularDimensionMapBase*>(obj); rec && rec->GetPinCount() > 0) rec->Forget();

  PtBase::Transaction tx(fall.GetBase());
  for (MapSet* set : std::initializer_list<MapSet*>{&fall.m_setBBW2, &fall.m_setSt12, &fall.m_setSt18,
                                                    &fall.m_setBBW20, &fall.m_setBBW202009, &fall.m_setBV2009,
                                                    &fall.m_setBBW70})
    for (auto* rec : set->Elements()) FallModul::StoreDeep(rec);
  fall.Speichern();
  tx.Commit();
  // As a person's session leaves it: the results of what was entered.
  Berechnen(fall);
}

ORMIKBBW20* MusterFall::LandUndForstBis2008(Fall& fall) {
  auto* hof = new ORMIKBBW20(fall.GetBase());
  Lage(*hof, "Feldweg", "3", "4", "88/1");
  hof->m_Bebauung = Bebauung::Bebaut;
  hof->LegeNutzungenAn();
  ORMIKNutzungenPacht* acker = hof->m_setNutzungenPacht.At(0);
  acker->m_FlaecheSelbstbewirtschaftet = 24.5;
  acker->m_EMZSelbstbewirtschaftet = 110250;  // 2 450 Ar at 45
  acker->m_FlaecheZupacht = 6;
  acker->m_EMZZupacht = 27000;
  acker->m_Zupacht[0] = 1;
  acker->m_AnteilProzentZupacht[0] = 100;
  auto* posten = new ERBVermoegensgegenstand(fall.GetBase());
  posten->m_Bezeichnung = "Grundbesitzwert - Musterstadt,  Feldweg 3";
  hof->m_setVermoegensgegenstand.Append(posten);
  fall.m_setBBW20.Append(hof);
  // The case holds them now: the pins as their creator go.
  posten->Forget();
  hof->Forget();
  return hof;
}

void MusterFall::HopfenJa(ORMIKBBW20& hof) {
  hof.m_SondernutzungHopfen = 1;
  for (auto* el : hof.m_setNutzungenPacht.Elements())
    if (auto* n = static_cast<ORMIKNutzungenPacht*>(el); n->m_Nutzungsart == Nutzungsart::Hopfen)
      n->m_FlaecheSelbstbewirtschaftet = 1.5;
  if (hof.m_objBBW20a) return;
  auto* anlage = new ORMIKBBW20a(hof.GetBase());
  anlage->m_Erlaeuterungen[0] = "Hopfengarten am Feldweg, seit 1998 bewirtschaftet";
  hof.m_objBBW20a = anlage;
  // The return holds it: the pin as its creator goes.
  anlage->Forget();
}

void MusterFall::Berechnen(Fall& fall) {
  PtBase::Transaction tx(fall.GetBase());
  // Each record as its form computes it, after what it takes values from, with its asset item.
  for (MapSet* set :
       std::initializer_list<MapSet*>{&fall.m_setBBW2, &fall.m_setSt12, &fall.m_setSt18, &fall.m_setBBW202009,
                                      &fall.m_setBBW20})
    for (FormularDimensionMapBase* rec : set->Elements()) {
      Abhaengigkeiten::Berechne(*rec, fall.m_Stamm.m_Stichtag);
      FallModul::StoreDeep(rec);
    }
  tx.Commit();
}
