// A grid cell's user attributes as the kit is given them, in order, for tests to compare.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "kvgrid/CGXStyle.h"

using GridAttribute = std::vector<std::pair<UINT, std::string>>;

inline GridAttribute AttributeVon(const CGXStyle& s) {
  GridAttribute out;
  for (UINT id : s.GetUserAttributeOrder()) out.emplace_back(id, s.GetUserAttribute(id).str());
  return out;
}
