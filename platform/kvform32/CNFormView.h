// A form view of the form engine: a scrolling view whose items are the pages of its layout.
#pragma once
#include "kvform32/CNFormBase.h"
#include "mfc/CView.h"

class CNFormView : public CScrollView, public CNFormBase {
  DECLARE_DYNAMIC(CNFormView)
 public:
  explicit CNFormView(const char* layout = "") : CNFormBase(layout) {}
  CString GetOpenFault() const override { return GetLayoutFault(); }
};
