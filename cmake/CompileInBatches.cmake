# quorrin_compile_in_batches(<target>)
#
# Compiles the target's sources in batches of at most QUORRIN_BATCH_SIZE (a
# unity build), unless QUORRIN_BATCHES is off: one source the build writes
# includes several, so that the headers they share are read, and the inline
# functions and templates they use are compiled, once per batch instead of
# once per source. The written sources name the batched ones relative to the
# project folder, so they are the same in every checkout and the compiler
# cache serves them all (those of CMake's UNITY_BUILD name them by absolute
# path).
#
# The sources of a batch see each other's file-scope names, so sources whose
# names would meet go into different batches: two that declare one name at
# file scope (a redefinition would not compile; two overloads could change
# which one a call picks), or one that declares a name a header included by
# the other declares (quorrin_file_scope_names tells the names). A source
# with a using-directive, a using-declaration at file scope or a macro
# definition ends its batch, so that no later source of the batch sees it. A
# source marked SKIP_UNITY_BUILD_INCLUSION, and one the build writes,
# compiles alone. The batches are made when CMake runs, after the target's
# folder is done, so that the sources added after the target are batched
# too; an edit that makes two sources of one batch meet compiles once CMake
# has run again. A new source needs no entry anywhere. Should one still meet
# another in its batch (the error names <target>_batches/batch<n>.cpp, whose
# lines name the sources), in a way these rules do not see (a name declared
# on an indented line, a macro of a header), give the helper a name of its
# own or put it in the source's own named namespace, or mark the source
# SKIP_UNITY_BUILD_INCLUSION in its library's CMakeLists.txt; configuring
# with QUORRIN_BATCHES=OFF shows whether a failure comes from batching.
function(quorrin_compile_in_batches target)
  if(QUORRIN_BATCHES)
    # A deferred call's arguments are read when it runs: name the target now.
    cmake_language(EVAL CODE "cmake_language(DEFER CALL quorrin_write_batches [[${target}]])")
  endif()
endfunction()

# How many batches take sources at a time: a source whose names meet those
# of every open batch opens another, and the oldest is then closed.
set(QUORRIN_OPEN_BATCHES 4)

