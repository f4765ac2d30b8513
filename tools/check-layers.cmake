# Reads every #include "..." in src/ and reports each one that runs upward or
# sideways through the layers of the program. A folder of src/ is a layer; a
# file may include files of its own folder and of the folders below it:
#
#   drivers      the scenario runner and the random-use test
#   app          the composition root, the shell, the real platform
#   windows      the windows added beside the main one
#   output       the teacher's outputs
#   accuracy     how right the measurements are (numerics/ below everything
#                but the formula engine)
#   measure      the counting methods
#   curves       the figure between two graphs
#   entry figures  the on-screen keyboard and entry; the figures
#   platform     state, surface, controls, art, results table, dispatcher
#   expr         the formula engine
#
# Usage: cmake -DSOURCE_DIR=<src> [-DENFORCE=ON] -P check-layers.cmake
# With ENFORCE the script fails when any include runs against the layers.

if(NOT SOURCE_DIR)
  get_filename_component(SOURCE_DIR "${CMAKE_CURRENT_LIST_DIR}/../src" ABSOLUTE)
endif()

set(LAYERS expr platform entry figures curves measure accuracy output windows app drivers)
set(RANK_expr 0)
set(RANK_numerics 1)
set(RANK_platform 1)
set(RANK_entry 2)
set(RANK_figures 2)
set(RANK_curves 3)
set(RANK_measure 4)
set(RANK_accuracy 5)
set(RANK_output 6)
set(RANK_windows 7)
set(RANK_app 8)
set(RANK_drivers 9)

# The layer of a file given by its path under src/.
function(layer_of rel out)
  if(rel MATCHES "^accuracy/numerics/")
    set(${out} numerics PARENT_SCOPE)
  else()
    string(REGEX REPLACE "/.*" "" top "${rel}")
    set(${out} "${top}" PARENT_SCOPE)
  endif()
endfunction()

# Include roots besides the including file's own folder: src/ and every
# layer's own folder.
set(ROOTS "${SOURCE_DIR}")
foreach(l ${LAYERS})
  list(APPEND ROOTS "${SOURCE_DIR}/${l}")
endforeach()

file(GLOB_RECURSE FILES RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp")
list(SORT FILES)
set(count 0)
set(unresolved 0)
foreach(rel ${FILES})
  layer_of("${rel}" from)
  if(NOT DEFINED RANK_${from})
    message(SEND_ERROR "${rel}: folder '${from}' is no layer")
    continue()
  endif()
  get_filename_component(dir "${SOURCE_DIR}/${rel}" DIRECTORY)
  file(STRINGS "${SOURCE_DIR}/${rel}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line ${lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" inc "${line}")
    set(found "")
    foreach(root "${dir}" ${ROOTS})
      if(EXISTS "${root}/${inc}" AND NOT IS_DIRECTORY "${root}/${inc}")
        get_filename_component(found "${root}/${inc}" ABSOLUTE)
        break()
      endif()
    endforeach()
    if(found STREQUAL "")
      # Headers of the tests' generated files or of libraries outside src/.
      math(EXPR unresolved "${unresolved} + 1")
      continue()
    endif()
    file(RELATIVE_PATH target "${SOURCE_DIR}" "${found}")
    layer_of("${target}" to)
    if(to STREQUAL from)
      continue()
    endif()
    if(NOT RANK_${to} LESS RANK_${from})
      math(EXPR count "${count} + 1")
      message(STATUS "${rel} (${from}) includes ${target} (${to})")
    endif()
  endforeach()
endforeach()

message(STATUS "includes against the layers: ${count}")
if(ENFORCE AND count GREATER 0)
  message(FATAL_ERROR "${count} includes run upward or sideways through the layers")
endif()
