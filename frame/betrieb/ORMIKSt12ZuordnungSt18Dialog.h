// "Verbindungen zu Anlagen Anteilsbewertung": the shares in corporations (Anlagen Anteilsbewertung) linked into an
// Anlage Betriebsvermögen.
#pragma once
#include "frame/betrieb/ORMIKSt12ZuordnungDialog.h"

class ORMIKSt12;
class ORMIKSt18QSet;

class ORMIKSt12ZuordnungSt18Dialog : public ORMIKSt12ZuordnungDialog {
  DECLARE_DYNCREATE(ORMIKSt12ZuordnungSt18Dialog)
 public:
  ORMIKSt12ZuordnungSt18Dialog(ORMIKSt12* owner, ORMIKSt18QSet* set, CWnd* parent);

 protected:
  ORMIKSt12ZuordnungSt18Dialog();

  ORMIKSt18QSet* m_setSt18;
};
