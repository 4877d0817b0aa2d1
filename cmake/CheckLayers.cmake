# cmake -D SOURCE_DIR=<tree> -D LAYERS=platform,algebra,... -P CheckLayers.cmake
#
# Fails when a library is not a top-level folder of its own name, and when a
# file includes a header of a library above its own. LAYERS is the library
# order, lowest first, separated by commas; a file in one of these folders (its
# tests included) may include headers of its own folder and of folders before
# it. Folders outside the order (bench, fuzz, scripts, the build trees) are
# programs or tools above every library and are not checked.

string(REPLACE "," ";" LAYERS "${LAYERS}")
set(failures "")
set(position 0)
foreach(layer IN LISTS LAYERS)
  set(rank_${layer} ${position})
  math(EXPR position "${position} + 1")
endforeach()

# An include names its library by the header's top-level folder, so a library
# inside another's folder would pass for the outer one: one library, one
# top-level folder.
foreach(layer IN LISTS LAYERS)
  if(layer MATCHES "/")
    string(APPEND failures "${layer}: a library in a folder below the top level\n")
  elseif(NOT IS_DIRECTORY "${SOURCE_DIR}/${layer}")
    string(APPEND failures "${layer}: no top-level folder of that name\n")
  endif()
  file(GLOB_RECURSE nested_lists RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${layer}/*/CMakeLists.txt")
  foreach(nested IN LISTS nested_lists)
    file(STRINGS "${SOURCE_DIR}/${nested}" declarations REGEX "^[ \t]*quorrin_library[ \t]*\\(")
    if(declarations)
      string(APPEND failures "${nested}: a library inside the folder of ${layer}\n")
    endif()
  endforeach()
endforeach()

foreach(layer IN LISTS LAYERS)
  file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.cpp"
       "${SOURCE_DIR}/${layer}/*.in")
  foreach(file IN LISTS files)
    file(STRINGS "${SOURCE_DIR}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^/\"]+/")
    foreach(line IN LISTS includes)
      # The included library is the header's top-level folder.
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^/\"]+)/.*$" "\\1" included "${line}")
      if(DEFINED rank_${included} AND rank_${included} GREATER rank_${layer})
        string(APPEND failures "${file}: ${layer} includes ${included}, a library above it: ${line}\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(failures)
  message(FATAL_ERROR "Misplaced libraries or upward includes (library order: ${LAYERS}):\n${failures}")
endif()
message(STATUS "Every library a top-level folder, no upward includes in ${SOURCE_DIR} (library order: ${LAYERS})")
