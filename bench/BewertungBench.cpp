// The valuation printout of an agricultural return from 2009 with every use filled, as the host's print command
// prints it: the record calculated, the report paged by the engine and every page rendered as text, with the most
// heap it held at once.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/Heap.h"
#include "bench/Sitzung.h"
#include "host/DruckTreiber.h"
#include "kvprint/RepLayouts.h"
#include "records/ORMIKBBW202009.h"
#include "records/ORMIKBBW202009Set.h"

namespace {
// The sample farm with every kind of every use.
void AlleNutzungen(ORMIKBBW202009& h) {
  for (int k = 0; k < 29; ++k) h.m_FlaecheKultur[k] = k + 1;
  for (int t = 0; t < 20; ++t) h.m_AnzahlTiere[t] = 10 * (t + 1);
  for (int b = 0; b < 4; ++b)
    for (int e = 0; e < 3; ++e)
      for (int a = 1; a <= 10; ++a) h.m_FlaecheBaumart[b][e][0] += h.m_FlaecheBaumart[b][e][a] = 0.5;
  h.m_FlaecheForst[0] = 60;
  h.m_FlaecheNichtwirtschaftswald = h.m_FlaecheNichtwirtschaftswaldMindestwert = 2;
  h.m_FlaecheWeinbau[0] = h.m_FlaecheGartenbau[0] = h.m_FlaecheSondernutzung[0] = 10;
  for (int k = 0; k < 3; ++k) {
    h.m_EigentumsflaecheWeinbau[k] = h.m_BesatzkapitalflaecheWeinbau[k] = 1;
    h.m_EigentumsflaecheSondernutzung[k] = h.m_BesatzkapitalflaecheSondernutzung[k] = 1;
    h.m_FlaecheSonstigeWirtschaftsgueter[k] = 1;
  }
  for (int k = 0; k < 6; ++k) {
    h.m_EigentumsflaecheGartenbau[k] = h.m_BesatzkapitalflaecheGartenbau[k] = 1;
    h.m_ReingewinnNebenbetrieb[k] = h.m_BesatzkapitalNebenbetrieb[k] = 1000;
  }
  for (int k = 0; k < 10; ++k) {
    h.m_ReingewinnSonstigeNutzung[k] = h.m_BesatzkapitalSonstigeNutzung[k] = 1000;
    h.m_EigentumsflaecheSonstigeNutzung[k] = 1;
  }
  for (double& v : h.m_VerbindlichkeitenNutzung) v = 1000;
}

void BM_BewertungDrucken(benchmark::State& state) {
  Sitzung s(true);
  Fall& fall = s.GetFall();
  ORMIKBBW202009& hof = *fall.m_setBBW202009.At(0);
  AlleNutzungen(hof);
  size_t spitze = 0, seiten = 0;
  for (auto _ : state) {
    Heap::BeginneSpitze();
    DruckTreiber treiber;
    const DruckAuftrag* a = treiber.DruckeAusFall("CTORMIKBBW202009BewertungReport", fall,
                                                  CTKDXProtokollInfo("Anlage Bewertung", ""));
    if (!a || !a->ok) {
      state.SkipWithError("the printout did not print");
      break;
    }
    benchmark::DoNotOptimize(a->text.data());
    seiten = a->seiten.size();
    spitze = std::max(spitze, Heap::Spitze());
  }
  state.counters["pages"] = static_cast<double>(seiten);
  state.counters["peak_MiB"] = static_cast<double>(spitze) / (1024.0 * 1024.0);
  RepLayouts::ForgetAll();
}
BENCHMARK(BM_BewertungDrucken)->Unit(benchmark::kMillisecond);
}  // namespace
