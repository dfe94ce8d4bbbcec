# Environment of every test: SDL and Qt without a display or a sound card, and a
# private runtime folder so that the launcher's single-instance lock never meets a
# real session's.
set(ZORBAN_TEST_ENV
    SDL_VIDEODRIVER=dummy
    SDL_AUDIODRIVER=dummy
    QT_QPA_PLATFORM=offscreen
    XDG_RUNTIME_DIR=${CMAKE_BINARY_DIR}/test-runtime
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
    LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/cmake/lsan.supp:print_suppressions=0
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/test-runtime)
file(CHMOD ${CMAKE_BINARY_DIR}/test-runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE
     OWNER_EXECUTE)  # a runtime folder must be private, or Qt complains in every test

# A test, fuzz or benchmark program: built into the tests folder, away from the programs.
function(zorban_test_program name)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ZORBAN_TESTS_OUTPUT_DIRECTORY})
endfunction()

# Tells the targets where the programs and their data folders are (ZORBAN_PROGRAMS_FOLDER).
function(zorban_find_programs)
  foreach(target ${ARGN})
    target_compile_definitions(${target} PRIVATE
      ZORBAN_PROGRAMS_FOLDER="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
  endforeach()
endfunction()

# One GoogleTest program per *_test.cpp file in `dir`, each linked with `libs`; every
# test case becomes a CTest test with a timeout, so that no test can hang a run.
function(zorban_add_gtests dir)
  cmake_parse_arguments(ARG "" "MAIN" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*_test.cpp)
  foreach(source ${sources})
    get_filename_component(name ${source} NAME_WE)
    add_executable(${name} ${source} ${ARG_MAIN})
    zorban_test_program(${name})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock)
    if(NOT ARG_MAIN)
      target_link_libraries(${name} PRIVATE GTest::gtest_main)
    endif()
    # The environment goes in front of the test command: as a test property, a list of
    # several variables does not survive the test discovery (only the first one is set).
    set_property(TARGET ${name} PROPERTY CROSSCOMPILING_EMULATOR
                 ${CMAKE_COMMAND} -E env ${ZORBAN_TEST_ENV})
    gtest_discover_tests(${name}
      DISCOVERY_TIMEOUT 120
      DISCOVERY_MODE PRE_TEST
      PROPERTIES TIMEOUT 300)
  endforeach()
endfunction()

# A libFuzzer target; only built in the clang fuzz configuration.
function(zorban_add_fuzzer name source)
  if(NOT ZORBAN_FUZZ)
    return()
  endif()
  add_executable(${name} ${source})
  zorban_test_program(${name})
  target_link_libraries(${name} PRIVATE ${ARGN})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  add_dependencies(fuzzers ${name})
endfunction()

# One Google Benchmark program per *_bench.cpp file in `dir`, each linked with the
# given libraries; only built with -DZORBAN_BENCHMARKS=ON. They are run by hand, not tests.
function(zorban_add_benchmarks dir)
  if(NOT ZORBAN_BENCHMARKS OR ZORBAN_FUZZ)
    return()
  endif()
  find_package(benchmark REQUIRED)
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*_bench.cpp)
  foreach(source ${sources})
    get_filename_component(name ${source} NAME_WE)
    add_executable(${name} ${source})
    zorban_test_program(${name})
    target_include_directories(${name} PRIVATE ${dir}/..)
    target_link_libraries(${name} PRIVATE ${ARGN} benchmark::benchmark_main)
  endforeach()
endfunction()

# A static library of every .cpp file in the given folders (an entry point main.cpp
# excepted), so that adding a source file needs no build-file edit. LIBS are the layers
# below, whose headers the layer's own headers use (public); PRIVATE_LIBS are libraries
# only its sources see, such as the media libraries behind the platform layer. A folder
# with no sources yet gives an interface library, so that the layers above still link.
function(zorban_layer name)
  cmake_parse_arguments(ARG "" "" "DIRS;LIBS;PRIVATE_LIBS" ${ARGN})
  set(sources)
  foreach(dir ${ARG_DIRS})
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp
                                      ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h)
    list(FILTER found EXCLUDE REGEX ".*/main\\.cpp$")
    list(APPEND sources ${found})
  endforeach()
  set(cpp_sources ${sources})
  list(FILTER cpp_sources INCLUDE REGEX ".*\\.cpp$")
  if(cpp_sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_LIBS} ${ARG_PRIVATE_LIBS})
  endif()
endfunction()
