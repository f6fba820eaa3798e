#include "host/DruckTreiber.h"

#include "kvprint/RepTextRenderer.h"

const DruckAuftrag& DruckTreiber::Drucken(ToReport& report) {
  report.SetSeitenLimit(m_nSeitenLimit);
  DruckAuftrag auftrag;
  auftrag.ok = report.Print();
  auftrag.transkript = report.GetTranskript();
  auftrag.seiten = RepTextRenderer::Seiten(auftrag.transkript);
  auftrag.text = RepTextRenderer::Text(auftrag.transkript);
  m_auftraege.push_back(std::move(auftrag));
  return m_auftraege.back();
}
