list(APPEND SHELL_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/alerts_test_util.h
  ${CMAKE_CURRENT_LIST_DIR}/tst_alarm_sound.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tst_pop_info_list.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tst_pop_alarm_list.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tst_frame_pop.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tst_live_screen_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tst_pic_transfer.cpp
)
