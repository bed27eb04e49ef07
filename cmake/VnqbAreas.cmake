# Each folder of the tree adds its own sources and targets; a folder that has no
# CMakeLists.txt yet is skipped, so the tree builds while it fills.
function(vnqb_add_area dir)
  if(EXISTS ${PROJECT_SOURCE_DIR}/${dir}/CMakeLists.txt)
    add_subdirectory(${dir})
  endif()
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/VnqbIncludeCheck.cmake)

# vnqb_area(<target> [DEPENDS <folder>...])
# Declares the current folder an area whose code is built into <target> and which builds on
# the areas of the given folders (declared before it). <target> links their targets, and the
# area's sources may include headers from its own folder and from those folders, directly or
# through the dependencies they declare; vnqb_check_layers enforces that. Several areas may
# share a target (platform/core and platform/db make up vnplatform).
function(vnqb_area target)
  cmake_parse_arguments(A "" "" "DEPENDS" ${ARGN})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  foreach(dependency IN LISTS A_DEPENDS)
    get_property(dependency_target GLOBAL PROPERTY VNQB_AREA_TARGET_${dependency})
    if(NOT dependency_target)
      message(FATAL_ERROR "Area ${folder} depends on ${dependency}, which is no area declared before it")
    endif()
    if(NOT dependency_target STREQUAL target)
      target_link_libraries(${target} PUBLIC ${dependency_target})
    endif()
  endforeach()
  string(REPLACE ";" "," dependencies "${A_DEPENDS}")
  set_property(GLOBAL APPEND PROPERTY VNQB_AREAS "${folder}:${dependencies}")
  set_property(GLOBAL PROPERTY VNQB_AREA_TARGET_${folder} ${target})
  set_property(GLOBAL APPEND PROPERTY VNQB_AREA_TARGETS ${target})
endfunction()

# Checks the includes of every declared area (see VnqbIncludeCheck.cmake): now, so that a
# wrong-way include fails the configure step, and again as a build step before any area's
# target compiles, so that one written since the last configure fails the build. Called once,
# after all areas are declared.
function(vnqb_check_layers)
  get_property(areas GLOBAL PROPERTY VNQB_AREAS)
  vnqb_check_area_includes(${PROJECT_SOURCE_DIR} ${areas})

  set(areas_file ${PROJECT_BINARY_DIR}/vnqb_areas.txt)
  string(REPLACE ";" "\n" areas_text "${areas}")
  file(CONFIGURE OUTPUT ${areas_file} CONTENT "${areas_text}\n" @ONLY)
  set(sources "")
  foreach(area IN LISTS areas)
    string(REGEX REPLACE ":.*" "" folder "${area}")
    file(GLOB_RECURSE area_sources ${PROJECT_SOURCE_DIR}/${folder}/*.h ${PROJECT_SOURCE_DIR}/${folder}/*.hpp
         ${PROJECT_SOURCE_DIR}/${folder}/*.cpp ${PROJECT_SOURCE_DIR}/${folder}/*.inc)
    list(APPEND sources ${area_sources})
  endforeach()
  list(REMOVE_DUPLICATES sources)
  set(stamp ${PROJECT_BINARY_DIR}/vnqb_include_check.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -DAREAS_FILE=${areas_file}
            -P ${PROJECT_SOURCE_DIR}/cmake/VnqbIncludeCheck.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${sources} ${areas_file} ${PROJECT_SOURCE_DIR}/cmake/VnqbIncludeCheck.cmake
    COMMENT "Checking that every area includes only from the areas it depends on"
    VERBATIM)
  add_custom_target(vnqb_include_check DEPENDS ${stamp})
  get_property(targets GLOBAL PROPERTY VNQB_AREA_TARGETS)
  list(REMOVE_DUPLICATES targets)
  foreach(target IN LISTS targets)
    add_dependencies(${target} vnqb_include_check)
  endforeach()
endfunction()

# vnqb_add_test(NAME sources... [LIBS libs...] [PROPERTIES prop value...])
# A GoogleTest program registered with CTest; a test program links gtest_main
# unless it brings its own main (GUI tests do, to select the offscreen platform).
# PROPERTIES are added to every discovered test (fixtures, extra environment).
function(vnqb_add_test name)
  cmake_parse_arguments(T "OWN_MAIN" "" "SOURCES;LIBS;PROPERTIES" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest)
  if(NOT T_OWN_MAIN)
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=1:abort_on_error=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
    ${T_PROPERTIES})
endfunction()
