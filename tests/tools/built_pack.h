// What the tests of the built content root share: where it is, its fourteen language tables, its popup sheets.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/table_loader.h"
#include "engine/file_utils.h"
#include "engine/label.h"
#include "engine/sprite_frame.h"

#ifndef LUMAREEF_CONTENT_ROOT
#error "link content_root_path for LUMAREEF_CONTENT_ROOT"
#endif

namespace builtpack {

inline constexpr std::array<const char*, 14> kLanguages = {"en", "ko",     "ja", "de",    "fr", "it", "ru",
                                                           "es", "es_419", "pt", "pt_BR", "zh", "zt", "ar"};

inline void useBuiltRoot() { eng::FileUtils::instance().setContentRoot(LUMAREEF_CONTENT_ROOT); }

// The six popup sheets the popup manager loads when it is made.
inline void loadPopupSheets() {
    for (int sheet = 1; sheet <= 6; ++sheet) {
        char plist[64];
        std::snprintf(plist, sizeof plist, "img/popup/plist/popup_%02d.plist", sheet);
        eng::SpriteFrameCache::instance().addSpriteFramesWithFile(plist);
    }
}

// A popup picture named with its folder is the sheet frame of its file name.
inline const eng::SpriteFrame* frame(std::string name) {
    if (const size_t slash = name.rfind('/'); slash != std::string::npos) name = name.substr(slash + 1);
    return eng::SpriteFrameCache::instance().getSpriteFrameByName(name);
}

// A frame's size, or zero when no loaded sheet holds it.
inline eng::Size frameSize(const std::string& name) {
    const eng::SpriteFrame* found = frame(name);
    return found != nullptr ? found->getOriginalSize() : eng::Size(0.f, 0.f);
}

// The sample events of data/event.csv: their skin, kind and skin folder.
struct SampleEvent {
    int skin = 0;
    int kind = 0;
    std::string folder;
};

inline std::vector<SampleEvent> sampleEvents() {
    std::vector<SampleEvent> events;
    lumareef::loadTable("data/event.csv", {}, [&](const CCSVReader& reader, int row) {
        const char* folder = reader.getDataChar(row, "FolderName");
        events.push_back({int(reader.getDataVal(row, "EventSkin")), int(reader.getDataVal(row, "eventkind")),
                          folder != nullptr ? folder : ""});
    });
    return events;
}

// Index to text, as the game's reader gives them ("%n" already a line feed).
inline std::map<int, std::string> languageRows(const std::string& code) {
    std::map<int, std::string> rows;
    lumareef::loadTable("language/Language_" + code + ".csv", {}, [&](const CCSVReader& reader, int row) {
        const char* text = reader.getDataChar(row, "Text");
        rows.emplace(int(reader.getDataVal(row, "Index")), text ? text : "");
    });
    return rows;
}

inline std::optional<std::string> text(const std::map<int, std::string>& rows, int index) {
    const auto found = rows.find(index);
    if (found == rows.end() || found->second.empty()) return std::nullopt;
    return found->second;
}

// A label without a set width, laid out as the engine lays it out: no line wider than the room, no more lines
// than allowed.
inline void expectFits(const std::string& shown, float fontSize, float room, int maxLines) {
    SCOPED_TRACE(shown);
    eng::Label* label = eng::Label::createWithSystemFont(shown, "", fontSize);
    ASSERT_NE(label, nullptr);
    EXPECT_LE(label->getContentSize().width, room);
    EXPECT_LE(label->getStringNumLines(), maxLines);
}

}  // namespace builtpack
