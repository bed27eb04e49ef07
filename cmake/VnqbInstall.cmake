# Installation as a CMake package, find_package(vnQueryBuilder): the headers under
# include/vnQueryBuilder/ in the tree's folders, every shared library of the runtime with the
# Qt widget, the Qt Designer plug-in, and the package files with the exported targets in the
# namespace vnQueryBuilder:: (vnQueryBuilder::vnQueryBuilder for the whole runtime,
# vnQueryBuilder::Widget for the Qt widget). Installed libraries find each other through
# relative RPATHs, so the prefix can be moved. Every target reaches the include folder
# through vnplatform's include directory.
include(CMakePackageConfigHelpers)

set(VNQB_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/vnQueryBuilder)
set(VNQB_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/vnQueryBuilder)
set(VNQB_INSTALL_DESIGNER_PLUGINDIR ${CMAKE_INSTALL_LIBDIR}/qt6/plugins/designer)

set(runtime_libraries vnplatform vnqb_ast vnqb_parser vnqb_dialects vnqb_metadata)
set(header_folders platform/core platform/db ast parser dialects metadata)
if(VNQB_BUILD_GUI)
  list(APPEND runtime_libraries vnplatform_ui vnqb_model vnqb_designer vnqb_dialogs vnQueryBuilderWidget)
  list(APPEND header_folders platform/ui model designer dialogs qt)
  # The design-time host, once the tree has it as a library of its own.
  if(TARGET vnplatform_ide)
    get_target_property(ide_type vnplatform_ide TYPE)
    if(ide_type STREQUAL "SHARED_LIBRARY")
      list(APPEND runtime_libraries vnplatform_ide)
      list(APPEND header_folders platform/ide)
    endif()
  endif()
endif()

# The whole runtime in one name.
add_library(vnQueryBuilder INTERFACE)
if(VNQB_BUILD_GUI)
  target_link_libraries(vnQueryBuilder INTERFACE vnqb_designer vnqb_dialogs vnqb_metadata)
else()
  target_link_libraries(vnQueryBuilder INTERFACE vnqb_dialects vnqb_metadata)
endif()

set_target_properties(${runtime_libraries} PROPERTIES INSTALL_RPATH "$ORIGIN")
install(TARGETS ${runtime_libraries} vnQueryBuilder EXPORT vnQueryBuilderTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
foreach(folder IN LISTS header_folders)
  # Build tools and the Designer plug-in's own sources are no part of the interface.
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/${folder}/ DESTINATION ${VNQB_INSTALL_INCLUDEDIR}/${folder}
    FILES_MATCHING PATTERN "*.h"
    PATTERN "tools" EXCLUDE
    PATTERN "designer" EXCLUDE)
endforeach()

# Plug-ins: loaded at run time, not linked, so not exported.
if(TARGET vnQueryBuilderDesignerPlugin)
  file(RELATIVE_PATH to_libraries /${VNQB_INSTALL_DESIGNER_PLUGINDIR} /${CMAKE_INSTALL_LIBDIR})
  set_target_properties(vnQueryBuilderDesignerPlugin PROPERTIES INSTALL_RPATH "$ORIGIN/${to_libraries}")
  install(TARGETS vnQueryBuilderDesignerPlugin LIBRARY DESTINATION ${VNQB_INSTALL_DESIGNER_PLUGINDIR})
endif()
if(TARGET vnQueryBuilderDsgn)
  set_target_properties(vnQueryBuilderDsgn PROPERTIES INSTALL_RPATH "$ORIGIN")
  install(TARGETS vnQueryBuilderDsgn LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
endif()

# Everything the install copies, for a build that only installs (scripts/checks/package.sh).
add_custom_target(vnqb_installed_parts)
add_dependencies(vnqb_installed_parts ${runtime_libraries})
foreach(plugin vnQueryBuilderDesignerPlugin vnQueryBuilderDsgn)
  if(TARGET ${plugin})
    add_dependencies(vnqb_installed_parts ${plugin})
  endif()
endforeach()

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/vnQueryBuilderConfig.cmake.in
  ${PROJECT_BINARY_DIR}/vnQueryBuilderConfig.cmake
  INSTALL_DESTINATION ${VNQB_INSTALL_CMAKEDIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/vnQueryBuilderConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(EXPORT vnQueryBuilderTargets NAMESPACE vnQueryBuilder:: DESTINATION ${VNQB_INSTALL_CMAKEDIR})
install(FILES ${PROJECT_BINARY_DIR}/vnQueryBuilderConfig.cmake ${PROJECT_BINARY_DIR}/vnQueryBuilderConfigVersion.cmake
  DESTINATION ${VNQB_INSTALL_CMAKEDIR})
