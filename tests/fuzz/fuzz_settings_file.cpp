// Fuzz target: any bytes as the settings file. The store either reads exactly what an independent reader of
// the format finds, or starts empty with its "###" line; and what it writes then reads back the same.
#include <cstdint>
#include <fstream>
#include <string>

#include "soak/store_check.h"
#include "text_fuzz_support.h"

namespace {

constexpr const char* kTarget = "settings-file fuzz";

void writeFile(const std::string& bytes) {
    std::ofstream(soak::storeFilePath(), std::ios::binary | std::ios::trunc)
        .write(bytes.data(), std::streamsize(bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    textfuzz::prepare();
    eng::SettingsStore& store = eng::SettingsStore::instance();
    store.clear();
    // The refusal is judged by its log line.
    eng::LogCapture::instance().keepLast(eng::LogCapture::kDefaultBound);
    eng::LogCapture::instance().clear();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    writeFile(bytes);
    store.reopen();

    std::string problem;
    const std::optional<soak::StoreContents> expected = soak::decodeStore(bytes, problem);
    const std::vector<std::string> keys = store.keys();
    if (!expected) {
        textfuzz::check(keys.empty(), kTarget, "a file the format refuses was read");
        textfuzz::check(eng::LogCapture::instance().contains("is corrupt"), kTarget, "a refused file went unreported");
    } else {
        textfuzz::check(keys.size() == expected->size(), kTarget, "other keys than the file holds");
        textfuzz::check(soak::compareWithLiveStore(*expected).empty(), kTarget, "other values than the file holds");
    }

    // A change written now reads back whole, with everything else the store held.
    store.setStringForKey("fuzz-probe", bytes.substr(0, 64));
    store.flush();
    const std::optional<soak::StoreContents> written = soak::readStoreFile(soak::storeFilePath(), problem);
    textfuzz::check(written.has_value(), kTarget, "the written file does not read back");
    textfuzz::check(soak::compareWithLiveStore(*written).empty(), kTarget, "the written file holds other values");
    store.reopen();
    textfuzz::check(soak::compareWithLiveStore(*written).empty(), kTarget, "the reopened store holds other values");
    return 0;
}
