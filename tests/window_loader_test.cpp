// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program looks for its window module: beside itself and where an install puts
// it, and without its own folder (no /proc, as in a bare chroot) the installed folder;
// never a path relative to the folder it runs in.
#include <gtest/gtest.h>

#include "platform/backends/window_loader.h"

namespace tarnivel {
namespace {

TEST(WindowLoader, TheModuleIsLookedForAtAbsolutePathsOnly) {
    for (const std::optional<std::filesystem::path>& folder :
         {std::optional<std::filesystem::path>{}, std::optional<std::filesystem::path>{"/opt/t/bin"}}) {
        const auto candidates = windowModuleCandidates(folder);
        ASSERT_FALSE(candidates.empty());
        for (const auto& path : candidates) {
            EXPECT_TRUE(path.is_absolute()) << path;
            EXPECT_EQ(path.filename(), kWindowModuleFile) << path;
        }
        EXPECT_EQ(candidates.back().parent_path().filename(), "tarnivel") << candidates.back();
        if (folder) {
            EXPECT_EQ(candidates.front(), *folder / kWindowModuleFile);
        }
    }
}

}  // namespace
}  // namespace tarnivel
