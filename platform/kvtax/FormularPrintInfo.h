// One entry of the host's print registry: a document class that prints with its view and frame classes.
#pragma once

struct CRuntimeClass;
class CTFormParams;

class FormularPrintInfo {
 public:
  FormularPrintInfo(CRuntimeClass* document, CRuntimeClass* view, CRuntimeClass* frame, int art, int wert1, int wert2,
                    int wert3, CTFormParams* params)
      : m_pDokument(document),
        m_pView(view),
        m_pFrame(frame),
        m_nArt(art),
        m_nWert1(wert1),
        m_nWert2(wert2),
        m_nWert3(wert3),
        m_pParams(params) {}

  CRuntimeClass* m_pDokument;
  CRuntimeClass* m_pView;
  CRuntimeClass* m_pFrame;
  int m_nArt;
  int m_nWert1;
  int m_nWert2;
  int m_nWert3;
  CTFormParams* m_pParams;
};
