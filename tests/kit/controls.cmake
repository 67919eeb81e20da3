# Tests of the buttons, check boxes, edits, panel button groups and sub-tabs.
list(APPEND KIT_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/controls_test_util.h
  ${CMAKE_CURRENT_LIST_DIR}/tst_buttons_checks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tst_custom_edit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tst_mulit_line_edit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tst_custom_date_time_edit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tst_search_edit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tst_ip_address.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tst_panelctrl_btn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tst_sub_tab_widget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tst_preset_combo_box.cpp
)
