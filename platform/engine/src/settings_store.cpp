// The settings store and its file format.
//
// File layout (bytes, no encoding of keys or values needed):
//   "lumareef-settings 1\n"
//   per key, in key order: "<type> <key length> <value length>\n" <key> <value> "\n"
//     type b (value "0"/"1"), i (decimal int32) or s (raw bytes)
//   "end <key count> <FNV-1a of every byte before this line, 8 hex digits>\n"
// A file that differs from this in any byte, or stops early, reads as empty.
#include "engine/settings_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/file_utils.h"
#include "engine/log.h"

namespace eng {

namespace {

using Map = std::map<std::string, std::variant<bool, int32_t, std::string>, std::less<>>;

// decode compares this byte for byte, so changing it makes existing files read as having a bad
// header.
constexpr std::string_view kHeader = "lumareef-settings 1\n";

uint32_t fnv1a(std::string_view bytes) {
    uint32_t hash = 2166136261u;
    // The unsigned char keeps bytes from 0x80 up from being sign-extended, which would change the
    // hash where char is signed.
    for (unsigned char c : bytes) hash = (hash ^ c) * 16777619u;
    return hash;
}

template <class T>
bool parseWhole(std::string_view text, T& out, int base = 10) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, out, base);
    // from_chars stops at the first character that does not fit, so the end pointer is checked
    // too: "12x" is refused, as are empty text and numbers too large for T.
    return !text.empty() && result.ec == std::errc() && result.ptr == end;
}

// Splits "a b c" on single spaces into exactly `count` non-empty fields.
bool splitFields(std::string_view line, std::string_view* fields, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        // The last field takes the rest of the line, spaces included. "s 3 5 7" yields "5 7" as
        // its third field, which the number parsing in decode then refuses.
        const size_t space = i + 1 < count ? line.find(' ') : line.size();
        if (space == std::string_view::npos || space == 0) return false;
        fields[i] = line.substr(0, space);
        line.remove_prefix(i + 1 < count ? space + 1 : space);
    }
    return line.empty();
}

std::string encode(const Map& values) {
    std::string out(kHeader);
    for (const auto& [key, value] : values) {
        char type = 's';
        std::string text;
        if (const bool* b = std::get_if<bool>(&value)) {
            type = 'b';
            text.assign(1, *b ? '1' : '0');
        } else if (const int32_t* i = std::get_if<int32_t>(&value)) {
            type = 'i';
            text = std::to_string(*i);
        } else {
            text = std::get<std::string>(value);
        }
        // The integer 3 under the key "lives" becomes "i 5 1", a newline, then "lives3" and a
        // newline. Lengths count bytes, so keys and values may themselves contain spaces or
        // newlines.
        out += type;
        out += ' ' + std::to_string(key.size()) + ' ' + std::to_string(text.size()) + '\n';
        out += key;
        out += text;
        out += '\n';
    }
    char trailer[64];
    // The hash covers everything in out so far, header included; decode must hash exactly the same
    // bytes.
    std::snprintf(trailer, sizeof trailer, "end %zu %08x\n", values.size(), unsigned(fnv1a(out)));
    return out + trailer;
}

