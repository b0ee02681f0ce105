# vexlo_check_layer_includes(target ALLOWED folder...): the target builds
# only after its sources passed CheckLayerIncludes.cmake with those folders.
get_target_property(VEXLO_QT_CORE_DIRS Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
foreach(dir IN LISTS VEXLO_QT_CORE_DIRS)
  if(dir MATCHES "/QtCore$")
    set(VEXLO_QT_CORE_DIR "${dir}")
  endif()
endforeach()
if(NOT VEXLO_QT_CORE_DIR)
  message(FATAL_ERROR "QtCore's header folder not found in ${VEXLO_QT_CORE_DIRS}")
endif()

function(vexlo_check_layer_includes target)
  cmake_parse_arguments(ARG "" "" "ALLOWED" ${ARGN})
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  list(TRANSFORM sources PREPEND "${source_dir}/")
  # "|" between the names: a ";" would split the command's argument.
  list(JOIN sources "|" files)
  list(JOIN ARG_ALLOWED "|" allowed)
  set(stamp "${CMAKE_CURRENT_BINARY_DIR}/${target}.includes-checked")
  add_custom_command(OUTPUT "${stamp}"
    COMMAND ${CMAKE_COMMAND} "-DFILES=${files}" "-DALLOWED=${allowed}"
            "-DQT_CORE_DIR=${VEXLO_QT_CORE_DIR}" "-DSTAMP=${stamp}"
            -P "${PROJECT_SOURCE_DIR}/cmake/CheckLayerIncludes.cmake"
    DEPENDS ${sources} "${PROJECT_SOURCE_DIR}/cmake/CheckLayerIncludes.cmake"
    COMMENT "Checking the includes of ${target}"
    VERBATIM)
  add_custom_target(${target}_includes DEPENDS "${stamp}")
  add_dependencies(${target} ${target}_includes)
endfunction()
