/*
 * Binds the shared link dialog to the kind kZuordnungBBW2, with the owner as holder of the set,
 * too.
 */
#include "frame/betrieb/ORMIKSt12ZuordnungBBW2Dialog.h"

#include "frame/betrieb/St12Zuordnungsart.h"
#include "records/ORMIKSt12.h"

IMPLEMENT_DYNCREATE(ORMIKSt12ZuordnungBBW2Dialog, ORMIKSt12ZuordnungDialog)

ORMIKSt12ZuordnungBBW2Dialog::ORMIKSt12ZuordnungBBW2Dialog() : ORMIKSt12ZuordnungBBW2Dialog(nullptr, nullptr) {}

// Without an owner the set is null as well, and OnInitDialog then ends the dialog with 3.
ORMIKSt12ZuordnungBBW2Dialog::ORMIKSt12ZuordnungBBW2Dialog(ORMIKSt12* owner, CWnd* parent)
    : ORMIKSt12ZuordnungDialog(kZuordnungBBW2, owner, owner, owner ? &owner->m_setInlBetriebsgrundstuecke : nullptr,
                               parent) {}
