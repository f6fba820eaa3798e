// "Verbindungen zu Anlagen Betriebsvermögen": the participations in partnerships (other Anlagen Betriebsvermögen)
// linked into an Anlage Betriebsvermögen.
#pragma once
#include "frame/betrieb/ORMIKSt12ZuordnungDialog.h"

class ORMIKSt12;
class ORMIKSt12QSet;

class ORMIKSt12ZuordnungSt12Dialog : public ORMIKSt12ZuordnungDialog {
  DECLARE_DYNCREATE(ORMIKSt12ZuordnungSt12Dialog)
 public:
  ORMIKSt12ZuordnungSt12Dialog(ORMIKSt12* owner, ORMIKSt12QSet* set, CWnd* parent);

 protected:
  ORMIKSt12ZuordnungSt12Dialog();

  ORMIKSt12QSet* m_setSt12;
};
