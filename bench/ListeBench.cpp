// A list printout of N rows: paged by the report engine and rendered as text, as the print driver does, with the
// most heap it held at once.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "bench/Heap.h"
#include "kvprint/RepLayouts.h"
#include "kvprint/RepTextRenderer.h"
#include "kvprint/ToReport.h"

namespace {
// The list of a list printout: title and sum, one row per element, resumed on the next page with the row that did
// not fit.
class ListenReport : public ToReport {
 public:
  explicit ListenReport(int zeilen) : ToReport(nullptr, nullptr, 0), m_nZeilen(zeilen) {
    trListKopfFussInfo info;
    Init("*BENCHLISTE", 0, 19, 0, 0, 1, 3, &info, 1, "Liste");
  }

 protected:
  bool PgPaint() override {
    PrintListKopf();
    RepObj* liste = FindObj("Liste");
    RepObj* zeile = liste->FindObj("Listzeile");
    liste->Set(liste->FindObj("Titelzeile"), "Wirtschaftsgüter des Betriebs", 1);
    for (; m_nNaechste < m_nZeilen; ++m_nNaechste) {
      zeile->Set(zeile->FindObj("Spalte 1"), ("Posten " + std::to_string(m_nNaechste + 1)).c_str(), 1);
      zeile->Set(zeile->FindObj("Spalte 2"), "1.234", 1);
      if (!zeile->PrintObj(1)) {
        zeile->ClearObj();
        break;
      }
    }
    RepObj* summe = liste->FindObj("Summenzeile");
    summe->Set(summe->FindObj("Summe"), std::to_string(m_nNaechste).c_str(), 1);
    liste->PrintObj(1);
    PrintPage(0, 0);
    return false;
  }

 private:
  int m_nZeilen;
  int m_nNaechste = 0;
};

void BM_ListePagenUndRendern(benchmark::State& state) {
  RepLayouts::Declare("*BENCHLISTE", {60, false,
                                      {{"Liste", 2,
                                        {{"Titelzeile", 0},
                                         {"Listzeile", 1, {{"Spalte 1", 0}, {"Spalte 2", 0}}},
                                         {"Summenzeile", 1, {{"Summentext", 0, {}, "Summe"}, {"Summe", 0}}}}}}});
  int zeilen = static_cast<int>(state.range(0));
  size_t spitze = 0, resident = 0;
  for (auto _ : state) {
    Heap::BeginneResident();
    Heap::BeginneSpitze();
    ListenReport report(zeilen);
    report.SetSeitenLimit(zeilen);
    if (!report.Print()) state.SkipWithError("the printout did not end");
    std::vector<std::string> seiten = RepTextRenderer::Seiten(report.GetTranskript());
    benchmark::DoNotOptimize(seiten.data());
    spitze = std::max(spitze, Heap::Spitze());
    resident = std::max(resident, Heap::ResidentSpitze());
  }
  state.counters["peak_MiB"] = static_cast<double>(spitze) / (1024.0 * 1024.0);
  state.counters["peak_rss_MiB"] = static_cast<double>(resident) / (1024.0 * 1024.0);
  state.SetComplexityN(state.range(0));
  RepLayouts::ForgetAll();
}
BENCHMARK(BM_ListePagenUndRendern)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity();
}  // namespace
