# One static library per source folder: every .cpp/.h of the folder (and its subfolders).
function(tolmar_library name folder)
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS
       ${folder}/*.cpp ${folder}/*.h)
  if(NOT _src)
    # A folder whose subsystem is not written yet: nothing to compile.
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARGN})
    return()
  endif()
  add_library(${name} STATIC ${_src})
  target_include_directories(${name} PUBLIC ${folder})
  target_compile_options(${name} PRIVATE -Wall -Wextra)
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# One test executable per tests/ subfolder; each gtest case is a CTest test.
function(tolmar_tests folder)
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h)
  if(NOT _src)
    return()
  endif()
  set(_name test_${folder})
  add_executable(${_name} ${_src})
  set_target_properties(${_name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TOLMAR_BIN_DIR})
  target_compile_options(${_name} PRIVATE -Wall -Wextra)
  target_link_libraries(${_name} PRIVATE testsupport ${ARGN})
  gtest_discover_tests(${_name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${TOLMAR_BIN_DIR}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
