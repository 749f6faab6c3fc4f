# cmake -DSOURCE_DIR=... -DHOST_PRESET=... -DHOST_BUILD_DIR=... -DKEY_HEADER=... -P host_content_root.cmake
# Brings the host build's content root up to date for a cross build, configuring the host build first
# where it has not been; the two builds must share the stage files' key.
if(NOT EXISTS ${HOST_BUILD_DIR}/CMakeCache.txt)
  execute_process(COMMAND ${CMAKE_COMMAND} --preset ${HOST_PRESET} WORKING_DIRECTORY ${SOURCE_DIR}
                  COMMAND_ERROR_IS_FATAL ANY)
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${KEY_HEADER} ${HOST_BUILD_DIR}/game/generated/content_key.h
                RESULT_VARIABLE key_differs)
if(key_differs)
  message(FATAL_ERROR "The host build in ${HOST_BUILD_DIR} packs the content with another LUMAREEF_CONTENT_KEY")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${HOST_BUILD_DIR} --target content_root COMMAND_ERROR_IS_FATAL ANY)
