# cmake -DFILES=a|b -DALLOWED=data|model -DQT_MODULES=Core|Gui
#       -DQT_DIRS=.../QtCore|.../QtGui [-DCORE=ON] [-DSTAMP=file] -P CheckLayerIncludes.cmake
#
# Every target gets the whole repository as include root, so the compiler
# alone would let a model file include a window; this check fails the build
# instead, naming each file and include. The layer table (top-level
# CMakeLists.txt) gives each library's ALLOWED folders and Qt modules.
#
# A quoted include with a folder must name an ALLOWED folder exactly
# ("model/analysis/X.h" needs model/analysis, not model); an angled Qt
# include must be of an allowed module (<QtGui/...>, or a <QClass> header
# that one of QT_DIRS provides). A CORE file includes in angle brackets only
# the standard library's headers, which name no folder and no extension:
# <sqlite3.h> or <rapidjson/document.h> would tie the core to a library.

cmake_minimum_required(VERSION 3.25)

string(REPLACE "|" ";" FILES "${FILES}")
string(REPLACE "|" ";" ALLOWED "${ALLOWED}")
string(REPLACE "|" ";" QT_MODULES "${QT_MODULES}")
string(REPLACE "|" ";" QT_DIRS "${QT_DIRS}")
set(faults "")
foreach(file IN LISTS FILES)
  file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS includes)
    if(line MATCHES "include[ \t]*\"([^\"]+)/[^/\"]*\"")
      if(NOT CMAKE_MATCH_1 IN_LIST ALLOWED)
        string(APPEND faults "\n  ${file}: ${line}")
      endif()
    elseif(CORE AND line MATCHES "include[ \t]*<[^>]*[./][^>]*>")
      string(APPEND faults "\n  ${file}: ${line}")
    elseif(line MATCHES "include[ \t]*<Qt([A-Za-z0-9]*)/")
      if(NOT CMAKE_MATCH_1 IN_LIST QT_MODULES)
        string(APPEND faults "\n  ${file}: ${line}")
      endif()
    elseif(line MATCHES "include[ \t]*<(Q[A-Za-z0-9_]*)>")
      set(provided FALSE)
      foreach(dir IN LISTS QT_DIRS)
        if(EXISTS "${dir}/${CMAKE_MATCH_1}")
          set(provided TRUE)
        endif()
      endforeach()
      if(NOT provided)
        string(APPEND faults "\n  ${file}: ${line}")
      endif()
    endif()
  endforeach()
endforeach()

if(faults)
  string(REPLACE ";" ", " allowed "${ALLOWED}")
  string(REPLACE ";" ", " modules "${QT_MODULES}")
  if(CORE)
    set(modules "none, the core")
  endif()
  message(FATAL_ERROR "Includes across the layers (allowed: ${allowed}; Qt: ${modules}):${faults}")
endif()
if(STAMP)
  file(TOUCH "${STAMP}")
endif()
