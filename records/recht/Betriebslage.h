// Where a farm stands in the tables of the landwirtschaftliche Nutzung from 2009: its Land, Regierungsbezirk,
// Betriebsform and Betriebsgröße (ORMIKBBW202009::m_Bundesland, m_Regierungsbezirk, m_Betriebsform,
// m_Betriebsgroesse), and the lookups of its Standarddeckungsbeiträge and Anlage 14 rates on a Stichtag.
#pragma once
#include <optional>

#include "ptdb/PtDate.h"
#include "records/recht/HektarSaetze.h"

struct Betriebslage {
  int m_Bundesland = 0;
  int m_Regierungsbezirk = 0;
  int m_Betriebsform = 0;
  int m_Betriebsgroesse = 0;
};

// Each lookup gives nothing unless all four indexes lie in the set of the Land (Land 1 to 16, Regierungsbezirk below
// the set's row count, Betriebsform below 7, Betriebsgröße below 3): a stored record may pair a Land with another
// Land's Regierungsbezirk, and then reads as Land 0. Nothing either before 2009, for the empty Stichtag, for a
// column outside the table and for a cell that is not known.
std::optional<int> StandarddeckungsbeitragKultur(const PtDate& stichtag, const Betriebslage& lage, int kultur);
std::optional<int> StandarddeckungsbeitragGruenland(const PtDate& stichtag, const Betriebslage& lage, int art);
std::optional<int> StandarddeckungsbeitragTier(const PtDate& stichtag, const Betriebslage& lage, int tier);
std::optional<int> StandarddeckungsbeitragSpargel(const PtDate& stichtag, const Betriebslage& lage);
// Reingewinn, Pachtpreis and Besatzkapital of Anlage 14 for the farm's region, Betriebsform and Betriebsgröße.
HektarSaetze Anlage14Saetze(const PtDate& stichtag, const Betriebslage& lage);