function(quorrin_write_batches target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(alone "")
  set(batched "")
  # The names the batched sources declare, and what each sees of them.
  foreach(source IN LISTS sources)
    get_filename_component(path "${source}" ABSOLUTE BASE_DIR "${source_dir}")
    file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}" "${path}")
    file(RELATIVE_PATH in_build "${PROJECT_BINARY_DIR}" "${path}")
    get_source_file_property(skip "${path}" SKIP_UNITY_BUILD_INCLUSION)
    get_source_file_property(generated "${path}" GENERATED)
    if(NOT path MATCHES "\\.cpp$" OR relative MATCHES "^\\.\\./" OR NOT in_build MATCHES "^\\.\\./"
       OR skip OR generated)
      list(APPEND alone "${source}")
      continue()
    endif()
    list(LENGTH batched index)
    list(APPEND batched "${relative}")
    quorrin_file_scope_names("${path}" own_${index} seen_${index} leaks_${index})
    foreach(entry IN LISTS own_${index})
      string(REGEX REPLACE "\\|.*" "" name "${entry}")
      set(declared_${name} TRUE)
    endforeach()
  endforeach()

  set(open "")
  set(batches 0)
  set(index 0)
  foreach(relative IN LISTS batched)
    # The files each name the source declares comes from; two sources may
    # both see a name declared in the same files, as in a test header that
    # both include.
    set(names "")
    foreach(entry IN LISTS own_${index})
      string(REPLACE "|" ";" entry "${entry}")
      list(GET entry 0 name)
      list(GET entry 1 origin)
      if(NOT name IN_LIST names)
        list(APPEND names "${name}")
        set(origins_${name} "")
      endif()
      list(APPEND origins_${name} "${origin}")
    endforeach()
    # The names of the headers it includes that another source declares.
    set(seen "")
    foreach(name IN LISTS seen_${index})
      if(declared_${name} AND NOT name IN_LIST names)
        list(APPEND seen "${name}")
      endif()
    endforeach()
    set(chosen "")
    foreach(batch IN LISTS open)
      set(clash FALSE)
      foreach(name IN LISTS names)
        if(batch${batch}_seen_${name}
           OR (DEFINED batch${batch}_${name} AND NOT batch${batch}_${name} STREQUAL origins_${name}))
          set(clash TRUE)
          break()
        endif()
      endforeach()
      foreach(name IN LISTS seen)
        if(DEFINED batch${batch}_${name})
          set(clash TRUE)
          break()
        endif()
      endforeach()
      if(NOT clash)
        set(chosen ${batch})
        break()
      endif()
    endforeach()
    if(chosen STREQUAL "")
      set(chosen ${batches})
      math(EXPR batches "${batches} + 1")
      set(batch${chosen} "")
      list(APPEND open ${chosen})
    endif()
    string(APPEND batch${chosen} "#include \"${relative}\"\n")
    foreach(name IN LISTS names)
      set(batch${chosen}_${name} "${origins_${name}}")
    endforeach()
    foreach(name IN LISTS seen)
      set(batch${chosen}_seen_${name} TRUE)
    endforeach()
    string(REGEX MATCHALL "\n" lines "${batch${chosen}}")
    list(LENGTH lines count)
    if(leaks_${index} OR count GREATER_EQUAL QUORRIN_BATCH_SIZE)
      list(REMOVE_ITEM open ${chosen})
    endif()
    list(LENGTH open count)
    if(count GREATER QUORRIN_OPEN_BATCHES)
      list(REMOVE_AT open 0)
    endif()
    math(EXPR index "${index} + 1")
  endforeach()

  set(units "")
  if(batches GREATER 0)
    math(EXPR last "${batches} - 1")
    foreach(batch RANGE ${last})
      set(unit "${CMAKE_CURRENT_BINARY_DIR}/${target}_batches/batch${batch}.cpp")
      file(GENERATE OUTPUT "${unit}"
           CONTENT "// A batch of the sources of ${target}, compiled as one unit (quorrin_compile_in_batches).\n\n${batch${batch}}")
      list(APPEND units "${unit}")
    endforeach()
    # GCC takes a class of a batched source for one of a header, whose base
    # in an anonymous namespace it warns of.
    set_source_files_properties(${units} PROPERTIES COMPILE_OPTIONS $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  endif()
  set_property(TARGET ${target} PROPERTY SOURCES ${alone} ${units})
endfunction()

# quorrin_file_scope_names(<source> <own variable> <seen variable> <leaks variable>)
#
# Own: the names the source declares at file scope (in the project's style a
# declaration at file scope, in a namespace or not, begins a line) and those
# of the test headers it includes (headers in a tests/ folder, which define
# helpers of their own), each as <name>|<file that declares it>. Seen: the
# names declared by the other headers of the project that the source or
# those test headers include. A function defined by its class's qualified
# name declares none; an operator or PrintTo overload is told by its whole
# line, so that overloads for other types do not meet. Leaks is true when the
# source has a using-directive, a using-declaration at file scope or a macro
# definition.
function(quorrin_file_scope_names source own_variable seen_variable leaks_variable)
  set(own "")
  set(seen "")
  set(pending "${source}")
  set(visited "")
  set(headers "")
  while(pending)
    list(POP_FRONT pending file)
    list(APPEND visited "${file}")
    quorrin_read_file_scope_names("${file}" names test_headers project_headers leaks)
    if(file STREQUAL source)
      set(${leaks_variable} "${leaks}" PARENT_SCOPE)
    endif()
    foreach(name IN LISTS names)
      list(APPEND own "${name}|${file}")
    endforeach()
    foreach(header IN LISTS test_headers)
      if(NOT header IN_LIST visited AND NOT header IN_LIST pending)
        list(APPEND pending "${header}")
      endif()
    endforeach()
    list(APPEND headers ${project_headers})
  endwhile()
  list(REMOVE_DUPLICATES headers)
  foreach(header IN LISTS headers)
    quorrin_read_file_scope_names("${header}" names test_headers project_headers leaks)
    list(APPEND seen ${names})
  endforeach()
  list(REMOVE_DUPLICATES seen)
  set(${own_variable} "${own}" PARENT_SCOPE)
  set(${seen_variable} "${seen}" PARENT_SCOPE)
endfunction()

# quorrin_read_file_scope_names(<file> <names variable> <test headers variable>
#                               <project headers variable> <leaks variable>)
#
# Reads the file once for the whole run of CMake.
function(quorrin_read_file_scope_names file names_variable test_headers_variable project_headers_variable
         leaks_variable)
  string(MAKE_C_IDENTIFIER "${file}" id)
  get_property(known GLOBAL PROPERTY QUORRIN_NAMES_${id} SET)
  if(NOT known)
    set(names "")
    set(test_headers "")
    set(project_headers "")
    set(leaks FALSE)
    set(identifier "[A-Za-z_][A-Za-z0-9_]*")
    if(EXISTS "${file}")
      file(STRINGS "${file}" lines REGEX "^[A-Za-z_]|^[ \t]*#[ \t]*(include|define)[ \t]")
    else()
      set(lines "")
    endif()
    foreach(line IN LISTS lines)
      if(line MATCHES "^[ \t]*#[ \t]*define[ \t]")
        set(leaks TRUE)
      elseif(line MATCHES "^#include \"([^\"]*/tests/[^\"]*\\.h)\"")
        list(APPEND test_headers "${PROJECT_SOURCE_DIR}/${CMAKE_MATCH_1}")
      elseif(line MATCHES "^#include \"([^\"]*\\.h)\"")
        list(APPEND project_headers "${PROJECT_SOURCE_DIR}/${CMAKE_MATCH_1}")
      elseif(line MATCHES "^using[ \t]+namespace[ \t]"
             OR line MATCHES "^using[ \t]+[A-Za-z0-9_:]+::${identifier}[ \t]*$")
        set(leaks TRUE)
      elseif(line MATCHES "^using[ \t]+(${identifier})[ \t]*=")
        list(APPEND names "${CMAKE_MATCH_1}")
      elseif(line MATCHES "^(TEST|TYPED_TEST|INSTANTIATE_|REGISTER_|GTEST_|namespace|typedef|extern|friend|static_assert)([^A-Za-z0-9_]|$)")
      elseif(line MATCHES "^(template[ \t]*<[^>]*>[ \t]*)?(class|struct|enum|union)[ \t]+((class|struct)[ \t]+)?(${identifier})")
        list(APPEND names "${CMAKE_MATCH_5}")
      else()
        # The declared name ends what comes before its parameters, its
        # initialiser or its body.
        string(REGEX MATCH "^[^(=[{]*" head "${line}")
        if(head MATCHES "operator" OR head MATCHES "(^|[ \t*&])PrintTo[ \t]*$")
          string(MAKE_C_IDENTIFIER "${line}" name)
          list(APPEND names "${name}")
        elseif(head MATCHES "[ \t*&](${identifier})[ \t]*$")
          list(APPEND names "${CMAKE_MATCH_1}")
        endif()
      endif()
    endforeach()
    list(REMOVE_DUPLICATES names)
    set_property(GLOBAL PROPERTY QUORRIN_NAMES_${id} "${names}")
    set_property(GLOBAL PROPERTY QUORRIN_TEST_HEADERS_${id} "${test_headers}")
    set_property(GLOBAL PROPERTY QUORRIN_PROJECT_HEADERS_${id} "${project_headers}")
    set_property(GLOBAL PROPERTY QUORRIN_LEAKS_${id} "${leaks}")
  endif()
  get_property(value GLOBAL PROPERTY QUORRIN_NAMES_${id})
  set(${names_variable} "${value}" PARENT_SCOPE)
  get_property(value GLOBAL PROPERTY QUORRIN_TEST_HEADERS_${id})
  set(${test_headers_variable} "${value}" PARENT_SCOPE)
  get_property(value GLOBAL PROPERTY QUORRIN_PROJECT_HEADERS_${id})
  set(${project_headers_variable} "${value}" PARENT_SCOPE)
  get_property(value GLOBAL PROPERTY QUORRIN_LEAKS_${id})
  set(${leaks_variable} "${value}" PARENT_SCOPE)
endfunction()
