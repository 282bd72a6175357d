# Started for a window where there is no display, the game must say so in one line
# that tells how to play headless, and end with the no-display status (3).
separate_arguments(emulator UNIX_COMMAND "${EMULATOR}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=SDL_VIDEODRIVER
          SDL_AUDIODRIVER=dummy ${emulator} ${ZENTHORA} --data ${WORK}
  TIMEOUT 20
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  RESULT_VARIABLE result)
if(NOT result EQUAL 3)
  message(FATAL_ERROR "exit status ${result}, expected 3; stderr:\n${err}")
endif()
if(NOT err MATCHES "^no display: found no screen to open the game's window on[^\n]*zenthora --headless --script FILE\n$")
  message(FATAL_ERROR "not exactly the one line saying how to play headless; stderr:\n${err}")
endif()
if(NOT out STREQUAL "")
  message(FATAL_ERROR "nothing belongs on standard output; it holds:\n${out}")
endif()
