# Writes the header of server addresses from its template and a hosts file.
#
# The hosts file names one host a line: a name, blanks, then the host (a host
# name or an IPv4 address, or an IPv6 one in brackets; :port may follow). Blank
# lines and lines starting with # are skipped. The names are those the template
# uses (@VIMORA_HOST_DAXMOOR_LIVE@ is the name daxmoor-live); each must be given
# exactly once, and no other. Anything else stops with the file's name and line.
#
# Included, it defines vimora_write_endpoints(HOSTS_FILE TEMPLATE OUTPUT). Run as
# a script, it writes one header:
#   cmake -DHOSTS_FILE=... -DTEMPLATE=... -DOUTPUT=... -P cmake/EndpointHosts.cmake
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  cmake_minimum_required(VERSION 3.22)
endif()

function(vimora_write_endpoints hosts_file template output)
  if(NOT EXISTS "${hosts_file}" OR IS_DIRECTORY "${hosts_file}")
    message(FATAL_ERROR "hosts file ${hosts_file}: no such file")
  endif()

  # The names the template asks for, as the file writes them.
  file(READ "${template}" text)
  string(REGEX MATCHALL "@VIMORA_HOST_[A-Z0-9_]+@" uses "${text}")
  set(wanted)
  foreach(use IN LISTS uses)
    string(REGEX REPLACE "^@VIMORA_HOST_(.*)@$" "\\1" name "${use}")
    string(TOLOWER "${name}" name)
    string(REPLACE "_" "-" name "${name}")
    list(APPEND wanted ${name})
  endforeach()
  list(REMOVE_DUPLICATES wanted)

  file(STRINGS "${hosts_file}" lines)
  set(given)
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    string(STRIP "${line}" line)
    if(line STREQUAL "" OR line MATCHES "^#")
      continue()
    endif()
    set(where "hosts file ${hosts_file}:${number}")
    if(NOT line MATCHES "^([^ \t]+)[ \t]+([^ \t]+)$")
      message(FATAL_ERROR "${where}: expected a name and a host, found \"${line}\"")
    endif()
    set(name "${CMAKE_MATCH_1}")
    set(host "${CMAKE_MATCH_2}")
    if(NOT name IN_LIST wanted)
      string(REPLACE ";" " " known "${wanted}")
      message(FATAL_ERROR "${where}: no host is called \"${name}\" (the names: ${known})")
    endif()
    if(name IN_LIST given)
      message(FATAL_ERROR "${where}: \"${name}\" is given twice")
    endif()
    if(NOT host MATCHES "^([A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?|\\[[0-9A-Fa-f:.]+\\])(:[0-9]+)?$")
      message(FATAL_ERROR "${where}: \"${host}\" is not a host (a name or an address, :port if need be)")
    endif()
    list(APPEND given ${name})
    string(TOUPPER "${name}" variable)
    string(REPLACE "-" "_" variable "${variable}")
    set(VIMORA_HOST_${variable} "${host}")
  endforeach()

  set(missing ${wanted})
  if(given)
    list(REMOVE_ITEM missing ${given})
  endif()
  if(missing)
    string(REPLACE ";" " " missing "${missing}")
    message(FATAL_ERROR "hosts file ${hosts_file}: no host for ${missing}")
  endif()

  # Written only when it changes, so that another configuration rebuilds nothing.
  configure_file("${template}" "${output}" @ONLY)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  vimora_write_endpoints("${HOSTS_FILE}" "${TEMPLATE}" "${OUTPUT}")
endif()
