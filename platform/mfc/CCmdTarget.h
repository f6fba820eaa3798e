// Objects that receive commands and messages through message maps (derived map before base map).
#pragma once
#include "mfc/CObject.h"
#include "mfc/Messages.h"

class CCmdTarget;
class CCmdUI;

// The notification code under which a map holds a command's update handler.
inline constexpr UINT CN_UPDATE_COMMAND_UI = 0xFFFFFFFFu;

typedef LRESULT (*AFX_PMSG)(CCmdTarget* target, WPARAM wParam, LPARAM lParam);

struct AFX_MSGMAP_ENTRY {
  UINT nMessage;  // WM_COMMAND for commands and notifications
  UINT nCode;     // notification code of a WM_COMMAND
  UINT nID;       // first command or item id
  UINT nLastID;   // last id of a range
  AFX_PMSG pfn;
};

struct AFX_MSGMAP {
  const AFX_MSGMAP* (*pfnGetBaseMap)();
  const AFX_MSGMAP_ENTRY* lpEntries;
};

class CCmdTarget : public CObject {
 public:
  virtual const AFX_MSGMAP* GetMessageMap() const;
  static const AFX_MSGMAP* GetThisMessageMap();
  // Runs the handler of a command (id, notification code); true when one handled it.
  virtual bool OnCmdMsg(UINT nID, int nCode);
  // True when OnCmdMsg finds a handler of the command (notification code 0) where it looks.
  virtual bool HasCommand(UINT nID) const;
  // Runs the update handler of the entry's command (ON_UPDATE_COMMAND_UI); true when one answered.
  bool OnUpdateCmdUI(CCmdUI* ui);
  // Runs the handler that the map holds for a message other than WM_COMMAND.
  bool DispatchMessageEntry(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

 protected:
  const AFX_MSGMAP_ENTRY* FindEntry(UINT message, UINT code, UINT id) const;
};

#define DECLARE_MESSAGE_MAP()                      \
 protected:                                        \
  static const AFX_MSGMAP* GetThisMessageMap();    \
  const AFX_MSGMAP* GetMessageMap() const override; \
                                                   \
 public:

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                             \
  const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); }        \
  const AFX_MSGMAP* theClass::GetThisMessageMap() {                                        \
    typedef theClass ThisClass;                                                            \
    typedef baseClass TheBaseClass;                                                        \
    static_assert(sizeof(ThisClass) > 0, "complete class");                                 \
    static const AFX_MSGMAP_ENTRY _messageEntries[] = {

#define END_MESSAGE_MAP()                                                                  \
  {0, 0, 0, 0, nullptr}};                                                                  \
  static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]}; \
  return &messageMap;                                                                      \
  }

#define ON_CONTROL(code, id, memberFxn)                                                     \
  {WM_COMMAND, (UINT)(code), (UINT)(id), (UINT)(id), [](CCmdTarget* t, WPARAM, LPARAM) -> LRESULT { \
     static_cast<ThisClass*>(t)->memberFxn();                                                 \
     return 0;                                                                                \
   }},
#define ON_COMMAND(id, memberFxn) ON_CONTROL(0, id, memberFxn)
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_COMMAND_RANGE(id, idLast, memberFxn)                                             \
  {WM_COMMAND, 0, (UINT)(id), (UINT)(idLast), [](CCmdTarget* t, WPARAM w, LPARAM) -> LRESULT { \
     static_cast<ThisClass*>(t)->memberFxn(LOWORD(w));                                        \
     return 0;                                                                                \
   }},
// One handler for a notification from any item of the range; it gets the item id.
#define ON_CONTROL_RANGE(code, id, idLast, memberFxn)                                       \
  {WM_COMMAND, (UINT)(code), (UINT)(id), (UINT)(idLast), [](CCmdTarget* t, WPARAM w, LPARAM) -> LRESULT { \
     static_cast<ThisClass*>(t)->memberFxn(LOWORD(w));                                        \
     return 0;                                                                                \
   }},
#define ON_UPDATE_COMMAND_UI(id, memberFxn)                                                 \
  {WM_COMMAND, CN_UPDATE_COMMAND_UI, (UINT)(id), (UINT)(id), [](CCmdTarget* t, WPARAM, LPARAM l) -> LRESULT { \
     static_cast<ThisClass*>(t)->memberFxn(reinterpret_cast<CCmdUI*>(l));                    \
     return 0;                                                                                \
   }},
#define ON_MESSAGE(message, memberFxn)                                                      \
  {(UINT)(message), 0, 0, 0, [](CCmdTarget* t, WPARAM w, LPARAM l) -> LRESULT {              \
     return static_cast<ThisClass*>(t)->memberFxn(w, l);                                      \
   }},
