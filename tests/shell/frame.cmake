list(APPEND SHELL_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/tst_module_gate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tst_user_state.cpp
)
