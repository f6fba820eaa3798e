// The Wohnteil printout of an agricultural return until 2008 over N Einlageblätter, as the host's print command
// prints it: the return calculated for the Stichtag, paged by the report engine and rendered as text.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/Sitzung.h"
#include "host/DruckLayouts.h"
#include "host/DruckTreiber.h"
#include "kvprint/RepLayouts.h"
#include "records/ORMIKBBW20.h"
#include "records/ORMIKRaum.h"

namespace {
// A Grundstück with a rent in its Wohnteil's first rent row, completed in 1990, on 1000 m² at 100 €.
void Grundstueck(ORMIKBBW20b& b, PtBase* base, int nummer) {
  auto* raum = new ORMIKRaum(base);
  raum->m_objMietermittlung[0].m_UeblicheMiete = 400 + nummer % 300;
  b.m_setRaum.Append(raum);
  raum->Forget();
  b.m_Bezugsfertigkeit[0] = PtDate(1990, 1, 1);
  b.m_Bodenrichtwert[0] = 100;
  b.m_Grundstuecksflaeche[0] = 1000;
  b.m_BebauteFlaeche[0] = 150;
  b.m_RaeumlicheVerbindung[0] = 1;
}

void BM_WohnteilPagenUndRendern(benchmark::State& state) {
  Sitzung s(false);
  Fall& fall = s.GetFall();
  PtBase* base = fall.GetBase();
  fall.m_Stamm.m_Stichtag = PtDate(2008, 3, 15);
  auto* hof = new ORMIKBBW20(base);
  hof->m_Bebauung = 16;
  Grundstueck(hof->m_objWohnteil, base, 0);
  const int blaetter = static_cast<int>(state.range(0));
  for (int i = 1; i <= blaetter; ++i) {
    auto* blatt = new ORMIKBBW20b(base);
    Grundstueck(*blatt, base, i);
    hof->m_setEinlageblaetter.Append(blatt);
    blatt->Forget();
  }
  fall.m_setBBW20.Append(hof);
  hof->Forget();
  DruckLayouts::DeclareBBW20Wohnteil();
  CTKDXProtokollInfo info("Land- und forstwirtschaftlicher Grundbesitzwert - Wert des Wohnteils", "", PtDate::Today());
  size_t seiten = 0;
  for (auto _ : state) {
    DruckTreiber treiber;
    treiber.SetSeitenLimit(100000);
    std::string fehler;
    const DruckAuftrag* a = treiber.DruckeAusFall("CTORMIKBBW20WohnteilReport", fall, info, 1, 0, fehler);
    if (!a || !a->ok) {
      state.SkipWithError("the printout did not end");
      break;
    }
    seiten = a->seiten.size();
    benchmark::DoNotOptimize(a->text.data());
  }
  state.counters["pages"] = static_cast<double>(seiten);
  state.SetComplexityN(state.range(0));
  RepLayouts::ForgetAll();
}
BENCHMARK(BM_WohnteilPagenUndRendern)
    ->RangeMultiplier(10)
    ->Range(100, 1000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
}  // namespace
