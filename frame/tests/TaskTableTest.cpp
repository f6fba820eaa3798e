/*
 * Checks the table that keeps one entry per process, and the library's entry points on top of it.
 * The current process handle decides which entry InitNewTask adds and LookUpCurrent finds, so a
 * test switches processes by changing that handle. The table tests each work on a fresh table,
 * while the LibraryEntry tests share the global ORMIKDLL and therefore compare with values read
 * beforehand or put the old ones back.
 */
#include <gtest/gtest.h>

#include "frame/TORMIKDLL.h"
#include "win/Process.h"

namespace {

// Makes a handle from a plain number; the tests compare such handles and open none of them.
HANDLE Handle(intptr_t v) { return reinterpret_cast<HANDLE>(v); }

// A table of its own for each test; the library's one table is exercised through InitORMIKDLL.
class TaskTableTest : public ::testing::Test {
 protected:
  // The table's destructor keeps everything, as the library's own does; a test's table is the test's to free.
  void TearDown() override {
    // The handle is state outside the table, so without the reset it would carry over into the
    // next test.
    win::ResetCurrentProcessHandle();
    for (int i = 0; i < table.m_nTasks; ++i) delete table.m_pTasks[i];
    delete[] table.m_pTasks;
  }
  TORMIKDLL table;
};

}  // namespace

TEST_F(TaskTableTest, RegistersOncePerProcessAndGrowsInFours) {
  EXPECT_EQ(table.LookUpCurrent(), nullptr) << "before any registration";
  win::SetCurrentProcessHandle(Handle(101));
  table.InitNewTask();
  ASSERT_EQ(table.m_nTasks, 4);
  TORMIKTask* first = table.LookUpCurrent();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(table.m_pTasks[0], first);
  table.InitNewTask();
  EXPECT_EQ(table.LookUpCurrent(), first) << "no second entry for the same process";
  EXPECT_EQ(table.m_pTasks[1], nullptr);

  // Processes 102 to 104 fill slots 1 to 3; 105 finds all four slots taken, so the table grows to
  // 8 and puts it in slot 4.
  for (intptr_t h = 102; h <= 105; ++h) {
    win::SetCurrentProcessHandle(Handle(h));
    table.InitNewTask();
  }
  ASSERT_EQ(table.m_nTasks, 8);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(table.m_pTasks[i]->m_hTask, Handle(101 + i)) << "slot " << i;
  EXPECT_EQ(table.m_pTasks[4]->m_hTask, Handle(105));
  EXPECT_EQ(table.m_pTasks[5], nullptr);
}

TEST_F(TaskTableTest, DeinitFreesTheSlotForReuseWithoutShrinking) {
  table.DeinitNewTask(Handle(101));
  EXPECT_EQ(table.m_nTasks, 0) << "an empty table stays empty";
  win::SetCurrentProcessHandle(Handle(101));
  table.InitNewTask();
  table.DeinitNewTask(Handle(101));
  EXPECT_EQ(table.LookUpCurrent(), nullptr);
  EXPECT_EQ(table.m_nTasks, 4);
  table.InitNewTask();
  EXPECT_EQ(table.m_nTasks, 4) << "slot 0 is used again";
  ASSERT_NE(table.m_pTasks[0], nullptr);
  EXPECT_EQ(table.m_pTasks[0]->m_hTask, Handle(101));
}

TEST_F(TaskTableTest, NullProcessHandleRegistersNothing) {
  win::SetCurrentProcessHandle(nullptr);
  table.InitNewTask();
  EXPECT_EQ(table.m_nTasks, 0);
  EXPECT_EQ(table.LookUpCurrent(), nullptr);
  // No expectation follows: the call passes if it returns on a table without slots.
  table.DeinitNewTask(nullptr);
}

TEST(LibraryEntry, AttachStoresTheInstanceAndCanFail) {
  HINSTANCE h = reinterpret_cast<HINSTANCE>(0x7000);
  HINSTANCE before = ORMIKDLL.m_hInstance;
  afx::SetInitExtensionModuleFails(true);
  EXPECT_EQ(DllMain(h, DLL_PROCESS_ATTACH, nullptr), FALSE);
  afx::SetInitExtensionModuleFails(false);
  EXPECT_EQ(DllMain(h, DLL_PROCESS_ATTACH, nullptr), TRUE);
  EXPECT_EQ(ORMIKDLL.m_hInstance, h);
  EXPECT_TRUE(ORMIKExtensionDLL.bInitialized);
  EXPECT_EQ(DllMain(nullptr, DLL_PROCESS_DETACH, nullptr), TRUE);
  EXPECT_TRUE(ORMIKExtensionDLL.bInitialized) << "detach undoes nothing";
  EXPECT_EQ(ORMIKDLL.m_hInstance, h);
  // Gives the shared ORMIKDLL its former instance back for the tests that follow.
  DllMain(before, DLL_PROCESS_ATTACH, nullptr);
}

TEST(LibraryEntry, EveryInitAddsALibraryButRegistersTheProcessOnce) {
  // Other tests may have added libraries already, so only the growth by two is checked.
  size_t chain = AfxGetModuleState()->m_libraryList.size();
  InitORMIKDLL();
  TORMIKTask* task = ORMIKDLL.LookUpCurrent();
  ASSERT_NE(task, nullptr);
  int slots = ORMIKDLL.m_nTasks;
  InitORMIKDLL();
  EXPECT_EQ(ORMIKDLL.LookUpCurrent(), task);
  EXPECT_EQ(ORMIKDLL.m_nTasks, slots);
  EXPECT_EQ(AfxGetModuleState()->m_libraryList.size(), chain + 2);
}
