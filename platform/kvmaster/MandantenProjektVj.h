// The host's project year of a client.
#pragma once

class MandantenProjektVj {
 public:
  int m_Jahr = 0;
};
