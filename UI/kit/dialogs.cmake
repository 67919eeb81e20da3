# Dialog bases, title bars, message box, waiting overlay and task bases,
# progress dialog, page base.
target_sources(OrvaneUi PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/dialog_ex.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dialog_ex.h
  ${CMAKE_CURRENT_LIST_DIR}/dialog_title.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dialog_title.h
  ${CMAKE_CURRENT_LIST_DIR}/dialog_title.ui
  ${CMAKE_CURRENT_LIST_DIR}/my_messag_box.cpp
  ${CMAKE_CURRENT_LIST_DIR}/my_messag_box.h
  ${CMAKE_CURRENT_LIST_DIR}/my_messag_box.ui
  ${CMAKE_CURRENT_LIST_DIR}/page_form.h
  ${CMAKE_CURRENT_LIST_DIR}/progress_bar_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/progress_bar_dialog.h
  ${CMAKE_CURRENT_LIST_DIR}/progress_bar_dialog.ui
  ${CMAKE_CURRENT_LIST_DIR}/waitingdlg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/waitingdlg.h
  ${CMAKE_CURRENT_LIST_DIR}/widget_title.cpp
  ${CMAKE_CURRENT_LIST_DIR}/widget_title.h
  ${CMAKE_CURRENT_LIST_DIR}/widget_title.ui
)
