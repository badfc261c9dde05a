// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The picture key of the window (Alt+G, PrintScreen): the page as the next
// tarnivel-NNN.png in the learner's pictures folder, for worksheets.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/backends/backend.h"
#include "platform/page/screen.h"

namespace tarnivel {

// The XDG user directory PICTURES as set in $XDG_CONFIG_HOME/user-dirs.dirs (default
// ~/.config), else ~/Pictures. With neither (no HOME), returns nothing and the reason.
std::optional<std::filesystem::path> picturesFolder(std::string& error);

// Writes the page (the same pixels as --png) as tarnivel-NNN.png in the folder, which
// is created if missing, numbered one above the highest there and never overwriting a
// file. Returns the file written, or nothing and a one-line reason.
std::optional<std::filesystem::path> savePagePictureIn(const std::filesystem::path& folder, const Screen& page,
                                                       std::string& error);

// Saves the page into the pictures folder and confirms with a short rising tone pair;
// a failure gives one line on standard error and a low tone. The program goes on.
void savePagePicture(const Screen& page, Backend& speaker);

}  // namespace tarnivel
