/*
 * Binds the shared link dialog to the kind kZuordnungSt12 and a set from the caller; owner and
 * holder are one record, so a change needs no second store for the owner.
 */
#include "frame/betrieb/ORMIKSt12ZuordnungSt12Dialog.h"

#include "frame/betrieb/St12Zuordnungsart.h"
#include "records/ORMIKSt12.h"

IMPLEMENT_DYNCREATE(ORMIKSt12ZuordnungSt12Dialog, ORMIKSt12ZuordnungDialog)

ORMIKSt12ZuordnungSt12Dialog::ORMIKSt12ZuordnungSt12Dialog()
    : ORMIKSt12ZuordnungSt12Dialog(nullptr, nullptr, nullptr) {}

ORMIKSt12ZuordnungSt12Dialog::ORMIKSt12ZuordnungSt12Dialog(ORMIKSt12* owner, ORMIKSt12QSet* set, CWnd* parent)
    : ORMIKSt12ZuordnungDialog(kZuordnungSt12, owner, owner, set, parent), m_setSt12(set) {}
