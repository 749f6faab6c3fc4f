// The put-back popup's decisions: the creature an opening is for, its body text and icon, and the put-back
// button's steps.
#include "aquarium/popups/put_back_popup_rules.h"

#include <gtest/gtest.h>

using namespace lumareef::put_back;

// Both flags set is treated like neither: the result is None, with no preference for the fish.
// None has body number 0, which stands for no text.
TEST(PutBackPopupRules, ExactlyOneCreatureIsPutBackWithItsOwnText) {
    struct Case {
        const char* name;
        bool fish, deco;
        Creature creature;
        int body;
    };
    const Case cases[] = {
        {"a fish", true, false, Creature::Fish, 161},
        {"a decoration", false, true, Creature::Deco, 162},
        {"both", true, true, Creature::None, 0},
        {"neither", false, false, Creature::None, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(creatureOf(c.fish, c.deco), c.creature);
        // Takes the expected creature rather than the result of creatureOf, so a mistake in one
        // function does not show up as a failure of the other.
        EXPECT_EQ(bodyText(c.creature), c.body);
    }
}

TEST(PutBackPopupRules, IconPathsNameTheKindTheFilesAndTheVariant) {
    // The kind is padded to at least two digits and not cut when longer: 3 becomes 03, while 120
    // stays 120. The name appears twice, in the folder and in the file part, followed by the two
    // variant strings.
    EXPECT_EQ(fishIconPath(3, "clown", "02", "m"), "aquarium/fish/03_clown/clown_02_m/ico.png");
    EXPECT_EQ(fishIconPath(120, "seal", "ad", "l"), "aquarium/fish/120_seal/seal_ad_l/ico.png");
    // A decoration's folder uses the fixed word deco instead of a name, so kind and variant are
    // enough to build the path.
    EXPECT_EQ(decoIconPath(7, "01"), "aquarium/deco/07_deco/deco_01/ico.png");
    // A name from the tables is copied, never read as a format.
    EXPECT_EQ(fishIconPath(4, "%s%d", "ad", "s"), "aquarium/fish/04_%s%d/%s%d_ad_s/ico.png");
}

TEST(PutBackPopupRules, ThePutBackButtonSendsTheCreatureOnlyThroughAnAquariumAndAlwaysClosesAll) {
    struct Case {
        const char* name;
        Creature creature;
        bool aquarium;
        bool fish, deco;
    };
    const Case cases[] = {
        {"a fish with the aquarium", Creature::Fish, true, true, false},
        {"a decoration with the aquarium", Creature::Deco, true, false, true},
        {"a fish without an aquarium", Creature::Fish, false, false, false},
        {"a decoration without an aquarium", Creature::Deco, false, false, false},
        {"nothing held", Creature::None, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PutBackSteps steps = putBackSteps(c.creature, c.aquarium);
        // Sending needs both a matching creature and an aquarium, so at most one of the two flags
        // is set.
        EXPECT_EQ(steps.sendFish, c.fish);
        EXPECT_EQ(steps.sendDeco, c.deco);
        // Expected in every row, even with nothing held or no aquarium: the press is still heard
        // and the popups still close.
        EXPECT_TRUE(steps.sound);
        EXPECT_TRUE(steps.closeAll);
    }
}
