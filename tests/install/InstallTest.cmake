# Installs the build tree into a fresh prefix, then configures, builds and
# runs a tiny host program against the installed package.
#   cmake -DBUILD=<build tree> -DSOURCE=<source tree> -DWORK=<scratch folder>
#         [-DLINK_FLAGS=...] -P InstallTest.cmake
file(REMOVE_RECURSE "${WORK}")
set(prefix "${WORK}/prefix")

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "failed (${rc}): ${ARGN}\n${out}\n${err}")
  endif()
endfunction()

run(${CMAKE_COMMAND} --install "${BUILD}" --prefix "${prefix}")
foreach(installed include/kstrl/lists/CrawDisplaySet.h lib/cmake/kstrl/kstrlConfig.cmake bin/kstrl-host)
  if(NOT EXISTS "${prefix}/${installed}")
    message(FATAL_ERROR "not installed: ${installed}")
  endif()
endforeach()
run(${CMAKE_COMMAND} -S "${SOURCE}/tests/install/consumer" -B "${WORK}/consumer"
    -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_EXE_LINKER_FLAGS=${LINK_FLAGS}")
run(${CMAKE_COMMAND} --build "${WORK}/consumer")
run("${WORK}/consumer/consumer" "${WORK}")
