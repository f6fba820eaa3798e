// One line of the margin table of the valuation printout from 2009: a crop, grassland use or animal kind of the
// farm with its area or number (poultry in hundreds) and its Standarddeckungsbeitrag per unit.
#pragma once
#include "ptdb/PtString.h"

struct PrintMerkmal {
  PrintMerkmal(PtString text, double menge, int deckungsbeitrag, bool bekannt = true)
      : m_Text(std::move(text)), m_Menge(menge), m_Deckungsbeitrag(deckungsbeitrag), m_bBekannt(bekannt) {}

  PtString m_Text;
  double m_Menge;
  int m_Deckungsbeitrag;
  // The margin of a Regierungsbezirk whose published row the project lacks is not known; the line still shows
  // its text and amount.
  bool m_bBekannt;
};
