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

# Every target defined in a folder and below it.
function(kv_targets_below DIR OUT)
  get_property(_targets DIRECTORY "${DIR}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(_subs DIRECTORY "${DIR}" PROPERTY SUBDIRECTORIES)
  foreach(_s IN LISTS _subs)
    kv_targets_below("${_s}" _more)
    list(APPEND _targets ${_more})
  endforeach()
  set(${OUT} ${_targets} PARENT_SCOPE)
endfunction()

# The run tree is relocatable: each program and library staged in it finds the libraries
# through a RUNPATH relative to its own folder ($ORIGIN), the same in the build and in an
# install, so a copied or installed tree needs nothing of the build. An install lays the
# same tree below <prefix>/<marker>/: programs, libraries, data, pictures and machine
# settings, without the engine's registrations (each program's first start writes them).
function(kv_relocatable_run_tree)
  kv_targets_below("${CMAKE_SOURCE_DIR}" _all)
  foreach(_t IN LISTS _all)
    get_target_property(_type ${_t} TYPE)
    set(_dir "")
    if(_type STREQUAL "EXECUTABLE")
      get_target_property(_dir ${_t} RUNTIME_OUTPUT_DIRECTORY)
    elseif(_type STREQUAL "SHARED_LIBRARY" OR _type STREQUAL "MODULE_LIBRARY")
      get_target_property(_dir ${_t} LIBRARY_OUTPUT_DIRECTORY)
    endif()
    if(NOT _dir OR NOT (_dir STREQUAL KV_RUN_ROOT OR _dir MATCHES "^${KV_RUN_ROOT}/"))
      continue()
    endif()
    file(RELATIVE_PATH _to_lib "${_dir}" "${KV_LIB_DIR}")
    if(_to_lib STREQUAL "")
      set(_runpath "$ORIGIN")
    else()
      set(_runpath "$ORIGIN/${_to_lib}")
    endif()
    set_target_properties(${_t} PROPERTIES BUILD_WITH_INSTALL_RPATH ON INSTALL_RPATH "${_runpath}")
  endforeach()
  if(EXISTS "${CMAKE_SOURCE_DIR}/data/CMakeLists.txt" AND TARGET catalogue)
    # The staged tree as it is after the build (the programs are staged with their final
    # RUNPATH); what the programs write at run time stays out.
    install(DIRECTORY "${KV_RUN_ROOT}/" DESTINATION "${KV_DEV_MARKER}" USE_SOURCE_PERMISSIONS
            PATTERN "EDBConfig.*" EXCLUDE
            PATTERN "*.EDBLck" EXCLUDE
            PATTERN "*-journal" EXCLUDE
            PATTERN "*-wal" EXCLUDE
            PATTERN "*-shm" EXCLUDE
            PATTERN "*.tmp" EXCLUDE)
  endif()
endfunction()
