// The host's document message: an event that one document sends to all open documents.
#pragma once
#include "mfc/CObject.h"

class CDocument;

class CTDocMsg : public CObject {
 public:
  CTDocMsg() = default;
  CTDocMsg(int event, CDocument* document = nullptr, int flag = 0) : m_nEvent(event), m_pDocument(document), m_nFlag(flag) {}
  int m_nEvent = 0;
  CDocument* m_pDocument = nullptr;  // the document the event is about, null for all
  int m_nFlag = 0;
};

// A document message that the host sends in the course of one of its data exchanges.
class CTMsgContextDataExchange : public CTDocMsg {
 public:
  using CTDocMsg::CTDocMsg;
  CTMsgContextDataExchange(int event, bool exchange, bool saveAndValidate, CDocument* document = nullptr)
      : CTDocMsg(event, document), m_bExchange(exchange), m_bSaveAndValidate(saveAndValidate) {}
  // Set when the receiving views take part in the exchange; the direction is that of CDataExchange.
  bool m_bExchange = false;
  bool m_bSaveAndValidate = false;
};
