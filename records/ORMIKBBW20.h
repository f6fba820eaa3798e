// Generated from records/records.def by records/genrecords.py; change the table, not this file.
// The agricultural and forestry return of the law before 2009: Wohnteil, Betriebswohnungen and Betriebsteil.
#pragma once
#include "kvfieldmap/FormularDimensionMapBase.h"
#include "records/ORMIKBBW20a.h"
#include "records/ORMIKBBW1.h"
#include "records/ORMIKBBW20b.h"
#include "records/ORMIKBBW20bSet.h"
#include "records/ORMIKErbbaurecht.h"
#include "records/ORMIKNutzungenPachtSet.h"
#include "records/ERBVermoegensgegenstandQSet.h"
#include <optional>
#include "ptdb/PtDate.h"
#include "records/ERBVermoegensquelle.h"
#include "records/BewertungsschritteBis2008.h"

// Keeps the entries and figures of a farm valuation as plain members of one record, so that a form
// and a calculation can work on the same object. Berechnen takes the valuation date and may change
// the record; the value getters are const and leave its plain members as they are. The embedded
// objects and sets are built with a pointer to this record and live as long as it does, whereas
// two further parts hang on raw pointers that start out null. The questions about the date itself
// are static and need no record.
class ORMIKBBW20 : public FormularDimensionMapBase, public ERBVermoegensquelle, public BewertungsschritteBis2008 {
  DECLARE_DYNAMIC(ORMIKBBW20)
 public:
  explicit ORMIKBBW20(PtBase* base);
  const FieldTable& GetFieldTable() const override;
  static const FieldTable& StaticFieldTable();

  const MapSet* GetVermoegensgegenstandSet() const override;
  // A plain double cannot tell a value that is not known from a true 0, so
  // IsVermoegenswertNichtBekannt has to be asked along with it.
  double GetVermoegenswert() const override;
  bool IsVermoegenswertNichtBekannt() const override;
  void Berechnen(const PtDate& stichtag);
  double BerechneErtragswertNutzung(ORMIKNutzungenPacht* zeile, double satz);
  static unsigned long Berechnungen();
  static bool IstRechtAb2007(const PtDate& stichtag);
  // The result can be empty, so test it before taking the date out.
  static std::optional<PtDate> Rechtsdatum(const PtDate& stichtag);
  void LegeNutzungenAn();

  // The empty braces here and below set each number to 0, so a new record starts from defined
  // values even where a constructor names none of them.
  uint32_t m_Bebauung{};
  uint32_t m_Verpachtet{};
  uint32_t m_Betriebswert{};
  uint32_t m_SondernutzungHopfen{};
  uint32_t m_SondernutzungSpargel{};
  uint32_t m_SondernutzungWeinbau{};
  uint32_t m_SondernutzungGaertnerei{};
  uint32_t m_ViehloserBetrieb{};
  uint32_t m_GemeinschaftlicheTierhaltung{};
  uint32_t m_GewerblicheTierhaltung{};
  uint32_t m_GebaeudeAndereZwecke{};
  int32_t m_Weinbaugebiet{};
  int32_t m_Weinbaugebiet2{};
  int32_t m_AnteilZaehler{};
  int32_t m_AnteilNenner{};
  uint16_t m_Angabe1Marke{};
  uint16_t m_AuswahlGesperrt{};
  PtString m_Plz{};
  PtString m_Ort{};
  PtString m_Strasse{};
  PtString m_Hausnummer{};
  PtString m_Gemarkung{};
  PtString m_Flur{};
  PtString m_Flurstueck{};
  PtString m_LageZusatz{};
  double m_EinzelertragswertBetriebsteil{};
  double m_FlaecheForstBis10ha{};
  double m_FlaecheFichte60bis80{};
  double m_FlaecheFichte80bis100{};
  double m_FlaecheFichteUeber100{};
  double m_FlaecheBucheUeber100{};
  double m_FlaecheEicheUeber140{};
  double m_ErtragswertForstManuell{};
  double m_FlaecheForstUebrige{};
  double m_FlaecheGeringstland{};
  double m_FlaecheAbbauland{};
  double m_FlaecheWeihnachtsbaumEigentum{};
  double m_FlaecheWeihnachtsbaumZupacht{};
  double m_AnzahlMutterschafe{};
  double m_BinnenfischereiWert{};
  double m_TeichwirtschaftWert{};
  double m_FischzuchtWert{};
  double m_ImkereiWert{};
  double m_PilzanbauWert{};
  double m_SaatzuchtWert{};
  double m_BesamungWert{};
  double m_SonstigenutzungWert{};
  double m_BrennereiWert{};
  double m_ForellenraeuchWert{};
  double m_SaegewerkWert{};
  double m_KompostierungWert{};
  double m_WinzersektWert{};
  double m_SonstNebenbetriebWert{};
  double m_AnteileGemeinschaftlicheTierhaltung{};
  double m_Grundbesitzwert{};
  double m_GrundbesitzwertManuell{};
  double m_BeguenstigterWert{};
  double m_WertWohnteil{};
  double m_WertBetriebswohnungen{};
  double m_WertBetriebsteil{};
  double m_ErbbaurechtBodenwert[2]{};
  double m_ErbbaurechtErtragswert[2]{};
  double m_ErbbaurechtAnteilErtragswert[2]{};
  double m_ErbbaurechtGrundbesitzwert[2]{};
  // Null until something sets it, as is m_objBBW1: test both before use. m_objWohnteil below is
  // held by value and exists from construction on.
  ORMIKBBW20a* m_objBBW20a{};
  ORMIKBBW1* m_objBBW1{};
  ORMIKBBW20b m_objWohnteil{EingebettetIn{this}};
  // The sets receive this while the record is still being constructed. Members are built in the
  // order of their declaration, so what stands further down does not exist yet at this point.
  ORMIKBBW20bSet m_setEinlageblaetter{this};
  ORMIKErbbaurecht m_objErbbaurecht;
  ORMIKNutzungenPachtSet m_setNutzungenPacht{this};
  ERBVermoegensgegenstandQSet m_setVermoegensgegenstand{this};
};
