// GameData: the choice of the current language and the language texts.
#include <array>
#include <memory>
#include <string_view>
#include <utility>

#include "data/cell_values.h"
#include "data/game_data.h"
#include "data/game_data_links.h"
#include "data/table_loader.h"
#include "data/user_setting_keys.h"
#include "data/user_settings.h"
#include "engine/device.h"
#include "engine/log.h"
#include "engine/settings_store.h"

namespace {

// The languages the game has texts for. Only these ever reach the language file name.
constexpr std::array<std::string_view, 14> kLanguageCodes = {
    "en", "ko", "ja", "de", "fr", "it", "ru", "es", "es_419", "pt", "pt_BR", "zh", "zt", "ar",
};

// Exact and case-sensitive; anything else falls back to English.
std::string knownOrEnglish(std::string code) {
    for (std::string_view known : kLanguageCodes) {
        if (code == known) return code;
    }
    return "en";
}

// Spanish, Portuguese and Chinese have a second table chosen by the phone's country.
std::string withCountryVariant(const std::string& device) {
    struct Variant {
        const char* device;
        const char* homeCountry;  // keeps the plain code
        const char* elsewhere;
    };
    // A device "pt" in country "PT" stays "pt" and in any other country becomes "pt_BR". An empty
    // country also differs from the home one, so it gives the second table.
    static constexpr Variant kVariants[] = {{"es", "ES", "es_419"}, {"pt", "PT", "pt_BR"}, {"zh", "CN", "zt"}};
    for (const Variant& variant : kVariants) {
        if (device != variant.device) continue;
        const std::string country = lumareef::hostCountry();
        return country == variant.homeCountry ? device : std::string(variant.elsewhere);
    }
    return device;
}

}  // namespace

// A stored code skips withCountryVariant, so a stored "es" stays "es" in every country. Only the
// code and the label language are set here; the texts wait for the first lookup.
void GameData::fnCurrentLanguageInit() {
    std::string code = eng::SettingsStore::instance().getStringForKey(lumareef::userkeys::kLanguage.name);
    if (!code.empty()) {
        code = knownOrEnglish(std::move(code));
    } else {
        // Nothing is stored, so the device decides again at every start.
        code = eng::DeviceInfo::instance().getLanguageCode();
        if (code.empty()) {
            code = "en";
        } else {
            // The variant comes before the list check, so the log shows the device's code even
            // when the list then replaces it with "en".
            code = withCountryVariant(code);
            eng::log("### language = %s ###", code.c_str());
            code = knownOrEnglish(std::move(code));
        }
    }
    m_strCurrentLanguage = code;
    lumareef::setLabelLanguage(code);
}

// A filled list is kept as it is, so the old texts must be destroyed before another language can
// be read. The current language must be set first, since the path is built from it.
void GameData::fnReadLanguageData() {
    if (!m_vecLanguageData.empty()) return;
    const std::string path = "language/Language_" + m_strCurrentLanguage + ".csv";
    eng::log("### fnReadLanguageData read file %s ###", path.c_str());

    lumareef::OwnedList<tagLanguageData> texts;
    lumareef::loadTable(path, {}, [&texts](const CCSVReader& reader, int row) {
        std::string text = lumareef::cellText(reader, row, "Text");
        if (text.empty()) return;
        auto data = std::make_unique<tagLanguageData>();
        data->Index = lumareef::cellInt(reader, row, "Index");
        data->Text = std::move(text);
        texts.push_back(std::move(data));
    });
    m_vecLanguageData = std::move(texts);
}

// The first row wins when an Index occurs twice. An unknown index gives an empty text, just like a
// row that was dropped for having no text.
std::string GameData::fnFindLanguageByIndex(int index) {
    if (m_vecLanguageData.empty()) fnReadLanguageData();
    for (const auto& data : m_vecLanguageData) {
        if (data->Index == index) return data->Text;
    }
    return "";
}

// Storing the code makes the next start take it instead of asking the device. The destroy must
// precede the read, which returns at once while texts are loaded.
void GameData::fnChangeLanguage(std::string code) {
    m_strCurrentLanguage = knownOrEnglish(std::move(code));
    lumareef::setLabelLanguage(m_strCurrentLanguage);
    eng::SettingsStore& store = eng::SettingsStore::instance();
    store.setStringForKey(lumareef::userkeys::kLanguage.name, m_strCurrentLanguage);
    lumareef::flushSettings();
    fnDestroyLanguageData();
    fnReadLanguageData();
}

void GameData::fnDestroyLanguageData() { m_vecLanguageData.clear(); }
