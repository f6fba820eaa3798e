#include "host/Fall.h"

Fall::Fall() : m_base(std::make_unique<PtBase>()), m_stammBase(std::make_unique<StammBase>()) {}

Fall::~Fall() {
  for (MapSet* set : std::initializer_list<MapSet*>{&m_setSt12, &m_setSt18, &m_setBBW2, &m_setBBW20, &m_setBV2009,
                                                    &m_setBBW202009, &m_setBBW70})
    set->RemoveAll();
  m_base.reset();
  m_stammBase.reset();
}
