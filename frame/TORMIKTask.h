// One entry of the library's task table: a process that initialised the library.
#pragma once
#include "win/WinTypes.h"

class TORMIKTask {
 public:
  explicit TORMIKTask(HTASK hTask) : m_hTask(hTask) {}
  ~TORMIKTask() {}

  HTASK m_hTask;
};
