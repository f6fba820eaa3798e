// "Wirtschaftsteil des Betriebs": one asset register of an agricultural return from 2009 (Wirtschaftsgebäude,
// Betriebsmittel or immaterielle Wirtschaftsgüter) in an in-place grid whose rows stay bound to the register's
// elements. Neu and Löschen change the grid only; OK writes every row into its own element, gives rows made with Neu
// new elements, deletes those of removed rows and stores the return; Cancel leaves the register as it was.
#pragma once
#include "kvdoc/CTDialog.h"
#include "ptdb/PtString.h"

class ORMIKAnlagenverzeichnisData;
class ORMIKAnlagenverzeichnisGrid;
class ORMIKAnlagenverzeichnisSet;
class ORMIKBBW202009;
class ORMIKBBW202009Document;
class ORMIKBBW202009FormView;

class ORMIKAnlagenverzeichnisDialog : public CTDialog {
  DECLARE_DYNCREATE(ORMIKAnlagenverzeichnisDialog)
 public:
  ORMIKAnlagenverzeichnisDialog(ORMIKBBW202009Document* document, ORMIKAnlagenverzeichnisSet* list, CWnd* parent);
  ~ORMIKAnlagenverzeichnisDialog() override;

  void SetTitle(const PtString& title) { m_Title = title; }
  void HideNutzflaeche(bool hide) { m_bHideNutzflaeche = hide; }
  bool GetHideNutzflaeche() const { return m_bHideNutzflaeche; }
  // Every view of the dialog's document exchanges its items (save: into the record); 0.
  int UpdateDocViews(int save);

  BOOL OnInitDialog() override;
  // A store that fails is told and the dialog stays open with its rows, so a second OK stores them.
  void OnOK() override;
  void OnCancel() override;
  int CreateItem(CNItemBase* item, const char* name, CRect rect, CWnd* parent, UINT id, DWORD style) override;
  void OnNew();
  void OnDelete();

  ORMIKAnlagenverzeichnisGrid* GetGrid() const { return m_objGrid; }

  // One register of the return: the form's command that opens it, the dialog's title, the record's list, the marks
  // of page 1 that tell whether it has rows, and whether the grid shows the Nutzfläche.
  struct Verzeichnis {
    UINT m_Befehl;
    const char* m_Titel;
    ORMIKAnlagenverzeichnisSet ORMIKBBW202009::*m_Liste;
    UINT m_MitZeilen;
    UINT m_OhneZeilen;
    bool m_Nutzflaeche;
  };
  static const Verzeichnis Verzeichnisse[3];
  // The command of the form that opens a register: the dialog runs over the form's record (with none, nothing),
  // then the form's marks follow the register. False for any other command.
  static bool AusFormular(ORMIKBBW202009FormView& view, UINT befehl);

 protected:
  ORMIKAnlagenverzeichnisDialog();

 private:
  ORMIKBBW202009Document* Dokument() const;

  bool m_bHideNutzflaeche = false;
  PtString m_Title;
  ORMIKBBW202009* m_objBBW202009 = nullptr;
  ORMIKAnlagenverzeichnisGrid* m_objGrid = nullptr;
  ORMIKAnlagenverzeichnisData* m_objData = nullptr;
  ORMIKAnlagenverzeichnisSet* m_setAnlagen = nullptr;

  DECLARE_MESSAGE_MAP()
};
