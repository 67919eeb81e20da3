list(APPEND KIT_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/tree_fixture.h
  ${CMAKE_CURRENT_LIST_DIR}/tst_tree_item.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tst_tree_model.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tst_tree_view.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tst_tree_delegates.cpp
  ${CMAKE_CURRENT_LIST_DIR}/panel_fixture.h
  ${CMAKE_CURRENT_LIST_DIR}/tst_device_panel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tst_logic_device_panel.cpp
)
