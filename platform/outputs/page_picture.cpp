// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/outputs/page_picture.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>

#include "platform/run/error_line.h"
#include "platform/outputs/png_writer.h"
#include "platform/outputs/trace.h"
#include "platform/run/quiet_standard_error.h"

namespace tarnivel {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kNamePrefix = "tarnivel-";
constexpr std::string_view kNameSuffix = ".png";
constexpr int kHighestNumber = 999999;  // larger numbers in the folder are not ours
constexpr int kNameTries = 100;         // names taken meanwhile by another program

// "Eine kleine Tonfolge bestätigt den Vorgang": two short rising tones; a failure sounds low.
constexpr int kSavedFirstHz = 880;
constexpr int kSavedSecondHz = 1320;
constexpr int kSavedToneTicks = 2;  // 0.11 s each
constexpr int kFailedHz = 220;
constexpr int kFailedTicks = 6;  // 0.33 s

std::optional<std::string> environment(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    return value;
}

// An XDG base directory: a relative path is not valid and counts as unset.
std::optional<std::string> baseDirectory(const char* name) {
    const char* value = std::getenv(name);
    if (!value || value[0] != '/') return std::nullopt;
    return value;
}

// A double-quoted value of user-dirs.dirs, in which a backslash escapes the next character.
std::optional<std::string> quotedValue(std::string_view text) {
    if (!text.starts_with('"')) return std::nullopt;
    std::string value;
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (text[i] == '"') return value;
        if (text[i] == '\\' && i + 1 < text.size()) ++i;
        value += text[i];
    }
    return std::nullopt;
}

// XDG_PICTURES_DIR as user-dirs.dirs sets it: "$HOME/..." or an absolute path; the last
// assignment counts, as when the shell reads the file.
std::optional<fs::path> configuredPictures(const fs::path& file, const std::optional<std::string>& home) {
    std::ifstream in(file);
    std::optional<fs::path> folder;
    constexpr std::string_view kKey = "XDG_PICTURES_DIR=";
    for (std::string line; std::getline(in, line);) {
        std::string_view text(line);
        text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
        if (!text.starts_with(kKey)) continue;
        const auto value = quotedValue(text.substr(kKey.size()));
        if (!value) continue;
        constexpr std::string_view kHome = "$HOME";
        if (value->starts_with(kHome) && (value->size() == kHome.size() || (*value)[kHome.size()] == '/')) {
            if (home) folder = *home + value->substr(kHome.size());
        } else if (value->starts_with('/')) {
            folder = *value;
        }
    }
    return folder;
}

std::string pictureName(int number) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03d", number);
    return std::string(kNamePrefix) + digits + std::string(kNameSuffix);
}

// The number of a tarnivel-NNN.png, or 0 for any other name.
int pictureNumber(const std::string& name) {
    if (!name.starts_with(kNamePrefix) || !name.ends_with(kNameSuffix)) return 0;
    const std::string_view digits =
        std::string_view(name).substr(kNamePrefix.size(), name.size() - kNamePrefix.size() - kNameSuffix.size());
    int number = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (ec != std::errc{} || end != digits.data() + digits.size() || number > kHighestNumber) return 0;
    return number;
}

int highestPictureNumber(const fs::path& folder) {
    int highest = 0;
    std::error_code ec;
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        highest = std::max(highest, pictureNumber(it->path().filename().string()));
    }
    return highest;
}

// Creates the next free tarnivel-NNN.png, empty, so that no one else takes the name.
std::optional<fs::path> reserveName(const fs::path& folder, std::string& error) {
    const int first = highestPictureNumber(folder) + 1;
    for (int number = first; number < first + kNameTries && number <= kHighestNumber; ++number) {
        const fs::path file = folder / pictureName(number);
        std::unique_ptr<FILE, int (*)(FILE*)> created(std::fopen(file.c_str(), "wbx"), &std::fclose);
        if (created) return file;
        const int reason = errno;
        std::error_code ec;
        if (!fs::exists(file, ec)) {
            error = "cannot write in " + folder.string() + " (" + std::strerror(reason) + ")";
            return std::nullopt;
        }
    }
    error = "no free picture number in " + folder.string();
    return std::nullopt;
}

// Whether the file ends with the IEND chunk that closes every PNG: a write cut short by
// a full disk may go unreported until the file is closed, and then loses its end.
bool endsLikeAPng(const fs::path& file) {
    static constexpr char kEnd[] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', '\xAE', 'B', '`', '\x82'};
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in || in.tellg() < static_cast<std::streamoff>(sizeof kEnd)) return false;
    in.seekg(-static_cast<std::streamoff>(sizeof kEnd), std::ios::end);
    char last[sizeof kEnd];
    return in.read(last, sizeof last) && std::equal(last, last + sizeof last, kEnd);
}

}  // namespace

std::optional<fs::path> picturesFolder(std::string& error) {
    const auto home = environment("HOME");
    const auto configHome = baseDirectory("XDG_CONFIG_HOME");
    if (configHome || home) {
        const fs::path config = configHome ? fs::path(*configHome) : fs::path(*home) / ".config";
        if (auto folder = configuredPictures(config / "user-dirs.dirs", home)) return folder;
    }
    if (home) return fs::path(*home) / "Pictures";
    error = "HOME is not set, so there is no pictures folder";
    return std::nullopt;
}

std::optional<fs::path> savePagePictureIn(const fs::path& folder, const Screen& page, std::string& error) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        error = "cannot make the folder " + folder.string() + " (" + ec.message() + ")";
        return std::nullopt;
    }
    const auto file = reserveName(folder, error);
    if (!file) return std::nullopt;
    std::string written;
    {
        const QuietStandardError quiet;  // libpng's own line on a full disk
        written = writePng(file->string(), page);
    }
    if (written.empty() && !endsLikeAPng(*file)) written = "cannot write all of " + file->string() + " (disk full?)";
    if (!written.empty()) {
        fs::remove(*file, ec);
        error = written;
        return std::nullopt;
    }
    return file;
}

void savePagePicture(const Screen& page, Backend& speaker) {
    std::string error;
    bool saved = false;
    try {
        const auto folder = picturesFolder(error);
        saved = folder && savePagePictureIn(*folder, page, error);
    } catch (const std::exception& e) {
        error = e.what();
    }
    // The tones go into the trace as every other tone does.
    const auto sound = [&](int hz, int ticks) {
        trace::tone(hz, ticks);
        speaker.playTone(hz, ticks);
    };
    if (saved) {
        sound(kSavedFirstHz, kSavedToneTicks);
        sound(kSavedSecondHz, kSavedToneTicks);
    } else {
        reportError("cannot save the page: " + error);
        sound(kFailedHz, kFailedTicks);
    }
}

}  // namespace tarnivel
