// The page machinery of the report engine: the layout's objects placed on pages of a given height.
#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>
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
  // True when an object did not fit on a page that held nothing yet: it fits on no page.
  bool IsUnplatzierbar() const { return m_bUnplatzierbar; }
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
  bool m_bUnplatzierbar = false;
  RepTranskript m_transkript;

 private:
  friend class _RepObj;
  bool Platziere(_RepObj& obj, int flag);
  // Empties the texts of the object's tree outside the branch `ausser`.
  static void LeereTexteAusser(_RepObj& obj, const _RepObj* ausser);
  void Erzeuge(_RepObj& parent, const RepObjDecl& decl);

  // Which texts of an object's tree go onto the page with one placement of it.
  struct Auswahl {
    const _RepObj* ausser = nullptr;  // a branch placed on its own: none of its texts
    // Fixed texts only before (seite -1) or after (seite 1) this layout position and outside its branch; all of
    // them when null.
    const std::vector<int>* grenze = nullptr;
    int seite = 0;
  };
  void Sammle(const _RepObj& obj, const std::string& name, const Auswahl& a, bool fest,
              std::vector<RepText>& texte) const;
  // The object and everything below it are no longer open on the page.
  void Vergiss(const _RepObj& obj);

  // An object whose own lines are on the current page while its children are placed: the lines it still has
  // free for its closing texts, and the branch that opened it.
  struct Offen {
    int frei = 0;
    std::vector<int> zweig;
  };

  int m_nSeitenhoehe;
  bool m_bOffen = true;
  bool m_bSeiteOffen = false;
  int m_nBelegt = 0;
  RepSeite m_seite;
  std::map<const _RepObj*, Offen> m_geoeffnet;
  // Objects the printout placed by themselves: their fixed texts go with their own placements.
  std::set<const _RepObj*> m_eigenPlatziert;
};
