// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/outputs/output_paths.h"

#include <sys/stat.h>

#include <filesystem>
#include <vector>

#include "platform/keys/key_script.h"
#include "platform/outputs/output_file.h"

namespace tarnivel {

namespace {

struct Output {
    std::string what;  // as the command line names it
    std::string path;
};

// The file a path names: standard output; else absolute, with every symbolic link
// followed (a dangling one to the name it points to), so that "x", "./x" and a link to x
// are one file; and for a file that exists its device and inode, so that two hard links
// of it are one file too.
struct File {
    bool standardOutput = false;
    std::filesystem::path name;
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    bool characterDevice = false;

    bool operator==(const File& other) const {
        if (standardOutput || other.standardOutput) return standardOutput == other.standardOutput;
        if (characterDevice || other.characterDevice) return false;  // /dev/null takes any number
        return name == other.name || (exists && other.exists && device == other.device && inode == other.inode);
    }
};

File fileOf(const std::string& path) {
    File file;
    if (namesStandardOutput(path)) {
        file.standardOutput = true;
        return file;
    }
    const std::string resolved = resolvedPath(path);
    struct stat existing {};
    if (::stat(resolved.c_str(), &existing) == 0) {
        file.exists = true;
        file.device = existing.st_dev;
        file.inode = existing.st_ino;
        file.characterDevice = S_ISCHR(existing.st_mode);
    }
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(resolved, error);
    if (error) {
        file.name = resolved;
        return file;
    }
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(absolute, error);
    file.name = error ? absolute.lexically_normal() : canonical;
    return file;
}

}  // namespace

std::string sharedOutputPath(const Options& options, const KeyScript* script) {
    std::vector<Output> outputs;
    if (options.pngFile) outputs.push_back({"--png", *options.pngFile});
    if (options.traceFile) outputs.push_back({"--trace", *options.traceFile});
    if (options.recordFile) outputs.push_back({"--record", *options.recordFile});
    if (options.describe) outputs.push_back({"--describe", "-"});
    const std::size_t optionsEnd = outputs.size();
    if (script) {
        for (const std::string& file : script->shotFiles()) outputs.push_back({"<shot:" + file + ">", file});
    }
    for (std::size_t i = 0; i < optionsEnd; ++i) {
        const File file = fileOf(outputs[i].path);
        for (std::size_t j = i + 1; j < outputs.size(); ++j) {
            if (!(fileOf(outputs[j].path) == file)) continue;
            if (file.standardOutput) {
                return outputs[i].what + " and " + outputs[j].what +
                       " both write to standard output; give each output its own file";
            }
            return outputs[i].what + " and " + outputs[j].what + " name the same file '" + outputs[j].path +
                   "'; give each output its own file";
        }
    }
    return {};
}

}  // namespace tarnivel
