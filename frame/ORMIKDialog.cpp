/*
 * Gives the constructors the same module pointer, which is null when the current module is not an
 * ORMIKApp; MeldeAllenDokumenten therefore tests it before it sends.
 */
#include "frame/ORMIKDialog.h"

#include "frame/ORMIKApp.h"
#include "kvdoc/CTDocMsg.h"

IMPLEMENT_DYNCREATE(ORMIKDialog, CTSteuerDialog)

ORMIKDialog::ORMIKDialog() : m_objApp(dynamic_cast<ORMIKApp*>(GetCurrentModul())) {}
ORMIKDialog::ORMIKDialog(UINT templateId, CWnd* parent)
    : CTSteuerDialog(templateId, parent, 0), m_objApp(dynamic_cast<ORMIKApp*>(GetCurrentModul())) {}
ORMIKDialog::ORMIKDialog(CNFrameDesc* frame, CNDocument* doc, CWnd* parent)
    : CTSteuerDialog(frame, doc, parent, 0), m_objApp(dynamic_cast<ORMIKApp*>(GetCurrentModul())) {}
ORMIKDialog::ORMIKDialog(const char* layout, CWnd* parent)
    : CTSteuerDialog(layout, parent, 0), m_objApp(dynamic_cast<ORMIKApp*>(GetCurrentModul())) {}
ORMIKDialog::~ORMIKDialog() = default;

void ORMIKDialog::MeldeAllenDokumenten() {
  // The message lives on the stack, so it is valid only until NotifyAllDocs returns.
  CTDocMsg msg(15, nullptr, 1);
  if (m_objApp) m_objApp->NotifyAllDocs(&msg);
}
