target_sources(OrvaneUi PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/frame_central.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frame_central.h
  ${CMAKE_CURRENT_LIST_DIR}/load_translator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/load_translator.h
  ${CMAKE_CURRENT_LIST_DIR}/module_gate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/module_gate.h
  ${CMAKE_CURRENT_LIST_DIR}/placeholder_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/placeholder_page.h
  ${CMAKE_CURRENT_LIST_DIR}/single_application.cpp
  ${CMAKE_CURRENT_LIST_DIR}/single_application.h
  ${CMAKE_CURRENT_LIST_DIR}/splash_screen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/splash_screen.h
  ${CMAKE_CURRENT_LIST_DIR}/splash_screen.ui
  ${CMAKE_CURRENT_LIST_DIR}/user_state.cpp
  ${CMAKE_CURRENT_LIST_DIR}/user_state.h
)
