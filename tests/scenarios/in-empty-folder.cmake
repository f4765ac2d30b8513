# Runs a scenario that writes files in an empty folder of its own:
#   cmake -DRUNNER=scenario-run -DSCENARIO=file.scn -DFOLDER=dir -P in-empty-folder.cmake
file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER})
execute_process(COMMAND ${RUNNER} --check-layout ${SCENARIO} WORKING_DIRECTORY ${FOLDER} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the scenario failed")
endif()
