# Writes the CTest lines of one test executable: a test per ORVANE_TEST class
# of its sources. Run at build time by tests/CMakeLists.txt with NAME, EXE,
# SOURCES (joined by '|') and OUT.
string(REPLACE "|" ";" sources "${SOURCES}")
set(text "")
set(count 0)
foreach(source ${sources})
  file(STRINGS ${source} lines REGEX "^ORVANE_TEST\\(")
  foreach(line ${lines})
    string(REGEX REPLACE "^ORVANE_TEST\\(([A-Za-z0-9_]+)\\).*" "\\1" suite "${line}")
    string(APPEND text
      "add_test([=[${NAME}.${suite}]=] \"${EXE}\" \"-suite\" \"${suite}\")\n"
      "set_tests_properties([=[${NAME}.${suite}]=] PROPERTIES"
      " ENVIRONMENT \"QT_QPA_PLATFORM=offscreen\" LABELS \"${NAME}\" TIMEOUT \"600\")\n")
    math(EXPR count "${count} + 1")
  endforeach()
endforeach()
if(count EQUAL 0)
  message(FATAL_ERROR "${NAME}: no ORVANE_TEST class in its sources")
endif()
# Rewritten only when it changes, so CTest sees a stable file.
set(tmp "${OUT}.tmp")
file(WRITE ${tmp} "${text}")
configure_file(${tmp} ${OUT} COPYONLY)
file(REMOVE ${tmp})
