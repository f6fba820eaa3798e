// The host's form handler of a tax module: the registry of the pairs of document and view that the host prints.
#pragma once
#include <memory>
#include <vector>

#include "kvtax/FormularPrintInfo.h"

class CTFormularHandler {
 public:
  // Takes ownership of the entry; a null entry (a failed allocation) is logged and kept out of the registry.
  int Add(FormularPrintInfo* info);
  // The entries in the order they were added.
  std::vector<const FormularPrintInfo*> Entries() const;

 private:
  std::vector<std::unique_ptr<FormularPrintInfo>> m_Entries;
};
