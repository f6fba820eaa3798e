#include "esbbw2b2009/src/ORMIKBBW2d2016FormView.h"

#include "esbbw2b2009/src/ORMIKBBW2b2009Document.h"
#include "frame/GeholtesElement.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKGebaeude.h"

IMPLEMENT_DYNCREATE(ORMIKBBW2d2016FormView, ORMIKBBW2b2016FormView)

namespace {
// Building types of Gebaeudearten2016: 28 Einzel-/Mehrfachgaragen (row 1), 29 to 31 the other garages (rows 2 to 7)
// on page 1; from 45 the halls, every row on page 2.
constexpr uint32_t kGarage = 28, kErsteGarage = 29, kLetzteGarage = 31, kErsteHalle = 45;

int SeiteFuer(uint32_t art) {
  if (art >= kGarage && art <= kLetzteGarage) return 1;
  return art >= kErsteHalle ? 2 : 0;
}

bool ZeileDerArt(const Ausstattungszeile& z, uint32_t art) {
  if (art == kGarage) return z.m_Zeile == 1;
  if (art >= kErsteGarage && art <= kLetzteGarage) return z.m_Zeile >= 2 && z.m_Zeile <= 7;
  return art >= kErsteHalle;
}
}  // namespace

ORMIKBBW2d2016FormView::ORMIKBBW2d2016FormView(const char* layout)
    : ORMIKBBW2b2016FormView(layout ? layout : "*AUSSTATTUNG_2D_16_1.RRC") {}

ORMIKBBW2d2016FormView::~ORMIKBBW2d2016FormView() = default;

bool ORMIKBBW2d2016FormView::ZeigtZeile(const Ausstattungszeile& z, int seite, const ORMIKGebaeude& haus) const {
  return SeiteFuer(haus.m_Gebaeudeart) == seite && ZeileDerArt(z, haus.m_Gebaeudeart);
}

uint32_t ORMIKBBW2d2016FormView::AlleZeilenWort(const Ausstattungszeile& z, const ORMIKGebaeude& haus,
                                                unsigned long value) const {
  return ZeileDerArt(z, haus.m_Gebaeudeart) ? static_cast<uint32_t>(value) : haus.m_ArtDerAusstattung[z.m_Wort];
}

// The page of another type shows nothing: neither marks nor address nor number. The commands for Einfach and
// Einfachst, which this form cannot show, are off.
void ORMIKBBW2d2016FormView::DoDataExchange(CDataExchange* pDX) {
  UpdateToolbar();
  ORMIKBBW2b2009Document* doc = GetBBW2bDocument();
  ORMIKBBW2* b = GetBBW2();
  if (!pDX->m_bSaveAndValidate)
    for (UINT id : {22339u, 22341u})
      if (HasItem(id)) EnableFormItem(id, FALSE);
  bool seiteDerArt = false;
  if (b) {
    GeholtesElement<ORMIKGebaeude> haus(b->m_setGebaeude, doc->m_nGebaeudeIndex);
    seiteDerArt = haus && SeiteFuer(haus->m_Gebaeudeart) == doc->m_AktSeite;
    // Only the rows of the building's type take a click; the marks of every other row keep nothing.
    if (!pDX->m_bSaveAndValidate)
      for (const Ausstattungszeile& z : Zeilen())
        for (UINT id : z.m_Marken)
          if (id && HasItem(id)) EnableFormItem(id, seiteDerArt && ZeigtZeile(z, doc->m_AktSeite, *haus));
  }
  if (seiteDerArt) ExchangeSeite(pDX, doc, doc->m_AktSeite);
  CTSteuerFormView::DoDataExchange(pDX);
}
