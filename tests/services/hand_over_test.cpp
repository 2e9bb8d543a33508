#include "services_fixture.h"

#include "platform/core/object_ops.h"
#include "services/hand_over.h"

#include <thread>

using namespace wt;
using namespace wt::test;

namespace {

class Listener : public Component {
public:
    // Outlives the component, so a test can look after it is gone.
    std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
    std::vector<std::string> heard;
    std::vector<std::thread::id> threads;
};

}  // namespace

TEST_F(ServicesTest, ACallbackFromTheNetworkThreadRunsOnTheMainLoopNextFrame) {
    StartSdks();
    auto* listener = CreateGameObject("Listener")->AddComponent<Listener>();
    auto handler = HandOver<Listener, std::string>(*listener, [](Listener& l, const std::string& what) {
        l.heard.push_back(what);
        l.log->push_back(what);
        l.threads.push_back(std::this_thread::get_id());
    });
    auto sdkThread = std::make_shared<std::thread::id>();
    sdks->network().After(0, [handler, sdkThread] {
        *sdkThread = std::this_thread::get_id();
        handler("loaded");
    });
    Frames(1);  // the network delivers at the end of this frame...
    EXPECT_TRUE(listener->heard.empty());
    EXPECT_NE(*sdkThread, std::this_thread::get_id());
    Frames(1);  // ...and the game hears it at the start of the next
    EXPECT_EQ(listener->heard, std::vector<std::string>{"loaded"});
    EXPECT_EQ(listener->threads, std::vector<std::thread::id>{std::this_thread::get_id()});

    // A handler whose component is gone by then is dropped.
    auto heard = listener->log;
    sdks->network().After(0, [handler] { handler("late"); });
    Destroy(listener->gameObject());  // gone at the end of the frame in which the network answers
    Frames(2);
    EXPECT_EQ(*heard, std::vector<std::string>{"loaded"});
}
