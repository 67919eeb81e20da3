list(APPEND KIT_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/dialogs_test_util.h
  ${CMAKE_CURRENT_LIST_DIR}/tst_waitingdlg.cpp
)
