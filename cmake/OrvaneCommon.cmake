# Shared compile settings for our own targets.
function(orvane_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(ORVANE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Precompiled Qt headers; each target builds its own copy (the targets'
# compile definitions differ, so one shared header would be rejected).
function(orvane_qt_pch target)
  target_precompile_headers(${target} PRIVATE
    <QtCore/QtCore>
    <QtGui/QtGui>
    <QtWidgets/QtWidgets>
    <string>
    <list>
    <vector>
    <map>
  )
endfunction()
