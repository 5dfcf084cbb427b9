# Every source folder builds one logic library from its .cpp files (Qt Core only, so that it builds
# and tests headless) and, when it has any, one "<name>_ui" library from its Qt Widgets files:
# windows (frm*.cpp), Qt implementations of the logic's seams (Qt*.cpp) and views (*View.cpp).
#
#   add_folder_libraries(<name> LINKS <logic deps...> [UI_LINKS <ui deps...>])
function(add_folder_libraries name)
  cmake_parse_arguments(ARG "" "" "LINKS;UI_LINKS" ${ARGN})
  file(GLOB all_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(logic_sources "")
  set(ui_sources "")
  foreach(src IN LISTS all_sources)
    get_filename_component(file ${src} NAME)
    if(file MATCHES "^(frm|Qt).*\\.cpp$" OR file MATCHES "View\\.cpp$")
      list(APPEND ui_sources ${src})
    else()
      list(APPEND logic_sources ${src})
    endif()
  endforeach()

  add_library(${name} STATIC ${logic_sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC Qt6::Core ${ARG_LINKS})

  if(ui_sources)
    add_library(${name}_ui STATIC ${ui_sources})
    target_link_libraries(${name}_ui PUBLIC ${name} Qt6::Widgets ${ARG_UI_LINKS})
  endif()
endfunction()

# One test executable per test folder: every *Test.cpp of the calling folder goes into
# test_<folder>, so a run links few executables, and CTest still runs the cases in parallel.
#
#   add_folder_tests(LINKS <libs...> [DEPENDS <targets built first...>] [DEFINITIONS <defs...>]
#                    [ENVIRONMENT <NAME=value>])
#
# ENVIRONMENT is one variable more: the discovery script splits any list it is given.
function(add_folder_tests)
  cmake_parse_arguments(ARG "" "ENVIRONMENT" "LINKS;DEPENDS;DEFINITIONS" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*Test.cpp)
  file(RELATIVE_PATH prefix ${CMAKE_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" prefix "${prefix}")
  set(target test_${prefix})
  add_executable(${target} ${tests})
  target_link_libraries(${target} PRIVATE ${ARG_LINKS} GTest::gtest GTest::gmock test_main)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  # Tests find the built programs and shipped data files through TOLVERN_BIN_DIR.
  target_compile_definitions(${target} PRIVATE TOLVERN_BIN_DIR="${CMAKE_BINARY_DIR}/bin" ${ARG_DEFINITIONS})
  foreach(dependency IN LISTS ARG_DEPENDS)
    if(TARGET ${dependency})
      add_dependencies(${target} ${dependency})
    endif()
  endforeach()
  set(more_environment "")
  if(ARG_ENVIRONMENT)
    string(REGEX REPLACE "^([^=]*)=" "\\1=set:" modification "${ARG_ENVIRONMENT}")
    set(more_environment ENVIRONMENT_MODIFICATION "${modification}")
  endif()
  # Every parameterised suite names its cases; the names stand as they are, without the printed
  # parameter (a struct prints as raw bytes).
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    NO_PRETTY_VALUES
    TEST_PREFIX "${prefix}."
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" ${more_environment})
endfunction()

# One benchmark executable per *Bench.cpp file of the calling folder.
#
#   add_folder_benchmarks(LINKS <libs...>)
function(add_folder_benchmarks)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  file(GLOB benches CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*Bench.cpp)
  foreach(src IN LISTS benches)
    get_filename_component(stem ${src} NAME_WE)
    add_executable(bench_${stem} ${src})
    target_link_libraries(bench_${stem} PRIVATE ${ARG_LINKS} benchmark::benchmark benchmark::benchmark_main)
    target_include_directories(bench_${stem} PRIVATE ${CMAKE_SOURCE_DIR})
    set_target_properties(bench_${stem} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  endforeach()
endfunction()
