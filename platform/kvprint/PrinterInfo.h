// The printer the print driver chose; the engine passes it on unchanged.
#pragma once
#include <string>

struct PrinterInfo {
  std::string m_Name;
  int m_nKopien = 1;
};
