/*
 * Binds the shared link dialog to the kind kZuordnungSt18, where the set is held by the owner's
 * m_objAnteileKapG.
 */
#include "frame/betrieb/ORMIKSt12ZuordnungSt18Dialog.h"

#include "frame/betrieb/St12Zuordnungsart.h"
#include "records/ORMIKAnteileKapG.h"
#include "records/ORMIKSt12.h"

IMPLEMENT_DYNCREATE(ORMIKSt12ZuordnungSt18Dialog, ORMIKSt12ZuordnungDialog)

ORMIKSt12ZuordnungSt18Dialog::ORMIKSt12ZuordnungSt18Dialog()
    : ORMIKSt12ZuordnungSt18Dialog(nullptr, nullptr, nullptr) {}

// A link change stores that holder first and then the owner; where the holder is null, the base
// class stores the owner in its place.
ORMIKSt12ZuordnungSt18Dialog::ORMIKSt12ZuordnungSt18Dialog(ORMIKSt12* owner, ORMIKSt18QSet* set, CWnd* parent)
    : ORMIKSt12ZuordnungDialog(kZuordnungSt18, owner, owner ? owner->m_objAnteileKapG : nullptr, set, parent),
      m_setSt18(set) {}
