/*
 * Sets up the four-page non-residential view and chooses the word each row receives when all rows
 * are set at once.
 */
#include "esbbw2b2009/src/ORMIKBBW2c2016FormView.h"

#include "records/ORMIKGebaeude.h"

IMPLEMENT_DYNCREATE(ORMIKBBW2c2016FormView, ORMIKBBW2b2016FormView)

namespace {
// Building types 33 to 40 of Gebaeudearten2016: Betriebs-/Werkstätten, Industrie/Produktionsgebäude, Lagergebäude.
constexpr uint32_t kErsteWerkstatt = 33, kLetztesLager = 40;
constexpr int kZeileWerkstatt = 6, kZeileSonst = 2;
}  // namespace

ORMIKBBW2c2016FormView::ORMIKBBW2c2016FormView(const char* layout)
    : ORMIKBBW2b2016FormView(layout ? layout : "*AUSSTATTUNG_2C_16_1.RRC") {}

ORMIKBBW2c2016FormView::~ORMIKBBW2c2016FormView() = default;

void ORMIKBBW2c2016FormView::InitFormularInfo() { SetFormularInfo({10902, 10903, 10904, 10905}, 1); }

uint32_t ORMIKBBW2c2016FormView::AlleZeilenWort(const Ausstattungszeile& z, const ORMIKGebaeude& haus,
                                                unsigned long value) const {
  // Type 36 lies within 33 to 40, so row 6 gets 0 and row 2 the value; type 10 gets the reverse.
  // The 0 takes the place of the row's old word.
  bool werkstatt = haus.m_Gebaeudeart >= kErsteWerkstatt && haus.m_Gebaeudeart <= kLetztesLager;
  return z.m_Zeile == (werkstatt ? kZeileWerkstatt : kZeileSonst) ? 0 : static_cast<uint32_t>(value);
}
