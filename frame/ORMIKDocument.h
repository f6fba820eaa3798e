// The base of every form document: module object, case master data, page switching, version lists.
#pragma once
#include <vector>
#include "frame/ORMIKStamm.h"
#include "kvform32/CNString.h"
#include "kvtax/CTSteuerDocument.h"
#include "ptdb/PtString.h"

class ORMIKApp;
class FormularDimensionMapBase;
class PtBase;
class Mandant;
class MandantenProjektVj;

class ORMIKDocument : public CTSteuerDocument {
  DECLARE_DYNCREATE(ORMIKDocument)
 public:
  ORMIKDocument();
  ~ORMIKDocument() override;

  BOOL OnNewDocument() override;
  void OnCloseDocument() override;

  PtBase* GetProjectBase() const;
  Mandant* GetMandant() const;
  MandantenProjektVj* GetMandantenProjektVj() const;
  void UserModified(int modified);
  // Shows page `page` of the form; 0 when it already is the current page.
  int GoToPage(const char* formKey, int page);
  // Closes the first open document whose frame reports that class name; 1 when one was closed.
  int CloseAnlage(CNString docClassName);

  static void GetMatchVersion(std::vector<int>& version);
  static void GetMatchVersion2012(std::vector<int>& version);
  static void GetMatchVersion2016(std::vector<int>& version);
  static void GetMatchVersion_7_2016(std::vector<int>& version);

  ORMIKApp* m_objApp;
  UINT m_ToolbarId;
  UINT m_AuswahlComboId;
  ORMIKStamm m_Stamm;
  PtString m_Finanzamt;
  PtString m_Aktenzeichen;

  // The module object (also for the views and dialogs of the document).
  ORMIKApp* GetORMIKApp() const { return m_objApp; }
  // Whether the document shows the record (and, where its form shows one part of it, that part), so that the
  // provider can close the forms of a record it deletes.
  virtual bool ZeigtDatensatz(const FormularDimensionMapBase* record, long teil) const;
  // The part of `record` at position `teil` is gone: a form that shows a later part of it on its own follows that
  // part to its position one lower.
  virtual void TeilGeloescht(const FormularDimensionMapBase* record, long teil);

  DECLARE_MESSAGE_MAP()
};
