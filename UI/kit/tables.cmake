# Tables, calendars and picture tables of the kit.
target_sources(OrvaneUi PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/table_sort_order.h
  ${CMAKE_CURRENT_LIST_DIR}/table_sort_order.cpp
  ${CMAKE_CURRENT_LIST_DIR}/model_ex.h
  ${CMAKE_CURRENT_LIST_DIR}/model_ex.cpp
  ${CMAKE_CURRENT_LIST_DIR}/table_view_ex.h
  ${CMAKE_CURRENT_LIST_DIR}/table_view_ex.cpp
  ${CMAKE_CURRENT_LIST_DIR}/no_focus_delegate.h
  ${CMAKE_CURRENT_LIST_DIR}/no_focus_delegate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/custom_calendar.h
  ${CMAKE_CURRENT_LIST_DIR}/custom_calendar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/custom_calendar.ui
  ${CMAKE_CURRENT_LIST_DIR}/custom_list_widget_item.h
  ${CMAKE_CURRENT_LIST_DIR}/custom_list_widget_item.cpp
  ${CMAKE_CURRENT_LIST_DIR}/custom_table_wdt.h
  ${CMAKE_CURRENT_LIST_DIR}/custom_table_wdt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pic_table_widget.h
  ${CMAKE_CURRENT_LIST_DIR}/pic_table_widget.cpp
)
