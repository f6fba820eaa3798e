// "Verbindungen zu Anlagen Grundstückswert": the Anlagen Grundstückswert linked into an Anlage Betriebsvermögen.
#pragma once
#include "frame/betrieb/ORMIKSt12ZuordnungDialog.h"

class ORMIKSt12;

class ORMIKSt12ZuordnungBBW2Dialog : public ORMIKSt12ZuordnungDialog {
  DECLARE_DYNCREATE(ORMIKSt12ZuordnungBBW2Dialog)
 public:
  ORMIKSt12ZuordnungBBW2Dialog(ORMIKSt12* owner, CWnd* parent);

 protected:
  ORMIKSt12ZuordnungBBW2Dialog();
};