// Fills `out` from file bytes; returns what is wrong, or "" when the data is a whole store.
std::string decode(std::string_view data, Map& out) {
    if (data.substr(0, kHeader.size()) != kHeader) return "bad header";
    size_t pos = kHeader.size();
    while (true) {
        const size_t newline = data.find('\n', pos);
        if (newline == std::string_view::npos) return "truncated";
        const std::string_view line = data.substr(pos, newline - pos);
        const size_t next = newline + 1;
        std::string_view fields[3];
        // Cannot be mistaken for a record, whose type field is a single character.
        if (line.substr(0, 4) == "end ") {
            size_t count = 0;
            uint32_t checksum = 0;
            if (!splitFields(line, fields, 3) || !parseWhole(fields[1], count) || fields[2].size() != 8 ||
                !parseWhole(fields[2], checksum, 16))
                return "bad end line";
            if (next != data.size()) return "data after the end line";
            if (count != out.size()) return "wrong key count";
            // pos is still the start of the end line here, so the hash covers just the bytes
            // before it.
            if (checksum != fnv1a(data.substr(0, pos))) return "checksum mismatch";
            return "";
        }
        size_t keyLength = 0, valueLength = 0;
        if (!splitFields(line, fields, 3) || fields[0].size() != 1 || !parseWhole(fields[1], keyLength) ||
            !parseWhole(fields[2], valueLength))
            return "bad record line";
        const size_t left = data.size() - next;
        // Written with subtractions so that huge lengths cannot overflow a sum. The >= keeps one
        // byte for the closing newline: with 10 bytes left and a key of 4, a value of 5 fits and
        // one of 6 does not.
        if (keyLength > left || valueLength >= left - keyLength) return "truncated";
        if (data[next + keyLength + valueLength] != '\n') return "record not terminated";
        const std::string_view key = data.substr(next, keyLength);
        const std::string_view text = data.substr(next + keyLength, valueLength);
        std::variant<bool, int32_t, std::string> value;
        int32_t number = 0;
        switch (fields[0][0]) {
            case 'b':
                if (text != "0" && text != "1") return "bad bool";
                value = text == "1";
                break;
            case 'i':
                if (!parseWhole(text, number)) return "bad integer";
                value = number;
                break;
            case 's': value = std::string(text); break;
            default: return "unknown type";
        }
        if (!out.emplace(std::string(key), std::move(value)).second) return "duplicate key";
        // Skips key, value and closing newline by length, so the next newline search starts at a
        // record line and not inside a value.
        pos = next + keyLength + valueLength + 1;
    }
}

bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        // write may accept only part of the data, so the loop goes on with the rest.
        data.remove_prefix(size_t(written));
    }
    return true;
}

// Temporary file, fsync, rename over the store, fsync the directory: a crash at any point
// leaves either the old or the new store. Returns the failing step, or "".
std::string writeAtomically(const std::string& path, std::string_view data) {
    const std::string temp = path + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return "create " + temp;
    // The data must reach the disk before the rename, or a crash could leave the new name on
    // incomplete contents.
    const bool written = writeAll(fd, data) && ::fsync(fd) == 0;
    // close comes first in the condition so that the descriptor is closed even after a failed
    // write. The rename is reached only when writing, syncing and closing all succeeded.
    if (::close(fd) != 0 || !written || ::rename(temp.c_str(), path.c_str()) != 0) {
        // unlink may overwrite errno, which flush reports after this returns.
        const int error = errno;
        ::unlink(temp.c_str());
        errno = error;
        return "write " + temp;
    }
    const std::string directory = path.substr(0, path.rfind('/') + 1);
    const int dirFd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) return "open " + directory;
    // The rename has already happened here. A failure leaves the new file in place but is still
    // reported, so the store stays dirty and the next flush writes it again.
    const bool synced = ::fsync(dirFd) == 0;
    ::close(dirFd);
    return synced ? "" : "sync " + directory;
}

// Returns false with errno set when the file cannot be read.
bool readAll(const std::string& path, std::string& out) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    char buffer[16 * 1024];
    while (true) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            // Saved across close because load tells a missing file from an unreadable one by
            // errno.
            const int error = errno;
            ::close(fd);
            errno = error;
            return false;
        }
        if (got == 0) break;
        out.append(buffer, size_t(got));
    }
    ::close(fd);
    return true;
}

// Names of the value alternatives, by variant index.
const char* typeName(size_t index) { return index == 0 ? "bool" : index == 1 ? "integer" : "string"; }

}  // namespace

SettingsStore& SettingsStore::instance() {
    // Never destroyed; pending changes are written at exit instead.
    static SettingsStore* store = [] {
        auto* created = new SettingsStore();
        std::atexit([] { SettingsStore::instance().flush(); });
        return created;
    }();
    return *store;
}

std::string SettingsStore::filePath() {
    // Once loaded, the path stays fixed even if the writable directory changes; before that, this
    // is where load would look.
    return loaded_ ? path_ : FileUtils::instance().getWritablePath() + kFileName;
}

