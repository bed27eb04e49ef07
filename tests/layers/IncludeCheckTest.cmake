# Runs the include check of cmake/VnqbIncludeCheck.cmake on fixture trees and compares its
# verdict with the expected one.
#   cmake -DCHECK_SCRIPT=<VnqbIncludeCheck.cmake> -DWORK_DIR=<scratch folder> -P IncludeCheckTest.cmake
cmake_minimum_required(VERSION 3.25)

set(failures "")

# check_case(<name> AREAS <folder:deps>... FILES <path=include,include>... EXPECT PASS|<regex>...)
# Each fixture file holds a comment, a system include and then one include per name given
# (quoted, or as given when the name is in angle brackets), so the first is on line 3. EXPECT PASS wants the check to accept the
# tree; otherwise it must refuse it with output that matches every regex.
function(check_case name)
  cmake_parse_arguments(C "" "" "AREAS;FILES;EXPECT" ${ARGN})
  set(root ${WORK_DIR}/${name})
  file(REMOVE_RECURSE ${root})
  foreach(entry IN LISTS C_FILES)
    string(REPLACE "=" ";" parts "${entry}")
    list(GET parts 0 path)
    set(content "// fixture\n#include <string>\n")
    list(LENGTH parts count)
    if(count GREATER 1)
      list(GET parts 1 includes)
      string(REPLACE "," ";" includes "${includes}")
      foreach(include IN LISTS includes)
        if(include MATCHES "^<")
          string(APPEND content "#include ${include}\n")
        else()
          string(APPEND content "#include \"${include}\"\n")
        endif()
      endforeach()
    endif()
    file(WRITE ${root}/${path} "${content}")
  endforeach()
  string(REPLACE ";" "\n" areas_text "${C_AREAS}")
  file(WRITE ${root}/areas.txt "${areas_text}\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${root} -DAREAS_FILE=${root}/areas.txt -P ${CHECK_SCRIPT}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(C_EXPECT STREQUAL "PASS")
    if(NOT result EQUAL 0)
      set(problem "refused a tree it should accept:\n${output}")
    endif()
  elseif(result EQUAL 0)
    set(problem "accepted a tree it should refuse")
  else()
    foreach(expected IN LISTS C_EXPECT)
      if(NOT output MATCHES "${expected}")
        string(APPEND problem "output lacks \"${expected}\":\n${output}")
      endif()
    endforeach()
  endif()
  if(problem)
    set(failures "${failures}\n${name}: ${problem}" PARENT_SCOPE)
  endif()
endfunction()

check_case(downward_includes_pass
  AREAS "low:" "high:low"
  FILES "low/a.h" "low/a.cpp=low/a.h,a.h" "high/b.cpp=low/a.h,high/b.h" "high/b.h"
  EXPECT PASS)
check_case(dependency_of_a_dependency_passes
  AREAS "low:" "mid:low" "top:mid"
  FILES "low/a.h" "mid/m.h=low/a.h" "top/t.cpp=low/a.h,mid/m.h"
  EXPECT PASS)
check_case(include_outside_the_tree_passes
  AREAS "low:"
  FILES "low/a.cpp=gtest/gtest.h"
  EXPECT PASS)
check_case(upward_include_fails
  AREAS "low:" "high:low"
  FILES "low/a.cpp=low/a.h,high/b.h" "low/a.h" "high/b.h"
  EXPECT "low/a\\.cpp:4: #include \"high/b\\.h\"" "area low does not depend on")
check_case(upward_include_by_relative_path_fails
  AREAS "low:" "high:low"
  FILES "low/a.cpp=../high/b.h" "high/b.h"
  EXPECT "low/a\\.cpp:3: #include \"\\.\\./high/b\\.h\" reaches into high/")
check_case(upward_include_in_angle_brackets_fails
  AREAS "low:" "high:low"
  FILES "low/a.cpp=<vector>,<high/b.h>" "high/b.h"
  EXPECT "low/a\\.cpp:4: #include <high/b\\.h> reaches into high/")
check_case(sideways_include_fails
  AREAS "low:" "left:low" "right:low"
  FILES "left/l.h" "right/r.cpp=low/a.h,left/l.h" "low/a.h"
  EXPECT "right/r\\.cpp:4: .*reaches into left/.*may include from: right, low\\)")
check_case(folder_that_is_no_area_fails
  AREAS "low:"
  FILES "low/a.cpp=apps/tool/t.h" "apps/tool/t.h"
  EXPECT "low/a\\.cpp:3: .*reaches into apps/tool/")
check_case(nested_area_follows_its_own_dependencies
  AREAS "low:" "outer:" "outer/inner:low"
  FILES "low/a.h" "outer/inner/i.cpp=low/a.h" "outer/o.cpp=low/a.h"
  EXPECT "outer/o\\.cpp:3: .*reaches into low/")
check_case(every_violation_is_reported
  AREAS "low:" "high:low"
  FILES "high/b.h" "low/a.cpp=high/b.h" "low/c.cpp=high/b.h"
  EXPECT "low/a\\.cpp:3:" "low/c\\.cpp:3:")

if(failures)
  message(FATAL_ERROR "Include check:${failures}")
endif()
