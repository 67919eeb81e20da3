# Shared compile settings for our own targets.
function(orvane_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Winvalid-pch)
  if(ORVANE_UNITY)
    # A unity batch includes its sources like headers: a test class holding a
    # member of a file-local type is no fault there.
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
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

# A module of the client (UI/<layer>), loaded beside the executable when first
# needed: built with `owner`, exporting only its entry.
# orvane_ui_module(<name> <owner> <sources>... LIBS <libraries>...)
function(orvane_ui_module name owner)
  cmake_parse_arguments(MODULE "" "" "LIBS" ${ARGN})
  add_library(${name} MODULE ${MODULE_UNPARSED_ARGUMENTS})
  set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/UI)
  target_link_libraries(${name} PRIVATE ${MODULE_LIBS})
  orvane_warnings(${name})
  add_dependencies(${owner} ${name})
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

# Unity builds: each target's sources compile in batches that share no
# file-local name (scripts/unity_groups.py reads them), so that two helpers of
# the same name in two sources never meet in one unit. Run once at the end of
# the configure run, over every target with UNITY_BUILD on.
function(orvane_targets_below dir out)
  get_property(found DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    orvane_targets_below(${sub} more)
    list(APPEND found ${more})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# The compiled targets of the project that have `property` set.
function(orvane_targets_with property out)
  orvane_targets_below(${PROJECT_SOURCE_DIR} all_targets)
  set(found "")
  foreach(t ${all_targets})
    get_target_property(type ${t} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
      continue()
    endif()
    get_target_property(value ${t} ${property})
    if(value)
      list(APPEND found ${t})
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(orvane_unity_groups)
  if(NOT ORVANE_UNITY)
    return()
  endif()
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  orvane_targets_with(UNITY_BUILD unity_targets)
  set(rows "")
  set(seen "")
  set(shared "")
  foreach(t ${unity_targets})
    get_target_property(sources ${t} SOURCES)
    get_target_property(source_dir ${t} SOURCE_DIR)
    foreach(s ${sources})
      if(NOT s MATCHES "\\.(cpp|cc|cxx)$" OR s MATCHES "^\\$<")
        continue()
      endif()
      if(NOT IS_ABSOLUTE ${s})
        set(s ${source_dir}/${s})
      endif()
      if(NOT EXISTS ${s})
        continue()
      endif()
      # A source of two targets in one folder cannot have two groups: it
      # compiles on its own.
      if(s IN_LIST seen)
        list(APPEND shared ${s})
      endif()
      list(APPEND seen ${s})
      string(APPEND rows "${t}\t${s}\n")
    endforeach()
  endforeach()
  set(in ${CMAKE_BINARY_DIR}/unity_sources.txt)
  set(out ${CMAKE_BINARY_DIR}/unity_groups.txt)
  file(WRITE ${in} "${rows}")
  execute_process(COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/unity_groups.py
      ${in} ${out} ${ORVANE_UNITY_BATCH}
    RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "scripts/unity_groups.py failed (${rc})")
  endif()
  file(STRINGS ${out} lines)
  foreach(line ${lines})
    string(REPLACE "\t" ";" fields "${line}")
    list(GET fields 0 t)
    list(GET fields 1 s)
    list(GET fields 2 g)
    if(NOT s IN_LIST shared)
      set_source_files_properties(${s} TARGET_DIRECTORY ${t} PROPERTIES UNITY_GROUP ${g})
    endif()
  endforeach()
  set_target_properties(${unity_targets} PROPERTIES UNITY_BUILD_MODE GROUP)
endfunction()

# moc reads every header it can reach through its include folders, and Qt's
# and the compiler's own cost nearly all of its time: every target's moc runs
# through orvane_moc (cmake/orvane_moc.cpp), which gives it the project's own
# folders only, unless the file's meta-objects name a Qt type whose
# declaration changes what moc writes (the names gathered here from Qt's
# headers).
function(orvane_fast_moc)
  get_target_property(moc Qt5::moc IMPORTED_LOCATION)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  list(GET Qt5Core_INCLUDE_DIRS 0 qt_root)
  file(GLOB qt_folders LIST_DIRECTORIES true ${qt_root}/Qt*)
  set(names ${CMAKE_BINARY_DIR}/orvane_moc_qt_names.txt)
  execute_process(
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/moc_qt_names.py ${names} ${qt_folders}
    RESULT_VARIABLE gathered)
  if(NOT gathered EQUAL 0)
    message(FATAL_ERROR "scripts/moc_qt_names.py failed: ${gathered}")
  endif()
  add_executable(orvane_moc ${PROJECT_SOURCE_DIR}/cmake/orvane_moc.cpp)
  set_target_properties(orvane_moc PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF UNITY_BUILD OFF
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
  set(wrapper ${CMAKE_BINARY_DIR}/orvane_moc.sh)
  file(WRITE ${wrapper}
    "#!/bin/sh\n"
    "# Generated by cmake/OrvaneCommon.cmake.\n"
    "exec \"${CMAKE_BINARY_DIR}/tools/orvane_moc\" \"${moc}\" \"${names}\" "
    "\"${PROJECT_SOURCE_DIR}\" \"${PROJECT_BINARY_DIR}\" -- \"$@\"\n")
  file(CHMOD ${wrapper} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)
  orvane_targets_with(AUTOMOC moc_targets)
  list(REMOVE_ITEM moc_targets orvane_moc)
  set_target_properties(${moc_targets} PROPERTIES AUTOMOC_EXECUTABLE ${wrapper} AUTOGEN_TARGET_DEPENDS orvane_moc)
endfunction()
