// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/backends/window_loader.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace tarnivel {

namespace {

// The module's folder after an install, relative to the program's folder (the build
// sets it from the install layout; the browser build, which has no module, leaves it).
#ifndef TARNIVEL_WINDOW_MODULE_FROM_BIN
#define TARNIVEL_WINDOW_MODULE_FROM_BIN "../libexec/tarnivel"
#endif

// Where the module may lie: beside the program as built, then where an install puts it,
// whatever the prefix.
std::filesystem::path findWindowModule() {
    std::error_code failed;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failed);
    const std::filesystem::path folder = failed ? std::filesystem::path(".") : program.parent_path();
    for (const std::filesystem::path& candidate :
         {folder / kWindowModuleFile, folder / TARNIVEL_WINDOW_MODULE_FROM_BIN / kWindowModuleFile}) {
        if (std::filesystem::exists(candidate, failed)) return candidate;
    }
    return folder / kWindowModuleFile;
}

}  // namespace

std::unique_ptr<Backend> loadWindowBackend(const Options& options, std::string& error) {
    const std::filesystem::path module = findWindowModule();
    // Kept loaded for the rest of the run: the backend's code lives in it.
    void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    const auto open = handle ? reinterpret_cast<OpenWindowFunction>(dlsym(handle, kOpenWindowFunction)) : nullptr;
    if (!open) {
        const char* reason = dlerror();
        error = "cannot open a window (" + std::string(reason ? reason : module.string()) +
                "); use --headless to run without one";
        return nullptr;
    }
    return std::unique_ptr<Backend>(open(&options, &error));
}

}  // namespace tarnivel
