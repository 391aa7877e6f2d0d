# A hosts file decides every address built in, and a wrong one stops the build
# with its line. Writes headers with cmake/EndpointHosts.cmake as the build does.
#
#   cmake -DSOURCE_DIR=... -DWORK_DIR=... -DCXX=compiler -P check_hosts.cmake
cmake_minimum_required(VERSION 3.22)
set(here ${SOURCE_DIR}/tests/hosts)
set(generator ${SOURCE_DIR}/cmake/EndpointHosts.cmake)
set(template ${SOURCE_DIR}/src/assets/Endpoints.h.in)
file(REMOVE_RECURSE ${WORK_DIR})
set(failures 0)

function(write_header hosts_file output)
  execute_process(COMMAND ${CMAKE_COMMAND} -DHOSTS_FILE=${hosts_file} -DTEMPLATE=${template}
    -DOUTPUT=${output} -P ${generator} RESULT_VARIABLE status ERROR_VARIABLE errors)
  # CMake wraps its messages: the lines joined again.
  string(REGEX REPLACE "[ \n]+" " " errors "${errors}")
  set(status "${status}" PARENT_SCOPE)
  set(errors "${errors}" PARENT_SCOPE)
endfunction()

function(fail text)
  message(SEND_ERROR "FAIL: ${text}")
endfunction()

# Another deployment's file: none of the default hosts is left, and the header
# compiles with the addresses Addresses.cpp expects.
write_header(${here}/other_hosts.txt ${WORK_DIR}/other/assets/Endpoints.h)
if(NOT status EQUAL 0)
  fail("other_hosts.txt was refused: ${errors}")
else()
  file(READ ${WORK_DIR}/other/assets/Endpoints.h header)
  if(header MATCHES "://[^\"]*\\.example")
    fail("a default host is left in the header: ${CMAKE_MATCH_0}")
  endif()
  execute_process(COMMAND ${CXX} -std=c++20 -fsyntax-only -I${WORK_DIR}/other ${here}/Addresses.cpp
    RESULT_VARIABLE status ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    fail("the addresses are not those of other_hosts.txt:\n${errors}")
  endif()
endif()

# Wrong files: each case drops a name's line, adds a line or puts one in place of
# a name's line, and gives the message it must bring (with the line, where there
# is one; other_hosts.txt's 23 hosts are lines 1 to 23 once its comment is out).
file(STRINGS ${here}/other_hosts.txt good)
list(FILTER good EXCLUDE REGEX "^#")
set(cases
  "drop|homepage||no host for homepage"
  "add||weather-extra extra.deploy.test|:24: no host is called \"weather-extra\""
  "add||media again.deploy.test|:24: \"media\" is given twice"
  "replace|media|media http://media.deploy.test/|:1: \"http://media.deploy.test/\" is not a host"
  "replace|media|media media.deploy.test/vimora|is not a host"
  "replace|media|media media\".deploy.test|is not a host"
  "replace|media|media -media.deploy.test|is not a host"
  "replace|media|media media.deploy.test:port|is not a host"
  "replace|media|media media deploy.test|:1: expected a name and a host"
  "replace|media|media|:1: expected a name and a host"
  "replace|media|MEDIA media.deploy.test|no host is called \"MEDIA\"")
set(number 0)
foreach(case IN LISTS cases)
  math(EXPR number "${number} + 1")
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 action)
  list(GET parts 1 name)
  list(GET parts 2 changed)
  list(GET parts 3 expected)
  set(lines)
  foreach(line IN LISTS good)
    string(STRIP "${line}" stripped)
    if(name AND stripped MATCHES "^${name}[ \t]")
      if(action STREQUAL "replace")
        list(APPEND lines "${changed}")
      endif()
    else()
      list(APPEND lines "${line}")
    endif()
  endforeach()
  if(action STREQUAL "add")
    list(APPEND lines "${changed}")
  endif()
  list(JOIN lines "\n" text)
  set(file ${WORK_DIR}/case${number}.txt)
  file(WRITE ${file} "${text}\n")
  write_header(${file} ${WORK_DIR}/case${number}/assets/Endpoints.h)
  string(FIND "${errors}" "${expected}" found)
  if(status EQUAL 0)
    fail("${action} ${changed}: accepted")
  elseif(found EQUAL -1)
    fail("${action} ${changed}: the message lacks '${expected}': ${errors}")
  endif()
endforeach()

write_header(${WORK_DIR}/absent.txt ${WORK_DIR}/absent/assets/Endpoints.h)
if(status EQUAL 0 OR NOT errors MATCHES "absent.txt: no such file")
  fail("a missing hosts file: ${errors}")
endif()
