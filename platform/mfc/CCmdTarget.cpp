/*
 * Routes commands, plain messages and update requests to handlers held in message maps. Each route
 * asks FindEntry, which starts at the object's own map and climbs through the base maps. The first
 * match wins, so a derived entry hides a base entry for the same command.
 */
#include "mfc/CCmdTarget.h"

#include "mfc/CCmdUI.h"

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
  // The null handler ends the row loop in FindEntry; a map without it would be read past its end.
  static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr}};
  static const AFX_MSGMAP map = {nullptr, &entries[0]};
  return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

const AFX_MSGMAP_ENTRY* CCmdTarget::FindEntry(UINT message, UINT code, UINT id) const {
  for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
    for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->pfn; ++e) {
      if (e->nMessage != message) continue;
      // Other messages match by number alone; code and id count only for WM_COMMAND.
      if (message != WM_COMMAND) return e;
      if (e->nCode == code && id >= e->nID && id <= e->nLastID) return e;
    }
  }
  return nullptr;
}

bool CCmdTarget::OnCmdMsg(UINT nID, int nCode) {
  const AFX_MSGMAP_ENTRY* e = FindEntry(WM_COMMAND, static_cast<UINT>(nCode), nID);
  if (!e) return false;
  // The id travels in the low word, where range handlers read it back.
  e->pfn(this, MAKEWPARAM(nID, nCode), 0);
  return true;
}

bool CCmdTarget::HasCommand(UINT nID) const { return FindEntry(WM_COMMAND, 0, nID) != nullptr; }

bool CCmdTarget::DispatchMessageEntry(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  const AFX_MSGMAP_ENTRY* e = FindEntry(message, 0, 0);
  if (!e) return false;
  result = e->pfn(this, wParam, lParam);
  return true;
}

bool CCmdTarget::OnUpdateCmdUI(CCmdUI* ui) {
  // The special code keeps update handlers apart from the command's own handler under the same id.
  const AFX_MSGMAP_ENTRY* e = ui ? FindEntry(WM_COMMAND, CN_UPDATE_COMMAND_UI, ui->m_nID) : nullptr;
  if (!e) return false;
  e->pfn(this, MAKEWPARAM(ui->m_nID, 0), reinterpret_cast<LPARAM>(ui));
  return true;
}

bool CCmdUI::DoUpdate(CCmdTarget* target) { return target && target->OnUpdateCmdUI(this); }
