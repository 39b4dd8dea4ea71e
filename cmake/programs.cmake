# How programs and their tests are built.
include(GoogleTest)

# kelvarion_program(TARGET [SOURCES...] [MODULE library]): a program is its
# main module linked with the platform layer and the SDL window backend. Given
# its main module as the library MODULE, it is one of the project's programs:
# its one declaration lists it (kelvarion_programs), and so soak/ builds its
# soak on the same library and tests/desktop/ builds it before the desktop
# tests. Programs are declared in folders added before those two.
function(kelvarion_program target)
  cmake_parse_arguments(arg "" "MODULE" "" ${ARGN})
  add_executable(${target} ${arg_UNPARSED_ARGUMENTS})
  target_link_libraries(${target} PRIVATE kelvarion_entry kelvarion_platform_sdl kelvarion_platform ${arg_MODULE})
  if(NOT arg_MODULE)
    return()
  endif()
  get_property(read_in GLOBAL PROPERTY KELVARION_PROGRAMS_READ_IN)
  if(read_in)
    message(FATAL_ERROR "kelvarion_program(${target}): declared after ${read_in} read the list of programs; "
                        "declare programs in a folder added before it")
  endif()
  set_property(GLOBAL APPEND PROPERTY KELVARION_PROGRAMS ${target})
  set_property(TARGET ${target} PROPERTY KELVARION_MAIN_MODULE ${arg_MODULE})
endfunction()

# kelvarion_programs(VAR): the programs declared with a MODULE, in the order
# declared; each one's library is its KELVARION_MAIN_MODULE target property.
# A program declared after this has been called is an error, as it would be
# missing from what was read.
function(kelvarion_programs var)
  set_property(GLOBAL PROPERTY KELVARION_PROGRAMS_READ_IN ${CMAKE_CURRENT_SOURCE_DIR})
  get_property(programs GLOBAL PROPERTY KELVARION_PROGRAMS)
  set(${var} ${programs} PARENT_SCOPE)
endfunction()

# kelvarion_program_from_objects(TARGET SOURCES... [LIBRARIES libs...]): the
# program's own sources are compiled once into the object library
# TARGET_objects, its main module, which the program, its soak and its test
# binary all link (see kelvarion_program_tests). LIBRARIES are what those
# objects need beyond the platform layer and common/.
function(kelvarion_program_from_objects target)
  cmake_parse_arguments(arg "" "" "LIBRARIES" ${ARGN})
  add_library(${target}_objects OBJECT ${arg_UNPARSED_ARGUMENTS})
  target_link_libraries(${target}_objects PUBLIC kelvarion_common ${arg_LIBRARIES})
  kelvarion_program(${target} MODULE ${target}_objects)
endfunction()

# kelvarion_program_tests(TARGET FOLDER [LIBRARIES libs...]): every
# *_test.cpp in FOLDER, built into TARGET_tests against TARGET's objects on the
# headless backend, with the test support (whole-program runs:
# tests/support/program_run.h). Nothing to do for a folder without tests.
function(kelvarion_program_tests target folder)
  cmake_parse_arguments(arg "" "" "LIBRARIES" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*_test.cpp ${folder}/support/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${target}_tests ${sources})
  target_link_libraries(${target}_tests PRIVATE ${target}_objects kelvarion_test_support GTest::gtest_main GTest::gmock
                        ${arg_LIBRARIES})
  set_target_properties(${target}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  kelvarion_discover_tests(${target}_tests ${target} LABEL variants)
endfunction()
