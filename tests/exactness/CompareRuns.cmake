# cmake -DFIRST=program -DSECOND=program -DARGS=a;b;c -P CompareRuns.cmake
# Runs both programs with the arguments; fails at the first line that differs.
cmake_minimum_required(VERSION 3.25)
foreach(which FIRST SECOND)
  execute_process(COMMAND ${${which}} ${ARGS} OUTPUT_VARIABLE out_${which}
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${${which}} ${ARGS} failed: ${result}")
  endif()
endforeach()
if(NOT out_FIRST STREQUAL out_SECOND)
  string(REPLACE "\n" ";" first "${out_FIRST}")
  string(REPLACE "\n" ";" second "${out_SECOND}")
  foreach(line IN ZIP_LISTS first second)
    if(NOT line_0 STREQUAL line_1)
      message(FATAL_ERROR "${FIRST}: ${line_0}\n${SECOND}: ${line_1}")
    endif()
  endforeach()
endif()
