# Runs the layer include check on one-line files written here:
# -DCHECK=CheckLayerIncludes.cmake -DTABLE=LayerTable.cmake -DWORK=dir
#
# In every layer of the table: an include from a folder the layer does not
# reach, and a Qt header of a module it may not use, fail the check and are
# named; an include of its own folder passes; in every layer of the core, a
# library's header fails too. Then a few cases of the include's spelling, on
# the model and the data.
cmake_minimum_required(VERSION 3.25)
include("${TABLE}")

set(failures "")

# probe(layer line PASS|FAIL)
function(probe layer line expected)
  set(dir "${WORK}/${layer}")
  file(MAKE_DIRECTORY "${dir}")
  file(WRITE "${dir}/Probe.cpp" "${line}\n")
  execute_process(
    COMMAND ${CMAKE_COMMAND} "-DFILES=${dir}/Probe.cpp"
            "-DALLOWED=${VEXLO_LAYER_${layer}_ALLOWED}" "-DQT_MODULES=${VEXLO_LAYER_${layer}_QT}"
            "-DQT_DIRS=${VEXLO_LAYER_${layer}_QT_DIRS}" "-DCORE=${VEXLO_LAYER_${layer}_CORE}"
            -P "${CHECK}"
    RESULT_VARIABLE result ERROR_VARIABLE err)
  if(expected STREQUAL "FAIL")
    string(FIND "${err}" "${line}" named)
    if(result EQUAL 0 OR named EQUAL -1)
      string(APPEND failures "\n  ${layer}: ${line}: accepted, or the message does not name it:\n${err}")
    endif()
  elseif(NOT result EQUAL 0)
    string(APPEND failures "\n  ${layer}: ${line}: refused:\n${err}")
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

# Qt modules, each with a header of its own, the first a layer may not use
# is planted there.
set(qt_probes "Core|<QtCore/QString>" "Widgets|<QtWidgets/QLabel>" "Charts|<QChart>"
  "Test|<QtTest/QTest>")

foreach(layer IN LISTS VEXLO_LAYERS)
  string(REPLACE "|" ";" allowed "${VEXLO_LAYER_${layer}_ALLOWED}")
  string(REPLACE "|" ";" qt "${VEXLO_LAYER_${layer}_QT}")
  list(GET allowed 0 own)
  probe(${layer} "#include \"${own}/Probe.h\"" PASS)

  set(forbidden "")
  foreach(folder IN LISTS VEXLO_LAYER_FOLDERS)
    if(NOT folder IN_LIST allowed AND NOT forbidden)
      set(forbidden ${folder})
    endif()
  endforeach()
  if(NOT forbidden)
    set(forbidden tests/support)  # no layer reaches the tests
  endif()
  probe(${layer} "#include \"${forbidden}/Probe.h\"" FAIL)

  set(planted FALSE)
  foreach(case IN LISTS qt_probes)
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 module)
    list(GET fields 1 header)
    if(NOT module IN_LIST qt AND NOT planted)
      probe(${layer} "#include ${header}" FAIL)
      set(planted TRUE)
    endif()
  endforeach()
  if(NOT planted)
    string(APPEND failures "\n  ${layer}: may use every Qt module the test knows; add one")
  endif()
  if(VEXLO_LAYER_${layer}_CORE)
    probe(${layer} "#include <sqlite3.h>" FAIL)
  endif()
endforeach()

# The spelling of an include, on the model and the data (the core: data and
# model, no Qt, no other library) and the files beside them (QtCore).
set(cases
  "vexlo_model|#include \"ui/windows/Unit1.h\"|FAIL"
  "vexlo_model|#include \"model/analysis/Figures.h\"|FAIL"
  "vexlo_model|#include \"data/store/Gbk.h\"|FAIL"
  "vexlo_model|#include <QWidget>|FAIL"
  "vexlo_model|#include <QString>|FAIL"
  "vexlo_model|#include <QtCore/QString>|FAIL"
  "vexlo_data|#  include \"tools/CliData.h\"|FAIL"
  "vexlo_data|#include <sqlite3.h>|FAIL"
  "vexlo_data|#  include <rapidjson/document.h>|FAIL"
  "vexlo_optimizer|#include <QString>|FAIL"
  "vexlo_model_files|#include <QImage>|FAIL"
  "vexlo_model|#include \"data/Variant.h\"|PASS"
  "vexlo_model|#include <unordered_map>|PASS"
  "vexlo_model_builds|#include \"model/analysis/Figures.h\"|PASS"
  "vexlo_model_files|#include <QString>|PASS"
  "vexlo_model_files|#include \"data/store/Gbk.h\"|PASS"
  "vexlo_data_store|#include <sqlite3.h>|PASS"
  "vexlo_data|#include \"Local.h\"|PASS"
)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 layer)
  list(GET fields 1 line)
  list(GET fields 2 expected)
  probe(${layer} "${line}" ${expected})
endforeach()

if(failures)
  message(FATAL_ERROR "The layer include check is wrong:${failures}")
endif()
