// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/backends/backend_factory.h"

#include "platform/backends/headless/headless_backend.h"

namespace tarnivel {

std::unique_ptr<Backend> makeBackend(std::string_view name, const BackendOffer& offered, const Options& options,
                                     std::string& error) {
    // The first match wins, so an offered backend named "headless" would come before the built-in
    // one. If its factory fails, its empty result and reason are returned and no other backend is
    // tried.
    for (const NamedBackend& backend : offered) {
        if (backend.name == name) return backend.make(options, error);
    }
    if (name == kHeadlessBackend) return makeHeadlessBackend(options, error);
    error = "this build has no " + std::string(name) + " backend";
    return nullptr;
}

}  // namespace tarnivel
