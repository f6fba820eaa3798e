// The host's tax-module base: documents, print registry, toolbars and work ids of a tax module.
#pragma once
#include "kvmodule/TModulDll.h"
#include "kvtax/CTFormularHandler.h"
#include "kvtax/ToolBarProperties.h"
#include "mfc/CArrays.h"

class CDocument;
class PtString;

class SteuerModul : public TModulDll {
 public:
  SteuerModul(UINT modulId, int flags, PtBase* projectBase);
  ~SteuerModul() override;

  int StartFormular() override;
  int ShowFormular() override;
  int OnTerminate() override;
  int ActivateProjekt() override;
  int DeActivateProjekt() override;
  int InitTreeManager() override;
  int DeInitTreeManager() override;
  // Work ids that a module does not handle itself: the host answers 1 (not handled) and logs the call.
  int HandleWorkId(Mandant* mandant, CNMDIFrameWnd* frame, unsigned long workId, PtStringCSet& texte) override;
  int ChangeMandant() override;
  int OnRenameMandantenNr() override;

  virtual int GetIEmbedded();
  virtual int RefreshEmbeddedUI();
  virtual int GetAktAlternative();
  int PureOperation1() override = 0;
  int PureOperation2() override = 0;
  virtual int FillTree();
  virtual int SetModulResourcen();
  virtual int SetModulResourcen2();
  virtual int ResetModulResourcen();
  virtual int LoadSteuerMenu();
  virtual int LoadSteuerAccelTable();
  virtual int DeletePrevMainToolbar();
  virtual int LoadSteuerToolbar();
  virtual int DockControlBarAt();
  virtual int LoadSteuerWordToolbar();
  virtual int LoadSteuerPageToolbar();
  virtual int LoadSteuerComboToolbar();
  virtual int LoadSteuerAlternativenToolbar();
  virtual int LoadSteuerNextPrevFieldToolbar();
  virtual int UnLoadSteuerWordToolbar();
  virtual int UnLoadSteuerPageToolbar();
  virtual int UnLoadSteuerComboToolbar();
  virtual int UnLoadSteuerAlternativenToolbar();
  virtual int UnLoadSteuerNextPrevFieldToolbar();
  virtual int ResetProjektTree();
  virtual int PrintWindow();
  virtual int GetTemplate();
  virtual int GetCTKDXProtokollInfo();
  virtual int GetNewCTKDXProtokoll();
  virtual int ShowListenDlg();
  virtual int ExcelErlaeuterungen();
  virtual int OpenDocument();
  virtual int OpenDocumentWithFormParams();
  // Opens a form: builds document, frame and view from their class records, gives the document the mode set
  // for openings, and builds the toolbar with its selection combo and the jump toolbar that the properties ask
  // for; null when refused.
  // The host copies what it needs of the properties; the caller may free them once the call returns.
  virtual CDocument* OpenDocumentSpecial(UINT resourceId, CRuntimeClass* docClass, CRuntimeClass* viewClass,
                                         CRuntimeClass* frameClass, int reserved, const ToolBarProperties* toolBar,
                                         PtString* name);
  virtual int OpenDocumentWithFormParamsSpecial();
  virtual int SpezProjJahr();
  virtual int IsMantelbogen();
  virtual int SupportFarbig();
  virtual int SupportExtLink();
  virtual int GetLoadedMapObjects();
  virtual int GetMandAllgInfos();
  virtual int GetAbwSammlung();
  virtual int SelbstverwalterLoadedMapObjectsList();
  virtual int GetFuncGebuehrenvorschlag();
  virtual int GetFuncGebuehrenvorschlagParam();
  virtual int HaveToDoXALISUebernahme();
  virtual int DoXALISUebernahme();
  virtual int PreStartJob();
  virtual int GetProperty();
  virtual int ValueChanged();
  virtual int GetFormularZusatzInfo();
  virtual int OnBeginAuswertungsTransaction();
  virtual int OnEndAuswertungsTransaction();
  virtual int ActivateProjekt2();
  virtual int DeActivateProjekt2();
  int PureOperation3() override = 0;
  int PureOperation4() override = 0;
  virtual int GetModulRRCPath2();
  virtual int SetModuleInstance();
  virtual int OnCloseAllDocuments();
  virtual int GetID_HILFE_EXTRA();
  virtual int PrepareForPlivonImport();

  // The document mode that the host gives the documents it opens from now on (0, the ordinary form).
  void SetDocumentMode(int mode) { m_nDocumentMode = mode; }

  // The open documents of the class of that name and of classes derived from it; returns the count.
  int GetOpenDocuments(LPCTSTR className, CPtrArray& out);

  // The registry of the forms the host prints; it owns its entries.
  CTFormularHandler& GetFormularHandler() { return m_FormularHandler; }

 private:
  void BuildToolBars(CDocument& doc, const ToolBarProperties& toolBar);

  int m_nDocumentMode = 0;
  CTFormularHandler m_FormularHandler;
};
