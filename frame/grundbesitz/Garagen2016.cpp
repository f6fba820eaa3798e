/*
 * Moves two rents as amounts and four whole numbers between the page and the building, in the
 * direction that pDX sets.
 */
#include "frame/grundbesitz/Garagen2016.h"

#include "kvdoc/TDX.h"
#include "records/ORMIKGebaeude.h"

void ExchangeGaragen2016(CDataExchange* pDX, ORMIKGebaeude& haus) {
  _TDX_Betrag(pDX, 20563, haus.m_TiefgaragenmieteUeblich);
  _TDX_Betrag(pDX, 20561, haus.m_CarportmieteUeblich);
  _TDX_Integer(pDX, 20610, haus.m_AnzahlGaragen);
  _TDX_Integer(pDX, 20627, haus.m_AnzahlTiefgaragen);
  _TDX_Integer(pDX, 20612, haus.m_AnzahlCarports);
  _TDX_Integer(pDX, 20565, haus.m_MietAngabe2);
}
