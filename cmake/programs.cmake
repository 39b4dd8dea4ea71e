# How programs and their tests are built.
include(GoogleTest)

# kelvarion_program(TARGET SOURCES...): a program is its main module linked
# with the platform layer and the SDL window backend.
function(kelvarion_program target)
  add_executable(${target} ${ARGN})
  target_link_libraries(${target} PRIVATE kelvarion_entry kelvarion_platform_sdl kelvarion_platform)
endfunction()

# kelvarion_program_from_objects(TARGET SOURCES... [LIBRARIES libs...]): the
# program's own sources are compiled once into the object library
# TARGET_objects, which the program and its test binary both link (see
# kelvarion_program_tests). LIBRARIES are what those objects need beyond the
# platform layer and common/.
function(kelvarion_program_from_objects target)
  cmake_parse_arguments(arg "" "" "LIBRARIES" ${ARGN})
  add_library(${target}_objects OBJECT ${arg_UNPARSED_ARGUMENTS})
  target_include_directories(${target}_objects PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${target}_objects PUBLIC kelvarion_common ${arg_LIBRARIES})
  kelvarion_program(${target})
  target_link_libraries(${target} PRIVATE ${target}_objects)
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
  target_include_directories(${target}_tests PRIVATE ${folder})
  target_link_libraries(${target}_tests PRIVATE ${target}_objects kelvarion_test_support GTest::gtest_main GTest::gmock
                        ${arg_LIBRARIES})
  set_target_properties(${target}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  kelvarion_discover_tests(${target}_tests ${target} LABEL variants)
endfunction()
