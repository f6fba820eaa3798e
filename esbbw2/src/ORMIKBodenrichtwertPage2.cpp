/*
 * Gives the GFZ base page pointers to the parcel's own fields and recalculates the parcel when the
 * base page asks for it.
 */
#include "esbbw2/src/ORMIKBodenrichtwertPage2.h"

#include "esbbw2/src/ORMIKBBW2Document.h"
#include "records/ORMIKGrundstueck.h"

ORMIKBodenrichtwertPage2::ORMIKBodenrichtwertPage2(const char* layout, CWnd* parent, ORMIKGrundstueck* grundstueck,
                                                   ORMIKBBW2Document* document)
    : BodenrichtwertGfzSeite(layout, parent), m_pGrundstueck(grundstueck), m_pDocument(document) {}

BodenrichtwertGfzSeite::Felder ORMIKBodenrichtwertPage2::GetFelder() const {
  ORMIKGrundstueck* g = m_pGrundstueck;
  if (!g) return {};
  // The list is filled by position, so its order must match the members of Felder. The last member
  // has no field in this record.
  return {g,
          &g->m_Umrechnungskoeffizienten,
          &g->m_GfzBewertungsgrundstueck,
          &g->m_GfzRichtwertgrundstueck,
          &g->m_UmrechnungskoeffizientBewertung,
          &g->m_UmrechnungskoeffizientRichtwert,
          nullptr};
}

void ORMIKBodenrichtwertPage2::BerechneKoeffizienten() {
  // Without a document the calculation runs with a default-constructed date.
  if (m_pGrundstueck) m_pGrundstueck->Berechnen(m_pDocument ? m_pDocument->m_Stamm.m_Stichtag : PtDate());
}
