# cmake -D SOURCE_DIR=<tree> -D MAP=<map file> -D LAYERS=platform,xml,...
#       [-D REPORT=<file>] -P CheckMap.cmake
#
# Fails, naming each difference, when the map (ARCHITECTURE.md) and the tree
# disagree. The map names a folder as the first word of a list line,
# "- `path/` ...", with its full path; "*" there stands for any part of one
# folder's name and "**/" for any folders below, or none. Every folder that
# holds a file is named, and every folder named exists. The table of the
# libraries has one row per library of LAYERS, in that order, whose
# subfolder column names the library's folders one level down, no more and
# no fewer. The build trees and the folders of Git and the editors are not
# part of the tree. With REPORT, the differences are also written there, one
# a line (empty when there are none).

cmake_minimum_required(VERSION 3.25)

string(REPLACE "," ";" layer_list "${LAYERS}")
set(failures "")

# The folders of the tree that hold a file, each as "path/".
file(GLOB top_entries RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*" "${SOURCE_DIR}/.*")
set(tree_folders "")
foreach(entry IN LISTS top_entries)
  if(NOT IS_DIRECTORY "${SOURCE_DIR}/${entry}" OR entry MATCHES "^(build|build-.*|Testing|\\.git|\\.cache|\\.|\\.\\.)$")
    continue()
  endif()
  file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${entry}/*")
  foreach(path IN LISTS files)
    if(path MATCHES "(^|/)(__pycache__|\\.cache|\\.git)/")
      continue()
    endif()
    get_filename_component(folder "${path}" DIRECTORY)
    list(APPEND tree_folders "${folder}/")
  endforeach()
endforeach()
list(REMOVE_DUPLICATES tree_folders)
list(SORT tree_folders)

# A map name as a regular expression over "path/".
function(name_to_regex name out)
  string(REGEX REPLACE "([][.+?^$(){}|\\\\])" "\\\\\\1" regex "${name}")
  string(REPLACE "**/" "<any folders>" regex "${regex}")
  string(REPLACE "*" "[^/]*" regex "${regex}")
  string(REPLACE "<any folders>" "([^/]+/)*" regex "${regex}")
  set(${out} "^${regex}$" PARENT_SCOPE)
endfunction()

# Whether one of the texts of the first list matches one of the regular
# expressions of the second.
function(any_matches out texts regexes)
  foreach(regex IN LISTS regexes)
    foreach(text IN LISTS texts)
      if(text MATCHES "${regex}")
        set(${out} TRUE PARENT_SCOPE)
        return()
      endif()
    endforeach()
  endforeach()
  set(${out} FALSE PARENT_SCOPE)
endfunction()

file(STRINGS "${MAP}" map_lines ENCODING UTF-8)
set(names "")
set(rows "")
foreach(line IN LISTS map_lines)
  if(line MATCHES "^- `([^`]+/)`")
    list(APPEND names "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^\\| *[0-9]+ *\\| *`([^`/]+)/` *\\|[^|]*\\|([^|]*)\\|")
    set(library "${CMAKE_MATCH_1}")
    list(APPEND rows "${library}")
    string(REGEX MATCHALL "`[^`]+/`" listed "${CMAKE_MATCH_2}")
    string(REPLACE "`" "" listed "${listed}")
    set(listed_${library} "${listed}")
  endif()
endforeach()

# Every folder named exists, once.
set(seen "")
set(name_regexes "")
foreach(name IN LISTS names)
  if(name IN_LIST seen)
    string(APPEND failures "${name}: named twice on the map\n")
  endif()
  list(APPEND seen "${name}")
  name_to_regex("${name}" regex)
  list(APPEND name_regexes "${regex}")
  any_matches(matched "${tree_folders}" "${regex}")
  if(NOT name MATCHES "\\*" AND IS_DIRECTORY "${SOURCE_DIR}/${name}")
    set(matched TRUE)
  endif()
  if(NOT matched)
    string(APPEND failures "${name}: named on the map, no such folder in the tree\n")
  endif()
endforeach()

# Every folder that holds a file is named.
foreach(folder IN LISTS tree_folders)
  any_matches(named "${folder}" "${name_regexes}")
  if(NOT named)
    string(APPEND failures "${folder}: a folder of the tree the map does not name\n")
  endif()
endforeach()

# One row per library, in the order, each with its folders one level down.
if(NOT rows STREQUAL layer_list)
  string(REPLACE ";" ", " found "${rows}")
  string(REPLACE ";" ", " wanted "${layer_list}")
  string(APPEND failures "the table's libraries are ${found}; the order is ${wanted}\n")
endif()
foreach(library IN LISTS rows)
  set(children "")
  foreach(folder IN LISTS tree_folders)
    if(folder MATCHES "^${library}/([^/]+)/")
      list(APPEND children "${CMAKE_MATCH_1}/")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES children)
  foreach(child IN LISTS children)
    if(NOT child IN_LIST listed_${library})
      string(APPEND failures "${library}/${child}: missing from the table's row of ${library}\n")
    endif()
  endforeach()
  foreach(child IN LISTS listed_${library})
    if(NOT IS_DIRECTORY "${SOURCE_DIR}/${library}/${child}")
      string(APPEND failures "${library}/${child}: in the table's row of ${library}, no such folder\n")
    endif()
  endforeach()
endforeach()

if(REPORT)
  file(WRITE "${REPORT}" "${failures}")
endif()
if(failures)
  message(FATAL_ERROR "The map ${MAP} and the tree ${SOURCE_DIR} differ:\n${failures}")
endif()
list(LENGTH tree_folders count)
message(STATUS "The map ${MAP} names all ${count} folders of ${SOURCE_DIR}, and no other")
