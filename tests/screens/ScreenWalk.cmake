# Plays one screenshot script from a fresh save in one language with the labels checked at
# every shot; fails with what the game said when a label is out of place or the script fails.
#   cmake -DGAME=yugemi -DSCRIPT=file.txt -DLANGUAGE=ja|en -DWORK=dir -P ScreenWalk.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
# The clock and seed of scripts/screenshots.sh: a weekday morning in Japan, the same every run.
execute_process(
  COMMAND ${GAME} --headless --lang ${LANGUAGE} --check-labels --save ${WORK}/save.db --clock 1766451900 --seed 7
          --script ${SCRIPT}
  WORKING_DIRECTORY ${WORK}
  RESULT_VARIABLE code
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "${SCRIPT} in ${LANGUAGE} (pictures in ${WORK}) ended with ${code}:\n${err}")
endif()
