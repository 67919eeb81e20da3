# Alarm sound, message history, pop-up alarm list and mail, pop-up area,
# live screen file and picture thumbnails.
target_sources(OrvaneUi PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/alarm_sound_output.h
  ${CMAKE_CURRENT_LIST_DIR}/alarm_sound_output.cpp
  ${CMAKE_CURRENT_LIST_DIR}/play_sound_handle.h
  ${CMAKE_CURRENT_LIST_DIR}/play_sound_handle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/event_payload.h
  ${CMAKE_CURRENT_LIST_DIR}/main_event_handler.h
  ${CMAKE_CURRENT_LIST_DIR}/main_event_handler.cpp
  ${CMAKE_CURRENT_LIST_DIR}/alarm_history_view_ex.h
  ${CMAKE_CURRENT_LIST_DIR}/alarm_history_view_ex.cpp
  ${CMAKE_CURRENT_LIST_DIR}/msg_model.h
  ${CMAKE_CURRENT_LIST_DIR}/msg_model.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pop_info_list.h
  ${CMAKE_CURRENT_LIST_DIR}/pop_info_list.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pop_info_list.ui
  ${CMAKE_CURRENT_LIST_DIR}/send_email_thread.h
  ${CMAKE_CURRENT_LIST_DIR}/send_email_thread.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pop_alarm_list.h
  ${CMAKE_CURRENT_LIST_DIR}/pop_alarm_list.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pop_alarm_list.ui
  ${CMAKE_CURRENT_LIST_DIR}/frame_pop.h
  ${CMAKE_CURRENT_LIST_DIR}/frame_pop.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frame_pop.ui
  ${CMAKE_CURRENT_LIST_DIR}/live_screen_file.h
  ${CMAKE_CURRENT_LIST_DIR}/live_screen_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pic_transfer_thread.h
  ${CMAKE_CURRENT_LIST_DIR}/pic_transfer_thread.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pic_transfer_list.h
  ${CMAKE_CURRENT_LIST_DIR}/pic_transfer_list.cpp
)
