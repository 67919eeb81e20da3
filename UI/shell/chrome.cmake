# Title bar, module tab bar, module buttons, home page, about and
# customer-service dialogs, status bar.
set(_chrome ${CMAKE_CURRENT_LIST_DIR})
target_sources(OrvaneUi PRIVATE
  ${_chrome}/about_dlg.cpp ${_chrome}/about_dlg.h ${_chrome}/about_dlg.ui
  ${_chrome}/custom_draw.cpp ${_chrome}/custom_draw.h
  ${_chrome}/custom_form.cpp ${_chrome}/custom_form.h ${_chrome}/custom_form.ui
  ${_chrome}/custom_tab_widget.cpp ${_chrome}/custom_tab_widget.h
  ${_chrome}/customer_service_dlg.cpp ${_chrome}/customer_service_dlg.h ${_chrome}/customer_service_dlg.ui
  ${_chrome}/drop_frame.cpp ${_chrome}/drop_frame.h
  ${_chrome}/frame_statue.cpp ${_chrome}/frame_statue.h ${_chrome}/frame_statue.ui
  ${_chrome}/frame_title.cpp ${_chrome}/frame_title.h ${_chrome}/frame_title.ui
  ${_chrome}/home_btn_config.cpp ${_chrome}/home_btn_config.h
  ${_chrome}/icon_btn.cpp ${_chrome}/icon_btn.h ${_chrome}/icon_btn.ui
  ${_chrome}/main_tab_button.cpp ${_chrome}/main_tab_button.h ${_chrome}/main_tab_button.ui
  ${_chrome}/module_btn.cpp ${_chrome}/module_btn.h ${_chrome}/module_btn.ui
  ${_chrome}/tab_ctrl_widget.cpp ${_chrome}/tab_ctrl_widget.h
  # Stand-ins for the recording-download subsystem's windows until it is built.
  ${_chrome}/multi_download_window.cpp ${_chrome}/multi_download_window.h
  ${_chrome}/task_window.cpp ${_chrome}/task_window.h
)
