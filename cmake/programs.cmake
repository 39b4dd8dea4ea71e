# kelvarion_program(TARGET SOURCES...): a program is its main module linked
# with the platform layer and the SDL window backend.
function(kelvarion_program target)
  add_executable(${target} ${ARGN})
  target_link_libraries(${target} PRIVATE kelvarion_entry kelvarion_platform_sdl kelvarion_platform)
endfunction()
