// The version of a law table in force on a Stichtag.
#pragma once
#include <cstddef>

#include "records/Rechtsstand.h"

// Every version names its first Stichtag (m_Ab) and its source (m_Quelle: law, paragraph, Fundstelle). The versions
// of one table stand in the order of their first Stichtag; the one in force is the last whose first Stichtag the
// Stichtag has reached (IstRechtAb: the empty Stichtag counts as the newest law). Null before the first version.
template <class F, size_t N>
const F* FassungAm(const F (&fassungen)[N], const PtDate& stichtag) {
  const F* gilt = nullptr;
  for (const F& f : fassungen)
    if (IstRechtAb(stichtag, f.m_Ab)) gilt = &f;
  return gilt;
}

// The version a valuation reads: the one in force on the Stichtag, none for the empty Stichtag (no law is chosen
// for an empty date) and none before the first version.
template <class F, size_t N>
const F* FassungZurBewertung(const F (&fassungen)[N], const PtDate& stichtag) {
  return stichtag.IsEmpty() ? nullptr : FassungAm(fassungen, stichtag);
}
