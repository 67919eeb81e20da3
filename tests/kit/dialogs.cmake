list(APPEND KIT_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/dialogs_test_util.h
  ${CMAKE_CURRENT_LIST_DIR}/tst_waitingdlg.cpp
)
list(APPEND KIT_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/tst_dialog_ex.cpp
)
list(APPEND KIT_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/tst_my_messag_box.cpp
)
list(APPEND KIT_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/tst_progress_bar_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tst_page_form.cpp
)
list(APPEND KIT_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/tst_pop_info.cpp
)
