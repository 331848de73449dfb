// Finding and loading the SVG module: in the prefix's lib/descstat/modules/,
// where bin/descstat finds it as ../lib/descstat/modules/, the build tree
// holding it in the same place. The path starts from the running program's
// own file, so nothing from outside (no variable, no search path) picks the
// code loaded.
#include <dlfcn.h>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <string>
#include <system_error>

#include "kit/chart/SvgModule.h"

namespace {

// Set by the build: the module's file below the prefix.
constexpr char ModuleBelowPrefix[] = DESCSTAT_SVG_MODULE;
constexpr char Failed[] = "The chart could not be drawn as SVG: ";

std::runtime_error LoadFailed(const std::string& why) { return std::runtime_error(Failed + why); }

const SvgModuleWriter& Load() {
  // The kernel's name for the program's file is already free of links, so
  // going up from its folder by name is going up on the disk.
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) throw LoadFailed("the program's own file is not known: " + error.message());
  const std::string file = (program.parent_path() / ".." / ModuleBelowPrefix).lexically_normal().string();
  // Never closed: the writer's code stays in use for the rest of the run.
  void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) {
    // The linker's reason names the file it failed on, the module or a
    // library the module needs.
    const char* why = dlerror();
    throw LoadFailed("its module " + file + " did not load (" + (why != nullptr ? why : "no reason given") + ")");
  }
  auto* entry = reinterpret_cast<SvgModuleEntry*>(dlsym(module, SvgModuleEntryName));
  if (entry == nullptr) throw LoadFailed("its module " + file + " has no SVG writer");
  const SvgModuleWriter* writer = entry(SvgModuleVersion);
  if (writer == nullptr) throw LoadFailed("its module " + file + " is from another build of the program");
  return *writer;
}

}  // namespace

const SvgModuleWriter& LoadedSvgWriter() {
  // Loaded once, by whichever thread asks first. A failure is not kept: the
  // next SVG tries again, so that a module put in place while the program
  // runs, or one that failed for want of memory or descriptors, is found.
  static std::mutex loading;
  static const SvgModuleWriter* loaded = nullptr;
  const std::lock_guard lock(loading);
  if (loaded == nullptr) loaded = &Load();
  return *loaded;
}
