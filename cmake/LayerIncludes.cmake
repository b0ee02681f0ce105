# The layer table's machinery (the table itself is in the top-level
# CMakeLists.txt, where every library is in view):
#
#   vexlo_layer(target FOLDER folder [USES target...] [QT module...] [CORE])
#       one row: the target's sources live in folder; it may link and include
#       the targets of USES (and, through them, their USES), and include the
#       headers of the Qt modules of QT (its own, not inherited). A CORE row
#       is part of the core: it has no Qt, links no library that is not ours
#       (no imported target, no bare library name)
#       and uses only CORE rows, so that nothing below it brings Qt or the
#       database library in.
#   vexlo_check_layer_table()
#       after the last row: every library of ours has a row, every row links
#       only what it USES, and CORE rows keep to the core; writes
#       LayerTable.cmake, which the layering test reads, into the build tree.
#       With VEXLO_CORE_ONLY only the CORE rows are built and checked.
#
# Each row's target builds only after its sources passed
# CheckLayerIncludes.cmake with the folders and Qt modules the row allows.

# The header folder of a Qt module (QtCore for Core …).
function(vexlo_qt_header_dir module out)
  get_target_property(dirs Qt6::${module} INTERFACE_INCLUDE_DIRECTORIES)
  foreach(dir IN LISTS dirs)
    if(dir MATCHES "/Qt${module}$")
      set(${out} "${dir}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "Qt${module}'s header folder not found in ${dirs}")
endfunction()

set_property(GLOBAL PROPERTY VEXLO_LAYERS "")

function(vexlo_layer target)
  cmake_parse_arguments(ARG "CORE" "FOLDER" "USES;QT" ${ARGN})
  if(VEXLO_CORE_ONLY AND NOT ARG_CORE)
    return()
  endif()
  set_property(GLOBAL APPEND PROPERTY VEXLO_LAYERS ${target})
  set_property(GLOBAL PROPERTY VEXLO_LAYER_${target}_CORE ${ARG_CORE})
  set_property(GLOBAL PROPERTY VEXLO_LAYER_${target}_FOLDER ${ARG_FOLDER})
  set_property(GLOBAL PROPERTY VEXLO_LAYER_${target}_USES ${ARG_USES})
  set_property(GLOBAL PROPERTY VEXLO_LAYER_${target}_QT ${ARG_QT})
endfunction()

# The folders a row may include from: its own and those of every row it
# reaches through USES.
function(vexlo_layer_reach target out)
  set(reached "")
  set(pending ${target})
  while(pending)
    list(POP_FRONT pending row)
    if(row IN_LIST reached)
      continue()
    endif()
    list(APPEND reached ${row})
    get_property(uses GLOBAL PROPERTY VEXLO_LAYER_${row}_USES)
    list(APPEND pending ${uses})
  endwhile()
  set(folders "")
  foreach(row IN LISTS reached)
    get_property(folder GLOBAL PROPERTY VEXLO_LAYER_${row}_FOLDER)
    list(APPEND folders ${folder})
  endforeach()
  list(REMOVE_DUPLICATES folders)
  set(${out} ${folders} PARENT_SCOPE)
endfunction()

# The static libraries of ours defined in dir and below.
function(vexlo_libraries_below dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  set(found "")
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "STATIC_LIBRARY" AND target MATCHES "^vexlo_")
      list(APPEND found ${target})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    vexlo_libraries_below(${sub} more)
    list(APPEND found ${more})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(vexlo_check_layer_table)
  get_property(layers GLOBAL PROPERTY VEXLO_LAYERS)
  set(table "set(VEXLO_LAYERS ${layers})\n")
  set(all_folders "")
  foreach(target IN LISTS layers)
    get_property(folder GLOBAL PROPERTY VEXLO_LAYER_${target}_FOLDER)
    list(APPEND all_folders ${folder})
  endforeach()
  string(APPEND table "set(VEXLO_LAYER_FOLDERS ${all_folders})\n")

  set(dirs data model)
  if(NOT VEXLO_CORE_ONLY)
    list(APPEND dirs ui app tools)
  endif()
  foreach(dir IN LISTS dirs)
    vexlo_libraries_below(${PROJECT_SOURCE_DIR}/${dir} libraries)
    foreach(library IN LISTS libraries)
      if(NOT library IN_LIST layers)
        message(FATAL_ERROR "${library} has no row in the layer table")
      endif()
    endforeach()
  endforeach()

  foreach(target IN LISTS layers)
    get_property(uses GLOBAL PROPERTY VEXLO_LAYER_${target}_USES)
    get_property(qt GLOBAL PROPERTY VEXLO_LAYER_${target}_QT)
    get_property(core GLOBAL PROPERTY VEXLO_LAYER_${target}_CORE)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(links ${target} INTERFACE_LINK_LIBRARIES)
    else()
      get_target_property(links ${target} LINK_LIBRARIES)
    endif()
    if(core)
      if(qt)
        message(FATAL_ERROR "${target} is in the core, whose rows may use no Qt")
      endif()
      foreach(row IN LISTS uses)
        get_property(row_core GLOBAL PROPERTY VEXLO_LAYER_${row}_CORE)
        if(NOT row_core)
          message(FATAL_ERROR "${target} is in the core but uses ${row}, which is not")
        endif()
      endforeach()
      foreach(link IN LISTS links)
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
        set(imported FALSE)
        if(TARGET ${link})
          get_target_property(imported ${link} IMPORTED)
        endif()
        if(imported OR (link AND NOT TARGET ${link}))
          message(FATAL_ERROR "${target} is in the core but links ${link}, which is not ours")
        endif()
      endforeach()
    endif()
    foreach(link IN LISTS links)
      if(link IN_LIST layers AND NOT link IN_LIST uses)
        message(FATAL_ERROR "${target} links ${link}, which its row in the layer table does not name")
      endif()
      if(link MATCHES "^Qt6::(.*)$" AND NOT CMAKE_MATCH_1 IN_LIST qt)
        message(FATAL_ERROR "${target} links ${link}, which its row in the layer table does not name")
      endif()
    endforeach()

    vexlo_layer_reach(${target} folders)
    set(qt_dirs "")
    foreach(module IN LISTS qt)
      vexlo_qt_header_dir(${module} dir)
      list(APPEND qt_dirs "${dir}")
    endforeach()
    list(JOIN folders "|" allowed)
    list(JOIN qt "|" qt_modules)
    list(JOIN qt_dirs "|" qt_headers)
    string(APPEND table "set(VEXLO_LAYER_${target}_ALLOWED \"${allowed}\")\n"
      "set(VEXLO_LAYER_${target}_QT \"${qt_modules}\")\n"
      "set(VEXLO_LAYER_${target}_QT_DIRS \"${qt_headers}\")\n"
      "set(VEXLO_LAYER_${target}_CORE \"${core}\")\n")

    # A library of headers alone has nothing of its own to check.
    get_target_property(sources ${target} SOURCES)
    if(NOT sources)
      continue()
    endif()
    get_target_property(source_dir ${target} SOURCE_DIR)
    list(TRANSFORM sources PREPEND "${source_dir}/")
    # "|" between the names: a ";" would split the command's argument.
    list(JOIN sources "|" files)
    get_target_property(binary_dir ${target} BINARY_DIR)
    set(stamp "${binary_dir}/${target}.includes-checked")
    add_custom_command(OUTPUT "${stamp}"
      COMMAND ${CMAKE_COMMAND} "-DFILES=${files}" "-DALLOWED=${allowed}"
              "-DQT_MODULES=${qt_modules}" "-DQT_DIRS=${qt_headers}" "-DCORE=${core}"
              "-DSTAMP=${stamp}"
              -P "${PROJECT_SOURCE_DIR}/cmake/CheckLayerIncludes.cmake"
      DEPENDS ${sources} "${PROJECT_SOURCE_DIR}/cmake/CheckLayerIncludes.cmake"
      COMMENT "Checking the includes of ${target}"
      VERBATIM)
    add_custom_target(${target}_includes DEPENDS "${stamp}")
    add_dependencies(${target} ${target}_includes)
  endforeach()
  file(WRITE "${CMAKE_BINARY_DIR}/LayerTable.cmake" "${table}")
endfunction()
