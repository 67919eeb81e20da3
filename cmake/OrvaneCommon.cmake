# Shared compile settings for our own targets.
function(orvane_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Winvalid-pch)
  if(ORVANE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# The Qt modules of every client layer, test, benchmark and tool. One set for
# all, so that their compile definitions are equal and one precompiled header
# serves them all. QtMultimedia is only the sound module's (UI/kit), loaded
# with the first alarm sound.
add_library(OrvaneQtDeps INTERFACE)
target_link_libraries(OrvaneQtDeps INTERFACE
  Qt5::Core Qt5::Gui Qt5::Widgets Qt5::Network Qt5::Concurrent Qt5::Svg)

# The one precompiled header of the client side, built once by this target
# and reused by the others.
add_library(OrvanePch OBJECT ${CMAKE_CURRENT_LIST_DIR}/pch_anchor.cpp)
target_link_libraries(OrvanePch PRIVATE OrvaneQtDeps)
orvane_warnings(OrvanePch)
if(ORVANE_PCH)
  target_precompile_headers(OrvanePch PRIVATE
    <QtCore/QtCore>
    <QtGui/QtGui>
    <QtWidgets/QtWidgets>
    <string>
    <list>
    <vector>
    <map>
  )
endif()

function(orvane_qt_pch target)
  if(ORVANE_PCH)
    target_precompile_headers(${target} REUSE_FROM OrvanePch)
  endif()
endfunction()

# The test suites' own header: the same plus Qt Test, which every test file
# includes.
add_library(OrvaneTestPch OBJECT ${CMAKE_CURRENT_LIST_DIR}/pch_anchor.cpp)
target_link_libraries(OrvaneTestPch PRIVATE OrvaneQtDeps Qt5::Test)
orvane_warnings(OrvaneTestPch)
if(ORVANE_PCH)
  target_precompile_headers(OrvaneTestPch PRIVATE
    <QtCore/QtCore>
    <QtGui/QtGui>
    <QtWidgets/QtWidgets>
    <QtTest/QtTest>
    <string>
    <list>
    <vector>
    <map>
  )
endif()

function(orvane_test_pch target)
  if(ORVANE_PCH)
    target_precompile_headers(${target} REUSE_FROM OrvaneTestPch)
  endif()
endfunction()

# A static library of one layer of the client (UI/<layer>): warnings, the
# shared header, the runtime files beside the executables.
function(orvane_ui_layer target)
  add_library(${target} STATIC ${ARGN})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/UI)
  target_link_libraries(${target} PUBLIC OrvaneSvc OrvaneQtDeps)
  orvane_warnings(${target})
  orvane_qt_pch(${target})
  add_dependencies(${target} OrvaneRuntimeFiles)
endfunction()
