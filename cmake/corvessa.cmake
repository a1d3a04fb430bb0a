# Helper functions shared by every folder of the suite.
#
#   corvessa_model_library(NAME SOURCES ... [DEPS ...])  Qt-free static library
#   corvessa_ui_library(NAME SOURCES ... [DEPS ...])     Qt Widgets static library
#   corvessa_gtest(NAME SOURCES ... DEPS ...)            GoogleTest executable, registered with CTest
#   corvessa_qttest(NAME SOURCES ... DEPS ...)           Qt Test executable, run on the offscreen platform
#   corvessa_program(NAME SOURCES ... DEPS ...)          one of the suite's executables, installed to bin
#   corvessa_install_program(NAME)                      the install rule of an executable
#
# CORVESSA_MODEL_ONLY (the sanitizer build) skips everything that needs Qt.

function(_corvessa_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                           -Wold-style-cast -Wcast-align -Woverloaded-virtual -Werror)
  # GCC 12 at -O3 reports std::string copies inlined from its own headers as overlapping memcpy
  # (-Wrestrict) where none can overlap; the warning is kept, only not as an error.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-error=restrict)
  endif()
endfunction()

function(corvessa_model_library name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  if(NOT A_SOURCES MATCHES "\\.cpp")
    # A folder whose code is still to come: a header-only target keeps its dependents building.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${A_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${A_DEPS})
  _corvessa_warnings(${name})
endfunction()

function(corvessa_ui_library name)
  if(CORVESSA_MODEL_ONLY)
    return()
  endif()
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  if(NOT A_SOURCES MATCHES "\\.cpp")
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE Qt6::Widgets ${A_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${A_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC ON AUTORCC ON)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC Qt6::Widgets ${A_DEPS})
  _corvessa_warnings(${name})
endfunction()

function(corvessa_gtest name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  if(NOT A_SOURCES MATCHES "\\.cpp")
    return()
  endif()
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  _corvessa_warnings(${name})
  # Test data folders are found through this definition.
  target_compile_definitions(${name} PRIVATE CORVESSA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST)
endfunction()

function(corvessa_qttest name)
  if(CORVESSA_MODEL_ONLY)
    return()
  endif()
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC ON AUTORCC ON)
  target_link_libraries(${name} PRIVATE ${A_DEPS} Qt6::Test Qt6::Widgets)
  _corvessa_warnings(${name})
  target_compile_definitions(${name} PRIVATE CORVESSA_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                             CORVESSA_BINARY_DIR="${PROJECT_BINARY_DIR}")
  add_test(NAME ${name} COMMAND ${name})
  # Each UI test gets its own settings folder and socket namespace, so tests may run side by side,
  # and a runtime folder in the build tree (Qt makes one in /tmp when none is set).
  file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/test-runtime)
  set_tests_properties(${name} PROPERTIES ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;CORVESSA_SESSION=test-${name};XDG_CONFIG_HOME=${PROJECT_BINARY_DIR}/test-config/${name};XDG_RUNTIME_DIR=${PROJECT_BINARY_DIR}/test-runtime/${name}")
endfunction()

function(corvessa_program name)
  if(CORVESSA_MODEL_ONLY)
    return()
  endif()
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC ON AUTORCC ON
                        RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
  target_link_libraries(${name} PRIVATE ${A_DEPS})
  _corvessa_warnings(${name})
  corvessa_install_program(${name})
endfunction()

# Installs an executable of the suite into the executables' folder (bin).
function(corvessa_install_program name)
  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()

# The sources of a folder: every .cpp and .h in it (new files are picked up on the next build).
macro(corvessa_glob var)
  file(GLOB ${var} CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
endmacro()
