// What a person does at the desk, as test steps that fail with the reason when the item refuses.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "kvform32/UserInput.h"

// The condition is evaluated before the message, so why is already filled when a failure prints
// it. A refusal marks the test as failed but does not stop it, and the steps after it still run.
inline void TypeInto(CWnd& wnd, UINT id, const char* text) {
  std::string why;
  EXPECT_TRUE(UserInput::Type(wnd, id, text, &why)) << why;
}

inline void ClickOn(CWnd& wnd, UINT id) {
  std::string why;
  EXPECT_TRUE(UserInput::Click(wnd, id, &why)) << why;
}

inline void PressButton(CWnd& wnd, UINT id) {
  std::string why;
  EXPECT_TRUE(UserInput::Press(wnd, id, &why)) << why;
}

// A single click unless doubleClick is set.
inline void SelectGridRow(CWnd& wnd, UINT id, unsigned long row, bool doubleClick = false) {
  std::string why;
  EXPECT_TRUE(UserInput::SelectGridRow(wnd, id, row, doubleClick, &why)) << why;
}

// The corners are given row before column: top and left first, then bottom and right.
inline void SelectGridCells(CWnd& wnd, UINT id, unsigned long top, unsigned long left, unsigned long bottom,
                            unsigned long right) {
  std::string why;
  EXPECT_TRUE(UserInput::SelectGridCells(wnd, id, top, left, bottom, right, &why)) << why;
}

// As the test goes on after a refusal here, a caller that checks the cell afterwards may report a
// second failure.
inline void TypeIntoCell(CWnd& wnd, UINT id, unsigned long row, unsigned long col, const char* text) {
  std::string why;
  EXPECT_TRUE(UserInput::TypeIntoCell(wnd, id, row, col, text, &why)) << why;
}

inline void SelectRow(CWnd& wnd, UINT id, int row, bool doubleClick = false) {
  std::string why;
  EXPECT_TRUE(UserInput::Select(wnd, id, row, doubleClick, &why)) << why;
}

inline void LeaveItem(CWnd& wnd, UINT id) {
  std::string why;
  EXPECT_TRUE(UserInput::Leave(wnd, id, &why)) << why;
}
