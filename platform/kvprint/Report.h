// The page machinery of the report engine: the layout's objects placed on pages of a given height.
#pragma once
#include <set>
#include <string>
#include "kvprint/RepObj.h"
#include "kvprint/RepTranskript.h"

struct RepLayoutDecl;
struct RepObjDecl;

class Report : public RepObj {
 public:
  Report();
  ~Report() override;

  // Lines of a page for the placed objects; a test may make it small.
  void SetSeitenhoehe(int hoehe) { m_nSeitenhoehe = hoehe < 1 ? 1 : hoehe; }
  int GetSeitenhoehe() const { return m_nSeitenhoehe; }
  // Lines still free on the current page.
  int GetFrei() const { return m_nSeitenhoehe - m_nBelegt; }
  // Open: objects come into being on first use.
  bool IsOffen() const { return m_bOffen; }
  bool IsComplete() const { return m_bKomplett; }
  const RepTranskript& GetTranskript() const { return m_transkript; }

  // Outputs the page once its objects are placed.
  int PrintPage(int, int);

  virtual void InsFont() {}
  virtual int Error(int code);

 protected:
  void LadeLayout(const RepLayoutDecl* decl);
  void BeginnePage();
  // Closes the current page; keeps it when it holds content or is the first. True when it held content.
  bool SchliessePage();
  void Protokolliere(const std::string& aufruf);
  RepSeite& AktuelleSeite();

  int m_nStatus = 0;
  bool m_bKomplett = true;  // every object of the page fitted
  RepTranskript m_transkript;

 private:
  friend class _RepObj;
  bool Platziere(_RepObj& obj, int flag);
  // Empties the texts of the object's tree outside the branch `ausser`.
  static void LeereTexteAusser(_RepObj& obj, const _RepObj* ausser);
  void Erzeuge(_RepObj& parent, const RepObjDecl& decl);

  int m_nSeitenhoehe;
  bool m_bOffen = true;
  bool m_bSeiteOffen = false;
  int m_nBelegt = 0;
  RepSeite m_seite;
  // Objects whose own lines are already on the current page.
  std::set<const _RepObj*> m_geoeffnet;
};
