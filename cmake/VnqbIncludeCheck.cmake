# The layer rule of the tree: a source file of an area includes headers only from its own
# folder and from the folders of the areas it depends on, directly or through other areas.
# `#include "<folder>/..."` is written relative to the project root, which every target has on
# its include path, so the compiler cannot enforce the rule; this check does.
#
# vnqb_check_area_includes(<root> <area>...)
#   <root>   the project's source folder
#   <area>   "<folder>:<dependency folder>,<dependency folder>,..." (nothing after the colon for
#            an area that depends on none)
# Scans the C++ sources below each area's folder (a sub-folder that is an area of its own is
# checked as that area) and stops with an error that names every file, line and forbidden
# folder found.
#
# Run as a script it checks the areas listed one per line in AREAS_FILE:
#   cmake -DROOT=<root> -DAREAS_FILE=<file> -P VnqbIncludeCheck.cmake

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  cmake_minimum_required(VERSION 3.25)
endif()

# Parses the area list into <folder>_deps variables and the list of folders, in the caller's scope.
macro(_vnqb_read_areas areas)
  set(_vnqb_folders "")
  foreach(_vnqb_area IN ITEMS ${areas})
    string(FIND "${_vnqb_area}" ":" _vnqb_colon)
    if(_vnqb_colon LESS 1)
      message(FATAL_ERROR "Include check: \"${_vnqb_area}\" is no \"folder:dependencies\" entry")
    endif()
    string(SUBSTRING "${_vnqb_area}" 0 ${_vnqb_colon} _vnqb_folder)
    math(EXPR _vnqb_colon "${_vnqb_colon} + 1")
    string(SUBSTRING "${_vnqb_area}" ${_vnqb_colon} -1 _vnqb_deps)
    string(REPLACE "," ";" _vnqb_deps "${_vnqb_deps}")
    list(APPEND _vnqb_folders "${_vnqb_folder}")
    set("_vnqb_deps_${_vnqb_folder}" ${_vnqb_deps})
  endforeach()
endmacro()

# The folders an area may include from: its own and those of its dependencies, transitively.
function(_vnqb_allowed_folders out folder)
  set(allowed "")
  set(pending "${folder}")
  while(pending)
    list(POP_FRONT pending next)
    if(NOT next IN_LIST allowed)
      list(APPEND allowed "${next}")
      list(APPEND pending ${_vnqb_deps_${next}})
    endif()
  endwhile()
  set(${out} "${allowed}" PARENT_SCOPE)
endfunction()

# The line number of the first line of <file> that equals <text>.
function(_vnqb_line_of out file text)
  file(READ "${file}" content)
  string(FIND "${content}" "${text}" position)
  string(SUBSTRING "${content}" 0 ${position} before)
  string(REGEX MATCHALL "\n" breaks "${before}")
  list(LENGTH breaks line)
  math(EXPR line "${line} + 1")
  set(${out} ${line} PARENT_SCOPE)
endfunction()

function(vnqb_check_area_includes root)
  _vnqb_read_areas("${ARGN}")
  set(violations "")
  foreach(folder IN LISTS _vnqb_folders)
    _vnqb_allowed_folders(allowed "${folder}")
    file(GLOB_RECURSE sources "${root}/${folder}/*.h" "${root}/${folder}/*.hpp" "${root}/${folder}/*.cpp"
         "${root}/${folder}/*.inc")
    foreach(source IN LISTS sources)
      file(RELATIVE_PATH source_rel "${root}" "${source}")
      get_filename_component(source_dir "${source_rel}" DIRECTORY)
      # A file inside a nested area belongs to that area.
      set(owner "${folder}")
      foreach(other IN LISTS _vnqb_folders)
        string(LENGTH "${other}" other_length)
        string(LENGTH "${owner}" owner_length)
        if(other_length GREATER owner_length AND (source_dir STREQUAL other OR source_dir MATCHES "^${other}/"))
          set(owner "${other}")
        endif()
      endforeach()
      if(NOT owner STREQUAL folder)
        continue()
      endif()
      # Both include forms count: <parser/X.h> finds the same header as "parser/X.h".
      set(include_pattern "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"]")
      file(STRINGS "${source}" includes REGEX "${include_pattern}")
      foreach(include_line IN LISTS includes)
        if(NOT include_line MATCHES "${include_pattern}")
          continue()
        endif()
        set(path "${CMAKE_MATCH_1}")
        # A path is relative to the including file when it starts with a dot or names a file
        # beside it, and relative to the root otherwise; others (<vector>, <QWidget>) are
        # outside the tree.
        if(path MATCHES "^\\.\\.?/" OR EXISTS "${root}/${source_dir}/${path}")
          get_filename_component(target "${root}/${source_dir}/${path}" ABSOLUTE)
        elseif(EXISTS "${root}/${path}")
          set(target "${root}/${path}")
        else()
          continue()
        endif()
        file(RELATIVE_PATH target_rel "${root}" "${target}")
        get_filename_component(target_dir "${target_rel}" DIRECTORY)
        if(target_rel MATCHES "^\\.\\./" OR target_dir STREQUAL "")
          continue()
        endif()
        set(permitted FALSE)
        foreach(allowed_folder IN LISTS allowed)
          if(target_dir STREQUAL allowed_folder OR target_dir MATCHES "^${allowed_folder}/")
            set(permitted TRUE)
            break()
          endif()
        endforeach()
        if(NOT permitted)
          _vnqb_line_of(line "${source}" "${include_line}")
          string(REPLACE ";" ", " allowed_text "${allowed}")
          string(APPEND violations
                 "\n  ${source_rel}:${line}: ${include_line} reaches into ${target_dir}/, which area "
                 "${folder} does not depend on (it may include from: ${allowed_text})")
        endif()
      endforeach()
    endforeach()
  endforeach()
  if(violations)
    message(FATAL_ERROR "Wrong-way include; declare the dependency or move the code:${violations}\n")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  file(STRINGS "${AREAS_FILE}" vnqb_areas)
  vnqb_check_area_includes("${ROOT}" ${vnqb_areas})
endif()
