// A descriptor of an open form frame: its document and the class name of that document.
#pragma once
#include <vector>
#include "mfc/CString.h"

class CDocument;
class CFrameWnd;

class CNFrameDesc {
 public:
  CNFrameDesc(CFrameWnd* frame, CDocument* doc, const CString& docClassName)
      : m_pFrame(frame), m_pDocument(doc), m_docClassName(docClassName) {}
  CString GetOEMDocClassName() const { return m_docClassName; }
  CDocument* GetDocument() const { return m_pDocument; }
  CFrameWnd* GetFrame() const { return m_pFrame; }

 private:
  CFrameWnd* m_pFrame;
  CDocument* m_pDocument;
  CString m_docClassName;
};

// The host's list of open form frames, head first.
std::vector<CNFrameDesc> NFxGetOpenFrameList();
