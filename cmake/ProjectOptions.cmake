# Compiler settings shared by every target of the project's own code.
#
# -ffp-contract=off keeps the compiler from fusing a multiply and an add:
# the statistics core fixes where every result is rounded, and a fused
# multiply-add would round once where the arithmetic says twice.

add_library(descstat_options INTERFACE)
target_compile_options(descstat_options INTERFACE
  -Wall -Wextra -Wpedantic -Werror
  -ffp-contract=off)

# Debian's hardening, as dpkg-buildflags gives it with hardening=+all: the
# checked variants of the C library's string and memory functions (they
# need the optimiser, so not in a Debug build, and not beside the
# sanitizers, which check the same calls their own way), a guard on every
# stack frame with an array, and the program's relocations resolved at
# start and then made read-only (bindnow, relro).
if(NOT DESCSTAT_SANITIZE)
  target_compile_definitions(descstat_options INTERFACE $<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
endif()
target_compile_options(descstat_options INTERFACE -fstack-protector-strong -Wformat -Werror=format-security)
target_link_options(descstat_options INTERFACE -Wl,-z,relro -Wl,-z,now)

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
