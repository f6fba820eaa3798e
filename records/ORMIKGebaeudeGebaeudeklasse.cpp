#include "records/ORMIKGebaeude.h"
#include "records/recht/Anlage24.h"

// The class of Anlage 24 Teil II for the building type of the forms from 2009; while the sub-type that decides the
// class is not chosen, the part of the class the type gives (the section of the houses, the group of the
// Verwaltungsgebäude). Empty without a type and for a Mietwohngrundstück, to which the law gives no class.
void ORMIKGebaeude::GetGebaeudeartenIndex(PtString& klasse) const {
  std::string k = Anlage24Klasse2009(m_Gebaeudeart, m_GebaeudeartDetail);
  if (k.empty() && m_Gebaeudeart == 1) k = "1.";
  if (k.empty() && m_Gebaeudeart == 8) k = "3.2";
  klasse = k.c_str();
}

// The class of the 2016 building type, as far as its sub-type decides it, else the class the type names.
void ORMIKGebaeude::GetGebaeudeartenIndex2016(PtString& klasse) const {
  std::string k = Anlage24Klasse2016(m_Gebaeudeart, m_GebaeudeartDetail);
  if (k.empty()) k = Anlage24Gebaeudeklasse2016(m_Gebaeudeart);
  klasse = k.c_str();
}
