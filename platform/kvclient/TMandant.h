// The host's client object with its persons and tax ids, as the client manager hands it out.
#pragma once
#include "kvmaster/Mandant.h"

class TMandant {
 public:
  explicit TMandant(const Mandant& m) : m_mandant(m) {}
  const Mandant& GetMandant() const { return m_mandant; }
  long GetNummer() const { return m_mandant.m_Nummer; }
  const Person& GetSteuerpflichtiger() const { return m_mandant.m_Steuerpflichtiger; }
  const Person& GetEhegatte() const { return m_mandant.m_Ehegatte; }
  const Person& GetFirma() const { return m_mandant.m_Firma; }
  PtString GetSteuerID() const { return m_mandant.m_Steuerpflichtiger.m_SteuerID; }
  PtString GetSteuerIDEhePartner() const { return m_mandant.m_Ehegatte.m_SteuerID; }

 private:
  const Mandant& m_mandant;
};
