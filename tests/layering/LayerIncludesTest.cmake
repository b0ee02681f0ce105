# Runs the layer include check on one-line files written here, a table of
# cases: -DCHECK=CheckLayerIncludes.cmake -DQT_CORE_DIR=... -DWORK=dir
cmake_minimum_required(VERSION 3.25)

set(cases
  "model|#include \"ui/windows/Unit1.h\"|FAIL"
  "model|#include \"ui/platform/Control.h\"|FAIL"
  "model|#include <QWidget>|FAIL"
  "model|#include <QtWidgets/QLabel>|FAIL"
  "model|#include <QImage>|FAIL"
  "data|#include \"model/Build.h\"|FAIL"
  "data|#  include \"tools/CliData.h\"|FAIL"
  "model|#include \"data/Variant.h\"|PASS"
  "model|#include <QString>|PASS"
  "model|#include <QtCore/QString>|PASS"
  "data|#include <sqlite3.h>|PASS"
)
set(failures "")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 layer)
  list(GET fields 1 line)
  list(GET fields 2 expected)
  set(allowed data)
  if(layer STREQUAL "model")
    set(allowed "data|model")
  endif()
  file(MAKE_DIRECTORY "${WORK}/${layer}")
  file(WRITE "${WORK}/${layer}/Probe.cpp" "${line}\n")
  execute_process(
    COMMAND ${CMAKE_COMMAND} "-DFILES=${WORK}/${layer}/Probe.cpp" "-DALLOWED=${allowed}"
            "-DQT_CORE_DIR=${QT_CORE_DIR}" -P "${CHECK}"
    RESULT_VARIABLE result ERROR_VARIABLE err)
  if(expected STREQUAL "FAIL")
    string(FIND "${err}" "${line}" named)
    if(result EQUAL 0 OR named EQUAL -1)
      string(APPEND failures "\n  ${layer}: ${line}: accepted, or the message does not name it:\n${err}")
    endif()
  elseif(NOT result EQUAL 0)
    string(APPEND failures "\n  ${layer}: ${line}: refused:\n${err}")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "The layer include check is wrong:${failures}")
endif()
