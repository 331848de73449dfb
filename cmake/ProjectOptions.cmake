# Compiler settings shared by every target of the project's own code.
#
# -ffp-contract=off keeps the compiler from fusing a multiply and an add:
# the statistics core fixes where every result is rounded, and a fused
# multiply-add would round once where the arithmetic says twice.

add_library(descstat_options INTERFACE)
target_compile_options(descstat_options INTERFACE
  -Wall -Wextra -Wpedantic -Werror
  -ffp-contract=off)

if(DESCSTAT_SANITIZE)
  set(_san -fsanitize=${DESCSTAT_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  # Applied to everything built here, gtest's main included, so that the
  # runtime is linked once and every frame carries the checks.
  add_compile_options(${_san})
  add_link_options(-fsanitize=${DESCSTAT_SANITIZE})
endif()

# descstat_target(<target>): give a target of the project's own code the
# project's warnings and floating-point settings.
function(descstat_target target)
  target_link_libraries(${target} PRIVATE descstat_options)
endfunction()
