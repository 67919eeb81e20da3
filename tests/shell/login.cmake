# Login dialog, saved servers, cloud device chooser, version notices.
find_package(Qt5LinguistTools REQUIRED)
# A small translation for the language switch test.
qt5_add_translation(LOGIN_TEST_QM ${CMAKE_CURRENT_LIST_DIR}/login_test_chs.ts)
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/tst_login_language.cpp
  PROPERTIES COMPILE_DEFINITIONS "LOGIN_TEST_QM=\"${LOGIN_TEST_QM}\"")
list(APPEND SHELL_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/login_test_util.h
  ${CMAKE_CURRENT_LIST_DIR}/tst_login_cloud.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tst_login_dlg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tst_login_language.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tst_login_servers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tst_login_session.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tst_login_ver_dlg.cpp
  ${LOGIN_TEST_QM}
)
