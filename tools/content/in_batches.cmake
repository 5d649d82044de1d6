# Runs many commands JOBS at a time (default: three per core of the machine, at most 8), for the
# content build's scripts (rasterise.cmake, pack.cmake), which include() it.
#
# One execute_process with several commands starts them all at once and waits for all of them.
# Their standard streams are chained, which does nothing here: each reads its own input file and
# writes its own output file. A batch waits for its slowest command, so it holds more commands
# than there are cores to keep them busy meanwhile: on two cores the packing takes 43 s with six
# at a time, 58 s with two.
if(NOT JOBS)
  cmake_host_system_information(RESULT JOBS QUERY NUMBER_OF_LOGICAL_CORES)
  math(EXPR JOBS "${JOBS} * 3")
  if(JOBS GREATER 8)
    set(JOBS 8)
  endif()
endif()

# run_in_batches(WHAT OUTPUTS COMMANDS): OUTPUTS and COMMANDS name two lists of the same
# length, each command a command line with its arguments joined by "|". A command that fails
# has its output removed and stops the script with "<WHAT> <output>: <its errors>".
function(run_in_batches what outputs_list commands_list)
  set(waiting "${${outputs_list}}")
  set(lines "${${commands_list}}")
  list(LENGTH waiting remaining)
  while(remaining GREATER 0)
    set(batch "")
    set(execute "")
    foreach(i RANGE 1 ${JOBS})
      if(remaining EQUAL 0)
        break()
      endif()
      list(POP_FRONT waiting output)
      list(POP_FRONT lines line)
      math(EXPR remaining "${remaining} - 1")
      string(REPLACE "|" ";" command "${line}")
      list(APPEND batch "${output}")
      list(APPEND execute COMMAND ${command})
    endforeach()
    execute_process(${execute} RESULTS_VARIABLE statuses ERROR_VARIABLE problem)
    foreach(output status IN ZIP_LISTS batch statuses)
      if(NOT status EQUAL 0)
        file(REMOVE "${output}")
        message(FATAL_ERROR "${what} ${output}: ${problem}")
      endif()
    endforeach()
  endwhile()
endfunction()
