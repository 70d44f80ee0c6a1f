# Shared build helpers.

find_package(GTest REQUIRED)
include(GoogleTest)

# Every folder that holds subfolders with their own CMakeLists.txt adds them in name order.
function(kv_add_subfolders)
  file(GLOB _subs LIST_DIRECTORIES true "${CMAKE_CURRENT_SOURCE_DIR}/*")
  list(SORT _subs)
  foreach(_s IN LISTS _subs)
    if(IS_DIRECTORY "${_s}" AND EXISTS "${_s}/CMakeLists.txt")
      get_filename_component(_n "${_s}" NAME)
      if(NOT _n STREQUAL "tests")
        add_subdirectory("${_s}")
      endif()
    endif()
  endforeach()
endfunction()

# Test executables are linked without their debug sections (about 25 MB each, some two
# hundred of them): the libraries and programs keep theirs. KV_TEST_DEBUG_INFO=ON keeps them.
option(KV_TEST_DEBUG_INFO "Keep debug information in test executables" OFF)
function(kv_strip_test_debug_info NAME)
  if(NOT KV_TEST_DEBUG_INFO AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_link_options(${NAME} PRIVATE "-Wl,--strip-debug")
  endif()
endfunction()

# kv_add_gtest(NAME SOURCES a.cpp b.cpp LIBS x y [ENV "A=1" "B=2"] [QT])
# A GoogleTest executable whose tests CTest lists one by one. QT: the test runs its
# own main (tests/qt_main.cpp style) and gets QT_QPA_PLATFORM=offscreen.
function(kv_add_gtest NAME)
  cmake_parse_arguments(T "QT;NOMAIN" "" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${NAME} ${T_SOURCES})
  target_link_libraries(${NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock)
  kv_strip_test_debug_info(${NAME})
  if(NOT T_NOMAIN AND NOT T_QT)
    target_link_libraries(${NAME} PRIVATE GTest::gtest_main)
  endif()
  set(_env ${T_ENV})
  if(T_QT)
    list(APPEND _env "QT_QPA_PLATFORM=offscreen")
  endif()
  gtest_discover_tests(${NAME}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "${_env}" TIMEOUT 600)
endfunction()
