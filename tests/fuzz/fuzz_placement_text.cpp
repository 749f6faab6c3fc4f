// Fuzz target: any fish and decoration placement text (they come back from the cloud save too) read into the
// sample content's records holds only sound values, and what it writes back reads back unchanged.
#include <cmath>
#include <cstdint>
#include <string>

#include "text_fuzz_support.h"

namespace {

constexpr const char* kTarget = "placement fuzz";

bool isTheme(int theme) { return theme >= 1 && theme <= 6; }

void checkRecords(GameData& data) {
    for (const auto& fish : data.fnGetAquariumFishData())
        for (const tagAQUARIUMFISHCELL& cell : fish->arrCell) {
            textfuzz::check(cell.nCount >= 0, kTarget, "a negative fish stock");
            for (eAQUARIUM_THEME theme : cell.vecAquariumIn)
                textfuzz::check(isTheme(int(theme)), kTarget, "a fish placed in no theme");
        }
    for (const auto& deco : data.fnGetAquariumDecoData())
        for (const tagAQUARIUMDECOCELL& cell : deco->arrCell) {
            textfuzz::check(cell.nCount >= 0, kTarget, "a negative decoration stock");
            for (const auto& copy : cell.vecObject) {
                textfuzz::check(isTheme(int(copy->eTheme)), kTarget, "a decoration placed in no theme");
                textfuzz::check(std::isfinite(copy->Position.x) && std::isfinite(copy->Position.y), kTarget,
                                "a decoration at no finite point");
            }
        }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    textfuzz::startInput();
    // The store hands texts over as C strings.
    std::string text(reinterpret_cast<const char*>(bytes), size);
    text.resize(std::char_traits<char>::length(text.c_str()));

    GameData* data = GameData::getShareGameData();
    std::string fishText = text, decoText = text;
    data->fnLoadFishSaveData(fishText.data());
    data->fnLoadDecoSaveData(decoText.data());
    checkRecords(*data);
    const std::string fishSaved = data->fnCreateFIshSaveData();
    const std::string decoSaved = data->fnCreateDecoSaveData();

    // Records built afresh from what was written write the same again.
    textfuzz::dropRecords();
    data = GameData::getShareGameData();
    std::string fishAgain = fishSaved, decoAgain = decoSaved;
    data->fnLoadFishSaveData(fishAgain.data());
    data->fnLoadDecoSaveData(decoAgain.data());
    textfuzz::check(data->fnCreateFIshSaveData() == fishSaved, kTarget, "the fish text changed on a second read");
    textfuzz::check(data->fnCreateDecoSaveData() == decoSaved, kTarget, "the decoration text changed on a second read");
    textfuzz::dropRecords();
    return 0;
}
