list(APPEND KIT_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/table_test_model.h
  ${CMAKE_CURRENT_LIST_DIR}/tst_model_ex.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tst_table_view_ex.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tst_custom_calendar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tst_pic_table.cpp
)
