// The application's open documents and their frames, as the document manager keeps them.
#pragma once
#include <functional>
#include <memory>
#include <vector>
#include "mfc/CString.h"

class CDocument;
class CFrameWnd;
class CView;
struct CRuntimeClass;

struct OpenFrame {
  CFrameWnd* frame = nullptr;
  CView* view = nullptr;
  CDocument* document = nullptr;
  CString docClassName;  // the runtime-class name of the document the frame shows
};

class DocumentRegistry {
 public:
  // Creates document, frame and view from their class records, lets the host prepare the document, runs
  // OnNewDocument and the view's initial update, and adds the frame to the open frames; null when the
  // document refuses.
  CDocument* OpenDocument(CRuntimeClass* docClass, CRuntimeClass* frameClass, CRuntimeClass* viewClass,
                          const std::function<void(CDocument&)>& prepare = {});
  // Builds document, frame and view as OpenDocument does, up to OnNewDocument, without adding the frame to the
  // open frames (a document the host prints from); every pointer null when the document refuses.
  static OpenFrame Build(CRuntimeClass* docClass, CRuntimeClass* frameClass, CRuntimeClass* viewClass,
                         const std::function<void(CDocument&)>& prepare = {});
  // Destroys what Build made, without asking the document anything.
  static void Destroy(OpenFrame& built);
  // Adds a frame for an existing document (a second view on it).
  void AddFrame(CFrameWnd* frame, CView* view, CDocument* doc);
  // Destroys the frames and views that show the document.
  void CloseFramesOf(CDocument* doc);
  // The user closes a document: the save question first, then the close.
  bool CloseDocument(CDocument* doc);
  // Closes every document as the person would, one after the other; a document that refuses stays open.
  void CloseAll();
  // Closes every document without asking: what was not stored is thrown away.
  void DiscardAll();

  const std::vector<OpenFrame>& Frames() const { return m_frames; }
  std::vector<CDocument*> Documents() const;
  bool IsOpen(const CDocument* doc) const;
  // The frame that was activated last.
  CFrameWnd* GetActiveFrame() const { return m_pActive; }
  void Activate(CDocument* doc);

 private:
  std::vector<OpenFrame> m_frames;
  CFrameWnd* m_pActive = nullptr;
};

DocumentRegistry& AfxDocumentRegistry();
