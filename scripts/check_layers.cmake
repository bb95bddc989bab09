# Checks the include graph of src/ against the layers, lowest first:
#   cmake -DSOURCE_DIR=<src> -DLAYERS=app,geometry,... -P check_layers.cmake
# A source in folder F may include "G/..." only when G is F or comes before F
# in LAYERS. Every folder of SOURCE_DIR must be a layer. Ends in an error
# that lists every offending include, file and line.
cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR OR NOT LAYERS)
  message(FATAL_ERROR "usage: cmake -DSOURCE_DIR=<src> -DLAYERS=<a,b,...> -P check_layers.cmake")
endif()
string(REPLACE "," ";" LAYERS "${LAYERS}")

set(problems "")

file(GLOB folders LIST_DIRECTORIES true RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*)
foreach(folder IN LISTS folders)
  if(IS_DIRECTORY ${SOURCE_DIR}/${folder} AND NOT folder IN_LIST LAYERS)
    string(APPEND problems "  src/${folder}/ is in no layer: add it to BRAVIK_UPPER_LAYERS (or the core layers) in CMakeLists.txt\n")
  endif()
endforeach()

foreach(layer IN LISTS LAYERS)
  if(NOT IS_DIRECTORY ${SOURCE_DIR}/${layer})
    continue()
  endif()
  list(FIND LAYERS ${layer} own)
  file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${layer}/*.h ${SOURCE_DIR}/${layer}/*.cpp)
  list(SORT sources)
  foreach(source IN LISTS sources)
    # One list element per line, empty lines kept, so that numbers are right.
    file(READ ${SOURCE_DIR}/${source} content)
    string(REPLACE ";" "," content "${content}")
    string(REPLACE "\n" ";" lines "${content}")
    set(number 0)
    foreach(line IN LISTS lines)
      math(EXPR number "${number} + 1")
      if(line MATCHES "^[ \t]*#[ \t]*include[ \t]+\"([^/\"]+)/[^\"]+\"")
        set(target ${CMAKE_MATCH_1})
        list(FIND LAYERS ${target} other)
        if(other GREATER own)
          string(APPEND problems "  src/${source}:${number}: ${layer} includes ${target}, a higher layer: ${line}\n")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

if(problems)
  string(REPLACE ";" " < " order "${LAYERS}")
  message(FATAL_ERROR "Includes against the layers (${order}):\n${problems}")
endif()
