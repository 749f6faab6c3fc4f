// The shipped library's bridge over a long run: no recorder is made there, so its host calls leave no trace
// in memory.
#include <gtest/gtest.h>
#include <malloc.h>

#include <cstddef>
#include <string>

#include "core/game_jni_helper.h"

#if defined(__SANITIZE_ADDRESS__)
#define LUMAREEF_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LUMAREEF_ASAN 1
#endif
#endif
#ifdef LUMAREEF_ASAN
// The sanitizer runtime's own count (its header is not installed with every compiler).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// Bytes the process holds on the heap; the sanitizer's allocator keeps its own count.
size_t heapInUse() {
#ifdef LUMAREEF_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

// A mix of calls with and without texts, none of which the bridge logs.
void hostCalls(GameJniHelper* bridge, int count) {
    for (int i = 0; i < count; ++i) {
        bridge->fnProgressSetting(i % 2 == 0);
        bridge->fnPitchPlay("sound/note_c", 1.5f);
        bridge->fnLocalNotificationCancelJNI(std::to_string(i));
        bridge->FirebaseAnalytics_SendLog("Play", "stage", "12", nullptr, nullptr, nullptr, nullptr);
    }
}

TEST(HostCallMemory, AHundredThousandHostCallsKeepNoRecordAndLeaveTheHeapAsItWas) {
    GameJniHelper* bridge = GameJniHelper::getShareGameJniHelper();
    hostCalls(bridge, 1000);  // lazily made statics settle first
    const size_t before = heapInUse();
    hostCalls(bridge, 25000);  // 100,000 calls
    const size_t after = heapInUse();

    EXPECT_TRUE(bridge->fnGetHostCalls().empty());
    // A record would hold at least a method name and an argument list per call: megabytes here.
    EXPECT_LT(after > before ? after - before : 0, size_t(64 * 1024)) << "heap grew from " << before << " to " << after;
}

}  // namespace
