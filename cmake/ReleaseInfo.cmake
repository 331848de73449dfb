# The release that is being built, read from the top entry of data/changelog
# (the Debian changelog, so that the package, the metadata and the manual
# page tell one story):
#   DESCSTAT_RELEASE_DATE  the entry's date as YYYY-MM-DD
#   DESCSTAT_MAINTAINER    the entry's "Name <address>"
# The entry must be for the project version: a new version needs a new entry.

file(STRINGS ${PROJECT_SOURCE_DIR}/data/changelog _changelog)
list(GET _changelog 0 _head)
if(NOT _head MATCHES "^descstat \\(([^)]+)\\) ")
  message(FATAL_ERROR "data/changelog: the first line is not a changelog entry's head: ${_head}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "data/changelog: its newest entry is for ${CMAKE_MATCH_1}, the project is "
    "${PROJECT_VERSION}; add an entry for ${PROJECT_VERSION} at its top")
endif()

# The entry's trailer: " -- Name <address>  Day, DD Mon YYYY HH:MM:SS +ZZZZ".
set(_trailer "")
foreach(_line IN LISTS _changelog)
  if(_line MATCHES "^ -- ")
    set(_trailer "${_line}")
    break()
  endif()
endforeach()
if(NOT _trailer MATCHES "^ -- (.+ <[^>]+>)  [A-Z][a-z][a-z], ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "data/changelog: the newest entry has no trailer line ' -- Name <address>  date'")
endif()
set(DESCSTAT_MAINTAINER "${CMAKE_MATCH_1}")
set(_day "${CMAKE_MATCH_2}")
set(_month_name "${CMAKE_MATCH_3}")
set(_year "${CMAKE_MATCH_4}")

set(_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND _months "${_month_name}" _month_index)
if(_month_index LESS 0)
  message(FATAL_ERROR "data/changelog: '${_month_name}' is not a month's abbreviation")
endif()
math(EXPR _month "${_month_index} + 1")
string(LENGTH "${_day}" _day_digits)
if(_day_digits EQUAL 1)
  set(_day "0${_day}")
endif()
if(_month LESS 10)
  set(_month "0${_month}")
endif()
set(DESCSTAT_RELEASE_DATE "${_year}-${_month}-${_day}")
