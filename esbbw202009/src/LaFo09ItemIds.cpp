/*
 * Supplies the item ids of the form's repeated rows as fixed tables indexed by row. Each function
 * keeps its table in a local static that is filled on the first call and returned by reference, so
 * later calls cost nothing and the reference stays valid. Reihe fills the evenly stepped
 * stretches; single assignments and literal lists cover ids that break the step. The three tables
 * of the sonstige Nutzungen run in parallel, so an index means the same use in each.
 */
#include "esbbw202009/src/LaFo09ItemIds.h"

namespace LaFo09ItemIds {
namespace {

// Items from `erstes` in steps of `schritt`, written into `out` from `ab`.
template <size_t N>
void Reihe(std::array<UINT, N>& out, size_t ab, size_t anzahl, UINT erstes, UINT schritt) {
  // The caller must keep ab + anzahl within N, as nothing checks it here.
  for (size_t k = 0; k < anzahl; ++k) out[ab + k] = erstes + schritt * static_cast<UINT>(k);
}

}  // namespace

const std::array<UINT, Tierarten>& Tiere() {
  static const std::array<UINT, Tierarten> ids = [] {
    std::array<UINT, Tierarten> a{};
    Reihe(a, 0, Tierarten, 15622, 1);
    // Must follow Reihe, which put 15632 at this index; index 11 goes on with 15633.
    a[10] = 14361;
    return a;
  }();
  return ids;
}

const std::array<UINT, SonstigeNutzungen>& EigentumsflaecheSonstigeNutzung() {
  static const std::array<UINT, SonstigeNutzungen> ids{16029, 16030, 16031, 16032, 16034,
                                                       16036, 16038, 16040, 16041, 16043};
  return ids;
}

const std::array<UINT, SonstigeNutzungen>& ReingewinnSonstigeNutzung() {
  static const std::array<UINT, SonstigeNutzungen> ids{14363, 14367, 14371, 14375, 16033,
                                                       14379, 16037, 14383, 14387, 16042};
  return ids;
}

const std::array<UINT, SonstigeNutzungen>& BesatzkapitalSonstigeNutzung() {
  static const std::array<UINT, SonstigeNutzungen> ids{14365, 14369, 14373, 14377, 16035,
                                                       14381, 16039, 14385, 14389, 16044};
  return ids;
}

const std::array<UINT, VieheinheitenSeite7>& EingabeVieheinheitenSeite7() {
  static const std::array<UINT, VieheinheitenSeite7> ids = [] {
    std::array<UINT, VieheinheitenSeite7> a{};
    Reihe(a, 0, VieheinheitenSeite7, 16141, 2);
    return a;
  }();
  return ids;
}

const std::array<UINT, VieheinheitenSeite7>& ErgebnisVieheinheitenSeite7() {
  static const std::array<UINT, VieheinheitenSeite7> ids = [] {
    std::array<UINT, VieheinheitenSeite7> a{};
    // Results take the numbers between the inputs: row 8 pairs input 16157 with result 16158.
    Reihe(a, 0, VieheinheitenSeite7, 16142, 2);
    return a;
  }();
  return ids;
}

// 20 rows from 16159, one at 16202, 9 from 16211; each result stands beside its input.
const std::array<UINT, VieheinheitenSeite8>& EingabeVieheinheitenSeite8() {
  static const std::array<UINT, VieheinheitenSeite8> ids = [] {
    std::array<UINT, VieheinheitenSeite8> a{};
    Reihe(a, 0, 20, 16159, 2);
    a[20] = 16202;
    Reihe(a, 21, 9, 16211, 2);
    return a;
  }();
  return ids;
}

const std::array<UINT, VieheinheitenSeite8 + 1>& ErgebnisSeite8() {
  static const std::array<UINT, VieheinheitenSeite8 + 1> ids = [] {
    std::array<UINT, VieheinheitenSeite8 + 1> a{};
    // Index 20 gives 16203 from the input 16202; the last row ends at 16228, just before the
    // total.
    for (size_t k = 0; k < VieheinheitenSeite8; ++k) a[k] = EingabeVieheinheitenSeite8()[k] + 1;
    a[VieheinheitenSeite8] = 16229;
    return a;
  }();
  return ids;
}

}  // namespace LaFo09ItemIds