void SettingsStore::load() {
    if (loaded_) return;
    // Set before reading, so a missing, unreadable or corrupt file also counts as loaded and is
    // not read on every access. The store is then empty but not dirty, so loading alone does not
    // overwrite a damaged file.
    loaded_ = true;
    dirty_ = false;
    values_.clear();
    index_.clear();
    path_ = FileUtils::instance().getWritablePath() + kFileName;
    std::string data;
    if (!readAll(path_, data)) {
        if (errno != ENOENT) {
            log("### settings store %s unreadable (%s), starting empty ###", path_.c_str(), std::strerror(errno));
        }
        return;
    }
    Map decoded;
    const std::string problem = decode(data, decoded);
    if (!problem.empty()) {
        log("### settings store %s is corrupt (%s), starting empty ###", path_.c_str(), problem.c_str());
        return;
    }
    values_ = std::move(decoded);
    // The index holds pointers to the values inside values_, so it has to be rebuilt once the
    // decoded map has been moved in.
    reindex();
}

void SettingsStore::reindex() {
    index_.clear();
    for (auto& [key, value] : values_) index_.emplace(key, &value);
}

const SettingsStore::Value* SettingsStore::find(std::string_view key, size_t wantedType) {
    load();
    const auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    const Value& value = *it->second;
    // A mismatch is only logged. The value is still returned, and the typed getter then finds no
    // matching alternative and falls back to its default; nothing is converted.
    if (value.index() != wantedType) {
        log("### settings key %.*s holds a %s, read as %s ###", int(key.size()), key.data(), typeName(value.index()),
            typeName(wantedType));
    }
    return &value;
}

bool SettingsStore::getBoolForKey(std::string_view key, bool defaultValue) {
    // The number is the position of the type in the variant: 0 bool, 1 integer, 2 string. The
    // getters and typeName depend on that order.
    const Value* value = find(key, 0);
    const bool* b = value ? std::get_if<bool>(value) : nullptr;
    return b ? *b : defaultValue;
}

int32_t SettingsStore::getIntegerForKey(std::string_view key, int32_t defaultValue) {
    const Value* value = find(key, 1);
    const int32_t* i = value ? std::get_if<int32_t>(value) : nullptr;
    return i ? *i : defaultValue;
}

std::string SettingsStore::getStringForKey(std::string_view key, std::string_view defaultValue) {
    const Value* value = find(key, 2);
    const std::string* s = value ? std::get_if<std::string>(value) : nullptr;
    return s ? *s : std::string(defaultValue);
}

void SettingsStore::set(std::string_view key, Value value) {
    load();
    const auto [it, added] = values_.insert_or_assign(std::string(key), std::move(value));
    // Assigning to an existing key reuses its map node, so the pointer already indexed stays
    // valid, even when the type changes. Only a new key needs an entry.
    if (added) index_.emplace(it->first, &it->second);
    dirty_ = true;
}

void SettingsStore::setBoolForKey(std::string_view key, bool value) { set(key, value); }
void SettingsStore::setIntegerForKey(std::string_view key, int32_t value) { set(key, value); }
void SettingsStore::setStringForKey(std::string_view key, std::string_view value) { set(key, std::string(value)); }

void SettingsStore::flush() {
    if (!loaded_ || !dirty_) return;
    const std::string failed = writeAtomically(path_, encode(values_));
    if (!failed.empty()) {
        log("### settings store flush failed: %s (%s) ###", failed.c_str(), std::strerror(errno));
        return;
    }
    // Reached only after a complete write, so changes that failed to save are tried again on the
    // next flush.
    dirty_ = false;
}

void SettingsStore::reopen() {
    // Must come first, while path_ still names the file the values belong to. The next access then
    // loads from the writable directory of that moment. Changes that could not be written are
    // dropped.
    flush();
    values_.clear();
    index_.clear();
    loaded_ = false;
    dirty_ = false;
}

void SettingsStore::clear() {
    values_.clear();
    index_.clear();
    // An emptied store counts as loaded, so the next access does not read a file back in. Unsaved
    // changes are discarded, and path_ is set afresh because a later flush writes there.
    loaded_ = true;
    dirty_ = false;
    path_ = FileUtils::instance().getWritablePath() + kFileName;
    if (::unlink(path_.c_str()) != 0 && errno != ENOENT) {
        log("### settings store %s could not be removed (%s) ###", path_.c_str(), std::strerror(errno));
    }
}

std::vector<std::string> SettingsStore::keys() {
    // Loads first, so the keys of the file are listed even when nothing has been read yet; they
    // come out in map order.
    load();
    std::vector<std::string> out;
    for (const auto& entry : values_) out.push_back(entry.first);
    return out;
}

}  // namespace eng
