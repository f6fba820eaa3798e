#include "records/ORMIKGebaeude.h"
#include "records/recht/Anlage24.h"

// A record stored before it named its table keeps the reading of the table the caller's law asks for.
std::optional<Gebaeudeartzeile> ORMIKGebaeude::GebaeudeartIn(Gebaeudeartentabelle tabelle) const {
  return ::GebaeudeartIn({m_Gebaeudeart, m_GebaeudeartDetail},
                         static_cast<Gebaeudeartentabelle>(m_GebaeudeartTabelle), tabelle);
}

void ORMIKGebaeude::SetzeGebaeudeart(uint32_t art, Gebaeudeartentabelle tabelle) {
  m_Gebaeudeart = art;
  m_GebaeudeartTabelle = static_cast<uint32_t>(tabelle);
}

// The class of Anlage 24 Teil II for the building type of the forms from 2009; while the sub-type that decides the
// class is not chosen, the part of the class the type gives (the section of the houses, the group of the
// Verwaltungsgebäude). Empty without a type, for a Mietwohngrundstück, to which the law gives no class, and for a
// type of the 2016 forms that the table from 2009 has no counterpart of.
void ORMIKGebaeude::GetGebaeudeartenIndex(PtString& klasse) const {
  std::optional<Gebaeudeartzeile> z = GebaeudeartIn(Gebaeudeartentabelle::Ab2009);
  std::string k = z ? Anlage24Klasse2009(z->art, z->detail) : "";
  if (z && k.empty() && z->art == 1) k = "1.";
  if (z && k.empty() && z->art == 8) k = "3.2";
  klasse = k.c_str();
}

// The class of the 2016 building type, as far as its sub-type decides it, else the class the type names.
void ORMIKGebaeude::GetGebaeudeartenIndex2016(PtString& klasse) const {
  std::optional<Gebaeudeartzeile> z = GebaeudeartIn(Gebaeudeartentabelle::Ab2016);
  std::string k = z ? Anlage24Klasse2016(z->art, z->detail) : "";
  if (z && k.empty()) k = Anlage24Gebaeudeklasse2016(z->art);
  klasse = k.c_str();
}
