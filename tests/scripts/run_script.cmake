# Plays one script headless and compares its standard output with the expected
# trace; on a mismatch it shows a unified diff. Called by ctest (see CMakeLists.txt).
foreach(var ZENTHORA SCRIPT EXPECTED WORK)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "run_script.cmake needs -D${var}=...")
  endif()
endforeach()
if(NOT EXISTS ${EXPECTED})
  message(FATAL_ERROR "no expected trace ${EXPECTED}: write it beside the script")
endif()

# Header comments: flags, runs and status.
set(flags "")
set(runs 1)
set(status 0)
file(STRINGS ${SCRIPT} lines)
foreach(line ${lines})
  if(NOT line MATCHES "^#")
    break()
  endif()
  if(line MATCHES "^# *flags:(.*)$")
    string(STRIP "${CMAKE_MATCH_1}" value)
    separate_arguments(flags UNIX_COMMAND "${value}")
  elseif(line MATCHES "^# *runs: *([0-9]+)")
    set(runs ${CMAKE_MATCH_1})
  elseif(line MATCHES "^# *status: *([0-9]+)")
    set(status ${CMAKE_MATCH_1})
  endif()
endforeach()

# Optional: EXTRA, flags after the script's own (space-separated); STDERR_MATCH, a regular
# expression the standard error of every run must match.
separate_arguments(emulator UNIX_COMMAND "${EMULATOR}")
separate_arguments(extra UNIX_COMMAND "${EXTRA}")

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)
set(actual "")
foreach(run RANGE 1 ${runs})
  execute_process(
    COMMAND ${emulator} ${ZENTHORA} --headless --script ${SCRIPT} --data ${WORK}/data --seed 1 ${flags} ${extra}
    WORKING_DIRECTORY ${WORK}
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err
    RESULT_VARIABLE result)
  string(APPEND actual "${out}")
  if(NOT result STREQUAL "${status}")
    message(FATAL_ERROR "run ${run} of ${SCRIPT} ended with status ${result}, expected ${status}\n${err}")
  endif()
  if(err)
    message(STATUS "standard error of run ${run}:\n${err}")
  endif()
  if(DEFINED STDERR_MATCH AND NOT err MATCHES "${STDERR_MATCH}")
    message(FATAL_ERROR "the standard error of run ${run} does not say '${STDERR_MATCH}'")
  endif()
endforeach()

file(READ ${EXPECTED} expected)
if(NOT actual STREQUAL expected)
  file(WRITE ${WORK}/actual.trace "${actual}")
  # The diff goes straight to the test's output, unwrapped.
  execute_process(COMMAND diff -u ${EXPECTED} ${WORK}/actual.trace)
  message(FATAL_ERROR "trace differs from ${EXPECTED}; the actual output is kept in ${WORK}/actual.trace")
endif()
