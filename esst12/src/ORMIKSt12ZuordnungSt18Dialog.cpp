/*
 * Sets up the shared link dialog for kZuordnungSt18. The owner's m_objAnteileKapG is read during
 * construction, so it must be in place beforehand; without an owner, null is passed on.
 */
#include "esst12/src/ORMIKSt12ZuordnungSt18Dialog.h"

#include "esst12/src/St12Zuordnungsart.h"
#include "records/ORMIKAnteileKapG.h"
#include "records/ORMIKSt12.h"

IMPLEMENT_DYNCREATE(ORMIKSt12ZuordnungSt18Dialog, ORMIKSt12ZuordnungDialog)

ORMIKSt12ZuordnungSt18Dialog::ORMIKSt12ZuordnungSt18Dialog()
    : ORMIKSt12ZuordnungSt18Dialog(nullptr, nullptr, nullptr) {}

ORMIKSt12ZuordnungSt18Dialog::ORMIKSt12ZuordnungSt18Dialog(ORMIKSt12* owner, ORMIKSt18QSet* set, CWnd* parent)
    : ORMIKSt12ZuordnungDialog(kZuordnungSt18, owner, owner ? owner->m_objAnteileKapG : nullptr, set, parent),
      m_setSt18(set) {}
