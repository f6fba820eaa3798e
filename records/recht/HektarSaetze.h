// The three rates in EUR/ha of a use of the agricultural valuation from 2009: Reingewinn (§ 163 BewG), Pachtpreis
// and Besatzkapital (§ 164 Abs. 2 and 4 BewG); a rate the table does not give is nullopt.
#pragma once
#include <cstddef>
#include <optional>
#include <span>

#include "records/recht/Fassung.h"
#include "records/recht/RechtsTabelle.h"

struct HektarSaetze {
  std::optional<double> m_Reingewinn;
  std::optional<double> m_Pachtpreis;
  std::optional<double> m_Besatzkapital;
};

// The rates of a row whose three values are Reingewinn, Pachtpreis and Besatzkapital (Anlagen 14, 16, 17, 18).
inline HektarSaetze HektarSaetzeAn(std::span<const RechtsZeile<3>> zeilen, size_t zeile) {
  return {ZellwertAn(zeilen, zeile, 0), ZellwertAn(zeilen, zeile, 1), ZellwertAn(zeilen, zeile, 2)};
}

// The rates of a use in the version a valuation on the Stichtag reads; `zeilen` holds the law's row of each use.
// None for a use outside 0 to M - 1, before the first version and for the empty Stichtag.
template <class F, size_t N, size_t M>
HektarSaetze HektarSaetzeZurBewertung(const F (&fassungen)[N], const PtDate& stichtag, const size_t (&zeilen)[M],
                                      int nutzung) {
  const F* f = FassungZurBewertung(fassungen, stichtag);
  if (!f || nutzung < 0 || static_cast<size_t>(nutzung) >= M) return {};
  return HektarSaetzeAn(f->m_Zeilen, zeilen[nutzung]);
}
