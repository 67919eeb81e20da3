# Tree nodes, tree model, tree view and the tree delegates.
target_sources(OrvaneUi PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/tree_item_bean.h
  ${CMAKE_CURRENT_LIST_DIR}/tree_item.h
  ${CMAKE_CURRENT_LIST_DIR}/tree_item.cpp
  ${CMAKE_CURRENT_LIST_DIR}/treemodel.h
  ${CMAKE_CURRENT_LIST_DIR}/treemodel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/treemodel_checks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/treemodel_filter_sort.cpp
  ${CMAKE_CURRENT_LIST_DIR}/treeviewex.h
  ${CMAKE_CURRENT_LIST_DIR}/treeviewex.cpp
  ${CMAKE_CURRENT_LIST_DIR}/parent_delegate.h
  ${CMAKE_CURRENT_LIST_DIR}/parent_delegate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tree_item_delegate.h
  ${CMAKE_CURRENT_LIST_DIR}/tree_item_delegate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/record_row_painter.h
  ${CMAKE_CURRENT_LIST_DIR}/record_row_painter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/records_filedelegate.h
  ${CMAKE_CURRENT_LIST_DIR}/records_filedelegate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/recordtag_delegate.h
  ${CMAKE_CURRENT_LIST_DIR}/recordtag_delegate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/device_panel.h
  ${CMAKE_CURRENT_LIST_DIR}/device_panel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/device_panel.ui
  ${CMAKE_CURRENT_LIST_DIR}/logic_device_panel.h
  ${CMAKE_CURRENT_LIST_DIR}/logic_device_panel.cpp
)
