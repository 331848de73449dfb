# Run by CPack before it packs: removes the sections that Debian's dh_strip
# removes from every program and library of the package.
file(GLOB_RECURSE _programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/*"
  "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/lib/descstat/modules/*")
foreach(_program IN LISTS _programs)
  execute_process(COMMAND strip --remove-section=.comment --remove-section=.note "${_program}"
                  RESULT_VARIABLE _failed)
  if(_failed)
    message(FATAL_ERROR "cannot strip ${_program}")
  endif()
endforeach()
