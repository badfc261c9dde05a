// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/backends/window_loader.h"

#include <dlfcn.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace tarnivel {

namespace {

// The module's folder after an install, relative to the program's folder and as the
// build installs it (the build sets both from the install layout; the browser build,
// which has no module, leaves them).
#ifndef TARNIVEL_WINDOW_MODULE_FROM_BIN
#define TARNIVEL_WINDOW_MODULE_FROM_BIN "../libexec/tarnivel"
#endif
#ifndef TARNIVEL_WINDOW_MODULE_INSTALLED
#define TARNIVEL_WINDOW_MODULE_INSTALLED "/usr/local/libexec/tarnivel"
#endif

std::optional<std::filesystem::path> programFolder() {
    std::error_code failed;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failed);
    if (failed || !program.is_absolute()) return std::nullopt;
    return program.parent_path();
}

}  // namespace

std::vector<std::filesystem::path> windowModuleCandidates(const std::optional<std::filesystem::path>& folder) {
    std::vector<std::filesystem::path> candidates;
    if (folder) {
        candidates.push_back(*folder / kWindowModuleFile);
        candidates.push_back(*folder / TARNIVEL_WINDOW_MODULE_FROM_BIN / kWindowModuleFile);
    }
    candidates.push_back(std::filesystem::path(TARNIVEL_WINDOW_MODULE_INSTALLED) / kWindowModuleFile);
    return candidates;
}

std::unique_ptr<Backend> loadWindowBackend(const Options& options, std::string& error) {
    const std::vector<std::filesystem::path> candidates = windowModuleCandidates(programFolder());
    std::error_code failed;
    const auto found = std::find_if(candidates.begin(), candidates.end(), [&failed](const std::filesystem::path& path) {
        return std::filesystem::exists(path, failed);
    });
    if (found == candidates.end()) {
        error = "cannot open a window (no " + std::string(kWindowModuleFile) + " beside the program or in " +
                TARNIVEL_WINDOW_MODULE_INSTALLED + "); use --headless to run without one";
        return nullptr;
    }
    const std::filesystem::path& module = *found;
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
