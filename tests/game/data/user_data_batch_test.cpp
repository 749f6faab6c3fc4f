// The write batch: the changes of one operation reach the store file together, at the outermost close.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "data/user_settings.h"
#include "user_data_fixture.h"

namespace {

using lumareef::UserDataBatch;

// The store file as it is on disk: what a process killed now would leave.
std::string fileBytes() {
    std::ifstream in(eng::SettingsStore::instance().filePath(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class UserDataBatchTest : public testdata::UserDataTest {};

TEST_F(UserDataBatchTest, OutsideABatchEveryChangeReachesTheFileAtOnce) {
    GameUserData* data = user();
    const std::string start = fileBytes();
    data->fnCoinUpdate(5, true);
    EXPECT_NE(fileBytes(), start);
}

TEST_F(UserDataBatchTest, NestedBatchesReachTheFileOnceAtTheOutermostClose) {
    GameUserData* data = user();
    const int coins = data->getCoinCount();
    const int gifts = data->getAttenceGift();
    const std::string start = fileBytes();
    {
        const UserDataBatch outer;
        data->fnCoinUpdate(50, true);
        {
            const UserDataBatch inner;
            data->fnEventCoinUpdate(7, true);
            data->fnGiftAttence();  // opens a batch of its own
        }
        EXPECT_EQ(fileBytes(), start) << "an inner close wrote the file";
        // Reads inside the batch see its values, in the records and in the store.
        EXPECT_EQ(data->getCoinCount(), coins + 50);
        EXPECT_EQ(lumareef::readSetting(lumareef::userkeys::kCoinCount), coins + 50);
        EXPECT_EQ(store().getIntegerForKey("event_coin"), 7);
        EXPECT_EQ(store().getIntegerForKey("AttenceGift"), gifts + 1);
    }
    const std::string atClose = fileBytes();
    EXPECT_NE(atClose, start);

    // The close left nothing pending, so the next start reads what the close wrote.
    GameUserData::fnClassDestroy();
    store().reopen();
    EXPECT_EQ(fileBytes(), atClose);
    GameUserData* again = user();
    EXPECT_EQ(again->getCoinCount(), coins + 50);
    EXPECT_EQ(again->getEventCoin(), 7);
    EXPECT_EQ(again->getAttenceGift(), gifts + 1);
}

TEST_F(UserDataBatchTest, AfterTheCloseChangesReachTheFileAtOnceAgain) {
    GameUserData* data = user();
    { const UserDataBatch batch; }
    const std::string start = fileBytes();
    data->fnEventCoinUpdate(3, true);
    EXPECT_NE(fileBytes(), start);
}

}  // namespace
