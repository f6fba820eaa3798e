// The host's master database: tax offices, clients and the firm stamps, shared by every case.
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "kvmaster/Finanzamt.h"
#include "kvmaster/Mandant.h"
#include "ptdb/PtBase.h"

// The lines of a firm stamp (line 1 the firm's name), as the host's stamp coordinator hands them out.
struct KanzleiStempel {
  static constexpr int Zeilen = 10;
  PtString m_Zeile[Zeilen];
};

class StammBase : public PtBase {
 public:
  // A new tax office of the master data; the database owns it.
  Finanzamt* AddFinanzamt(const char* nummer, const char* kurzName, const char* name1, const char* maske);
  Mandant& AddMandant(long nummer, const char* name, const char* vorname);
  const std::vector<Finanzamt*>& Finanzaemter() const { return m_finanzaemter; }
  const std::vector<std::unique_ptr<Mandant>>& Mandanten() const { return m_mandanten; }
  Mandant* FindMandant(long nummer) const;

  // The stamps of the firm by stamp number.
  void SetStempel(int nummer, const KanzleiStempel& stempel);
  const KanzleiStempel* FindStempel(int nummer) const;

 private:
  std::vector<Finanzamt*> m_finanzaemter;
  std::vector<std::unique_ptr<Mandant>> m_mandanten;
  std::vector<std::pair<int, KanzleiStempel>> m_stempel;
};
