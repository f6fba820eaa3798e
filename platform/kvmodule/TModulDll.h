// The host's module model: the base of every module object that the host application talks to.
#pragma once
#include "kvmodule/TExchangeHandler.h"
#include "mfc/CObject.h"

class PtBase;
class CCmdUI;
class CNMDIFrameWnd;
class CTDocMsg;
class Mandant;
class PtStringCSet;
class StammBase;

class TModulDll : public CObject {
 public:
  TModulDll(UINT modulId, int flags, PtBase* projectBase);
  ~TModulDll() override;

  virtual int GetName();
  virtual int GetVersionInfo();
  virtual int CreateExchangeHandler(TExchangeHandler*& handler) {
    handler = new TExchangeHandler(this);
    return 0;
  }
  virtual int DeleteExchangeHandler(TExchangeHandler*& handler) {
    delete handler;
    handler = nullptr;
    return 0;
  }
  virtual int StartFormular();
  virtual int ShowFormular();
  virtual int OnTerminate();
  virtual int PureOperation1() = 0;
  virtual int DefaultOperation1() { return 0; }
  virtual int ActivateProjekt();
  virtual int DeActivateProjekt();
  virtual int PureOperation2() = 0;
  virtual int InitTreeManager();
  virtual int DeInitTreeManager();
  virtual int HandleWorkId(Mandant* mandant, CNMDIFrameWnd* frame, unsigned long workId, PtStringCSet& texte);
  virtual int IsCommandAllowed(UINT id);
  virtual int HandleMainMenu(Mandant* mandant, CNMDIFrameWnd* frame, UINT id);
  virtual int HandleMainMenuUI(Mandant* mandant, CNMDIFrameWnd* frame, UINT id, CCmdUI* cmdUI);
  virtual int PureOperation3() = 0;
  virtual int ChangeMandant();
  virtual int PureOperation4() = 0;
  virtual int OnAppMessage(UINT message, WPARAM wParam, LPARAM lParam);
  virtual int PureOperation5() = 0;
  virtual int PureOperation6() = 0;
  virtual int PureOperation7() = 0;
  virtual int PureOperation8() = 0;
  virtual int OnRenameMandantenNr();
  virtual int OnPrepareObj();
  virtual int HandleLink();
  virtual int GetGUIObject();
  virtual int DefaultOperation2() { return 0; }
  virtual int DoCommand(UINT id);
  virtual int OnStammdatenAktion();
  virtual int GetNumDDEItem();
  virtual int CreateDDEItem();
  virtual int OnGetToolbarIds();
  virtual int OnGetMenuTree();
  virtual int OnWirtschaftsjahrChange();
  virtual int OnVeranlagungsjahrChange();
  virtual int OnBarPropertyChange(LPCSTR name, void* value);
  virtual int OnBarPropertyChange(LPCSTR name, LPCSTR value);
  virtual int HandleScheduledLink();

  // Sends the document message to every open document; their views get it in OnUpdate.
  void NotifyAllDocs(CTDocMsg* msg);

  // The project database of the case the module works on.
  PtBase* GetProjectBase() const { return m_pProjectBase; }
  UINT GetModulId() const { return m_nModulId; }
  // The host's master database (tax offices, clients, firm stamps); null when the host has none.
  StammBase* GetStammBase() const { return m_pStammBase; }
  void SetStammBase(StammBase* base) { m_pStammBase = base; }
  // The number of the firm stamp the module's forms print.
  int GetStempelNr() const { return m_nStempelNr; }
  void SetStempelNr(int nummer) { m_nStempelNr = nummer; }

 private:
  StammBase* m_pStammBase = nullptr;
  int m_nStempelNr = 1;
  UINT m_nModulId;
  int m_nFlags;
  PtBase* m_pProjectBase;
};

// The module object the host is working with (the last one built, until it is destroyed).
TModulDll* GetCurrentModul();
void SetCurrentModul(TModulDll* modul);
