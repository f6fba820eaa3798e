#include "ptdb/PtBase.h"
#include "records/Abhaengigkeiten.h"
#include "records/Anteilscodes.h"
#include "records/ORMIKAnteileKapG.h"
#include "records/ERBVermoegensgegenstand.h"
#include "records/Ergebnisfeld.h"
#include "records/ORMIKSt12.h"
#include "records/FuerJedesElement.h"
#include "records/ORMIKSt18.h"
#include "records/ORMIKVerkauf.h"
#include "records/St18Wirtschaftsjahr.h"
#include "records/bewertung/StuttgarterVerfahren2008.h"

namespace {
using S = StuttgarterVerfahren2008;

// The Wert des Betriebsvermögens of the linked Anlage Betriebsvermögen, with its flag; the record keeps its own
// while none is linked.
void UebernimmWertBetriebsvermoegen(ORMIKSt18& s) {
  ORMIKSt12* st12 = nullptr;
  if (!s.m_objBetriebsvermoegen.Holds() || s.m_objBetriebsvermoegen.baseGet(st12) != 0 || !st12) return;
  Schreibe(s, s.m_WertBetriebsvermoegen, LiesWert(*st12, st12->m_WertBetriebsvermoegen));
  s.m_objBetriebsvermoegen.baseUnget(st12);
}

S::Eingaben Eingaben(const ORMIKSt18& s) {
  S::Eingaben e;
  e.wertBetriebsvermoegen = LiesWert(s, s.m_WertBetriebsvermoegen);
  e.eigeneAnteile = s.m_EigeneAnteile;
  e.firmenwert = s.m_GeschaeftsFirmenwert;
  e.beteiligungen = s.m_BeteiligungenKapG;
  e.schuldenBeteiligungen = s.m_SchuldenBeteiligungen;
  e.organtraegerBasis = s.m_OrgantraegerBasis;
  e.nennkapital = s.m_Nennkapital;
  e.eingezahlt = s.m_NennkapitalEingezahlt;
  e.eingezahltMassgeblich = s.m_NennkapitalJaNein == JaNein::Ja;
  for (size_t i = 0; i < e.jahre.size(); ++i) {
    const ORMIKSt18Wj& wj = s.m_objWj[i];
    for (size_t k = 0; k < std::size(St18Wirtschaftsjahr::Zuzueglich); ++k)
      e.jahre[i].zuzueglich[k] = wj.*St18Wirtschaftsjahr::Zuzueglich[k];
    for (size_t k = 0; k < std::size(St18Wirtschaftsjahr::Abzueglich); ++k)
      e.jahre[i].abzueglich[k] = wj.*St18Wirtschaftsjahr::Abzueglich[k];
  }
  e.zukuenftigerJahresertrag = s.m_ZukuenftigerJahresertrag;
  return e;
}

// The gemeiner Wert per 100 of capital derived from sales: the mean of the sales' values, rounded down to a whole
// point as the estimated value is, at least 0; not known while no sale is listed.
Wert AusVerkaeufen(const ORMIKSt18& s) {
  if (s.m_setVerkaeufe.GetNum() == 0) return Wert();
  return S::AbgerundetMindestens0(Bekannt(s.m_DurchschnittVerkaeufe));
}

// How often a record of this kind was calculated in this program: what a keystroke costs shows in it.
unsigned long g_berechnungen = 0;
}  // namespace

unsigned long ORMIKSt18::Berechnungen() { return g_berechnungen; }

