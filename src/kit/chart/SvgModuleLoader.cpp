// Finding and loading the SVG module: in the prefix's lib/descstat/modules/,
// where bin/descstat finds it as ../lib/descstat/modules/, the build tree
// holding it in the same place. The path starts from the running program's
// own file, so nothing from outside (no variable, no search path) picks the
// code loaded.
#include <dlfcn.h>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include "kit/chart/SvgModule.h"

namespace {

// Set by the build: the module's file below the prefix.
constexpr char ModuleBelowPrefix[] = DESCSTAT_SVG_MODULE;
constexpr char Failed[] = "The chart could not be drawn as SVG: ";

struct LoadedModule {
  const SvgModuleWriter* writer = nullptr;
  std::string failure;  // why there is no writer
};

LoadedModule Load() {
  // The kernel's name for the program's file is already free of links, so
  // going up from its folder by name is going up on the disk.
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {nullptr, Failed + std::string("the program's own file is not known: ") + error.message()};
  const std::string file = (program.parent_path() / ".." / ModuleBelowPrefix).lexically_normal().string();
  // Never closed: the writer's code stays in use for the rest of the run.
  void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) {
    const char* why = dlerror();  // names the file
    return {nullptr, Failed + (why != nullptr ? std::string(why) : file + ": cannot be loaded")};
  }
  auto* entry = reinterpret_cast<SvgModuleEntry*>(dlsym(module, SvgModuleEntryName));
  if (entry == nullptr) return {nullptr, Failed + file + " has no SVG writer"};
  const SvgModuleWriter* writer = entry(SvgModuleVersion);
  if (writer == nullptr) return {nullptr, Failed + file + " is from another build of the program"};
  return {writer, {}};
}

}  // namespace

const SvgModuleWriter& LoadedSvgWriter() {
  // Loaded once, by whichever thread asks first; a failure is kept too, so
  // that every later SVG of the run says the same.
  static const LoadedModule loaded = Load();
  if (loaded.writer == nullptr) throw std::runtime_error(loaded.failure);
  return *loaded.writer;
}
