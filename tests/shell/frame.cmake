list(APPEND SHELL_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/tst_frame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tst_module_gate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tst_startup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tst_user_state.cpp
)

# The start-up tests run the client itself, and this helper to prepare its
# automatic login.
add_executable(set_auto_login ${CMAKE_CURRENT_LIST_DIR}/set_auto_login.cpp)
target_link_libraries(set_auto_login PRIVATE OrvaneUi)
orvane_warnings(set_auto_login)
cmake_language(DEFER CALL add_dependencies tst_shell OrvaneClient set_auto_login)
