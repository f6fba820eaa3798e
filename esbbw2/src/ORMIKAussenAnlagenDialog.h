// "Auf dem Grundstück befindliche, besonders werthaltige Aussenanlagen": the outdoor facilities of a property in an
// in-place grid over a working copy, merged into the property on OK; Cancel leaves the property as it was.
#pragma once
#include <vector>
#include "kvdoc/CTDialog.h"
#include "records/ORMIKAussenAnlagenDSet.h"

class ORMIKAussenAnlagen;
class ORMIKAussenAnlagenData;
class ORMIKAussenAnlagenGrid;
class ORMIKBBW2;
class ORMIKBBW2Document;

class ORMIKAussenAnlagenDialog : public CTDialog {
  DECLARE_DYNCREATE(ORMIKAussenAnlagenDialog)
 public:
  ORMIKAussenAnlagenDialog(ORMIKBBW2Document* document, CWnd* parent);
  ~ORMIKAussenAnlagenDialog() override;

  int CreateItem(CNItemBase* item, const char* name, CRect rect, CWnd* parent, UINT id, DWORD style) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  // The facilities made with Neu are removed again.
  void OnCancel() override;
  void OnNew();
  void OnDelete();
  int UpdateDocViews(int save);

  ORMIKAussenAnlagenGrid* GetGrid() const { return m_pGrid; }

 protected:
  ORMIKAussenAnlagenDialog();

 private:
  ORMIKBBW2Document* Dokument() const;
  ORMIKBBW2* Grundstueck() const;
  // Deletes a facility made with Neu from the database and lets it go.
  void Verwerfen(ORMIKAussenAnlagen* neu);

  ORMIKAussenAnlagenDSet m_setAussenAnlagen;
  ORMIKAussenAnlagenGrid* m_pGrid = nullptr;
  ORMIKAussenAnlagenData* m_pData = nullptr;
  // Made with Neu and not yet in the property: they still hold their creation pin.
  std::vector<ORMIKAussenAnlagen*> m_neue;

  DECLARE_MESSAGE_MAP()
};
