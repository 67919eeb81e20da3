# The picture set: every picture the sources name is compiled in and visible.
list(APPEND KIT_TEST_SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_resources.cpp)
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/tst_resources.cpp PROPERTIES
  COMPILE_DEFINITIONS "ORVANE_SOURCE_DIR=\"${CMAKE_SOURCE_DIR}\"")
