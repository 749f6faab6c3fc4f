// The packer's run: gather and check every output in memory, then write and swap the root.
#include "contentpack/pack.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <system_error>
#include <vector>

#include "contentpack/assets.h"
#include "contentpack/floor_outlines.h"
#include "contentpack/kind_tables.h"
#include "contentpack/line_ends.h"
#include "contentpack/manifest.h"
#include "contentpack/source_rules.h"
#include "contentpack/stage_cipher.h"

namespace contentpack {

namespace fs = std::filesystem;

namespace {

// Binary mode matters: a text-mode read may turn CR-LF into LF on some platforms, and the line-end
// check and the copied bytes both rely on what is really in the file. An empty file gives an empty
// string and true.
bool readFile(const fs::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// The result of making the folders is not looked at on its own: without the folder the open fails,
// the stream stays in its failed state, and the test after the close reports it.
bool writeFile(const fs::path& path, const std::string& bytes, std::string& error) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    // Closing flushes the buffer and records a failure in the stream, so a full disk is noticed by
    // the test below. Testing before the close could miss it.
    out.close();
    if (!out) {
        error = path.string() + ": cannot be written";
        return false;
    }
    return true;
}

// The source files, sorted so that runs and messages do not depend on the directory order.
bool listSources(const fs::path& source, std::vector<fs::path>& out, std::string& error) {
    std::error_code ec;
    if (!fs::is_directory(source, ec)) {
        error = source.string() + ": is not a folder of content sources";
        return false;
    }
    // A failed step also ends the walk, so `ec` has to be looked at after the loop to tell a
    // finished listing from a broken one.
    for (fs::recursive_directory_iterator it(source, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) out.push_back(it->path());
    if (ec) {
        error = source.string() + ": cannot be listed (" + ec.message() + ")";
        return false;
    }
    std::sort(out.begin(), out.end());
    return true;
}

// Adds a file to the outputs unless another input already claims its path.
bool claim(std::map<std::string, OutputFile>& outputs, OutputFile file, std::string& error) {
    // The first claimant stays and the second is an error, never an overwrite. For example, a.csv
    // is copied to a.csv and stages/a.csv is enciphered to a.csv, so having both fails here.
    // `file` is passed as a copy and stays whole for the message.
    const auto [it, added] = outputs.try_emplace(file.path, file);
    if (!added) {
        error = file.origin + ": " + file.path + " is also made from " + it->second.origin;
        return false;
    }
    return true;
}

// What the source listing found besides the files it copied and enciphered.
struct Gathered {
    std::vector<fs::path> manifests;  // the top folder's first, then the kind folders' in name order
    // Set by a manifest outside the kind folders; gatherAssets fails without it, even if kind
    // folders have manifests of their own.
    bool topManifest = false;
    // Held back until the listing is done, because a joined table needs the rows of all kinds at
    // once.
    std::vector<KindRows> kindRows;
};

// Carries out planSource's decision for each file: its bytes are claimed as an output at once, or
// it is set aside in `gathered` for the two later steps. The first problem ends the run, and since
// the listing is sorted it is the same one each time.
bool gatherSources(const fs::path& source, std::map<std::string, OutputFile>& outputs, const char* key,
                   Gathered& gathered, PackReport& report, std::string& error) {
    std::vector<fs::path> files;
    if (!listSources(source, files, error)) return false;
    for (const fs::path& file : files) {
        const std::string relative = file.lexically_relative(source).generic_string();
        const SourcePlan plan = planSource(relative);
        if (plan.action == SourceAction::Skip) continue;
        if (plan.action == SourceAction::Reject) {
            error = file.string() + ": " + plan.reason;
            return false;
        }
        if (plan.action == SourceAction::Manifest) {
            gathered.topManifest = gathered.topManifest || plan.kind.empty();
            // Kind manifests are appended as the sorted listing meets them, while the top one goes
            // to the front wherever its name happens to sort.
            gathered.manifests.insert(plan.kind.empty() ? gathered.manifests.begin() : gathered.manifests.end(), file);
            continue;
        }
        std::string bytes;
        if (!readFile(file, bytes)) {
            error = file.string() + ": cannot be read";
            return false;
        }
        // Checked on the plain text, so it has to come before the enciphering below; it covers the
        // kinds' rows as well.
        if (plan.needsCrLf) {
            if (const auto problem = lineEndProblem(bytes)) {
                error = file.string() + ": " + *problem + "; the game's CSV reader needs CR-LF line ends";
                return false;
            }
        }
        if (plan.action == SourceAction::KindRows) {
            gathered.kindRows.push_back({plan.target, plan.kind, file.string(), std::move(bytes)});
            // Rows skip claim: two kinds' rows of one table share a target and would be refused as
            // duplicates.
            continue;
        }
        if (plan.action == SourceAction::Encipher) {
            bytes = encipherStage(bytes, key);
            ++report.enciphered;
        } else {
            ++report.copied;
        }
        if (!claim(outputs, {plan.target, std::move(bytes), file.string()}, error)) return false;
    }
    return true;
}

// The folders under kinds/, one per puzzle kind; none when the sources have no kinds/.
bool listKinds(const fs::path& source, std::vector<std::string>& kinds, std::string& error) {
    const fs::path folder = source / kKindsPrefix;
    std::error_code ec;
    // Without kinds/ the list stays empty and this still succeeds; joinKindTables then gets the
    // empty list along with the expected count.
    if (!fs::exists(folder, ec)) return true;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Loose files are passed over because planSource has already skipped or rejected them. A
        // kind folder with no files in it is still listed, though the walk over files never shows
        // it.
        if (it->is_directory(ec) && !name.starts_with('.')) kinds.push_back(name);
    }
    if (ec) {
        error = folder.string() + ": cannot be listed (" + ec.message() + ")";
        return false;
    }
    std::sort(kinds.begin(), kinds.end());
    return true;
}

// Must follow gatherSources, which collects the rows. The folder names are listed separately so
// that the join is given every kind, including one that brought no rows.
bool gatherKindTables(const fs::path& source, const Gathered& gathered, size_t kindCount,
                      std::map<std::string, OutputFile>& outputs, PackReport& report, std::string& error) {
    std::vector<std::string> kinds;
    if (!listKinds(source, kinds, error)) return false;
    std::vector<OutputFile> tables;
    if (!joinKindTables(kinds, gathered.kindRows, kindCount, tables, error)) {
        // The origins are full paths; a folder-level problem is named under the sources.
        if (error.starts_with(kKindsPrefix)) error = (source / error).string();
        return false;
    }
    for (OutputFile& table : tables) {
        if (!claim(outputs, std::move(table), error)) return false;
        ++report.joined;
    }
    return true;
}

// A particle's texture is looked up beside its definition first, then as a content name.
bool checkParticleTextures(const Manifest& manifest, const std::map<std::string, OutputFile>& outputs,
                           const fs::path& manifestPath, std::string& error) {
    for (size_t i = 0; i < manifest.particles.size(); ++i) {
        const ParticleAsset& p = manifest.particles[i];
        if (p.textureFileName.empty()) continue;
        // With a definition at fx/spark.plist and the texture dot.png this gives fx/dot.png. The
        // '/'-separated form is needed to match the keys of `outputs`.
        const std::string beside = (fs::path(p.path).parent_path() / p.textureFileName).generic_string();
        if (outputs.count(beside) || outputs.count(p.textureFileName)) continue;
        error = manifestPath.string() + ": particle[" + std::to_string(i) + "].textureFileName: \"" +
                p.textureFileName + "\" is neither beside " + p.path + " nor a content file";
        return false;
    }
    return true;
}

// Every manifest's assets; particle textures are looked for once all of them are in.
bool gatherAssets(const fs::path& source, const Gathered& gathered, std::map<std::string, OutputFile>& outputs,
                  PackReport& report, std::string& error) {
    if (!gathered.topManifest) {
        error = (source / kManifestName).string() + ": missing or unreadable (the manifest of generated assets)";
        return false;
    }
    std::vector<Manifest> manifests;
    for (const fs::path& manifestPath : gathered.manifests) {
        std::string text;
        if (!readFile(manifestPath, text)) {
            error = manifestPath.string() + ": missing or unreadable (the manifest of generated assets)";
            return false;
        }
        Manifest manifest;
        if (!parseManifest(text, manifest, error)) {
            // The parser knows just the field at fault, so the manifest's path is put in front to
            // tell several manifests apart.
            error = manifestPath.string() + ": " + error;
            return false;
        }
        std::vector<OutputFile> assets;
        if (!generateAssets(manifest, assets, error)) {
            error = manifestPath.string() + ": " + error;
            return false;
        }
        for (OutputFile& asset : assets) {
            // Named by the manifest, so that two manifests' entries of one path can be told apart.
            asset.origin = manifestPath.string() + ": " + asset.origin;
            if (!claim(outputs, std::move(asset), error)) return false;
            ++report.generated;
        }
        // Kept in step with gathered.manifests: the loop below uses one index for both.
        manifests.push_back(std::move(manifest));
    }
    // A second pass, because a particle may use a texture that a later manifest generates;
    // checking inside the first loop would make the result depend on manifest order.
    for (size_t i = 0; i < manifests.size(); ++i)
        if (!checkParticleTextures(manifests[i], outputs, gathered.manifests[i], error)) return false;
    return true;
}

// A folder the packer may delete: missing, empty, or marked as one of its roots.
bool isReplaceable(const fs::path& folder, std::string& error) {
    std::error_code ec;
    if (!fs::exists(folder, ec)) return true;
    // A plain file at this path is refused, and so is a folder that has contents but no marker.
    if (fs::is_directory(folder, ec) && (fs::is_empty(folder, ec) || fs::is_regular_file(folder / kRootMarker, ec)))
        return true;
    error = folder.string() + ": exists and is not a content root made by content_pack; not replacing it";
    return false;
}

bool writeRoot(const fs::path& output, const std::map<std::string, OutputFile>& outputs, std::string& error) {
    fs::path staging = output;
    // Adds to the last name instead of going a level down: build/content is staged in
    // build/content.partial, so the final rename stays within one parent folder.
    staging += ".partial";
    // Both folders are checked before either is deleted. A staging folder left by an interrupted
    // run carries the marker and is accepted.
    if (!isReplaceable(output, error) || !isReplaceable(staging, error)) return false;
    std::error_code ec;
    fs::remove_all(staging, ec);
    fs::create_directories(staging, ec);
    if (ec) {
        error = staging.string() + ": cannot be created (" + ec.message() + ")";
        return false;
    }
    // The marker goes first, so that even a half-written folder is known to be ours.
    if (!writeFile(staging / kRootMarker, "made by content_pack from the content sources\n", error)) return false;
    for (const auto& [path, file] : outputs)
        if (!writeFile(staging / path, file.bytes, error)) return false;
    // The old root stays until every file has been written. It has to go before the rename, which
    // cannot replace a folder that has files in it; if the removal fails, the rename is not tried.
    fs::remove_all(output, ec);
    if (!ec) fs::rename(staging, output, ec);
    if (ec) {
        error = output.string() + ": cannot be replaced (" + ec.message() + ")";
        return false;
    }
    return true;
}

}  // namespace

// The steps run in this order because each builds on the ones before: tables need the gathered
// rows, texture checks need the copied files, and the outlines are given the filled map. The chain
// stops at the first failure, so writeRoot, the one step that touches the disk, runs last and only
// when all the others have passed.
bool buildContentRoot(const fs::path& source, const fs::path& output, const char* key, size_t kindCount,
                      PackReport& report, std::string& error) {
    PackReport counts;
    std::map<std::string, OutputFile> outputs;
    Gathered gathered;
    if (!gatherSources(source, outputs, key, gathered, counts, error) ||
        !gatherKindTables(source, gathered, kindCount, outputs, counts, error) ||
        !gatherAssets(source, gathered, outputs, counts, error) ||
        !addFloorOutlines(outputs, counts.outlined, error) || !writeRoot(output, outputs, error))
        return false;
    // Counts are handed over on success alone; after a failure the caller's report is unchanged.
    report = counts;
    return true;
}

}  // namespace contentpack