unsigned short ORMIKSt18::Berechnen() {
  ++g_berechnungen;
  UebernimmWertBetriebsvermoegen(*this);
  const S::Ergebnisse r = S::Berechne(Eingaben(*this));
  Schreibe(*this, m_BeteiligungenNetto, r.beteiligungenNetto);
  Schreibe(*this, m_Vermoegen, r.vermoegen);
  Schreibe(*this, m_AbschlagOrgantraeger, r.abschlagOrgantraeger);
  Schreibe(*this, m_GekuerztesVermoegen, r.gekuerztesVermoegen);
  Schreibe(*this, m_NennkapitalMassgeblich, r.kapital);
  Schreibe(*this, m_Vermoegenswert, r.vermoegenswert);
  Schreibe(*this, m_VermoegenswertGekuerzt, r.vermoegenswertGekuerzt);
  for (size_t i = 0; i < r.jahre.size(); ++i) {
    Schreibe(m_objWj[i], m_objWj[i].m_Zwischensumme, r.jahre[i].zwischensumme);
    Schreibe(m_objWj[i], m_objWj[i].m_Betriebsergebnis, r.jahre[i].betriebsergebnis);
  }
  Schreibe(*this, m_BetriebsergebnisGewichtet1, r.jahre[0].gewichtet);
  Schreibe(*this, m_BetriebsergebnisGewichtet2, r.jahre[1].gewichtet);
  Schreibe(*this, m_BetriebsergebnisGewichtet3, r.jahre[2].gewichtet);
  Schreibe(*this, m_SummeBetriebsergebnisse, r.summeBetriebsergebnisse);
  Schreibe(*this, m_Durchschnittsertrag, r.durchschnittsertrag);
  Schreibe(*this, m_Jahresertrag, r.jahresertrag);
  Schreibe(*this, m_Ertragshundertsatz, r.ertragshundertsatz);
  Schreibe(*this, m_ErtragshundertsatzMal5, r.ertragshundertsatzMal5);
  Schreibe(*this, m_SummeWerte, r.summeWerte);
  Schreibe(*this, m_VorlaeufigerWert, r.vorlaeufigerWert);
  Schreibe(*this, m_Rendite, r.rendite);
  Schreibe(*this, m_AbschlagProzent, r.abschlagProzent);
  Schreibe(*this, m_AbschlagGeringeErtraege, r.abschlagGeringeErtraege);
  Schreibe(*this, m_VorlaeufigerWert100, r.vorlaeufigerWert100);
  Schreibe(*this, m_ZuschlagBeteiligungsbesitz, r.zuschlagBeteiligungsbesitz);
  Schreibe(*this, m_WertMitZuschlag, r.wertMitZuschlag);
  Schreibe(*this, m_GemeinerWert, m_ArtDerErmittlung == ArtDerErmittlung::Verkaeufe ? AusVerkaeufen(*this) : r.gemeinerWert);
  Schreibe(*this, m_WertOhneEinflussBasis, r.wertOhneEinflussBasis);
  Schreibe(*this, m_AbschlagOhneEinfluss, r.abschlagOhneEinfluss);
  Schreibe(*this, m_GemeinerWertOhneEinfluss, r.gemeinerWertOhneEinfluss);
  return 0;
}

const MapSet* ORMIKSt18::GetVermoegensgegenstandSet() const { return &m_setVermoegensgegenstand; }

// The participation's part of the value per 100 of capital; 0 while that value is not known.
double ORMIKSt18::GetVermoegenswert() const {
  return IsVermoegenswertNichtBekannt() ? 0.0 : m_NennwertBeteiligung * m_GemeinerWert / 100.0;
}

bool ORMIKSt18::IsVermoegenswertNichtBekannt() const { return IsNichtBekannt(&m_GemeinerWert); }


namespace {
using Records = Abhaengigkeiten::Records;

void Teile(ORMIKSt18& s, const PtDate&) { ERBVermoegensgegenstand::CalcPosten(s.m_setVermoegensgegenstand); }

Records Quellen(ORMIKSt18& s) {
  Records r;
  if (ORMIKSt12* st12 = s.m_objBetriebsvermoegen.At(0)) r.push_back(st12);
  return r;
}

// The Anlage Betriebsvermögen whose shares in corporations hold it, through the holder of its shares.
Records Abhaengige(ORMIKSt18& s) {
  Records r;
  for (const MapSet* set : MapSet::Halter(&s)) {
    auto* anteile = dynamic_cast<const ORMIKAnteileKapG*>(set->Eigner());
    PtBase* base = anteile ? anteile->GetBase() : nullptr;
    if (!base || set != &anteile->m_setSt18) continue;
    for (uint32_t id : base->Holders(anteile->GetObjectId()))
      if (auto* st12 = dynamic_cast<ORMIKSt12*>(base->Find(id)); st12 && st12->m_objAnteileKapG == anteile)
        r.push_back(st12);
  }
  return r;
}

// The sales with their values per 100 of nominal value, as the sales grid leaves them, then the record.
void BerechneMitVerkaeufen(ORMIKSt18& s, const PtDate&) {
  FuerJedesElement<ORMIKVerkauf>(s.m_setVerkaeufe, [](ORMIKVerkauf& v) { v.Berechnen(); });
  s.Berechnen();
}

const bool g_registriert =
    Abhaengigkeiten::Registriere<ORMIKSt18>(&BerechneMitVerkaeufen, &Teile, &Quellen, &Abhaengige);
}  // namespace
