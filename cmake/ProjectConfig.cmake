# What the program's code knows of the project: its application id and its
# version, as the generated header "config/descstat_config.h" in the build tree.
# A target that needs them links descstat_config.

configure_file(${CMAKE_CURRENT_LIST_DIR}/descstat_config.h.in
  ${PROJECT_BINARY_DIR}/generated/config/descstat_config.h @ONLY)
add_library(descstat_config INTERFACE)
target_include_directories(descstat_config INTERFACE ${PROJECT_BINARY_DIR}/generated)
