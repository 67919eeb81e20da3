list(APPEND SHELL_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/tst_module_btn.cpp
)
list(APPEND SHELL_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/chrome_test_util.h
  ${CMAKE_CURRENT_LIST_DIR}/tst_custom_form.cpp
)
list(APPEND SHELL_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/tst_custom_tab_widget.cpp
)
list(APPEND SHELL_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/tst_frame_title.cpp
)
list(APPEND SHELL_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/tst_frame_statue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tst_about_dlg.cpp
)
