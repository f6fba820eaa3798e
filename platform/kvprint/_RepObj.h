// A named object of a report layout: a text of its own, a height, and child objects in layout order.
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "kvprint/DLink.h"

class RepObj;
class Report;

class _RepObj : public DLink {
 public:
  _RepObj(std::string name, int hoehe, _RepObj* parent, Report* report);
  ~_RepObj() override;

  const std::string& GetName() const { return m_name; }
  // Names from the report down to this object, joined by "/"; empty for the report itself.
  std::string GetPfad() const;
  // Index of each object on the way from the report down to this one.
  std::vector<int> GetOrdnung() const;
  int GetHoehe() const { return m_nHoehe; }
  void SetHoehe(int hoehe) { m_nHoehe = hoehe < 0 ? 0 : hoehe; }
  const std::string& GetText() const { return m_text; }
  // The layout's fixed text, shown on the page where the printout set no text.
  const std::string& GetFestText() const { return m_festText; }
  // Characters of a line before the text wraps.
  int GetBreite() const;
  // The line of its parent on which the object's text stands.
  int GetZeile() const { return m_nZeile; }
  _RepObj* GetParent() const { return m_pParent; }
  const std::vector<std::unique_ptr<RepObj>>& GetChildren() const { return m_children; }

  // The child of that name, or null; in an open layout the child comes into being on first use.
  RepObj* FindObj(const char* name) const;
  // The same on a parent that may be null (a missing layout object): null then.
  static RepObj* FindObj(const _RepObj* parent, const char* name);
  // Sets the text of a child; a null child is ignored (0), else 1.
  int Set(RepObj* child, const char* text, int flag);
  int Set(const char* childName, long value, int flag);
  // Sets the text of the named child formatted like printf; the text is cut at 1023 bytes.
  int Build(const char* childName, const char* format, int flag, ...) __attribute__((format(printf, 3, 5)));
  // Places the object with the current texts of its children below the last placed one; false when it does
  // not fit on the page. The placed texts are empty again afterwards. Flag 1 for content, 0 for spacers.
  bool PrintObj(int flag);
  // Empties the texts of the object and its children; what is already placed stays.
  void ClearObj();

  virtual void Output() {}
  virtual void Clear() { LeereTexte(); }
  virtual void CreateVarColumns() {}

 protected:
  RepObj* AddChild(const std::string& name, int hoehe);
  void RemoveChildren();
  void LeereTexte();

 private:
  friend class Report;
  std::string m_name;
  int m_nHoehe;
  std::string m_text;
  std::string m_festText;
  int m_nBreite = 0;
  int m_nZeile = 0;
  _RepObj* m_pParent;
  Report* m_pReport;
  std::vector<std::unique_ptr<RepObj>> m_children;
};
