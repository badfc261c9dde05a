// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/outputs/output_paths.h"

#include <filesystem>
#include <vector>

#include "platform/keys/key_script.h"

namespace tarnivel {

namespace {

struct Output {
    std::string what;  // as the command line names it
    std::string path;
};

// The file a path names: absolute, with the symbolic links of the part that exists
// followed, so that "x", "./x" and a link to x are one file.
std::filesystem::path fileOf(const std::string& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error) return path;
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(absolute, error);
    return error ? absolute.lexically_normal() : canonical;
}

}  // namespace

std::string sharedOutputPath(const Options& options, const KeyScript* script) {
    std::vector<Output> outputs;
    if (options.pngFile) outputs.push_back({"--png", *options.pngFile});
    if (options.traceFile && *options.traceFile != "-") outputs.push_back({"--trace", *options.traceFile});
    if (options.recordFile) outputs.push_back({"--record", *options.recordFile});
    const std::size_t optionsEnd = outputs.size();
    if (script) {
        for (const std::string& file : script->shotFiles()) outputs.push_back({"<shot:" + file + ">", file});
    }
    for (std::size_t i = 0; i < optionsEnd; ++i) {
        const std::filesystem::path file = fileOf(outputs[i].path);
        for (std::size_t j = i + 1; j < outputs.size(); ++j) {
            if (fileOf(outputs[j].path) == file) {
                return outputs[i].what + " and " + outputs[j].what + " name the same file '" + outputs[j].path +
                       "'; give each output its own file";
            }
        }
    }
    return {};
}

}  // namespace tarnivel
