// The host's document message: an event that one document sends to all open documents.
#pragma once
#include "mfc/CObject.h"

class CTDocMsg : public CObject {
 public:
  CTDocMsg() = default;
  CTDocMsg(int event, CObject* sender = nullptr, void* data = nullptr) : m_nEvent(event), m_pSender(sender), m_pData(data) {}
  int m_nEvent = 0;
  CObject* m_pSender = nullptr;
  void* m_pData = nullptr;
};
