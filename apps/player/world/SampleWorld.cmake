# The sample world of the walk on the stand-ins, written at build time by generate.py from the
# modules beside it: `veyrun_sample_world(package <dir> <stamp>)` writes the package source of its
# tables and maps below <dir>, `veyrun_sample_world(role <header>)` the role header of the
# logic-server stand-in. Each call adds the command that writes its output.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(VEYRUN_SAMPLE_WORLD_DIR "${CMAKE_CURRENT_LIST_DIR}")

function(veyrun_sample_world mode output)
  file(GLOB sources CONFIGURE_DEPENDS "${VEYRUN_SAMPLE_WORLD_DIR}/*.py")
  set(generate "${Python3_EXECUTABLE}" "${VEYRUN_SAMPLE_WORLD_DIR}/generate.py" ${mode} "${output}")
  if(mode STREQUAL "package")
    set(stamp "${ARGV2}")
    add_custom_command(OUTPUT "${stamp}" COMMAND ${generate} COMMAND "${CMAKE_COMMAND}" -E touch "${stamp}"
      DEPENDS ${sources} COMMENT "Writing the sample world's tables and maps" VERBATIM)
  else()
    add_custom_command(OUTPUT "${output}" COMMAND ${generate}
      DEPENDS ${sources} COMMENT "Writing the sample world's role" VERBATIM)
  endif()
endfunction()
