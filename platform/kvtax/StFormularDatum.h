// The host's form-date object of a project (the date printed on the firm's page of a return).
#pragma once
#include "ptdb/PtDate.h"

class StFormularDatum {
 public:
  PtDate m_Datum;
};
