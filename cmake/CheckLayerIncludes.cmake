# cmake -DFILES=a|b -DALLOWED=data|model -DQT_CORE_DIR=... [-DSTAMP=file]
#       -P CheckLayerIncludes.cmake
#
# The layers' arrows point one way (ui → model → data), and data and model
# use no Qt beyond QtCore. Every target gets the whole repository as include
# root, so the compiler alone would let a model file include a window; this
# check fails the build instead, naming each file and include.
#
# A quoted include with a folder must name an ALLOWED folder; an angled Qt
# include must be QtCore's (<QtCore/...>, or a <QClass> header that QtCore
# provides).

cmake_minimum_required(VERSION 3.25)

string(REPLACE "|" ";" FILES "${FILES}")
string(REPLACE "|" ";" ALLOWED "${ALLOWED}")
set(faults "")
foreach(file IN LISTS FILES)
  file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS includes)
    if(line MATCHES "include[ \t]*\"([^/\"]+)/[^\"]*\"")
      if(NOT CMAKE_MATCH_1 IN_LIST ALLOWED)
        string(APPEND faults "\n  ${file}: ${line}")
      endif()
    elseif(line MATCHES "include[ \t]*<(Qt[A-Za-z0-9]*)/")
      if(NOT CMAKE_MATCH_1 STREQUAL "QtCore")
        string(APPEND faults "\n  ${file}: ${line}")
      endif()
    elseif(line MATCHES "include[ \t]*<(Q[A-Za-z0-9_]*)>")
      if(NOT EXISTS "${QT_CORE_DIR}/${CMAKE_MATCH_1}")
        string(APPEND faults "\n  ${file}: ${line}")
      endif()
    endif()
  endforeach()
endforeach()

if(faults)
  string(REPLACE ";" ", " allowed "${ALLOWED}")
  message(FATAL_ERROR "Includes across the layers (allowed: ${allowed} and QtCore):${faults}")
endif()
if(STAMP)
  file(TOUCH "${STAMP}")
endif()
